// ozek --day: the real program run without a terminal, its JSON read back
// by Python's json and datetime and compared with reference times taken
// once from an independent calculator (@hebcal/core); its text row by
// row; bad words refused with one line and nothing on standard output;
// a missing ozek.sun named, the dates and readings still given.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "core/calendar_core.h"
#include "support/calendar_reader.h"
#include "support/paths.h"
#include "support/run_program.h"
#include "support/scratch_dir.h"

namespace {

const std::string newYork = "New York\n40.7128N\n74.0060W\n5\nEST\nAmerica/New_York\n";
const std::string tromso = "Tromso\n69.6492N\n18.9553E\n-1\nCET\nEurope/Oslo\n";

class DayCommandTest : public ::testing::Test {
 protected:
  ScratchDir scratch;  // the current folder and the user's folder, both empty

  ProgramRun runDay(const std::vector<std::string>& args) {
    std::vector<std::string> all = {"--day"};
    all.insert(all.end(), args.begin(), args.end());
    return runProgram(programPath("ozek"), all,
                      {.environment = {{"PATH", "/usr/bin:/bin"}}, .fakeTime = {}, .outputReaderGone = false});
  }

  CalendarRecords readJson(const std::vector<std::string>& args) {
    const ProgramRun run = runDay(args);
    EXPECT_EQ(run.status, 0) << run.err;
    writeFileBytes(scratch.file("day.json"), run.out);
    return readCalendarFile("day-json", scratch.file("day.json"));
  }
};

// Seconds from 1970 of "2027-04-21T08:40:12", universal time.
long long posixSeconds(const char* text) {
  int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
  EXPECT_EQ(std::sscanf(text, "%d-%d-%dT%d:%d:%d", &year, &month, &day, &hour, &minute, &second), 6) << text;
  const core::DayNumber days = core::dayNumberOf(core::GregorianDate{static_cast<std::int16_t>(year),
                                                                     static_cast<std::int16_t>(month),
                                                                     static_cast<std::int16_t>(day)}) -
                               core::dayNumberOf(core::GregorianDate{1970, 1, 1});
  return days * 86400LL + hour * 3600 + minute * 60 + second;
}

TEST_F(DayCommandTest, JsonHasTheDateTheObservancesTheReadingsAndEveryTimeOnTheClock) {
  if (const std::string missing = calendarReaderMissing(); !missing.empty()) GTEST_SKIP() << missing;
  writeFileBytes(scratch.file("ozek.sun"), newYork);
  const CalendarRecords records = readJson({"2027-04-21", "--format", "json"});
  ASSERT_GE(records.size(), 5u);
  EXPECT_EQ(records[0], (std::vector<std::string>{"date", "jewish", "observances", "readings", "times"}));
  EXPECT_EQ(records[1], (std::vector<std::string>{"2027-04-21", "5787", "Nisan", "14"}));
  EXPECT_EQ(records[2], (std::vector<std::string>{"Erev Pesach", "erev"}));
  EXPECT_EQ(records[3], (std::vector<std::string>{"Fast of the Firstborn", "fast"}));
  EXPECT_EQ(records[4][0], "2027-04-24");  // the Sabbath of the week

  // Universal times from the reference, to the second; the program gives
  // them to the minute. Candles 18 minutes before sunset (no setting in
  // the file); the fast from dawn to nightfall.
  struct Expected {
    const char* key;
    const char* universal;
  };
  const Expected expected[] = {
      {"dawn", "2027-04-21T08:40:12"},          {"misheyakir", "2027-04-21T09:08:02"},
      {"sunrise", "2027-04-21T10:08:35"},       {"shema_gra", "2027-04-21T13:31:50"},
      {"shema_mga", "2027-04-21T12:55:49"},     {"tefila_gra", "2027-04-21T14:39:35"},
      {"tefila_mga", "2027-04-21T14:15:34"},    {"midday", "2027-04-21T16:55:05"},
      {"mincha_gedola", "2027-04-21T17:28:57"}, {"mincha_ketana", "2027-04-21T20:52:12"},
      {"plag", "2027-04-21T22:16:53"},          {"sunset", "2027-04-21T23:41:34"},
      {"nightfall", "2027-04-22T00:24:47"},     {"candle_lighting", "2027-04-21T23:23:34"},
      {"fast_begins", "2027-04-21T08:40:12"},   {"fast_ends", "2027-04-22T00:24:47"},
  };
  ASSERT_EQ(records.size(), 5 + std::size(expected));
  for (std::size_t i = 0; i < std::size(expected); ++i) {
    const std::vector<std::string>& time = records[5 + i];
    ASSERT_EQ(time.size(), 4u) << expected[i].key;
    EXPECT_EQ(time[0], expected[i].key);
    EXPECT_EQ(time[1].substr(16), ":00-04:00") << time[1];  // to the minute, summer time
    EXPECT_EQ(time[3], "-14400");
    EXPECT_LE(std::llabs(std::stoll(time[2]) - posixSeconds(expected[i].universal)), 31) << time[1];
  }
  EXPECT_EQ(records[5][1], "2027-04-21T04:40:00-04:00");
}

// Midday excepted: the sun's transit is given every day.
TEST_F(DayCommandTest, InTheMidnightSunEveryTimeButMiddayIsNull) {
  if (const std::string missing = calendarReaderMissing(); !missing.empty()) GTEST_SKIP() << missing;
  writeFileBytes(scratch.file("ozek.sun"), tromso);
  const CalendarRecords records = readJson({"2027-06-21", "--format=json"});
  ASSERT_EQ(records.size(), 3u + 13u);  // a Monday without observances
  for (std::size_t i = 3; i < records.size(); ++i)
    EXPECT_EQ(records[i][1] == "null", records[i][0] != "midday") << records[i][0] << " " << records[i][1];
}

// A Friday of the midnight sun: the candle-lighting that the sun gives no
// time to is said, in text and as null in JSON.
TEST_F(DayCommandTest, AFridayWithoutSunsetSaysItHasNoCandleLighting) {
  writeFileBytes(scratch.file("ozek.sun"), tromso);
  const ProgramRun run = runDay({"2027-06-18"});
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_NE(run.out.find("\n  Midday                12:45pm CEST\n"), std::string::npos) << run.out;
  EXPECT_TRUE(run.out.ends_with("\n  Candle lighting       none: the sun does not go down far enough that day\n"))
      << run.out;
  if (const std::string missing = calendarReaderMissing(); !missing.empty()) GTEST_SKIP() << missing;
  const CalendarRecords records = readJson({"2027-06-18", "--format=json"});
  ASSERT_FALSE(records.empty());
  EXPECT_EQ(records.back()[0], "candle_lighting");
  EXPECT_EQ(records.back()[1], "null");
}

// The list of the year says so too, on each such evening, after the
// day's other entries; an evening the sun gives a time keeps its time.
TEST_F(DayCommandTest, TheListSaysWhichEveningsHaveNoTime) {
  writeFileBytes(scratch.file("ozek.sun"), tromso);
  const ProgramRun run = runProgram(programPath("ozek"), {"--list", "2027", "--times"},
                                    {.environment = {{"PATH", "/usr/bin:/bin"}}, .fakeTime = {}, .outputReaderGone = false});
  EXPECT_EQ(run.status, 0) << run.err;
  const auto lineOf = [&](const std::string& start) {
    const std::size_t at = run.out.find("\n" + start);
    return at == std::string::npos ? std::string() : run.out.substr(at + 1, run.out.find('\n', at + 1) - at - 1);
  };
  const struct { std::string start; std::string line; } cases[] = {
      {"2027-06-18", "2027-06-18  Fri  Sivan 13, 5787                  Candle lighting: none, the sun does not set"},
      {"2027-06-19", "2027-06-19  Sat  Sivan 14, 5787                  Havdalah: none, the sun does not go down far enough"},
      {"2027-12-17", "2027-12-17  Fri  Kislev 17, 5788                 Candle lighting: none, the sun does not set"},
      {"2027-12-18", "2027-12-18  Sat  Kislev 18, 5788    2:42pm CET   Havdalah"},
  };
  for (const auto& c : cases) EXPECT_EQ(lineOf(c.start), c.line) << run.out;
}

TEST_F(DayCommandTest, TextShowsTheDayRowByRowAndAFastFromTheEveningBefore) {
  writeFileBytes(scratch.file("ozek.sun"), newYork + "\nhavdalah 50 minutes\n");
  const ProgramRun run = runDay({"2027-08-12"});
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.err, "");
  // Every time within the minute of the reference (@hebcal/core gives
  // dawn 4:31:02, sunrise 6:03:14, sunset 7:58:16, nightfall 8:42:36 and
  // the sunset before 7:59:35).
  EXPECT_EQ(run.out,
            "Date:                   Thu, Aug 12, 2027\n"
            "Jewish date:            Av 9, 5787\n"
            "Observances:            Tisha B'Av\n"
            "Sabbath readings of:    Sat, Aug 14, 2027\n"
            "  Torah:                Va-Ethannan, Deut 3:23-7:11\n"
            "  Prophets:             Isa 40:1-26, Nahamu\n"
            "Times at New York:\n"
            "  Dawn                  4:31am EDT\n"
            "  Misheyakir            5:00am EDT\n"
            "  Sunrise               6:03am EDT\n"
            "  Latest Shema (GRA)    9:32am EDT\n"
            "  Latest Shema (MGA)    8:56am EDT\n"
            "  Latest Tefila (GRA)   10:42am EDT\n"
            "  Latest Tefila (MGA)   10:18am EDT\n"
            "  Midday                1:01pm EDT\n"
            "  Mincha gedola         1:36pm EDT\n"
            "  Mincha ketana         5:04pm EDT\n"
            "  Plag hamincha         6:31pm EDT\n"
            "  Sunset                7:58pm EDT\n"
            "  Nightfall             8:43pm EDT\n"
            "  Fast begins           8:00pm EDT (Wed, Aug 11, 2027)\n"
            "  Fast ends             8:43pm EDT\n");
}

