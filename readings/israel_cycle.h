#pragma once
// The weekly readings as kept in Israel, derived once from the Diaspora
// schedules by the rule that separates the two cycles:
// - When the eighth day of Pesach or the second day of Shavuot falls on a
//   Sabbath, the Diaspora keeps a festival day there while Israel reads
//   the next portion; Israel stays a week ahead until the Diaspora reads
//   two portions together, which Israel reads on two Sabbaths: the first
//   such pair from Be-Har and Be-Hukkotai on (the pairs before it are
//   read joined in Israel too, a week early).
// - A Sabbath on Tishri 22 is Sh'mini Atzeret and Simchat Torah in one in
//   Israel: it reads Ve-Zot ha-Berakhah with the Simchat Torah readings,
//   and Josh 1:1-18.
// - On the Sabbath of Succoth's intermediate days Israel's maftir is the
//   offerings of its own days of the festival: on Tishri 17 Num
//   29:20-25 (the Diaspora's 29:17-22), on Tishri 19 29:26-31, on
//   Tishri 20 29:29-34.
// A week read differently keeps the Diaspora week's replacing Prophets
// reading, that of the eve of Rosh Hodesh (none of these Sabbaths is one
// of Rosh Hodesh or a special Sabbath, so the day adds nothing else);
// otherwise the Prophets reading is the portion's own, but Aharei Mot
// read alone reads Kedoshim's.
#include <array>

#include "readings/reading_tables.h"

struct ScheduleTables {
  std::array<ScheduleRow, scheduleCount> torah;
  std::array<ScheduleRow, scheduleCount> prophets;
};

// Returns: the Israeli schedules, the same 15 rows of weeks as the
// Diaspora's TorahSchedule and ProphetsSchedule (the fallback row as
// there); worked out at the first call.
const ScheduleTables& israeliSchedules();
