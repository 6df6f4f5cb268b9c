// The reports of items 1, 2, 3 and 5 as calendar files: each report is
// written once as a .sav file and once as .ics and .csv; the calendar
// files, read back by python3-icalendar and Python's csv module, hold one
// event or row for each dated line of the .sav report, on its day, and
// those of items 1 and 2 one for every observance of the year.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <map>
#include <regex>
#include <string>
#include <tuple>
#include <vector>

#include "core/iso_date.h"
#include "core/observances.h"
#include "readings/sun_parameters.h"
#include "report_fixture.h"
#include "screens/anniversaries.h"
#include "screens/gregorian_year.h"
#include "screens/jewish_to_gregorian.h"
#include "screens/jewish_year.h"
#include "support/calendar_reader.h"
#include "textui/dated_entry.h"

namespace {

struct ExportCase {
  const char* name;
  std::function<void(const ScreenContext&)> item;
  std::string keys;    // up to the destination question
  std::string after;   // the keys after the report
  // What some events say (summary, description), in the file's order.
  std::vector<std::pair<std::string, std::string>> samples;
  // The year's observances, when the file holds them instead of the
  // report's dated lines.
  std::function<std::vector<core::Observance>()> observances = {};
};

void PrintTo(const ExportCase& c, std::ostream* os) { *os << c.name; }

const std::vector<ExportCase> exportCases = {
    {"GregorianYear2024", showGregorianYear, "2024\r", "x",
     {{"Rosh Hodesh Shevat (Shevat 1, 5784)", "Shevat 1, 5784 begins at sunset on Wed, Jan 10, 2024."},
      {"Purim (Adar II 14, 5784)", "Adar II 14, 5784 begins at sunset on Sat, Mar 23, 2024."},
      {"Hanukkah I (Kislev 25, 5785)",
       "Kislev 25, 5785 begins at sunset on Wed, Dec 25, 2024. 1 candle lit the evening before."},
      {"Hanukkah VI (Kislev 30, 5785)",
       "Kislev 30, 5785 begins at sunset on Mon, Dec 30, 2024. 6 candles lit the evening before."}},
     [] { return core::gregorianYearObservances(2024, {}); }},
    {"JewishYear5772", showJewishYear, "5772\r", "x",
     {{"Rosh Hashanah I (Tishri 1, 5772)", "Tishri 1, 5772 begins at sunset on Wed, Sep 28, 2011."},
      {"Purim (Adar 14, 5772)", "Adar 14, 5772 begins at sunset on Wed, Mar 7, 2012."},
      {"Yom Haatzmaut (Iyyar 4, 5772)", "Iyyar 4, 5772 begins at sunset on Wed, Apr 25, 2012."},
      {"Tisha B'Av (Av 10, 5772)", "Av 10, 5772 begins at sunset on Sat, Jul 28, 2012."},
      {"Erev Rosh Hashanah (Elul 29, 5772)", "Elul 29, 5772 begins at sunset on Sat, Sep 15, 2012."}},
     [] { return core::jewishYearObservances(5772, {}); }},
    {"JewishDateAdarII14", jewishToGregorian, "5784\r7\r14\r3\r", "x",
     {{"Adar II 14, 5784", "Adar II 14, 5784 begins at sunset on Sat, Mar 23, 2024."},
      {"Adar 14, 5785", "Adar 14, 5785 begins at sunset on Thu, Mar 13, 2025."}}},
    {"Anniversaries", showAnniversaries, "Mother, of blessed memory\r2024\r3\r15\rx4\r", "x",
     {{"Mother, of blessed memory: Adar II 5, 5784",
       "Adar II 5, 5784 begins at sunset on Thu, Mar 14, 2024."},
      {"Mother, of blessed memory: Adar 5, 5786",
       "Adar 5, 5786 begins at sunset on Sat, Feb 21, 2026."},
      {"Mother, of blessed memory: Adar II 5, 5787",
       "Adar II 5, 5787 begins at sunset on Sat, Mar 13, 2027."}}},
};

class CalendarExportTest : public ReportTest, public ::testing::WithParamInterface<ExportCase> {
 protected:
  void SetUp() override {
    ReportTest::SetUp();
    useNewYorkSunFile();
  }

