/*
 * Hands a calendar file to a Python script in a child process and splits what it prints into
 * records of strings. Fields are separated by 0x1F and records ended by 0x1E, so commas, quotes
 * and line breaks inside a value come through intact. Callers ask calendarReaderMissing first, and
 * skip if it gives a reason.
 */
#include "support/calendar_reader.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include "support/paths.h"
#include "support/run_program.h"

namespace {

// Debian's own Python, where python3-icalendar is installed (a python3
// found first on PATH may be another one).
const std::string python = "/usr/bin/python3";

std::string readerScript() { return sourceDir() + "/tests/support/read_calendar.py"; }

CalendarRecords splitRecords(const std::string& out) {
  CalendarRecords records;
  // Starting with one empty field keeps back() valid. Text after the last 0x1E is dropped: "a",
  // 0x1F, "b", 0x1E gives the single record {a, b}.
  std::vector<std::string> fields{""};
  for (char c : out) {
    if (c == '\x1e') {
      records.push_back(fields);
      fields = {""};
    } else if (c == '\x1f') {
      fields.emplace_back();
    } else {
      fields.back() += c;
    }
  }
  return records;
}

}  // namespace

std::string calendarReaderMissing() {
  if (::access(python.c_str(), X_OK) != 0) return python + " is not installed";
  if (runProgram(python, {readerScript(), "check"}).status != 0)
    return "python3-icalendar is not installed (scripts/install-deps)";
  return {};
}

CalendarRecords readCalendarFile(const std::string& kind, const std::string& path) {
  const ProgramRun run = runProgram(python, {readerScript(), kind, path});
  // EXPECT rather than ASSERT, which cannot be used in a function that returns a value.
  EXPECT_EQ(run.status, 0) << "the " << kind << " reader refused " << path << ":\n" << run.err;
  if (run.status != 0) return {};
  return splitRecords(run.out);
}
