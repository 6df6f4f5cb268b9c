#include "screens/holiday_table.h"

#include <optional>

#include "core/molad_time.h"
#include "core/year_offsets.h"

namespace {

constexpr std::int16_t firstYomHaatzmautYear = 1949;  // the first after 1948
constexpr std::int16_t firstYomHashoahYear = 1951;
constexpr std::int16_t firstTuesdayYomHaatzmautYear = 5764;  // by the law of 2004
constexpr std::int16_t firstMovedYomHashoahYear = 5711;      // by Israeli law, kept everywhere

constexpr bool labelsFit() {
  for (const HolidayRow& row : HolidayTable)
    if (row.label.size() != holidayLabelLength) return false;
  return yomHaatzmautIyyar4Label.size() == holidayLabelLength &&
         yomHaatzmautIyyar3Label.size() == holidayLabelLength &&
         yomHaatzmautIyyar6Label.size() == holidayLabelLength &&
         tishaBavAv10Label.size() == holidayLabelLength &&
         purimAdarIILabel.size() == holidayLabelLength &&
         simchatTorahIsraelLabel.size() == holidayLabelLength &&
         yomHashoahNisan26Label.size() == holidayLabelLength &&
         yomHashoahNisan28Label.size() == holidayLabelLength;
}
static_assert(labelsFit());

// How a holiday is kept in a year: under which label, and how many days
// from the table's date.
struct Observance {
  std::string_view label;
  std::int16_t shift = 0;
};

// Yom Haatzmaut never falls on Friday or the Sabbath: it comes forward to
// the Thursday. Since 5764 a Monday moves it to the Tuesday, so that the
// day of remembrance before it does not begin as the Sabbath ends.
Observance yomHaatzmaut(std::string_view label, std::int16_t weekday, std::int16_t jewishYear) {
  if (weekday == friday) return {yomHaatzmautIyyar4Label, -1};
  if (weekday == saturday) return {yomHaatzmautIyyar3Label, -2};
  if (weekday == monday && jewishYear >= firstTuesdayYomHaatzmautYear) return {yomHaatzmautIyyar6Label, 1};
  return {label};
}

// Yom Hashoah leaves Friday for the Thursday and Sunday for the Monday,
// so that it neither touches the Sabbath nor begins as the Sabbath ends:
// the Israeli law, by which the day is kept outside Israel too.
Observance yomHashoah(std::string_view label, std::int16_t weekday, std::int16_t jewishYear) {
  if (jewishYear < firstMovedYomHashoahYear) return {label};
  if (weekday == friday) return {yomHashoahNisan26Label, -1};
  if (weekday == sunday) return {yomHashoahNisan28Label, 1};
  return {label};
}

// The rules, the first that fits deciding; nothing when the holiday of
// the row is not listed that year. date is the table's date.
std::optional<Observance> observance(std::size_t row, core::DayNumber day, const core::YearFacts& year,
                                     bool israel) {
  const std::string_view label = HolidayTable[row].label;
  const core::GregorianDate date = core::gregorianDateOf(day);
  const std::int16_t weekday = core::weekdayOf(day);
  if (row == yomHaatzmautRow && date.year >= firstYomHaatzmautYear)
    return yomHaatzmaut(label, weekday, year.year);
  if (row == tishaBavRow && weekday == saturday) return Observance{tishaBavAv10Label, 1};
  if (row == purimRow && year.leap) return Observance{purimAdarIILabel};
  if (row == yomHashoahRow && date.year < firstYomHashoahYear) return std::nullopt;
  if (row == yomHashoahRow) return yomHashoah(label, weekday, year.year);
  if (row == simchatTorahRow && israel) return Observance{simchatTorahIsraelLabel, -1};
  if (row == yomHaatzmautRow) return std::nullopt;  // 1948 or earlier
  return Observance{label};
}

}  // namespace

std::vector<Holiday> yearHolidays(std::int16_t jewishYear, bool israel) {
  const core::YearFacts facts = core::yearFacts(jewishYear);
  std::vector<Holiday> holidays;
  holidays.reserve(HolidayTable.size());
  for (std::size_t row = 0; row < HolidayTable.size(); ++row) {
    const HolidayRow& holiday = HolidayTable[row];
    const auto tableDay = static_cast<std::int16_t>(
        core::dayOfYear(facts.yearType, holiday.slot, holiday.day));
    const std::optional<Observance> kept = observance(row, facts.newYear + tableDay, facts, israel);
    if (!kept) continue;
    const auto keptDay = static_cast<std::int16_t>(tableDay + kept->shift);
    core::JewishDate jewishDate = core::dateInYear(facts.yearType, keptDay);
    jewishDate.year = jewishYear;
    const core::DayNumber day = facts.newYear + keptDay;
    holidays.push_back({row, kept->label, jewishDate, day, core::gregorianDateOf(day)});
  }
  return holidays;
}

std::vector<Holiday> gregorianYearHolidays(std::int16_t gregorianYear, bool israel) {
  const auto ending = static_cast<std::int16_t>(gregorianYear + januaryYearOffset);
  std::vector<Holiday> holidays;
  // Each holiday in the year it falls in: the Hanukkah of the Jewish year
  // that ends in the year falls in its January once the calendar has
  // drifted far enough, and that of the next one leaves it.
  for (const Holiday& holiday : yearHolidays(ending, israel))
    if (holiday.row >= hanukkahRow && holiday.row <= tishaBavRow && holiday.date.year == gregorianYear)
      holidays.push_back(holiday);  // (Hanukkah,) Tu B'Shevat to Tisha B'Av
  for (const Holiday& holiday : yearHolidays(static_cast<std::int16_t>(ending + 1), israel))
    if (holiday.row <= hanukkahRow && holiday.date.year == gregorianYear)
      holidays.push_back(holiday);  // Rosh Hashanah to Hanukkah
  return holidays;
}