  void runTo(const std::string& name) {
    queueKeys(GetParam().keys + toFile(name) + GetParam().after);
    GetParam().item(context);
    EXPECT_EQ(queuedKeyCount(), 0u) << name;
  }
};

struct ReportDate {
  std::string iso;
  std::string weekday;
};

// The dated lines of a .sav report: those that end in a date and do not
// start with a blank (the month rows and the first line of item 2 do).
std::vector<ReportDate> reportDates(const std::string& text) {
  static const std::map<std::string, int> months = {
      {"Jan", 1}, {"Feb", 2}, {"Mar", 3}, {"Apr", 4}, {"May", 5}, {"Jun", 6},
      {"Jul", 7}, {"Aug", 8}, {"Sep", 9}, {"Oct", 10}, {"Nov", 11}, {"Dec", 12}};
  const std::regex dated("([A-Z][a-z]{2}), ([A-Z][a-z]{2}) ([ 0-9][0-9]), ([0-9]{4})$");
  std::vector<ReportDate> dates;
  for (const std::string& line : splitLines(text)) {
    std::smatch m;
    if (line.empty() || line[0] == ' ' || !std::regex_search(line, m, dated)) continue;
    char iso[16];
    std::snprintf(iso, sizeof iso, "%s-%02d-%02d", m[4].str().c_str(), months.at(m[2]),
                  std::stoi(m[3]));
    dates.push_back({iso, m[1]});
  }
  return dates;
}

std::string dayAfter(const std::string& iso) {
  const core::GregorianDate date{static_cast<std::int16_t>(std::stoi(iso.substr(0, 4))),
                                 static_cast<std::int16_t>(std::stoi(iso.substr(5, 2))),
                                 static_cast<std::int16_t>(std::stoi(iso.substr(8, 2)))};
  return isoDate(core::gregorianDateOf(core::dayNumberOf(date) + 1));
}

// The days the calendar file holds: every observance of the year, or
// else the dated lines of the .sav report.
std::vector<ReportDate> fileDates(const ExportCase& c, const std::string& report) {
  if (!c.observances) return reportDates(report);
  std::vector<ReportDate> dates;
  for (const core::Observance& observance : c.observances()) {
    const core::GregorianDate date = core::gregorianDateOf(observance.day);
    dates.push_back({isoDate(date), gregorianDateWords(date).substr(0, 3)});
  }
  return dates;
}

TEST_P(CalendarExportTest, EveryDatedLineIsAnEventOnItsDay) {
  if (const std::string missing = calendarReaderMissing(); !missing.empty()) GTEST_SKIP() << missing;
  runTo("report");
  const std::vector<ReportDate> dates = fileDates(GetParam(), readFileBytes("report.sav"));
  ASSERT_FALSE(dates.empty());

  runTo("report.ics");
  // Inside the report's frame where there is one.
  EXPECT_NE((trimmedRow(sinkErrorRow) + " ").find(" Written to " + std::filesystem::canonical("report.ics").string() + " "),
            std::string::npos)
      << trimmedRow(sinkErrorRow);
  const CalendarRecords events = readCalendarFile("ics", "report.ics");
  ASSERT_EQ(events.size(), dates.size() + 1);
  for (std::size_t i = 0; i < dates.size(); ++i) {
    const std::vector<std::string>& event = events[i + 1];
    EXPECT_EQ(event[0], dates[i].iso) << i;
    EXPECT_EQ(event[1], dayAfter(dates[i].iso)) << i;
    EXPECT_EQ(event[5], "TRANSPARENT");
  }
  std::size_t next = 1;  // the samples stand in this order among the events
  for (const auto& [summary, description] : GetParam().samples) {
    while (next < events.size() && events[next][3] != summary) ++next;
    ASSERT_LT(next, events.size()) << summary;
    EXPECT_EQ(events[next][4], description);
  }

  runTo("report.csv");
  const CalendarRecords rows = readCalendarFile("csv", "report.csv");
  ASSERT_EQ(rows.size(), dates.size() + 1);
  for (std::size_t i = 0; i < dates.size(); ++i) {
    EXPECT_EQ(rows[i + 1][0], dates[i].iso) << i;
    EXPECT_EQ(rows[i + 1][1], dates[i].weekday) << i;
    EXPECT_EQ(rows[i + 1][5], events[i + 1][3]) << i;
  }
}

// The same report exported again gives the same events, UIDs included, so
// that a calendar updates them instead of adding copies.
TEST_P(CalendarExportTest, ASecondExportHasTheSameUids) {
  if (const std::string missing = calendarReaderMissing(); !missing.empty()) GTEST_SKIP() << missing;
  runTo("first.ics");
  runTo("second.ics");
  const CalendarRecords first = readCalendarFile("ics", "first.ics");
  const CalendarRecords second = readCalendarFile("ics", "second.ics");
  ASSERT_EQ(first.size(), second.size());
  for (std::size_t i = 1; i < first.size(); ++i) EXPECT_EQ(first[i][2], second[i][2]) << i;
}

INSTANTIATE_TEST_SUITE_P(Items, CalendarExportTest, ::testing::ValuesIn(exportCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
