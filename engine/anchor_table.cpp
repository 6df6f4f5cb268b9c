/*
 * Scans the table for a year's row, its ranges proved gapless at compile time.
 */
#include "engine/anchor_table.h"

namespace {

constexpr bool rangesAreContiguous() {
  // A gap, say 5399 then 5401, would make findAnchor return nullptr for 5400.
  for (std::size_t i = 1; i < AnchorTable.size(); ++i)
    if (AnchorTable[i].firstYear != AnchorTable[i - 1].lastYear + 1) return false;
  return true;
}
static_assert(rangesAreContiguous());

}  // namespace

const AnchorRow* findAnchor(std::int16_t year) {
  for (const AnchorRow& row : AnchorTable)
    if (row.firstYear <= year && year <= row.lastYear) return &row;
  return nullptr;
}
