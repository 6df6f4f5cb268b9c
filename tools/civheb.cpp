#include "tools/civheb.h"

#include <array>
#include <string_view>

#include "engine/anchor_table.h"
#include "engine/calendar_state.h"
#include "engine/date_arithmetic.h"
#include "engine/gregorian_walk.h"
#include "engine/month_tables.h"
#include "engine/name_tables.h"
#include "platform/system_date.h"
#include "platform/program_version.h"
#include "tools/converter_arguments.h"

namespace {

constexpr std::string_view banner = "** CIVHEB Version " CIVHEB_VERSION " - Gregorian to Jewish date converter";

enum class Form { numeric, longForm };

struct GregorianDate {
  std::int16_t year;
  std::int16_t month;
  std::int16_t day;
};

// The month numbers of the numeric form by month slot: Adar II is 13 and
// the months after it move down one.
//                                          slot:  0  1  2  3  4  5  6   7  8  9 10 11 12 13
constexpr std::array<std::int16_t, 14> monthNumberOfSlot = {0, 1, 2, 3, 4, 5, 6, 13, 7, 8, 9, 10, 11, 12};

bool isTodayWord(std::string_view word) { return word == "t" || word == "T"; }

bool isTodayNumericWord(std::string_view word) {
  return word == "tb" || word == "TB" || word == "Tb" || word == "tB";
}

// Returns the message for a date the converter does not take, or an empty
// text for a good one.
std::string checkDate(const GregorianDate& date) {
  if (date.year < firstAcceptedGregYear)
    return "** The year must not be less than " + std::to_string(firstAcceptedGregYear);
  if (date.year > lastAcceptedGregYear)
    return "** The year must not be greater than " + std::to_string(lastAcceptedGregYear);
  if (date.month < 1 || date.month > 12) return "** Month must be between 1 and 12.";
  const std::int16_t length = GregMonthTable[isGregorianLeap(date.year)][date.month];
  if (date.day < 1 || date.day > length)
    return "** Date must be between 1 and " + std::to_string(length);
  return {};
}

// The Jewish year is the one whose Tishri 1 is the last on or before the
// date: the one beginning in the date's autumn, or else the one before.
JewishDate convertDate(const GregorianDate& date) {
  const std::int16_t startYear = findJewishYearOfDate(date.year, date.month, date.day);
  return walkToJewishDate(startYear, date.year, date.month, date.day);
}

std::string formatDate(const JewishDate& date, Form form) {
  const std::string day = std::to_string(date.day);
  const std::string year = std::to_string(CalendarState.jewishYear);
  if (form == Form::longForm) {
    return std::string(WeekdayNames[date.weekday]) + ", " +
           std::string(JewishMonthNames[date.slot]) + " " + day + ", " + year;
  }
  return std::to_string(monthNumberOfSlot[date.slot]) + "/" + day + "/" + year;
}

int convertAndPrint(const GregorianDate& date, Form form, std::string& out) {
  const std::string message = checkDate(date);
  if (!message.empty()) {
    appendLine(out, message);
    return 1;
  }
  appendLine(out, formatDate(convertDate(date), form));
  return 0;
}

// YEAR-MONTH-DAY: four digits and "-" first, and a number there that no
// month has; 0004-02-1988 stays April 2, 1988.
bool isYearFirst(std::string_view text, const DateFields& fields) {
  if (text.size() < 5 || text[4] != '-' || fields.month.size() != 4) return false;
  for (char c : fields.month)
    if (c < '0' || c > '9') return false;
  std::int16_t first = 0;
  convertInteger(fields.month, first);
  return first > 12;
}

int usage(std::string& out) {
  appendUsageMessage(banner, out);
  return 1;
}

}  // namespace

int runCivheb(const std::vector<std::string>& args, std::string& out) {
  if (args.empty()) return usage(out);
  const std::string first = heldParameter(args[0]);
  if (isTodayWord(first) || isTodayNumericWord(first)) {
    const SystemDate today = readSystemDate();
    return convertAndPrint({today.year, today.month, today.day},
                           isTodayWord(first) ? Form::longForm : Form::numeric, out);
  }
  if (args.size() != 1) return usage(out);

  DateFields fields = splitDateText(first);
  if (isYearFirst(first, fields)) fields = {fields.day, fields.year, fields.month};
  GregorianDate date{};
  convertInteger(fields.month, date.month);  // a failed field is 0, rejected below
  convertInteger(fields.day, date.day);
  if (!convertInteger(fields.year, date.year)) return usage(out);
  return convertAndPrint(date, Form::numeric, out);
}