TEST_F(DayCommandTest, BadWordsGiveOneLineOnStandardErrorAndNothingElse) {
  writeFileBytes(scratch.file("ozek.sun"), newYork);
  struct Case {
    std::vector<std::string> args;
    const char* message;
  };
  const Case cases[] = {
      {{"2027-02-29"}, "ozek: --day: no such date: 2027-02-29\n"},
      {{"2027-13-01"}, "ozek: --day: no such date: 2027-13-01\n"},
      {{"1582-12-31"}, "ozek: --day: date out of range: 1582-12-31 (YYYY-MM-DD, a date of 1583-3239)\n"},
      {{"3240-01-01"}, "ozek: --day: date out of range: 3240-01-01 (YYYY-MM-DD, a date of 1583-3239)\n"},
      {{"2027-4-21"}, "ozek: --day: not a date: 2027-4-21 (YYYY-MM-DD, a date of 1583-3239)\n"},
      {{"tomorrow"}, "ozek: --day: not a date: tomorrow (YYYY-MM-DD, a date of 1583-3239)\n"},
      {{"2027-04-21", "2027-04-22"}, "ozek: --day: one date only: 2027-04-22\n"},
      {{"--format", "xml"}, "ozek: --day: unknown format: xml (text or json)\n"},
      {{"--format"}, "ozek: --day: --format needs a format (text or json)\n"},
      {{"--omer"}, "ozek: --day: unknown option: --omer\n"},
      // An option is no value: the value is missing.
      {{"--format", "--israel"}, "ozek: --day: --format needs a format (text or json)\n"},
      {{"--format="}, "ozek: --day: --format needs a format (text or json)\n"},
      {{"--place", "--format", "json"}, "ozek: --day: --place needs the name of a place\n"},
      {{"2027-04-21", "--place=", "--israel"}, "ozek: --day: --place needs the name of a place\n"},
      // Of several faults, the first in the order of the words is named.
      {{"2027-13-01", "--omer"}, "ozek: --day: no such date: 2027-13-01\n"},
      {{"--omer", "2027-13-01"}, "ozek: --day: unknown option: --omer\n"},
  };
  for (const Case& c : cases) {
    const ProgramRun run = runDay(c.args);
    EXPECT_EQ(run.status, 1) << c.message;
    EXPECT_EQ(run.out, "") << c.message;
    EXPECT_EQ(run.err, c.message);
  }
}

