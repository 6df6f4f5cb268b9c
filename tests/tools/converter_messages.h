#pragma once
// The exact lines the converters print for a command line they cannot use,
// and where a single call's lines go.
#include <string>

inline const std::string civhebUsage =
    "** CIVHEB Version 2.2 - Gregorian to Jewish date converter\n"
    "** Incorrect command line parameters.\n"
    "** See OZEK.TXT file for help.\n";

inline const std::string hebcivUsage =
    "** HEBCIV Version 2.3 - Jewish to Gregorian date converter\n"
    "** Incorrect command line parameters.\n"
    "** See OZEK.TXT file for help.\n";

// What a single call prints, split by stream: its messages and the usage
// text (the lines that begin with "**") on standard error, the results on
// standard output.
struct Streams {
  std::string out;
  std::string err;
};

inline Streams splitByStream(const std::string& printed) {
  Streams streams;
  std::size_t start = 0;
  while (start < printed.size()) {
    const std::size_t end = printed.find('\n', start);
    const std::string line = printed.substr(start, end == std::string::npos ? end : end + 1 - start);
    (line.starts_with("**") ? streams.err : streams.out) += line;
    if (end == std::string::npos) break;
    start = end + 1;
  }
  return streams;
}
