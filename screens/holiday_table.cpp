#include "screens/holiday_table.h"

#include "engine/calendar_state.h"
#include "engine/leap_cycle.h"

namespace {

constexpr std::int16_t friday = 5;
constexpr std::int16_t saturday = 6;
constexpr std::int16_t firstYomHaatzmautYear = 1949;  // the first after 1948
constexpr std::int16_t firstYomHashoahYear = 1951;

constexpr bool labelsFit() {
  for (const HolidayRow& row : HolidayTable)
    if (row.label.size() != holidayLabelLength) return false;
  return yomHaatzmautIyyar4Label.size() == holidayLabelLength &&
         yomHaatzmautIyyar3Label.size() == holidayLabelLength &&
         tishaBavAv10Label.size() == holidayLabelLength &&
         purimAdarIILabel.size() == holidayLabelLength;
}
static_assert(labelsFit());

// The date of the row's holiday moved by shift days.
GregorianDate shiftedDate(const HolidayRow& row, std::int16_t shift) {
  return gregorianDateOf(row.slotsBefore, static_cast<std::int16_t>(row.day + shift));
}

// Yom Haatzmaut never falls on Friday or the Sabbath: it comes forward to
// the Thursday.
HolidayLine yomHaatzmautLine(const HolidayRow& row, const GregorianDate& date) {
  if (date.weekday == friday) return {yomHaatzmautIyyar4Label, shiftedDate(row, -1)};
  if (date.weekday == saturday) return {yomHaatzmautIyyar3Label, shiftedDate(row, -2)};
  return {row.label, date};
}

}  // namespace

bool holidayLine(std::size_t row, HolidayLine& line) {
  const HolidayRow& holiday = HolidayTable[row];
  const GregorianDate date = gregorianDateOf(holiday.slotsBefore, holiday.day);
  if (row == yomHaatzmautRow && date.year >= firstYomHaatzmautYear) {
    line = yomHaatzmautLine(holiday, date);
  } else if (row == tishaBavRow && date.weekday == saturday) {
    line = {tishaBavAv10Label, shiftedDate(holiday, 1)};
  } else if (row == purimRow && isJewishLeap(CalendarState.jewishYear)) {
    line = {purimAdarIILabel, date};
  } else if (row == yomHashoahRow && date.year < firstYomHashoahYear) {
    return false;
  } else if (row == yomHaatzmautRow) {
    return false;  // 1948 or earlier
  } else {
    line = {holiday.label, date};
  }
  return true;
}
