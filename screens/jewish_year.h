#pragma once
// The Jewish year view: the new year, the year's place in the cycle and
// its type, the months with their first days, and the holidays. On the
// screen the months and the holidays stand side by side in a frame; on the
// printer or in a file they are consecutive lines.
#include <cstdint>

// Menu item 2: the year prompt and the report, back to the menu after its
// last key.
void showJewishYear();

// Where the month table has got to: the screen row of the next month row
// and the number of month slots before its month.
struct MonthTablePosition {
  int row = 8;
  std::uint8_t slotsBefore = 0;
};

// Preconditions: findNewYearDate has run for jewishYear, gregYear is
// jewishYear - 3761. Asks for the destination and writes the report; sets
// enteredGregYear to gregYear + 1.
void writeJewishYearReport();

// The month table's row for monthSlot; advances position.
void writeMonthRow(MonthTablePosition& position);
