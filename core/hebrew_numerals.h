#pragma once
// Numbers written in Hebrew letters, the way dates are written on
// letters, invitations and stones: each letter stands for a value (alef 1
// .. tet 9, yod 10 .. tsadi 90, qof 100 .. tav 400), the largest first,
// and the values add up. A single letter is followed by a geresh (׳), a
// longer numeral has gershayim (״) before its last letter: ה׳, י״א, תשמ״ח.
#include <string>

// Preconditions: 1 <= value <= 999.
// Returns: value in Hebrew letters, in UTF-8. The hundreds above 400 are
// tav and the rest (700 is תש, 900 תתק); 15 and 16 are written ט״ו and
// ט״ז (9 and 6, 9 and 7), never with the letters of the divine name, also
// at the end of a larger number (תשט״ו).
std::string hebrewNumeral(int value);

// Preconditions: 1 <= year <= 9999.
// Returns: a Jewish year in Hebrew letters. The years of the sixth
// millennium, the one in use, are written without their thousands
// (5748 is תשמ״ח); the thousands of any other year are written first,
// a letter with a geresh, so that no year reads as one a thousand years
// away (6001 is ו׳א׳, 7000 is ז׳); so are those of 5000 itself (ה׳).
std::string hebrewYearNumeral(int year);
