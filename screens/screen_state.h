#pragma once
// State the calendar screens share between them.
#include <cstdint>
#include <string>

extern std::int16_t monthSlot;    // month slot 1..13 being shown or chosen
extern std::string headingText;   // heading of the anniversary list, at most 80 characters
extern bool israelMode;           // the "i" switch: the calendar as kept in Israel
