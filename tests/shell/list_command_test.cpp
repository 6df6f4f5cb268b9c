// ozek --list: the real program run without a terminal, each format read
// back by a real reader (python3-icalendar, Python's csv and json) and
// compared with the days the list is made of; bad words refused with one
// line and nothing on standard output.
#include <gtest/gtest.h>

#include <cctype>
#include <set>
#include <utility>
#include <string>
#include <vector>

#include "core/iso_date.h"
#include "shell/list_command.h"
#include "support/calendar_reader.h"
#include "support/paths.h"
#include "support/run_program.h"
#include "support/scratch_dir.h"
#include "textui/dated_entry.h"

namespace {

// A fixed iCalendar stamp, and a terminal ozek could not start on: the
// list never needs one.
const RunOptions fixedStamp{.environment = {{"SOURCE_DATE_EPOCH", "1800000000"}, {"TERM", "dumb"}},
                            .fakeTime = {},
                            .outputReaderGone = false};

ProgramRun runList(const std::vector<std::string>& args) {
  std::vector<std::string> all = {"--list"};
  all.insert(all.end(), args.begin(), args.end());
  return runProgram(programPath("ozek"), all, fixedStamp);
}

// Works out the expected days in this process, from the same words without --list. The format
// tests thus check how a list is written and read back; that the days themselves are right rests
// on the literal entries in the tests.
std::vector<ListedDay> daysOf(const std::vector<std::string_view>& words) {
  const ListParse parse = parseListRequest(words);
  EXPECT_EQ(parse.error, "");
  return listedDays(parse.request);
}

// Rearranges the ISO text by position: 2027-10-02 gives 10, 02 and 2027, so 10/02/2027. It needs a
// year of four digits, as the years the list accepts have.
std::string usDate(const core::GregorianDate& date) {
  const std::string iso = isoDate(date);
  return iso.substr(5, 2) + "/" + iso.substr(8, 2) + "/" + iso.substr(0, 4);
}

// The file the program wrote, read back by the reader of kind.
CalendarRecords readBack(const std::string& kind, const std::vector<std::string>& args) {
  const ProgramRun run = runList(args);
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.err, "");
  ScratchDir scratch;
  writeFileBytes(scratch.file("list"), run.out);
  return readCalendarFile(kind, scratch.file("list"));
}

class ListFormatsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // A skip in SetUp keeps the test body from running, so the tests of this fixture need no check
    // of their own. Tests that look at the text directly are plain TESTs and run without the
    // readers.
    if (const std::string missing = calendarReaderMissing(); !missing.empty()) GTEST_SKIP() << missing;
  }
};

TEST_F(ListFormatsTest, JsonHoldsEveryDayOfTheList) {
  const std::vector<ListedDay> days = daysOf({"2027", "--sedra", "--omer"});
  const CalendarRecords records = readBack("json", {"2027", "--sedra", "--omer", "--format", "json"});
  ASSERT_EQ(records.size(), days.size());
  for (std::size_t i = 0; i < days.size(); ++i) {
    const ListedDay& day = days[i];
    EXPECT_EQ(records[i], (std::vector<std::string>{isoDate(day.date), day.name, std::string(day.category),
                                                    std::to_string(day.jewish.year),
                                                    std::string(jewishMonthWords(day.jewish)),
                                                    std::to_string(day.jewish.day)}));
  }
  EXPECT_EQ(records[0], (std::vector<std::string>{"2027-01-02", "Parashat Shemot", "parsha", "5787", "Tevet", "23"}));
}

