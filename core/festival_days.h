#pragma once
// The festival days (yom tov): the days on which work is set aside as on
// the Sabbath, in the calendar kept in Israel or in the Diaspora, where
// each of the three pilgrim festivals begins and ends with two days.
#include "core/calendar_core.h"

namespace core {

// Returns: whether date is a festival day: Rosh Hashanah (Tishri 1-2),
// Yom Kippur (Tishri 10), Succoth 1 (Tishri 15), Sh'mini Atzeret
// (Tishri 22), Pesach 1 and 7 (Nisan 15, 21) and Shavuot (Sivan 6); in
// the Diaspora also Tishri 16, Tishri 23 (Simchat Torah), Nisan 16,
// Nisan 22 and Sivan 7.
bool isFestivalDay(JewishDate date, bool israel);

}  // namespace core
