/*
 * Splits Hebrew text into two-byte characters and adds up their values from a table, as a check
 * independent of the program.
 */
#include "support/hebrew_letters.h"

const std::map<std::string, int> hebrewLetterValues = {
    {"א", 1},   {"ב", 2},   {"ג", 3},   {"ד", 4},   {"ה", 5},   {"ו", 6},   {"ז", 7},   {"ח", 8},
    {"ט", 9},   {"י", 10},  {"כ", 20},  {"ל", 30},  {"מ", 40},  {"נ", 50},  {"ס", 60},  {"ע", 70},
    {"פ", 80},  {"צ", 90},  {"ק", 100}, {"ר", 200}, {"ש", 300}, {"ת", 400},
};
const std::string geresh = "\u05F3";
const std::string gershayim = "\u05F4";

std::vector<std::string> hebrewCharactersOf(const std::string& text) {
  std::vector<std::string> characters;
  // An odd byte left at the end is dropped.
  for (std::size_t at = 0; at + 1 < text.size(); at += 2) characters.push_back(text.substr(at, 2));
  return characters;
}

int sumOfHebrewLetters(const std::string& text) {
  int value = 0;
  for (const std::string& c : hebrewCharactersOf(text)) {
    const auto letter = hebrewLetterValues.find(c);
    // The marks are not in the table and add nothing: ט״ו gives 9 + 6 = 15.
    if (letter != hebrewLetterValues.end()) value += letter->second;
  }
  return value;
}
