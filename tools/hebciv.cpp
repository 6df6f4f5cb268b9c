#include "tools/hebciv.h"

#include <array>
#include <string_view>

#include "engine/anchor_table.h"
#include "engine/calendar_state.h"
#include "engine/date_arithmetic.h"
#include "engine/leap_cycle.h"
#include "engine/month_tables.h"
#include "engine/new_year_date.h"
#include "engine/year_type.h"
#include "platform/program_version.h"
#include "tools/converter_arguments.h"

namespace {

constexpr std::string_view banner = "** HEBCIV Version " HEBCIV_VERSION " - Jewish to Gregorian date converter";
constexpr char bell = '\a';
constexpr std::int16_t noSlot = 0;

// Month number -> month slot; month 13 is Adar II in a leap year and Adar
// in a common one.
//                                month:  0  1  2  3  4  5  6  7  8  9 10 11 12 13
constexpr std::array<std::int16_t, 14> commonSlotOfMonth = {0, 1, 2, 3, 4, 5, 6, 8, 9, 10, 11, 12, 13, 6};
constexpr std::array<std::int16_t, 14> leapSlotOfMonth   = {0, 1, 2, 3, 4, 5, 6, 8, 9, 10, 11, 12, 13, 7};

struct Request {
  std::int16_t month;
  std::int16_t day;
  std::int16_t year;
  std::int16_t count;
};

struct SlotDay {
  std::int16_t slot;
  std::int16_t day;
};

std::int16_t slotOfMonth(std::int16_t month, bool leap) {
  if (month < 1 || month > 13) return noSlot;
  return leap ? leapSlotOfMonth[month] : commonSlotOfMonth[month];
}

void printWithBell(std::string& out, const std::string& message) {
  appendLine(out, message + bell);
}

// The 30th of a month that has 29 days this year is the 1st of the next
// month when that month is Heshvan, Kislev or (in a common year) Adar.
bool rollsOver(std::int16_t slot, std::int16_t day, std::int16_t length) {
  return length == 29 && day == 30 && (slot == 2 || slot == 3 || slot == adarSlot);
}

SlotDay rolledOver(std::int16_t slot) {
  return slot == adarSlot ? SlotDay{nisanSlot, 1} : SlotDay{static_cast<std::int16_t>(slot + 1), 1};
}

// Converts the request's date in one year of the run.
// Returns: false after printing the message that ends the run.
bool convertYear(const Request& request, std::int16_t year, std::string& out) {
  const bool leap = isJewishLeap(year);
  SlotDay date{slotOfMonth(request.month, leap), request.day};
  if (year < firstAcceptedJewishYear) {
    printWithBell(out, "** Year must not be less than " + std::to_string(firstAcceptedJewishYear));
    return false;
  }
  if (year > lastAcceptedJewishYear) {
    printWithBell(out, "** Year must not be greater than " + std::to_string(lastAcceptedJewishYear));
    return false;
  }
  computeYearType(year);
  if (date.slot == noSlot) {
    appendLine(out, std::string("** Month must be between 1 and ") + (leap ? "13" : "12"));
    return false;
  }
  const std::int16_t length = MonthLengthTable[CalendarState.yearType][date.slot];
  if (date.day < 1) {
    printWithBell(out, "** Input date must not be less than 1.");
    return false;
  }
  if (rollsOver(date.slot, date.day, length)) {
    date = rolledOver(date.slot);
  } else if (date.day > length) {
    printWithBell(out, "** Input date must not be greater than " + std::to_string(length) + ".");
    return false;
  }

  startJewishYear(year);
  const std::int16_t offset = dayOfJewishYear(static_cast<std::uint8_t>(date.slot - 1), date.day);
  std::int16_t gregYear = 0, gregMonth = 0, gregDay = 0, weekday = 0;
  dayToGregorian(offset, gregYear, gregMonth, gregDay, weekday);
  appendLine(out, std::to_string(gregMonth) + "/" + std::to_string(gregDay) + "/" +
                      std::to_string(gregYear));
  return true;
}

int usage(std::string& out) {
  appendUsageMessage(banner, out);
  return 1;
}

}  // namespace

int runHebciv(const std::vector<std::string>& args, std::string& out) {
  if (args.empty() || args.size() > 2) return usage(out);
  const std::string dateText = heldParameter(args[0]);
  const std::string countText = args.size() == 2 ? heldParameter(args[1]) : "1";

  const DateFields fields = splitDateText(dateText);
  Request request{};
  convertInteger(fields.month, request.month);  // a failed field is 0, rejected below
  convertInteger(fields.day, request.day);
  convertInteger(fields.year, request.year);
  if (!convertInteger(countText, request.count)) return usage(out);

  // The run stops at the first year out of range, so the year never passes
  // 7001 and the sum cannot overflow.
  for (std::int16_t i = 0; i < request.count; ++i) {
    const int year = request.year + i;
    if (!convertYear(request, static_cast<std::int16_t>(year), out)) return 1;
  }
  return 0;
}
