#pragma once
// What the program that runs the calendar screens hands each of them.
#include <string>

#include "engine/new_year_date.h"
#include "textui/documentation.h"

struct ScreenContext {
  bool israel = false;    // the "i" switch: the calendar as kept in Israel
  YearProgress progress;  // ozek's range stop and progress text around each year
  std::string sunFile;    // the path of ozek.sun, read anew for item 4's sunset
  const Manual* manual = nullptr;  // the manual read at start-up; none: an empty one
};
