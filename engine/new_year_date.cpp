/*
 * Wraps one call of the core in optional hooks; the range check comes first, before any progress
 * shows.
 */
#include "engine/new_year_date.h"

core::YearFacts findNewYearDate(std::int16_t year, const YearProgress& progress) {
  if (progress.checkYearRange != nullptr) progress.checkYearRange(year);
  if (progress.started != nullptr) progress.started();
  const core::YearFacts facts = core::yearFacts(year);
  if (progress.finished != nullptr) progress.finished();
  return facts;
}
