#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "core/hebrew_date_text.h"
#include "core/hebrew_numerals.h"
#include "support/hebrew_letters.h"

namespace {

// A reader of Hebrew numerals of its own. Returns: the value of a numeral written by the rules (letters from the
// largest down, a geresh after a single letter or gershayim before the
// last), or -1 for anything else.
int readNumeral(const std::string& text) {
  std::vector<std::string> characters = hebrewCharactersOf(text);
  if (characters.size() < 2) return -1;
  if (characters.size() == 2) {
    if (characters[1] != geresh) return -1;
    characters.pop_back();
  } else {
    if (characters[characters.size() - 2] != gershayim) return -1;
    characters.erase(characters.end() - 2);
  }
  int value = 0, previous = 1000;
  for (const std::string& c : characters) {
    const auto letter = hebrewLetterValues.find(c);
    if (letter == hebrewLetterValues.end()) return -1;
    if (letter->second > previous && !(previous == 9 && letter->second <= 7)) return -1;
    if (letter->second == previous && letter->second != 400) return -1;
    value += letter->second;
    previous = letter->second;
  }
  return value;
}

TEST(HebrewNumerals, KnownForms) {
  const std::vector<std::pair<int, std::string>> known = {
      {1, "א׳"},    {5, "ה׳"},     {9, "ט׳"},     {10, "י׳"},    {11, "י״א"},   {14, "י״ד"},
      {15, "ט״ו"},  {16, "ט״ז"},   {17, "י״ז"},   {19, "י״ט"},   {20, "כ׳"},    {21, "כ״א"},
      {29, "כ״ט"},  {30, "ל׳"},    {100, "ק׳"},   {115, "קט״ו"}, {116, "קט״ז"}, {400, "ת׳"},
      {500, "ת״ק"}, {748, "תשמ״ח"}, {784, "תשפ״ד"}, {800, "ת״ת"}, {900, "תת״ק"}, {999, "תתקצ״ט"},
  };
  for (const auto& [value, text] : known) EXPECT_EQ(hebrewNumeral(value), text) << value;
}

// Every numeral reads back as its value, and none holds yod before he or
// vav, the letters of the divine name.
TEST(HebrewNumerals, EveryNumeralReadsBackAndAvoidsTheDivineName) {
  for (int value = 1; value <= 999; ++value) {
    const std::string text = hebrewNumeral(value);
    EXPECT_EQ(readNumeral(text), value) << text;
    std::string letters;
    for (const std::string& c : hebrewCharactersOf(text))
      if (c != geresh && c != gershayim) letters += c;
    EXPECT_EQ(letters.find("יה"), std::string::npos) << value;
    EXPECT_EQ(letters.find("יו"), std::string::npos) << value;
  }
}

TEST(HebrewNumerals, YearsWithoutTheThousandsOfTheirMillennium) {
  const std::vector<std::pair<int, std::string>> known = {
      {5343, "שמ״ג"},      {5715, "תשט״ו"}, {5716, "תשט״ז"}, {5748, "תשמ״ח"}, {5760, "תש״ס"},
      {5784, "תשפ״ד"},     {5800, "ת״ת"},   {5999, "תתקצ״ט"}, {5000, "ה׳"},
      // another millennium keeps its thousands
      {6000, "ו׳"},        {6001, "ו׳א׳"},  {6748, "ו׳תשמ״ח"}, {6999, "ו׳תתקצ״ט"}, {7000, "ז׳"},
  };
  for (const auto& [year, text] : known) EXPECT_EQ(hebrewYearNumeral(year), text) << year;
}

TEST(HebrewDateText, KnownDates) {
  struct Case {
    std::int16_t year, slot, day;
    std::string text;
  };
  const std::vector<Case> known = {
      {5748, 8, 15, "ט״ו בניסן תשמ״ח"},
      {5748, 6, 14, "י״ד באדר תשמ״ח"},     // Adar of a common year
      {5784, 6, 20, "כ׳ באדר א׳ תשפ״ד"},   // Adar I and Adar II of a leap year
      {5784, 7, 5, "ה׳ באדר ב׳ תשפ״ד"},
      {5784, 1, 1, "א׳ בתשרי תשפ״ד"},
      {5784, 2, 30, "ל׳ בחשון תשפ״ד"},
      {5785, 3, 25, "כ״ה בכסלו תשפ״ה"},
      {5785, 4, 10, "י׳ בטבת תשפ״ה"},
      {5785, 5, 15, "ט״ו בשבט תשפ״ה"},
      {5785, 9, 18, "י״ח באייר תשפ״ה"},
      {5785, 10, 6, "ו׳ בסיון תשפ״ה"},
      {5785, 11, 17, "י״ז בתמוז תשפ״ה"},
      {5785, 12, 9, "ט׳ באב תשפ״ה"},
      {5785, 13, 29, "כ״ט באלול תשפ״ה"},
      {7000, 4, 14, "י״ד בטבת ז׳"},
  };
  for (const Case& c : known) EXPECT_EQ(hebrewDateText({c.year, c.slot, c.day}), c.text) << c.text;
}

TEST(HebrewDateText, TheWeekdayComesFirst) {
  const std::vector<std::pair<std::int16_t, std::string>> known = {
      {0, "יום ראשון"}, {1, "יום שני"}, {2, "יום שלישי"}, {3, "יום רביעי"},
      {4, "יום חמישי"}, {5, "יום שישי"}, {6, "שבת"},
  };
  for (const auto& [weekday, name] : known)
    EXPECT_EQ(hebrewDateTextWithWeekday({5748, 8, 15}, weekday), name + ", ט״ו בניסן תשמ״ח");
}

}  // namespace
