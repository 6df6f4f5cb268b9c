#include "tools/civheb.h"

#include <array>
#include <ctime>
#include <string_view>

#include "core/anchor_table.h"
#include "core/calendar_core.h"
#include "core/gregorian_months.h"
#include "core/hebrew_date_text.h"
#include "core/month_numbers.h"
#include "core/month_tables.h"
#include "core/name_tables.h"
#include "platform/system_date.h"
#include "platform/program_version.h"
#include "tools/converter_arguments.h"
#include "tools/evening_now.h"

const std::string_view civhebBanner = "** CIVHEB Version " CIVHEB_VERSION " - Gregorian to Jewish date converter";

namespace {

// numeric 7/15/5748, longForm Sat, Nisan 15, 5748; the Hebrew forms
// ט״ו בניסן תשמ״ח, with the weekday first in hebrewLong.
enum class Form { numeric, longForm, hebrew, hebrewLong };

using core::GregorianDate;

bool isTodayWord(std::string_view word) { return word == "t" || word == "T"; }

bool isTodayNumericWord(std::string_view word) {
  return word == "tb" || word == "TB" || word == "Tb" || word == "tB";
}

// Returns the message for a date the converter does not take, or an empty
// text for a good one.
std::string checkDate(const GregorianDate& date) {
  if (date.year < firstAcceptedGregYear)
    return "The year must not be less than " + std::to_string(firstAcceptedGregYear);
  if (date.year > lastAcceptedGregYear)
    return "The year must not be greater than " + std::to_string(lastAcceptedGregYear);
  if (date.month < 1 || date.month > 12) return "Month must be between 1 and 12.";
  const std::int16_t length = gregorianMonthLength(date.year, date.month);
  if (date.day < 1 || date.day > length)
    return "Date must be between 1 and " + std::to_string(length);
  return {};
}

// Appends the line of the Jewish date of a day number in the form asked
// for.
void appendDateLine(std::string& out, core::DayNumber dayNumber, Form form) {
  const core::JewishDate date = core::jewishDateOf(dayNumber);
  const std::int16_t weekday = core::weekdayOf(dayNumber);
  switch (form) {
    case Form::longForm:
      out += std::string(WeekdayNames[weekday]) + ", " + std::string(JewishMonthNames[date.slot]) + " " +
             std::to_string(date.day) + ", " + std::to_string(date.year);
      break;
    case Form::hebrew:
      out += hebrewDateText(date);
      break;
    case Form::hebrewLong:
      out += hebrewDateTextWithWeekday(date, weekday);
      break;
    case Form::numeric:
      appendSlashedDate(out, converterMonthOfSlot(date.slot), date.day, date.year);
      break;
  }
  out += '\n';
}

// afterSunset: the Jewish date that begins on the evening of date, that
// of the day after.
ConverterAnswer answerDate(const GregorianDate& date, Form form, bool afterSunset = false) {
  ConverterAnswer answer;
  answer.message = checkDate(date);
  if (answer.message.empty()) appendDateLine(answer.lines, core::dayNumberOf(date) + (afterSunset ? 1 : 0), form);
  return answer;
}

// The Jewish date of this moment at the place of ozek.sun.
ConverterAnswer answerNow(bool hebrew) {
  const EveningNow now = eveningNow(static_cast<std::int64_t>(std::time(nullptr)));
  ConverterAnswer answer;
  if (!now.error.empty()) {
    answer.message = now.error;
    return answer;
  }
  appendDateLine(answer.lines, now.day, hebrew ? Form::hebrew : Form::numeric);
  return answer;
}

// YEAR-MONTH-DAY: four digits and a separator first ("2024-03-15",
// "2024/03/15", "2024,03,15"), and a number there that no month has;
// 0004-02-1988 stays April 2, 1988.
bool isYearFirst(std::string_view text, const DateFields& fields) {
  if (text.size() < 5 || fields.month.size() != 4) return false;
  for (char c : fields.month)
    if (c < '0' || c > '9') return false;
  std::int16_t first = 0;
  convertInteger(fields.month, first);
  return first > 12;
}

ConverterAnswer usage() {
  ConverterAnswer answer;
  answer.usage = true;
  return answer;
}

// The form of today's date for "t" and "tb", in numbers or in Hebrew.
Form todayForm(std::string_view word, bool hebrew) {
  if (isTodayWord(word)) return hebrew ? Form::hebrewLong : Form::longForm;
  return hebrew ? Form::hebrew : Form::numeric;
}

}  // namespace

ConverterAnswer runCivheb(std::vector<std::string> args) {
  // The switches and --now come first, in any order.
  bool hebrew = false, afterSunset = false, now = false;
  for (;;) {
    if (takeLeadingSwitch(args, civhebFormSwitch)) hebrew = true;
    else if (takeLeadingSwitch(args, civhebAfterSunsetSwitch)) afterSunset = true;
    else if (takeLeadingSwitch(args, civhebNowWord)) now = true;
    else break;
  }
  if (now) return args.empty() && !afterSunset ? answerNow(hebrew) : usage();
  if (args.empty()) return usage();
  const std::string first = heldParameter(args[0]);
  if (isTodayWord(first) || isTodayNumericWord(first)) {
    const SystemDate today = readSystemDate();
    return answerDate({today.year, today.month, today.day}, todayForm(first, hebrew), afterSunset);
  }
  if (args.size() != 1) return usage();

  DateFields fields = splitDateText(first);
  if (isYearFirst(first, fields)) fields = {fields.day, fields.year, fields.month};
  GregorianDate date{};
  convertInteger(fields.month, date.month);  // a failed field is 0, rejected below
  convertInteger(fields.day, date.day);
  if (!convertInteger(fields.year, date.year)) return usage();
  return answerDate(date, hebrew ? Form::hebrew : Form::numeric, afterSunset);
}
