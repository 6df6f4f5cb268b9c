#include "shell/title_screen.h"

#include <string>
#include <string_view>

#include "platform/console.h"
#include "textui/toolkit.h"

namespace {

constexpr std::string_view TitleLines[] = {
    "O Z E K",
    "A   H E B R E W   C A L E N D A R",
    "F O R   T H E   T E X T   S C R E E N",
};

constexpr std::string_view VersionLine = "                                    Ver 7.3";

// The credit lines below the version line, in groups; an empty text is an
// empty line between two groups.
constexpr std::string_view CreditLines[] = {
    "",
    "          The Jewish and the Gregorian year, month by month; a Jewish",
    "          date from a Gregorian date and back again; anniversary",
    "          (Yahrzeit) dates; the Sabbath readings and the time of sunset.",
    "",
    "          For the Jewish years 5344 to 7000, which begin in the autumn",
    "          of the Gregorian years 1583 to 3239.",
    "",
    "          Please report faults on the project's issue tracker.",
    "",
    "          The calculations follow public references: the fixed rules",
    "          of the Hebrew calendar in the Laws of the Sanctification of",
    "          the New Moon (the molad, the four postponements of the new",
    "          year, the 19-year cycle); the Gregorian calendar of the reform",
    "          of 1582, taken back before it; and, for the time of sunset,",
    "          the Almanac for Computers of the U.S. Naval Observatory.",
};

std::string centred(std::string_view text) {
  const std::size_t margin = (ScreenColumns - text.size()) / 2;
  return std::string(margin, ' ') + std::string(text);
}

}  // namespace

void showTitleScreen() {
  setNormalColour();
  clrScr();
  writeLine();
  for (std::string_view line : TitleLines) writeLine(centred(line));
  writeLine();
  writeLine(VersionLine);
  for (std::string_view line : CreditLines) writeLine(line);
  drawFrame(1, 1, 1, ScreenColumns, 24);
  waitForKey();
}
