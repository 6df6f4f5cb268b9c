// ozek --list YEAR --times: the timed entries of a year at the place of
// ozek.sun, each format read back by a real reader (Python's json and
// csv, python3-icalendar with the file's own VTIMEZONE) and compared
// with reference times taken once from an independent calendar library
// (@hebcal/core: candles 18 minutes before sunset, Havdalah at 8.5
// degrees, which it gives to the whole minute, cutting the seconds).
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include "core/calendar_core.h"
#include "support/calendar_reader.h"
#include "support/paths.h"
#include "support/run_program.h"
#include "support/scratch_dir.h"

namespace {

const std::string newYork = "New York\n40.7128N\n74.0060W\n5\nEST\nAmerica/New_York\n";

class ListTimesTest : public ::testing::Test {
 protected:
  ScratchDir scratch;

  void SetUp() override {
    if (const std::string missing = calendarReaderMissing(); !missing.empty()) GTEST_SKIP() << missing;
  }

  CalendarRecords readBack(const std::string& kind, const std::vector<std::string>& args) {
    std::vector<std::string> all = {"--list"};
    all.insert(all.end(), args.begin(), args.end());
    const ProgramRun run = runProgram(programPath("ozek"), all,
                                      {.environment = {{"PATH", "/usr/bin:/bin"}, {"SOURCE_DATE_EPOCH", "1800000000"}},
                                       .fakeTime = {},
                                       .outputReaderGone = false});
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.err, "");
    writeFileBytes(scratch.file("list"), run.out);
    return readCalendarFile(kind, scratch.file("list"));
  }
};

// Seconds from 1970 of an ISO date-time with its offset.
long long posixSeconds(const std::string& text) {
  int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0, offsetHours = 0, offsetMinutes = 0;
  char sign = '+';
  if (text.back() == 'Z') {
    EXPECT_EQ(std::sscanf(text.c_str(), "%d-%d-%dT%d:%d:%d", &year, &month, &day, &hour, &minute, &second), 6);
  } else {
    EXPECT_EQ(std::sscanf(text.c_str(), "%d-%d-%dT%d:%d:%d%c%d:%d", &year, &month, &day, &hour, &minute, &second,
                          &sign, &offsetHours, &offsetMinutes),
              9)
        << text;
  }
  const long long days = core::dayNumberOf(core::GregorianDate{static_cast<std::int16_t>(year),
                                                               static_cast<std::int16_t>(month),
                                                               static_cast<std::int16_t>(day)}) -
                         core::dayNumberOf(core::GregorianDate{1970, 1, 1});
  const long long offset = (sign == '-' ? -1 : 1) * (offsetHours * 3600LL + offsetMinutes * 60);
  return days * 86400 + hour * 3600 + minute * 60 + second - offset;
}

