#pragma once
// "ozek --list YEAR [--israel] [--omer] [--sedra] [--times] [--format FORMAT]": the
// observances of a year written to standard output, for scripts and
// calendar programs, without the terminal.
#include <cstdint>
#include <ctime>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "textui/observance_list.h"

struct ListRequest {
  std::int16_t year = 0;
  bool jewishYear = false;  // 5344-7000: Tishri 1 to Elul 29; else 1 January to 31 December
  bool israel = false;
  bool omer = false;
  bool sedra = false;
  bool times = false;  // add the timed entries at the place of ozek.sun
  std::string placeName;  // --place NAME: at a town of the list of places instead (implies times)
  ListFormat format = ListFormat::Text;
};

struct ListParse {
  ListRequest request;
  std::string error;  // one line, without the program's name; empty when the words are good
};

// Returns: whether the program's parameters ask for the list (one of
// them is --list).
bool asksForList(std::span<const std::string_view> parameters);

// Returns: the request the parameters (the program's, without its name)
// make, or why they make none.
ListParse parseListRequest(std::span<const std::string_view> parameters);

// Returns: the days of the request, in order of date; on a Sabbath its
// weekly portion (when asked for) comes first, and the timed entries
// (when given) come after the day's other entries, in order of time.
std::vector<ListedDay> listedDays(const ListRequest& request, std::span<const ListedDay> timed = {});

// Returns: the first and last day of the request's span.
std::pair<core::DayNumber, core::DayNumber> listSpan(const ListRequest& request);

// Returns: the calendar's name in its files, "Jewish holidays 2027".
std::string listCalendarName(const ListRequest& request);

// Runs the command: the list on standard output and status 0, or one line
// on standard error and status 1 with nothing on standard output; into a
// pipe whose reader has gone it ends quietly with 141, as by SIGPIPE. The
// iCalendar stamp is SOURCE_DATE_EPOCH when it is set (to a moment up
// to the year 9999), else now. With --times, when ozek.sun gives no
// place, standard error says why and the list comes without its times
// (still status 0).
int runListCommand(std::span<const std::string_view> parameters);
