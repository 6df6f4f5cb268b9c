#include <gtest/gtest.h>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "support/hebrew_letters.h"
#include "support/run_program.h"
#include "tools/civheb.h"
#include "tools/hebciv.h"

namespace {

struct Gregorian {
  int year, month, day;
};

bool isGregorianLeapYear(int year) { return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0); }

int daysInMonth(int year, int month) {
  static const int lengths[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return month == 2 && isGregorianLeapYear(year) ? 29 : lengths[month - 1];
}

std::vector<Gregorian> everyDayOf(int year) {
  std::vector<Gregorian> days;
  for (int month = 1; month <= 12; ++month)
    for (int day = 1; day <= daysInMonth(year, month); ++day) days.push_back({year, month, day});
  return days;
}

std::string numericText(const Gregorian& date) {
  return std::to_string(date.month) + "/" + std::to_string(date.day) + "/" + std::to_string(date.year);
}

std::string isoText(const Gregorian& date) {
  char text[16];
  std::snprintf(text, sizeof text, "%04d-%02d-%02d", date.year, date.month, date.day);
  return text;
}

// A reader of the Hebrew form of its own, for the years of the range.

// A year: thousands written as a letter and a geresh before the rest, or
// alone; without them the current millennium, 5000.
int readYear(const std::string& text) {
  if (text.size() == 4 && text.substr(2) == geresh) return 1000 * sumOfHebrewLetters(text);
  if (text.size() > 4 && text.substr(2, 2) == geresh) return 1000 * sumOfHebrewLetters(text.substr(0, 2)) + sumOfHebrewLetters(text.substr(4));
  return 5000 + sumOfHebrewLetters(text);
}

// hebciv's month numbers by Hebrew name, after the "ב" of "in".
const std::map<std::string, int> monthNumbers = {
    {"תשרי", 1}, {"חשון", 2}, {"כסלו", 3}, {"טבת", 4}, {"שבט", 5}, {"אדר", 6}, {"אדר א׳", 6},
    {"אדר ב׳", 13}, {"ניסן", 7}, {"אייר", 8}, {"סיון", 9}, {"תמוז", 10}, {"אב", 11}, {"אלול", 12},
};

struct ReadDate {
  std::string month;  // the name, without "ב"
  int day = 0;
  int year = 0;
};

// "ט״ו בניסן תשמ״ח": the day, the month (perhaps of two words), the year.
bool readHebrewDate(const std::string& line, ReadDate& date) {
  const std::size_t firstBlank = line.find(' ');
  const std::size_t lastBlank = line.rfind(' ');
  if (firstBlank == std::string::npos || lastBlank == firstBlank) return false;
  const std::string month = line.substr(firstBlank + 1, lastBlank - firstBlank - 1);
  if (!month.starts_with("ב")) return false;
  date.month = month.substr(2);
  date.day = sumOfHebrewLetters(line.substr(0, firstBlank));
  date.year = readYear(line.substr(lastBlank + 1));
  return monthNumbers.contains(date.month);
}

bool isJewishLeapYear(int year) { return (7 * year + 1) % 19 < 7; }

// Each answer of civheb --hebrew, read back and given to hebciv, names the
// day it came from, over every day of the years given: a common year and a
// leap year of the Jewish calendar whole (5783, 5784), and the last
// Gregorian year, in the seventh millennium. Adar is plain only in a
// common year.
TEST(HebrewForm, EveryAnswerReadBackGivesTheSameDay) {
  for (const int gregorianYear : {2022, 2023, 2024, 3239}) {
    for (const Gregorian& day : everyDayOf(gregorianYear)) {
      const ConverterAnswer answer = runCivheb({"--hebrew", numericText(day)});
      ASSERT_FALSE(answer.failed()) << numericText(day);
      const std::string line = answer.lines.substr(0, answer.lines.size() - 1);
      ReadDate read;
      ASSERT_TRUE(readHebrewDate(line, read)) << line;
      const bool leap = isJewishLeapYear(read.year);
      EXPECT_EQ(read.month == "אדר", read.month.starts_with("אדר") && !leap) << line;
      const std::string jewish = std::to_string(monthNumbers.at(read.month)) + "/" +
                                 std::to_string(read.day) + "/" + std::to_string(read.year);
      ASSERT_EQ(runHebciv({jewish}).lines, numericText(day) + "\n") << line;
    }
  }
}

// Debian's hebcal writes the same day, month and year, in vowel points
// and without the "in" of the month: every day of a Gregorian year with
// Adar I and II (2024) and one with plain Adar (1988).
bool hebcalInstalled() { return runProgram("hebcal", {"--version"}).status == 0; }

// Drops the vowel points and cantillation marks (U+0591..U+05C7, but for
// the punctuation among them).
std::string withoutPoints(const std::string& text) {
  std::string plain;
  for (std::size_t at = 0; at < text.size();) {
    const unsigned char lead = static_cast<unsigned char>(text[at]);
    if ((lead == 0xD6 || lead == 0xD7) && at + 1 < text.size()) {
      const int code = ((lead & 0x1F) << 6) | (static_cast<unsigned char>(text[at + 1]) & 0x3F);
      const bool punctuation = code == 0x05BE || code == 0x05C0 || code == 0x05C3 || code == 0x05C6;
      if (code < 0x0591 || code > 0x05C7 || punctuation) plain += text.substr(at, 2);
      at += 2;
    } else {
      plain += text[at++];
    }
  }
  return plain;
}

TEST(HebrewForm, AgreesWithHebcal) {
  if (!hebcalInstalled()) GTEST_SKIP() << "hebcal is not installed (Debian package hebcal)";
  for (const int year : {1988, 2024}) {
    const ProgramRun run =
        runProgram("hebcal", {"--lang", "he", "-d", "-h", "-x", "--no-modern", "-g", std::to_string(year)});
    ASSERT_EQ(run.status, 0);
    std::map<std::string, std::string> hebcalDates;  // by ISO date
    std::size_t start = 0;
    for (std::size_t end = run.out.find('\n'); end != std::string::npos; end = run.out.find('\n', start)) {
      const std::string line = run.out.substr(start, end - start);
      hebcalDates[line.substr(0, 10)] = withoutPoints(line.substr(11));
      start = end + 1;
    }
    for (const Gregorian& day : everyDayOf(year)) {
      std::string ours = runCivheb({"--hebrew", numericText(day)}).lines;
      ours.pop_back();
      ours.erase(ours.find(' ') + 1, std::string("ב").size());  // "בניסן" -> "ניסן"
      EXPECT_EQ(ours, hebcalDates[isoText(day)]) << isoText(day);
    }
  }
}

// hebciv --iso gives the same days as month/day/year, over every new year
// of the range.
TEST(IsoForm, TheSameDaysAsTheNumericForm) {
  const std::string numeric = runHebciv({"1/1/5344", "1657"}).lines;
  const std::string iso = runHebciv({"--iso", "1/1/5344", "1657"}).lines;
  std::size_t numericAt = 0, isoAt = 0, lines = 0;
  for (; numericAt < numeric.size(); ++lines) {
    const std::size_t numericEnd = numeric.find('\n', numericAt);
    const std::size_t isoEnd = iso.find('\n', isoAt);
    ASSERT_NE(isoEnd, std::string::npos);
    Gregorian date{};
    ASSERT_EQ(std::sscanf(numeric.substr(numericAt, numericEnd - numericAt).c_str(), "%d/%d/%d",
                          &date.month, &date.day, &date.year), 3);
    EXPECT_EQ(iso.substr(isoAt, isoEnd - isoAt), isoText(date));
    numericAt = numericEnd + 1;
    isoAt = isoEnd + 1;
  }
  EXPECT_EQ(lines, 1657u);
  EXPECT_EQ(isoAt, iso.size());
}

}  // namespace