// A Sabbath whose Prophets reading is replaced by that of a special
// Sabbath says so in the text and in the JSON; the added reading of
// Rosh Hodesh is no replacement.
TEST_F(DayCommandTest, TheProphetsReadingThatReplacesThePortionsOwnIsMarked) {
  if (const std::string missing = calendarReaderMissing(); !missing.empty()) GTEST_SKIP() << missing;
  writeFileBytes(scratch.file("ozek.sun"), newYork);
  struct Case {
    const char* date;
    std::string prophetsRows;                 // of the text
    std::vector<std::string> readingsRecord;  // of the JSON
  };
  const Case cases[] = {
      {"2027-04-03",
       "  Prophets:             II Sam 6:1-7:17\n"
       "    Replaced by:        Hahodesh, Ezek 45:16-46:18\n",
       {"2027-04-03", "Shemini, Lev 9:1-11:47", "Hahodesh, Ex 12:1-20", "|", "II Sam 6:1-7:17",
        "Hahodesh, Ezek 45:16-46:18", "|", "Hahodesh, Ezek 45:16-46:18"}},
      {"2025-12-20",
       "  Prophets:             I Kings 3:15-4:1\n"
       "    Replaced by:        Sab1 Hanukkah, Zech 2:14-4:7\n"
       "                        RH, add Isa 66:1 & 24, Sam 20:18 & 42\n",
       {"2025-12-20", "Mi-Kez, Gen 41:1-44:17", "Rosh Hodesh, Num 28:9-15", "Hanukkah 6, Num 7:42-47", "|",
        "I Kings 3:15-4:1", "Sab1 Hanukkah, Zech 2:14-4:7", "RH, add Isa 66:1 & 24, Sam 20:18 & 42", "|",
        "Sab1 Hanukkah, Zech 2:14-4:7"}},
      {"2025-12-23",  // a Tuesday: the Sabbath of its week, without a replacement
       "  Prophets:             Ezek 37:15-28\n",
       {"2025-12-27", "Va-Yiggash, Gen 44:18-47:27", "|", "Ezek 37:15-28", "|", "null"}},
  };
  for (const Case& c : cases) {
    const ProgramRun text = runDay({c.date});
    const std::size_t start = text.out.find("  Prophets:");
    ASSERT_NE(start, std::string::npos) << text.out;
    EXPECT_EQ(text.out.substr(start, text.out.find("Times at") - start), c.prophetsRows) << c.date;
    const CalendarRecords records = readJson({c.date, "--format", "json"});
    std::size_t readings = 2;
    while (readings < records.size() && records[readings][0] != c.readingsRecord[0]) ++readings;
    ASSERT_LT(readings, records.size()) << c.date;
    EXPECT_EQ(records[readings], c.readingsRecord) << c.date;
  }
}

