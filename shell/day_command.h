#pragma once
// "ozek --day [DATE] [--israel] [--place NAME] [--format text|json]": one day without the
// terminal: its Gregorian and Jewish dates, observances, the readings of
// its week's Sabbath and the times of the day at the place of ozek.sun.
#include <span>
#include <string>
#include <string_view>

#include "core/calendar_core.h"
#include "shell/command_output.h"

struct DayRequest {
  core::GregorianDate date;  // {0, 0, 0}: today by the system clock
  bool israel = false;
  AnswerFormat format = AnswerFormat::Text;
  std::string placeName;  // --place NAME: a town of the list of places, in place of ozek.sun's
};

struct DayParse {
  DayRequest request;
  std::string error;  // one line, without the program's name; empty when the words are good
};

// Returns: whether the program's parameters ask for a day (one of them is --day).
bool asksForDay(std::span<const std::string_view> parameters);

// Returns: the request the parameters (the program's, without its name)
// make, or why they make none: a date that is not YYYY-MM-DD, one that
// does not exist, or one outside 1583-3239.
DayParse parseDayRequest(std::span<const std::string_view> parameters);

// Runs the command: the day on standard output and status 0, or one line
// on standard error and status 1 with nothing on standard output. When
// ozek.sun is missing, unreadable or names no place the times can be
// worked out for, standard error says why and the day is given without
// its times (still status 0). With --place, the times are those of the
// best match for the name (the one taken said on standard error when
// other towns share it; no match: one line and status 1), with the
// candle-lighting and Havdalah settings of ozek.sun when there is one.
int runDayCommand(std::span<const std::string_view> parameters);
