#pragma once
// civheb: the Jewish date of a Gregorian date, or of today.
//
//   civheb t | T                  today, e.g. "Sat, Nisan 15, 5748"
//   civheb tb | TB | Tb | tB      today, e.g. "7/15/5748"
//   civheb M/D/Y (or M-D-Y, M,D,Y) that date, as month/day/year
//   civheb YYYY-MM-DD             the same, written year first
//   civheb --after-sunset DATE    the Jewish date that begins on the
//                                 evening of DATE (or of t, tb)
//   civheb --now                  the Jewish date of this moment at the
//                                 place of ozek.sun: after today's
//                                 sunset there, tomorrow's
//   civheb --hebrew ...           the same dates in Hebrew letters,
//                                 "ט״ו בניסן תשמ״ח"; with t the weekday
//                                 first, "שבת, ט״ו בניסן תשמ״ח"
#include <string>
#include <string_view>
#include <vector>

#include "tools/converter_answer.h"

// The first line of civheb's usage text.
extern const std::string_view civhebBanner;

// The switch of the other form, which may also stand before "-".
inline constexpr std::string_view civhebFormSwitch = "--hebrew";
// The evening's date, likewise.
inline constexpr std::string_view civhebAfterSunsetSwitch = "--after-sunset";
// The word for this moment's date.
inline constexpr std::string_view civhebNowWord = "--now";

// Runs civheb on its parameters (without the program name).
// Returns: the result line, or the message of a date it does not take.
ConverterAnswer runCivheb(std::vector<std::string> args);
