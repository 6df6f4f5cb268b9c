/*
 * Compares the whole parameter, case included, so "-H" or "--help=x" gives none.
 */
#include "platform/program_flags.h"

ProgramFlag programFlagOf(std::string_view parameter) {
  if (parameter == "--help" || parameter == "-h") return ProgramFlag::help;
  if (parameter == "--version") return ProgramFlag::version;
  return ProgramFlag::none;
}