TEST_F(DayCommandTest, WithoutOzekSunTheDayComesWithoutItsTimes) {
  const std::string program = programPath("ozek");
  if (::access((program.substr(0, program.rfind('/')) + "/ozek.sun").c_str(), F_OK) == 0)
    GTEST_SKIP() << "an ozek.sun lies beside the program";
  const ProgramRun run = runDay({"2027-04-24"});
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.err,
            "ozek: ozek.sun: not found in the current folder, the user's folder or along PATH; "
            "no times of the day\n");
  EXPECT_EQ(run.out.substr(0, run.out.find('\n')), "Date:                   Sat, Apr 24, 2027");
  EXPECT_NE(run.out.find("  Torah:"), std::string::npos) << run.out;
  EXPECT_EQ(run.out.find("Times at"), std::string::npos) << run.out;
}

TEST_F(DayCommandTest, AnOzekSunThatCannotBeMeantIsNamedAndGivesNoTimes) {
  if (const std::string missing = calendarReaderMissing(); !missing.empty()) GTEST_SKIP() << missing;
  writeFileBytes(scratch.file("ozek.sun"), "Nowhere\n40.45\n73.59\n5\nEST\nMars/Olympus_Mons\n");
  const ProgramRun run = runDay({"2027-04-24", "--format", "json"});
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.err, "ozek: ozek.sun line 6: no time zone Mars/Olympus_Mons in the time zone database; "
                     "no times of the day\n");
  writeFileBytes(scratch.file("day.json"), run.out);
  const CalendarRecords records = readCalendarFile("day-json", scratch.file("day.json"));
  ASSERT_FALSE(records.empty());
  EXPECT_EQ(records.back(), (std::vector<std::string>{"times", "null"}));
}

// A setting line of ozek.sun that cannot be used is said on standard
// error and left out: the times still come, with candles 18 minutes
// before sunset, whether the place is ozek.sun's own or a town's.
TEST_F(DayCommandTest, ASettingLineThatCannotBeUsedIsSaidAndIgnored) {
  struct Case {
    std::string settingLine;
    std::string message;
  };
  const std::vector<Case> cases = {
      {"candle-lighting 500 minutes", "bad value \"500 minutes\" for candle-lighting in ozek.sun"},
      {"candle-lightning 40 minutes", "unknown setting \"candle-lightning\" in ozek.sun"},
  };
  const std::vector<std::vector<std::string>> commands = {
      {"--day", "2027-01-01"},
      {"--list", "2027", "--times"},
      {"--day", "2027-01-01", "--place", "New York, NY"},
  };
  for (const Case& c : cases) {
    writeFileBytes(scratch.file("ozek.sun"), newYork + c.settingLine + "\n");
    for (const std::vector<std::string>& command : commands) {
      const ProgramRun run = runProgram(programPath("ozek"), command,
                                        {.environment = {{"PATH", "/usr/bin:/bin"}}, .fakeTime = {},
                                         .outputReaderGone = false});
      EXPECT_EQ(run.status, 0) << command[0];
      EXPECT_EQ(run.err, "ozek: " + c.message + "; the line is ignored\n") << command[0] << " " << c.settingLine;
      EXPECT_NE(run.out.find("4:21pm EST"), std::string::npos) << command[0] << "\n" << run.out;
    }
  }
}

}  // namespace