TEST_F(ListFormatsTest, CsvHasTheImportersColumnsThenOurs) {
  // 5787 can only be a Jewish year: Gregorian years end at 3239 and Jewish ones begin at 5344. Its
  // list runs from 12 September 2026 to the eve of the next Rosh Hashanah.
  const std::vector<ListedDay> days = daysOf({"5787", "--israel"});
  const CalendarRecords records = readBack("csv", {"5787", "--israel", "--format=csv"});
  ASSERT_EQ(records.size(), days.size() + 1);
  EXPECT_EQ(records[0], (std::vector<std::string>{"Subject", "Start Date", "All Day Event", "Description", "Date",
                                                  "Jewish Date", "Category"}));
  for (std::size_t i = 0; i < days.size(); ++i) {
    const ListedDay& day = days[i];
    EXPECT_EQ(records[i + 1], (std::vector<std::string>{day.name, usDate(day.date), "True",
                                                        listedDayDescription(day), isoDate(day.date),
                                                        jewishDateWords(day.jewish), std::string(day.category)}));
  }
  EXPECT_EQ(records[1][0], "Rosh Hashanah I");
  EXPECT_EQ(records[1][1], "09/12/2026");
  EXPECT_EQ(records.back()[0], "Erev Rosh Hashanah");
}

TEST_F(ListFormatsTest, ICalendarHasAnAllDayEventPerDayWithStableUids) {
  const std::vector<ListedDay> days = daysOf({"2027"});
  const CalendarRecords records = readBack("list-ics", {"2027", "--format", "ics"});
  ASSERT_EQ(records.size(), days.size() + 1);
  EXPECT_EQ(records[0], (std::vector<std::string>{"2.0", "Jewish holidays 2027, Diaspora"}));
  std::set<std::string> uids;
  for (std::size_t i = 0; i < days.size(); ++i) {
    const ListedDay& day = days[i];
    const std::vector<std::string>& event = records[i + 1];
    ASSERT_EQ(event.size(), 6u);
    EXPECT_EQ(event[0], isoDate(day.date));
    // An all-day event ends on the day after, which it does not include. Going through the day
    // number carries over month and year ends: 2027-12-31 gives 2028-01-01.
    EXPECT_EQ(event[1], isoDate(core::gregorianDateOf(core::dayNumberOf(day.date) + 1)));
    uids.insert(event[2]);
    EXPECT_EQ(event[3], day.name);
    EXPECT_NE(event[4].find("The day begins at sundown the evening before ("), std::string::npos) << event[4];
    EXPECT_EQ(event[5], day.category);
  }
  // A set drops repeats, so equal sizes mean that no two events share a UID, not even two on one
  // date such as Erev Pesach and the Fast of the Firstborn.
  EXPECT_EQ(uids.size(), days.size());
  // The same days listed by the Jewish year keep their UIDs.
  const CalendarRecords jewish = readBack("list-ics", {"5788", "--format", "ics"});
  std::size_t shared = 0, autumn = 0;
  // count gives 0 or 1, so the sum is the number of 5788 events whose UID also stands in the 2027
  // list. Index 0 is the calendar, not an event.
  for (std::size_t i = 1; i < jewish.size(); ++i) shared += uids.count(jewish[i][2]);
  // ISO dates compare as text in date order. The two lists overlap from 2 October to 31 December
  // 2027, so each 2027 entry in that span must return under 5788 with its UID.
  for (const ListedDay& day : days) autumn += isoDate(day.date) >= "2027-10-02";  // from Rosh Hashanah 5788
  EXPECT_EQ(shared, autumn);
  // Without a lower bound, two counts of zero would pass as equal.
  EXPECT_GT(shared, 25u);
  // The same bytes twice: the stamp comes from SOURCE_DATE_EPOCH and not from the clock.
  EXPECT_EQ(runList({"2027", "--format", "ics"}).out, runList({"2027", "--format", "ics"}).out);
}

