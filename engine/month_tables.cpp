/*
 * Sums a table row into a year's length; unused slots add 0.
 */
#include "engine/month_tables.h"

#include <numeric>

std::int16_t jewishYearLength(std::int16_t yearType) {
  const MonthLengthRow& row = MonthLengthTable[yearType];
  return std::accumulate(row.begin(), row.end(), std::int16_t{0});
}
