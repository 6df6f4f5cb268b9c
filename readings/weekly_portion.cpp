/*
 * Turns the Torah part of a Sabbath's reading code into a name, using the second reference only
 * when two portions are joined.
 */
#include "readings/weekly_portion.h"

#include <string_view>

#include "readings/reading_names.h"
#include "readings/sabbath_readings.h"

namespace {

constexpr std::uint16_t lastWeeklyPortion = 53;  // Ve-Zot ha-Berakhah is read on Simchat Torah

// Also keeps other references, 0 among them, from being used as an index into TorahNames.
bool isWeeklyPortion(std::uint16_t reference) { return reference >= 1 && reference <= lastWeeklyPortion; }

// "Bereshit, Gen 1:1-6:8" -> "Bereshit"
std::string_view portionName(std::uint16_t reference) {
  const std::string_view name = TorahNames[reference];
  // A name without a comma is returned whole.
  return name.substr(0, name.find(','));
}

}  // namespace

std::optional<std::string> weeklyPortionName(const core::JewishDate& sabbath, bool israel) {
  const ReadingReferences references = splitReadingCode(weekReadingCodes(sabbath, israel).torah);
  if (!isWeeklyPortion(references.first)) return std::nullopt;
  std::string name = "Parashat " + std::string(portionName(references.first));
  if (isWeeklyPortion(references.second)) name += " and " + std::string(portionName(references.second));
  return name;
}
