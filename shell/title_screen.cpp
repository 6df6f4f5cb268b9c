/*
 * Shows one fixed page and holds it until a key is struck. The title lines are centred when
 * written, while the version and credit lines carry their own leading blanks. The year ranges in
 * the credits are made from the accepted-year constants, so the text follows a change of those
 * limits.
 */
#include "shell/title_screen.h"

#include <cstdint>
#include <string>
#include <string_view>

#include "core/anchor_table.h"
#include "platform/console.h"
#include "platform/program_version.h"
#include "textui/toolkit.h"

namespace {

constexpr std::string_view TitleLines[] = {
    "O Z E K",
    "A   H E B R E W   C A L E N D A R",
    "F O R   T H E   T E X T   S C R E E N",
};

// Literals joined by the compiler, so OZEK_VERSION must be a string literal.
constexpr std::string_view VersionLine = "                                    Ver " OZEK_VERSION;

std::string yearRange(std::int16_t first, std::int16_t last) {
  return std::to_string(first) + " to " + std::to_string(last);
}

// The credit lines below the version line, in groups; an empty text is an
// empty line between two groups.
const std::string CreditLines[] = {
    "",
    "          The Jewish and the Gregorian year, month by month; a Jewish",
    "          date from a Gregorian date and back again; anniversary",
    "          (Yahrzeit) dates; the Sabbath readings and the time of sunset.",
    "",
    "          For the Jewish years " + yearRange(firstAcceptedJewishYear, lastAcceptedJewishYear) +
        ", which begin in the autumn",
    "          of the Gregorian years " + yearRange(firstAcceptedGregYear, lastAcceptedGregYear) + ".",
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

// The text must be no longer than ScreenColumns: the subtraction is unsigned and would wrap to a
// huge margin. An odd blank falls on the right: 7 characters on a screen of 80 get a margin of 36.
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
  // The page comes to 23 lines with these: a blank, three of title, a blank, the version and 17
  // here.
  for (std::string_view line : CreditLines) writeLine(line);
  drawScreenFrame();
  waitForKey();
}
