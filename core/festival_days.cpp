#include "core/festival_days.h"

#include <algorithm>
#include <array>

#include "core/month_tables.h"

namespace core {

namespace {

struct FestivalDay {
  std::int16_t slot;
  std::int16_t day;
  bool diasporaOnly;  // the second day the Diaspora adds
};

constexpr std::array<FestivalDay, 13> festivalDays = {{
    // slot        day  Diaspora only
    {tishriSlot,    1,  false},  // Rosh Hashanah 1
    {tishriSlot,    2,  false},  // Rosh Hashanah 2, in Israel too
    {tishriSlot,   10,  false},  // Yom Kippur
    {tishriSlot,   15,  false},  // Succoth 1
    {tishriSlot,   16,  true},   // Succoth 2
    {tishriSlot,   22,  false},  // Sh'mini Atzeret
    {tishriSlot,   23,  true},   // Simchat Torah
    {nisanSlot,    15,  false},  // Pesach 1
    {nisanSlot,    16,  true},   // Pesach 2
    {nisanSlot,    21,  false},  // Pesach 7
    {nisanSlot,    22,  true},   // Pesach 8
    {sivanSlot,     6,  false},  // Shavuot 1
    {sivanSlot,     7,  true},   // Shavuot 2
}};

}  // namespace

bool isFestivalDay(JewishDate date, bool israel) {
  return std::any_of(festivalDays.begin(), festivalDays.end(), [&](const FestivalDay& festival) {
    return festival.slot == date.slot && festival.day == date.day && !(israel && festival.diasporaOnly);
  });
}

}  // namespace core
