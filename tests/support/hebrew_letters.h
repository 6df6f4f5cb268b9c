#pragma once
// The tests' own reading of Hebrew numerals, kept apart from the
// program's writing of them: the value of each letter and the two marks.
#include <map>
#include <string>
#include <vector>

extern const std::map<std::string, int> hebrewLetterValues;
extern const std::string geresh;     // after a single letter: א׳
extern const std::string gershayim;  // before the last letter: ט״ו

// The characters of a UTF-8 text of Hebrew letters and marks (each two
// bytes).
std::vector<std::string> hebrewCharactersOf(const std::string& text);
// The sum of the letters' values, every other character passed over.
int sumOfHebrewLetters(const std::string& text);
