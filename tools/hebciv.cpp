#include "tools/hebciv.h"

#include <array>
#include <string_view>
#include <utility>

#include "core/anchor_table.h"
#include "core/calendar_core.h"
#include "core/iso_date.h"
#include "core/month_numbers.h"
#include "core/month_tables.h"
#include "platform/program_version.h"
#include "tools/converter_arguments.h"

const std::string_view hebcivBanner = "** HEBCIV Version " HEBCIV_VERSION " - Jewish to Gregorian date converter";

namespace {

struct Request {
  std::int16_t month;
  std::int16_t day;
  std::int16_t year;
  std::int16_t count;
  bool iso;  // the answers as YYYY-MM-DD
};

struct SlotDay {
  std::int16_t slot;
  std::int16_t day;
};

// Returns: false, for the run that the message ends.
bool fail(ConverterAnswer& answer, std::string message, bool bell) {
  answer.message = std::move(message);
  answer.bell = bell;
  return false;
}

// Appends the line of a date: month/day/year, or year-month-day with
// two-digit months and days.
void appendGregorianLine(std::string& out, const core::GregorianDate& date, bool iso) {
  if (iso) {
    out += isoDate(date);
  } else {
    appendSlashedDate(out, date.month, date.day, date.year);
  }
  out += '\n';
}

// The 30th of a month that has 29 days this year is the 1st of the next
// month when that month is Heshvan, Kislev or (in a common year) Adar.
bool rollsOver(std::int16_t slot, std::int16_t day, std::int16_t length) {
  return length == 29 && day == 30 && (slot == 2 || slot == 3 || slot == adarSlot);
}

SlotDay rolledOver(std::int16_t slot) {
  return slot == adarSlot ? SlotDay{nisanSlot, 1} : SlotDay{static_cast<std::int16_t>(slot + 1), 1};
}

// Converts the request's date in one year of the run into a line of the
// answer.
// Returns: false after the message that ends the run.
bool convertYear(const Request& request, std::int16_t year, ConverterAnswer& answer) {
  if (year < firstAcceptedJewishYear)
    return fail(answer, "Year must not be less than " + std::to_string(firstAcceptedJewishYear), true);
  if (year > lastAcceptedJewishYear)
    return fail(answer, "Year must not be greater than " + std::to_string(lastAcceptedJewishYear), true);
  const core::YearFacts facts = core::yearFacts(year);
  SlotDay date{slotOfConverterMonth(request.month, facts.leap), request.day};
  if (date.slot == noMonthSlot)
    return fail(answer, std::string("Month must be between 1 and ") + (facts.leap ? "13" : "12"), false);
  const std::int16_t length = MonthLengthTable[facts.yearType][date.slot];
  if (date.day < 1) return fail(answer, "Input date must not be less than 1.", true);
  if (rollsOver(date.slot, date.day, length)) {
    date = rolledOver(date.slot);
  } else if (date.day > length) {
    return fail(answer, "Input date must not be greater than " + std::to_string(length) + ".", true);
  }

  const core::DayNumber day = facts.newYear + core::dayOfYear(facts.yearType, date.slot, date.day);
  appendGregorianLine(answer.lines, core::gregorianDateOf(day), request.iso);
  return true;
}

ConverterAnswer usage() {
  ConverterAnswer answer;
  answer.usage = true;
  return answer;
}

}  // namespace

ConverterAnswer runHebciv(std::vector<std::string> args) {
  const bool iso = takeLeadingSwitch(args, hebcivFormSwitch);
  if (args.empty() || args.size() > 2) return usage();
  const std::string dateText = heldParameter(args[0]);
  const std::string countText = args.size() == 2 ? heldParameter(args[1]) : "1";

  const DateFields fields = splitDateText(dateText);
  Request request{};
  request.iso = iso;
  convertInteger(fields.month, request.month);  // a failed field is 0, rejected below
  convertInteger(fields.day, request.day);
  convertInteger(fields.year, request.year);
  if (!convertInteger(countText, request.count)) return usage();

  ConverterAnswer answer;
  answer.wholeLines = request.count;
  // The run stops at the first year out of range, so the year never passes
  // 7001 and the sum cannot overflow.
  for (std::int16_t i = 0; i < request.count; ++i) {
    const int year = request.year + i;
    if (!convertYear(request, static_cast<std::int16_t>(year), answer)) break;
  }
  return answer;
}