TEST_F(ListTimesTest, JsonGivesEachTimedEntryItsMomentOnTheClockOfTheDay) {
  writeFileBytes(scratch.file("ozek.sun"), newYork);
  const CalendarRecords records = readBack("json", {"2027", "--times", "--format", "json"});
  std::map<std::string, std::string> timed;  // "2027-03-12 Candle lighting" -> its time
  for (const std::vector<std::string>& record : records)
    if (record.size() == 7) timed[record[0] + " " + record[1]] = record[6];
  struct Expected {
    const char* entry;
    const char* universal;  // the reference, to the minute
    const char* offset;     // the clock's that day
  };
  const Expected expected[] = {
      {"2027-01-02 Havdalah", "2027-01-02T22:25:00Z", "-05:00"},
      {"2027-03-12 Candle lighting", "2027-03-12T22:41:00Z", "-05:00"},  // the Friday before the clocks change
      {"2027-03-19 Candle lighting", "2027-03-19T22:48:00Z", "-04:00"},  // the Friday after
      {"2027-04-21 Fast begins", "2027-04-21T08:40:00Z", "-04:00"},      // the Firstborn, at dawn
      {"2027-04-21 Candle lighting", "2027-04-21T23:23:00Z", "-04:00"},  // Pesach's eve
      {"2027-04-22 Candle lighting", "2027-04-23T00:26:00Z", "-04:00"},  // the second day's, after dark
      {"2027-04-24 Havdalah", "2027-04-25T00:28:00Z", "-04:00"},
      {"2027-08-11 Fast begins", "2027-08-12T00:00:00Z", "-04:00"},      // Tisha B'Av, at the sunset before
      {"2027-10-04 Fast begins", "2027-10-04T09:35:00Z", "-04:00"},      // Gedaliah
      {"2027-10-10 Candle lighting", "2027-10-10T22:05:00Z", "-04:00"},  // Yom Kippur's eve
      {"2027-10-11 Havdalah", "2027-10-11T23:03:00Z", "-04:00"},
      {"2027-11-05 Candle lighting", "2027-11-05T21:29:00Z", "-04:00"},
      {"2027-11-12 Candle lighting", "2027-11-12T21:22:00Z", "-05:00"},
  };
  for (const Expected& e : expected) {
    const auto found = timed.find(e.entry);
    ASSERT_NE(found, timed.end()) << e.entry;
    EXPECT_EQ(found->second.substr(0, 10), std::string(e.entry).substr(0, 10)) << e.entry;
    EXPECT_EQ(found->second.substr(19), e.offset) << found->second;
    EXPECT_LE(std::llabs(posixSeconds(found->second) - posixSeconds(e.universal)), 60) << e.entry << " " << found->second;
  }
  // A candle-lighting every Friday of the year, and on every Saturday
  // Havdalah or, before a festival, the candles after dark.
  int fridays = 0, saturdays = 0;
  for (const auto& [entry, time] : timed) {
    const core::GregorianDate date{static_cast<std::int16_t>(std::stoi(entry.substr(0, 4))),
                                   static_cast<std::int16_t>(std::stoi(entry.substr(5, 2))),
                                   static_cast<std::int16_t>(std::stoi(entry.substr(8, 2)))};
    const int weekday = core::weekdayOf(core::dayNumberOf(date));
    fridays += weekday == 5 && entry.ends_with("Candle lighting");
    saturdays += weekday == 6 && (entry.ends_with("Havdalah") || entry.ends_with("Candle lighting"));
  }
  EXPECT_EQ(fridays, 53);
  EXPECT_EQ(saturdays, 52);
}

TEST_F(ListTimesTest, IcsTimedEventsAreOnTheZonesClockAndItsVtimezoneAgrees) {
  writeFileBytes(scratch.file("ozek.sun"), newYork);
  const CalendarRecords records = readBack("timed-ics", {"5788", "--times", "--format", "ics"});
  ASSERT_FALSE(records.empty());
  EXPECT_EQ(records[0], (std::vector<std::string>{"America/New_York"}));
  ASSERT_GT(records.size(), 100u);
  for (std::size_t i = 1; i < records.size(); ++i) {
    const std::vector<std::string>& event = records[i];
    ASSERT_EQ(event.size(), 3u);
    // The offset the system's database gives the event's local time is
    // the one the file's own VTIMEZONE gives it, across both changes.
    const std::string offset = event[1].substr(19);
    EXPECT_EQ(offset == "-04:00" ? "-14400" : offset == "-05:00" ? "-18000" : offset, event[2]) << event[1];
  }
}

TEST_F(ListTimesTest, OnAFixedClockIcsTimesAreInUtcAndCsvGivesTheTimeColumns) {
  writeFileBytes(scratch.file("ozek.sun"), "Jerusalem\n31.778N\n35.235E\n-2\nIST\n");
  const CalendarRecords events = readBack("timed-ics", {"2027", "--israel", "--times", "--format", "ics"});
  ASSERT_GT(events.size(), 100u);
  EXPECT_EQ(events[0], (std::vector<std::string>{""}));  // no VTIMEZONE
  for (std::size_t i = 1; i < events.size(); ++i) {
    EXPECT_EQ(events[i][1].substr(19), "+00:00") << events[i][1];
    EXPECT_EQ(events[i][2], "none");
  }

  const CalendarRecords rows = readBack("csv", {"2027", "--israel", "--times", "--format", "csv"});
  ASSERT_GT(rows.size(), 1u);
  EXPECT_EQ(rows[0], (std::vector<std::string>{"Subject", "Start Date", "Start Time", "All Day Event", "Description",
                                               "Date", "Jewish Date", "Category", "Time"}));
  // 1 January 2027, a Friday: candles 40 minutes (Jerusalem's custom, the
  // file setting none) before the sunset of 4:46:01pm standard time (the
  // reference's, at 14:46:01 UT).
  EXPECT_EQ(rows[1], (std::vector<std::string>{"Candle lighting", "01/01/2027", "4:06 PM", "False",
                                               "Tevet 22, 5787, at 4:06pm IST.", "2027-01-01", "Tevet 22, 5787",
                                               "candles", "2027-01-01T16:06:00+02:00"}));
}

}  // namespace
