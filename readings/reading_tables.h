#pragma once
// The fixed tables of the weekly Sabbath readings in the Diaspora cycle:
// which of the 14 kinds of year a year is, and the reading codes of every
// week of each kind. The names the codes stand for are in reading_names.h.
#include <array>
#include <cstddef>
#include <cstdint>

inline constexpr std::size_t scheduleCount = 15;      // 14 kinds of year and the fallback
inline constexpr std::size_t weeksPerSchedule = 56;   // week 1 holds Tishri 1
inline constexpr std::uint8_t fallbackSchedule = 14;  // weekday and type the calendar never gives

// ScheduleSelector[newYearWeekday][yearType]; column 0 unused.
extern const std::array<std::array<std::uint8_t, 7>, 7> ScheduleSelector;

// The reading codes of one schedule; entry week - 1 names the readings of
// the Saturday that ends week `week`. Weeks after the schedule's last one
// hold 0 and are never looked up.
using ScheduleRow = std::array<std::uint16_t, weeksPerSchedule>;
extern const std::array<ScheduleRow, scheduleCount> TorahSchedule;
extern const std::array<ScheduleRow, scheduleCount> ProphetsSchedule;
