#include "core/hebrew_numerals.h"

#include <array>
#include <string_view>

namespace {

// Index: the digit 1..9 of each place (index 0 empty).
constexpr std::array<std::string_view, 10> unitLetters = {"", "א", "ב", "ג", "ד", "ה", "ו", "ז", "ח", "ט"};
constexpr std::array<std::string_view, 10> tenLetters = {"", "י", "כ", "ל", "מ", "נ", "ס", "ע", "פ", "צ"};
// Index: 1..4, the hundreds that have a letter of their own.
constexpr std::array<std::string_view, 5> hundredLetters = {"", "ק", "ר", "ש", "ת"};
constexpr int tavHundreds = 4;  // the largest letter, tav, is 400

constexpr std::string_view geresh = "׳";      // U+05F3, after a single letter
constexpr std::string_view gershayim = "״";   // U+05F4, before the last letter
constexpr std::size_t letterBytes = 2;        // every letter above is two bytes of UTF-8

// The letters of the hundreds: as many tav as fit, then one of the rest.
std::string hundredsLetters(int hundreds) {
  std::string letters;
  for (; hundreds >= tavHundreds; hundreds -= tavHundreds) letters += hundredLetters[tavHundreds];
  letters += hundredLetters[static_cast<std::size_t>(hundreds)];
  return letters;
}

// The letters of 1..99: 15 and 16 as 9 + 6 and 9 + 7.
std::string tensAndUnitsLetters(int value) {
  if (value == 15 || value == 16)
    return std::string(unitLetters[9]) + std::string(unitLetters[static_cast<std::size_t>(value - 9)]);
  return std::string(tenLetters[static_cast<std::size_t>(value / 10)]) +
         std::string(unitLetters[static_cast<std::size_t>(value % 10)]);
}

// The geresh after a single letter, or the gershayim before the last.
std::string punctuated(std::string letters) {
  if (letters.size() == letterBytes) return letters + std::string(geresh);
  letters.insert(letters.size() - letterBytes, gershayim);
  return letters;
}

}  // namespace

std::string hebrewNumeral(int value) {
  return punctuated(hundredsLetters(value / 100) + tensAndUnitsLetters(value % 100));
}

std::string hebrewYearNumeral(int year) {
  constexpr int currentMillennium = 5;
  const int thousands = year / 1000;
  const int rest = year % 1000;
  std::string text;
  if (thousands > 0 && (thousands != currentMillennium || rest == 0)) text = hebrewNumeral(thousands);
  if (rest > 0) text += hebrewNumeral(rest);
  return text;
}