// SOURCE_DATE_EPOCH fixes the stamp; a value past what iCalendar can
// write (a year of five digits or more) is passed over like one that is
// no number, so that every stamp stays a date-time a reader takes.
TEST(ListStamp, EveryStampIsAnICalendarDateTime) {
  // 253402300799 is the last second of the year 9999, one more begins 10000, and the value of
  // twenty digits overflows 64 bits. An empty expectation means the stamp is not known beforehand
  // and only its form is checked.
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"1800000000", "DTSTAMP:20270115T080000Z"},
      {"253402300799", "DTSTAMP:99991231T235959Z"},
      {"0000000000001", "DTSTAMP:19700101T000001Z"},  // leading zeros count for nothing
      {"253402300800", ""},
      {"99999999999999999999", ""},
      {"abc", ""},
  };
  for (const auto& [epoch, expected] : cases) {
    // Not runList, whose options already fix the stamp.
    const ProgramRun run = runProgram(programPath("ozek"), {"--list", "2027", "--format", "ics"},
                                      {.environment = {{"SOURCE_DATE_EPOCH", epoch}}, .fakeTime = {},
                                       .outputReaderGone = false});
    ASSERT_EQ(run.status, 0) << epoch;
    const std::size_t at = run.out.find("DTSTAMP:");
    ASSERT_NE(at, std::string::npos) << epoch;
    const std::string stamp = run.out.substr(at, run.out.find("\r\n", at) - at);
    if (!expected.empty()) {
      EXPECT_EQ(stamp, expected);
    }
    // Eight characters of name and colon, then sixteen of stamp: the date in 8 to 15, T at 16, the
    // time in 17 to 22, Z at 23.
    ASSERT_EQ(stamp.size(), 24u) << epoch << ": " << stamp;
    for (std::size_t i = 8; i < 24; ++i)
      EXPECT_TRUE(i == 16 ? stamp[i] == 'T' : i == 23 ? stamp[i] == 'Z' : std::isdigit(static_cast<unsigned char>(stamp[i])))
          << epoch << ": " << stamp;
  }
}

TEST(ListText, ALinePerDayInAlignedColumns) {
  const ProgramRun run = runList({"2027", "--israel"});
  EXPECT_EQ(run.status, 0);
  EXPECT_TRUE(run.out.starts_with(
            "2027-01-09  Sat  Shevat 1, 5787    Rosh Hodesh Shevat\n"
            "2027-01-23  Sat  Shevat 15, 5787   Tu B'Shevat\n"
            "2027-02-07  Sun  Shevat 30, 5787   Rosh Hodesh Adar I\n"
            "2027-02-08  Mon  Adar I 1, 5787    Rosh Hodesh Adar I\n"
            "2027-02-21  Sun  Adar I 14, 5787   Purim Katan\n"))
      << run.out.substr(0, 300);
  // A day with two entries repeats its date on a line for each. With --israel the second day of
  // Pesach is already Hol Hamoed.
  EXPECT_NE(run.out.find("\n2027-04-21  Wed  Nisan 14, 5787    Erev Pesach\n"
                         "2027-04-21  Wed  Nisan 14, 5787    Fast of the Firstborn\n"
                         "2027-04-22  Thu  Nisan 15, 5787    Pesach I\n"
                         "2027-04-23  Fri  Nisan 16, 5787    Pesach II (Hol Hamoed)\n"),
            std::string::npos);
  // A Gregorian year can cut through Hanukkah: 25 Kislev is the first day and Kislev 5788 has 30
  // days, so 1 Tevet is the seventh, and the eighth falls in 2028.
  EXPECT_TRUE(run.out.ends_with("2027-12-31  Fri  Tevet 1, 5788     Rosh Hodesh Tevet\n"
                                "2027-12-31  Fri  Tevet 1, 5788     Hanukkah VII\n"));
}

struct Refused {
  std::vector<std::string> args;
  std::string message;
};

