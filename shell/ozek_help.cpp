/*
 * Turns the help and version flags into finished text and leaves the printing to the caller. The
 * usage and version texts are constants, while the line on the manual is put together at the call
 * because its path is asked for at run time. An empty result tells the caller to go on to its
 * other commands.
 */
#include "shell/ozek_help.h"

#include "platform/file_search.h"
#include "platform/program_flags.h"
#include "platform/program_version.h"

namespace {

// The compiler joins the adjacent literals, so OZEK_VERSION must be a macro that expands to a
// string literal; a variable would not compile here. The newline belongs to the text because the
// caller prints it unchanged.
constexpr const char* versionLine = "ozek " OZEK_VERSION "\n";

// The pieces form one literal, so each line carries its own newline and no comma may stand between
// them. The year ranges, the limit of 20 towns and the format names are written out by hand: a
// change to constants such as firstJewishListYear or mostPlacesShown has to be repeated here.
constexpr const char* usageText =
    "Usage: ozek [m] [n] [i]\n"
    "       ozek --list YEAR [--israel] [--omer] [--sedra] [--times] [--place NAME]\n"
    "                        [--format F]\n"
    "       ozek --day [DATE] [--israel] [--place NAME] [--format text|json]\n"
    "       ozek --places NAME [--format text|json]\n"
    "       ozek --set-place NAME\n"
    "The Hebrew calendar for the terminal, run from a menu: Gregorian and\n"
    "Jewish years with their holidays, dates converted both ways, the Sabbath\n"
    "readings and the sunset of a day, Yahrzeit dates, a notes page and the\n"
    "manual. It needs a terminal of at least 80 columns and 24 rows.\n"
    "\n"
    "  m, M         monochrome colours (so does a NO_COLOR that is not empty)\n"
    "  n, N         no title screen\n"
    "  i, I         the calendar as kept in Israel (holidays, weekly readings)\n"
    "  --version    the version;  --help or -h: this text\n"
    "  --list YEAR  every observance of the year on standard output, without\n"
    "               the terminal: a Gregorian year 1583-3239 (January to\n"
    "               December) or a Jewish year 5344-7000 (Tishri to Elul)\n"
    "    --israel   the calendar as kept in Israel\n"
    "    --omer     the 49 days of the Omer;  --sedra: the weekly portions\n"
    "    --times    candle-lighting, Havdalah and the fasts' beginnings and\n"
    "               ends at the place of ozek.sun, with their times\n"
    "      --place NAME  at the town of that name instead\n"
    "    --format F text (the default), csv, ics (iCalendar) or json\n"
    "  --day [DATE] one day without the terminal: its dates, observances,\n"
    "               Sabbath readings and times from dawn to nightfall at the\n"
    "               place of ozek.sun; DATE is YYYY-MM-DD (default today)\n"
    "    --place NAME  the times at the town of that name instead\n"
    "    --format text|json  as text (the default) or as JSON\n"
    "  --places NAME  the towns of that name (case and accents aside; \"Name,\n"
    "               Region\" or \"Name, CC\" chooses among namesakes), at most\n"
    "               20: region, country, latitude and longitude (north and\n"
    "               east positive), zone and population; --format json too\n"
    "  --set-place NAME  writes your ozek.sun for the best match of NAME,\n"
    "               keeping its candle-lighting and Havdalah lines (or\n"
    "               writing the town's own custom: Jerusalem 40 minutes)\n"
    "Any other word on the command line is ignored. Esc and a digit act as\n"
    "F1 to F10 (Esc 0 is F10).\n"
    "\n"
    "ozek.txt, ozek.sun and ozek.nts are looked for in the current folder, then\n"
    "in ~/.config/ozek (or $XDG_CONFIG_HOME/ozek), then along PATH; ozek.txt and\n"
    "ozek.sun also beside the program and in ../share/ozek from it. A missing\n"
    "ozek.sun and a new ozek.nts are made in ~/.config/ozek. Reports (name.sav)\n"
    "are written in the current folder, or in ~/.config/ozek when the current\n"
    "folder cannot be written. The towns come from GeoNames (CC BY 4.0), in\n"
    "places.txt beside the manual. A report's file name ending in .ics or .csv\n"
    "gets its dates as an iCalendar file or a CSV table, for calendar programs\n"
    "and spreadsheets. The printer is the device, file or |command named by\n"
    "OZEK_PRINTER (default /dev/usb/lp0 when it can be written, else lp).\n"
    "Exit status: 0 after item 9 (Quit), 1 when ozek cannot start or stops with\n"
    "a message.\n";

// The path gets a line to itself, so that a long folder name does not stretch the sentence before
// it.
std::string manualLine() {
  return "The manual: menu item 7, man ozek, or the file\n  " + installedManualPath() + "\n";
}

}  // namespace

// Scans from left to right and returns at the first flag: --version --help gives the version
// alone. Since main asks here before it looks for commands, --list 2027 --help prints the help and
// no list.
std::optional<std::string> flagAnswer(int argc, char** argv) {
  for (int index = 1; index < argc; ++index) {
    switch (programFlagOf(argv[index])) {
      case ProgramFlag::help:
        return usageText + manualLine();
      case ProgramFlag::version:
        return versionLine;
      case ProgramFlag::none:
        // This break leaves the switch, not the loop, so the scan goes on to the next parameter.
        break;
    }
  }
  return std::nullopt;
}
