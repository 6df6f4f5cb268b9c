/*
 * Builds the two --help texts, each joined from four pieces: a synopsis that breaks off before the
 * year range, the range, the rest of the usage, and a last line that points to the manual. The
 * ranges are made from the accepted-year constants, for hebciv the same ones its conversion checks
 * against, so a changed limit shows up in the help without an edit here. The other numbers, dates
 * and section names are plain text and must be kept right by hand.
 */
#include "tools/converter_help.h"

#include "core/anchor_table.h"
#include "platform/file_search.h"

namespace {

// Ends in a blank and without a line end, because the year range follows on the same line.
constexpr const char* civhebSynopsis =
    "Usage: civheb [--hebrew] [--after-sunset] MONTH/DAY/YEAR | Y-M-D | t | tb | -\n"
    "       civheb [--hebrew] --now\n"
    "Prints the Jewish date of a Gregorian date, for the years ";

// Begins with the full stop that closes the synopsis's sentence after the range.
constexpr const char* civhebUsage =
    ".\n"
    "\n"
    "  civheb 4/2/1988     that day as Jewish month/day/year: 7/15/5748\n"
    "                      (4-2-1988 and 4,2,1988 are the same date)\n"
    "  civheb 1988-04-02   the same date written year first\n"
    "  civheb t            today in words, e.g. Sat, Nisan 15, 5748\n"
    "  civheb tb           today as month/day/year\n"
    "  civheb -            one call per line of standard input, one answer\n"
    "                      line each, e.g.  civheb - < dates.txt\n"
    "  civheb --after-sunset 4/2/1988\n"
    "                      the date that begins on that evening: 7/16/5748\n"
    "                      (--after-sunset - for every line)\n"
    "  civheb --now        the date of this moment at the place of ozek.sun:\n"
    "                      after today's sunset there, the next day's\n"
    "  civheb --hebrew 4/2/1988\n"
    "                      the Jewish date in Hebrew letters: ט״ו בניסן תשמ״ח\n"
    "                      (with t also the weekday; --hebrew - for every line)\n"
    "  civheb --version    the version;  civheb --help or -h: this text\n"
    "\n"
    "Jewish months: 1 Tishri, 2 Heshvan, 3 Kislev, 4 Tevet, 5 Shevat,\n"
    "6 Adar (Adar I), 7 Nisan, 8 Iyyar, 9 Sivan, 10 Tammuz, 11 Av, 12 Elul,\n"
    "13 Adar II.\n"
    "Messages go to standard error, in batch mode with the number of the line.\n"
    "Exit status: 0 when every date was converted, 1 after any message.\n";

constexpr const char* hebcivSynopsis =
    "Usage: hebciv [--iso] MONTH/DAY/YEAR [YEARS] | -\n"
    "Prints the Gregorian date of a Jewish date, for the years ";

// Begins with a comma, as the sentence runs on after the range. The doubled backslashes print as
// "\n", which the shell's printf turns into line ends; that example's two input lines give four
// answer lines, one for the first and three for the count of 3.
constexpr const char* hebcivUsage =
    ",\n"
    "in one year or in YEARS years in a row, one month/day/year line each.\n"
    "\n"
    "  hebciv 7/15/5748    the Gregorian date: 4/2/1988\n"
    "                      (7-15-5748 and 7,15,5748 are the same date)\n"
    "  hebciv 1/1/5784 3   Tishri 1 of 5784, 5785 and 5786, three lines\n"
    "  hebciv -            one call per line of standard input, one answer\n"
    "                      each, e.g.  printf '7/15/5748\\n1/1/5784 3\\n' | hebciv -\n"
    "  hebciv --iso 7/15/5748\n"
    "                      the date as YEAR-MONTH-DAY: 1988-04-02\n"
    "                      (also with YEARS; --iso - for every line)\n"
    "  hebciv --version    the version;  hebciv --help or -h: this text\n"
    "\n"
    "Jewish months: 1 Tishri, 2 Heshvan, 3 Kislev, 4 Tevet, 5 Shevat,\n"
    "6 Adar (Adar I), 7 Nisan, 8 Iyyar, 9 Sivan, 10 Tammuz, 11 Av, 12 Elul,\n"
    "13 Adar II (Adar in a common year).\n"
    "Messages go to standard error, in batch mode with the number of the line.\n"
    "Exit status: 0 when every date was converted, 1 after any message.\n";

// "first to last", the years a converter accepts.
std::string yearRange(int first, int last) { return std::to_string(first) + " to " + std::to_string(last); }

// Where to read more, the last line of both texts.
std::string manualLine(const char* section, const char* program) {
  // The std::string must come first: two character pointers cannot be added, and from here each +
  // appends to a string.
  return std::string("The manual: man ") + program + ", or section " + section + " of\n  " +
         installedManualPath() + "\n";
}

}  // namespace

std::string civhebHelp() {
  // The + works from the left, so the range, a std::string, has to stand between the two literals;
  // joining them directly would not compile.
  return civhebSynopsis + yearRange(firstAcceptedGregYear, lastAcceptedGregYear) + civhebUsage +
         manualLine("17", "civheb");
}

std::string hebcivHelp() {
  return hebcivSynopsis + yearRange(firstAcceptedJewishYear, lastAcceptedJewishYear) + hebcivUsage +
         manualLine("18", "hebciv");
}