// Years from 3240 to 5343 belong to neither range. A number too long for a 32-bit int is still out
// of range, while one odd character makes the word no year at all.
const Refused refusedCases[] = {
    {{}, "ozek: --list needs a year (a Gregorian year 1583-3239 or a Jewish year 5344-7000)\n"},
    {{"1582"}, "ozek: --list: year out of range: 1582 (a Gregorian year 1583-3239 or a Jewish year 5344-7000)\n"},
    {{"3240"}, "ozek: --list: year out of range: 3240 (a Gregorian year 1583-3239 or a Jewish year 5344-7000)\n"},
    {{"5343"}, "ozek: --list: year out of range: 5343 (a Gregorian year 1583-3239 or a Jewish year 5344-7000)\n"},
    {{"7001"}, "ozek: --list: year out of range: 7001 (a Gregorian year 1583-3239 or a Jewish year 5344-7000)\n"},
    {{"99999999999"}, "ozek: --list: year out of range: 99999999999 (a Gregorian year 1583-3239 or a Jewish year 5344-7000)\n"},
    {{"20x7"}, "ozek: --list: not a year: 20x7 (a Gregorian year 1583-3239 or a Jewish year 5344-7000)\n"},
    {{"2027", "2028"}, "ozek: --list: one year only: 2028\n"},
    {{"2027", "--diaspora"}, "ozek: --list: unknown option: --diaspora\n"},
    {{"2027", "--format", "xml"}, "ozek: --list: unknown format: xml (text, csv, ics or json)\n"},
    {{"2027", "--format"}, "ozek: --list: --format needs a format (text, csv, ics or json)\n"},
    // An option is no value: the value is missing.
    {{"2027", "--format", "--israel"}, "ozek: --list: --format needs a format (text, csv, ics or json)\n"},
    {{"2027", "--format="}, "ozek: --list: --format needs a format (text, csv, ics or json)\n"},
    {{"2027", "--place", "--format", "csv"}, "ozek: --list: --place needs the name of a place\n"},
    {{"2027", "--place="}, "ozek: --list: --place needs the name of a place\n"},
    {{"2027", "--place"}, "ozek: --list: --place needs the name of a place\n"},
    // Of several faults, the first in the order of the words is named.
    {{"20x", "--omerx"}, "ozek: --list: not a year: 20x (a Gregorian year 1583-3239 or a Jewish year 5344-7000)\n"},
    {{"2027", "--omerx", "20x"}, "ozek: --list: unknown option: --omerx\n"},
};

TEST(ListRefused, OneLineOnStandardErrorNothingOnStandardOutput) {
  for (const Refused& c : refusedCases) {
    const ProgramRun run = runList(c.args);
    EXPECT_EQ(run.status, 1) << c.message;
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, c.message);
  }
}

// A reader that has gone before the list is written ends it quietly,
// with the status of a death by SIGPIPE (141 in the shell).
TEST(ListRefused, APipeWhoseReaderHasGoneEndsQuietly) {
  // sh -c takes the word after the script as $0, here the program's path. The status goes to
  // standard error because standard output has no reader; 141 is 128 + 13, SIGPIPE.
  const ProgramRun run = runProgram("/bin/sh", {"-c", "\"$0\" --list 2027; echo \"status $?\" >&2", programPath("ozek")},
                                    {.environment = {}, .fakeTime = {}, .outputReaderGone = true});
  EXPECT_EQ(run.err, "status 141\n");
}

TEST(ListRanges, YearsAtBothEndsOfTheRange) {
  for (const char* year : {"1583", "3239", "5344", "7000"}) {
    const ProgramRun run = runList({year, "--format", "json"});
    EXPECT_EQ(run.status, 0) << year << run.err;
    // Status 0 alone would also pass for a list that came out empty.
    EXPECT_GT(run.out.size(), 1000u) << year;
  }
  const std::vector<ListedDay> last = daysOf({"7000"});
  EXPECT_EQ(last.back().name, "Erev Rosh Hashanah");
  // The eve of Rosh Hashanah 7001 still lies in 7000, as day 29 of month 13, so the last accepted
  // year is listed to its end although 7001 itself is refused.
  EXPECT_EQ(last.back().jewish, (core::JewishDate{7000, 13, 29}));
}

}  // namespace
