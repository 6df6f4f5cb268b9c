#pragma once
// Prompts and lists that more than one calendar screen uses.
#include <cstdint>
#include <optional>
#include <string>

#include "core/calendar_core.h"
#include "screens/screen_context.h"

// The Jewish year prompt (5344..7000), offering enteredJewishYear and
// leaving there the year typed. Returns: the year accepted; leaves the
// full screen as window, cleared.
std::int16_t promptJewishYear();
// The Gregorian year prompt (1583..3239), offering enteredGregYear and
// leaving there the year typed. Returns: the year accepted; leaves the
// full screen as window, not cleared.
std::int16_t promptGregorianYear();

// A run of anniversaries: the month slot and day of first, from its year
// on; a heading above the list when there is one (the anniversary screen
// has one, perhaps empty, the Jewish-to-Gregorian screen none).
struct AnniversaryRun {
  core::JewishDate first;
  std::optional<std::string> heading;  // in UTF-8, at most 80 characters
};

// Asks for the number of years (offering enteredYearCount) and the
// destination, then lists the Gregorian dates of the run's month and day
// over those years. Leaves the first date in enteredGreg...
void listAnniversaryDates(const AnniversaryRun& run, const ScreenContext& context);
