// The calendar files as bytes: iCalendar escaping, folding, dates, UIDs
// and whole files; CSV fields and whole files; the words of the entries;
// and both formats read back by real readers.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/calendar_reader.h"
#include "support/scratch_dir.h"
#include "textui/calendar_file.h"
#include "textui/csv_text.h"
#include "textui/icalendar_text.h"
#include "textui/output_sink.h"

namespace {

// Follows dated entries from their words to the bytes of the calendar files. The helpers for
// escaping, folding, dates, UIDs and CSV fields are checked first, then whole files built from the
// same entries, then the names that select a format, and last the files as outside readers parse
// them. twoEntries feeds the byte-for-byte tests and the first reader test, so a change to it
// changes the expected values of them all. The time stamp is passed in as a fixed number, which
// keeps the expected bytes independent of the clock.
constexpr std::time_t newYearMorning2025 = 1735723800;  // 2025-01-01 09:30:00 UTC

// Purim of a leap year, and an anniversary with a heading that needs
// escaping in both formats.
std::vector<DatedEntry> twoEntries() {
  // The order matters: the reader test matches its date arrays to these entries by index. The
  // first entry has an empty description and the second a filled one, so the whole-file test
  // covers both forms of an event.
  return {namedDayEntry({2024, 3, 24}, "Purim"),
          anniversaryEntry({2025, 4, 13}, "Mother, of blessed memory")};
}

TEST(DatedEntryWords, MonthsAreNamedWithAdarIAndAdarIIInALeapYear) {
  struct Case {
    core::JewishDate date;
    const char* words;
  };
  const Case cases[] = {
      {{5784, 1, 1}, "Tishri 1, 5784"},
      {{5784, 6, 30}, "Adar I 30, 5784"},   // leap year
      {{5784, 7, 14}, "Adar II 14, 5784"},
      {{5785, 6, 14}, "Adar 14, 5785"},     // common year
      {{5785, 8, 15}, "Nisan 15, 5785"},
      {{5785, 13, 29}, "Elul 29, 5785"},
  };
  for (const Case& c : cases) EXPECT_EQ(jewishDateWords(c.date), c.words);
}

TEST(DatedEntryWords, EntriesTakeTheJewishDateOfTheDay) {
  // The trailing blanks must be gone from the summary. A named day puts its Jewish date in
  // parentheses and leaves the description empty, unlike an anniversary.
  const DatedEntry purim = namedDayEntry({2024, 3, 24}, "Purim  ");
  EXPECT_EQ(purim.jewish, (core::JewishDate{5784, 7, 14}));
  EXPECT_EQ(purim.summary, "Purim (Adar II 14, 5784)");
  EXPECT_EQ(purim.description, "");

  // The evening before the first of January is in the year before.
  const DatedEntry tevet = anniversaryEntry({2025, 1, 1}, "  Grandfather ");
  // Blanks are trimmed at both ends before the colon is added. The description names the civil day
  // before the entry's own, because the Jewish day begins at the previous sunset: January 1, 2025
  // gives Tuesday, December 31, 2024.
  EXPECT_EQ(tevet.summary, "Grandfather: Tevet 1, 5785");
  EXPECT_EQ(tevet.description, "Tevet 1, 5785 begins at sunset on Tue, Dec 31, 2024.");

  // A heading of blanks alone counts as no heading, so the summary is the bare date with no colon
  // before it.
  const DatedEntry plain = anniversaryEntry({2024, 3, 15}, "   ");
  EXPECT_EQ(plain.summary, "Adar II 5, 5784");
  EXPECT_EQ(plain.description, "Adar II 5, 5784 begins at sunset on Thu, Mar 14, 2024.");
}

TEST(ICalendarText, EscapesWhatTheTextValueReserves) {
  struct Case {
    const char* text;
    const char* escaped;
  };
  // A line feed becomes a backslash and the letter n, since a raw one would end the content line.
  // A tab stays, while the bell, the carriage return and DEL are dropped; the backslashes in that
  // expected text belong to the commas.
  const Case cases[] = {
      {"plain words: 1-2", "plain words: 1-2"},
      {"a, b; c", "a\\, b\\; c"},
      {"back\\slash", "back\\\\slash"},
      {"two\nlines", "two\\nlines"},
      {"tab\there", "tab\there"},
      {"bell\a, cr\r, del\x7f", "bell\\, cr\\, del"},
      {"Zo\xC3\xAB", "Zo\xC3\xAB"},  // UTF-8 passes unchanged
  };
  for (const Case& c : cases) EXPECT_EQ(icalendarEscape(c.text), c.escaped) << c.text;
}

TEST(ICalendarText, FoldsAt75OctetsWithABlankAndCrLf) {
  const std::string x75(75, 'x');
  struct Case {
    std::string line;
    std::string folded;
  };
  // The limit counts octets, not letters, and leaves out the CR LF. A line of exactly 75 is
  // therefore not folded, and even an empty line gets its line end.
  const Case cases[] = {
      {"", "\r\n"},
      {"SUMMARY:short", "SUMMARY:short\r\n"},
      {x75, x75 + "\r\n"},
      {x75 + "y", x75 + "\r\n y\r\n"},
      // continuation lines hold 74 octets after their blank
      {x75 + std::string(74, 'y') + "z", x75 + "\r\n " + std::string(74, 'y') + "\r\n z\r\n"},
      // a two-octet letter across octet 75 moves whole to the next line
      {std::string(74, 'x') + "\xC3\xA9" + "!", std::string(74, 'x') + "\r\n \xC3\xA9!\r\n"},
      // a four-octet letter ending at octet 75 stays
      {std::string(71, 'x') + "\xF0\x9F\x95\xAF" + "!",
       std::string(71, 'x') + "\xF0\x9F\x95\xAF\r\n !\r\n"},
  };
  for (const Case& c : cases) EXPECT_EQ(icalendarFold(c.line), c.folded) << c.line;
}

// Every physical line of a long line of three-octet letters is at most 75
// octets, starts on a whole letter, and unfolding gives the line back.
TEST(ICalendarText, FoldingNeverSplitsALetter) {
  // The line has 8 + 100 * 5 = 508 octets. Letters of two and three octets alternate, so the limit
  // does not always fall on the edge of a letter: 8 + 13 * 5 + 2 fills the first line to exactly
  // 75, but after a blank, 3 + 14 * 5 = 73 octets leave room for one more, too little for the next
  // alef.
  std::string line = "SUMMARY:";
  for (int i = 0; i < 100; ++i) line += "\xD7\x90\xE2\x80\xA2";  // alef, bullet
  const std::string folded = icalendarFold(line);
  std::string unfolded;
  std::size_t start = 0;
  // The condition both finds the next CR LF and stores its place in end; the step then moves start
  // past those two octets.
  for (std::size_t end; (end = folded.find("\r\n", start)) != std::string::npos; start = end + 2) {
    std::string physical = folded.substr(start, end - start);
    EXPECT_LE(physical.size(), 75u);
    if (start > 0) {
      // The blank belongs to the fold and not to the text, so it is checked and removed before the
      // pieces are joined.
      ASSERT_EQ(physical[0], ' ');
      physical.erase(0, 1);
      // In UTF-8 the second and later octets of a letter have 10 as their top two bits. Masking
      // with 0xC0 gives 0x80 for those alone: 0x90 does, while the lead octet 0xD7 gives 0xC0.
      EXPECT_NE(static_cast<unsigned char>(physical[0]) & 0xC0, 0x80) << "a split letter";
    }
    unfolded += physical;
  }
  // The two are equal only if the folded text ends with CR LF, with nothing left over after the
  // last one.
  EXPECT_EQ(start, folded.size());
  EXPECT_EQ(unfolded, line);
}

TEST(ICalendarText, DatesStampsAndUids) {
  EXPECT_EQ(icalendarDate({1583, 1, 1}), "15830101");
  EXPECT_EQ(icalendarDate({2024, 12, 31}), "20241231");
  EXPECT_EQ(icalendarStamp(newYearMorning2025), "20250101T093000Z");
  EXPECT_EQ(icalendarStamp(0), "19700101T000000Z");
  // The UID never changes between versions: a changed one would double
  // every event a user imported before.
  EXPECT_EQ(icalendarUid(namedDayEntry({2024, 3, 24}, "Purim")),
            "20240324-5fa2b4ed76e3396a@ozek");
  // Equal entries built separately must get equal UIDs, so that a second export names the same
  // events; another heading on the same day must get a different one.
  const DatedEntry a = anniversaryEntry({2025, 4, 13}, "Mother");
  EXPECT_EQ(icalendarUid(a), icalendarUid(anniversaryEntry({2025, 4, 13}, "Mother")));
  EXPECT_NE(icalendarUid(a), icalendarUid(anniversaryEntry({2025, 4, 13}, "Father")));
  // Only the Gregorian date is changed here, and the summary and description keep their old words.
  // The difference must therefore come from the date itself.
  DatedEntry sameWordsOtherDay = a;
  sameWordsOtherDay.gregorian = {2026, 4, 2};
  EXPECT_NE(icalendarUid(a), icalendarUid(sameWordsOtherDay));
}

TEST(ICalendarText, WholeFileByteForByte) {
  // DTEND is the day after DTSTART because the end of an all-day event is exclusive in iCalendar.
  // An empty description writes no DESCRIPTION line at all, as the first event shows.
  const std::string expected =
      "BEGIN:VCALENDAR\r\n"
      "VERSION:2.0\r\n"
      "PRODID:-//ozek//Hebrew calendar//EN\r\n"
      "CALSCALE:GREGORIAN\r\n"
      "BEGIN:VEVENT\r\n"
      "UID:20240324-5fa2b4ed76e3396a@ozek\r\n"
      "DTSTAMP:20250101T093000Z\r\n"
      "DTSTART;VALUE=DATE:20240324\r\n"
      "DTEND;VALUE=DATE:20240325\r\n"
      "SUMMARY:Purim (Adar II 14\\, 5784)\r\n"
      "TRANSP:TRANSPARENT\r\n"
      "END:VEVENT\r\n"
      "BEGIN:VEVENT\r\n"
      "UID:20250413-f3a309c22518ca5c@ozek\r\n"
      "DTSTAMP:20250101T093000Z\r\n"
      "DTSTART;VALUE=DATE:20250413\r\n"
      "DTEND;VALUE=DATE:20250414\r\n"
      "SUMMARY:Mother\\, of blessed memory: Nisan 15\\, 5785\r\n"
      "DESCRIPTION:Nisan 15\\, 5785 begins at sunset on Sat\\, Apr 12\\, 2025.\r\n"
      "TRANSP:TRANSPARENT\r\n"
      "END:VEVENT\r\n"
      "END:VCALENDAR\r\n";
  EXPECT_EQ(icalendarText(twoEntries(), newYearMorning2025), expected);
}

TEST(ICalendarText, TheLastDayOfAYearEndsOnTheFirstOfTheNext) {
  // The exclusive end has to carry through day, month and year at once: 20241231 gives 20250101.
  const std::vector<DatedEntry> entries = {anniversaryEntry({2024, 12, 31}, "")};
  const std::string text = icalendarText(entries, 0);
  EXPECT_NE(text.find("DTSTART;VALUE=DATE:20241231\r\nDTEND;VALUE=DATE:20250101\r\n"),
            std::string::npos) << text;
}

TEST(ICalendarText, NoEntriesIsAnEmptyCalendar) {
  // The calendar's header and closing line are written even when there is no event between them.
  EXPECT_EQ(icalendarText({}, 0),
            "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//ozek//Hebrew calendar//EN\r\n"
            "CALSCALE:GREGORIAN\r\nEND:VCALENDAR\r\n");
}

TEST(CsvText, QuotesAndGuardsOnlyTheFieldsThatNeedIt) {
  struct Case {
    const char* text;
    const char* field;
  };
  // Two rules work together. A comma, a double quote or a line break puts the field in quotes,
  // with inner quotes doubled; a first character of =, +, -, @, tab or carriage return gets an
  // apostrophe before it. The apostrophe goes inside the quotes, as the carriage return case
  // shows, and a=1 stays as it is because only the first character counts.
  const Case cases[] = {
      {"", ""},
      {"Purim", "Purim"},
      {"Sat, Apr 12", "\"Sat, Apr 12\""},
      {"the \"elder\"", "\"the \"\"elder\"\"\""},
      {"two\r\nlines", "\"two\r\nlines\""},
      {"semi;colon", "semi;colon"},
      // what a spreadsheet would run is shown as text
      {"=1+1", "'=1+1"},
      {"+x", "'+x"},
      {"-2", "'-2"},
      {"@SUM(A1)", "'@SUM(A1)"},
      {"\tx", "'\tx"},
      {"\rx", "\"'\rx\""},
      {"=HYPERLINK(\"a\",\"b\")", "\"'=HYPERLINK(\"\"a\"\",\"\"b\"\")\""},
      {"a=1", "a=1"},
  };
  for (const Case& c : cases) EXPECT_EQ(csvField(c.text), c.field) << c.text;
  EXPECT_EQ(isoDate({1583, 1, 1}), "1583-01-01");
}

TEST(CsvText, WholeFileByteForByte) {
  // The Jewish date fills three columns of its own and appears again inside the event's words. The
  // anniversary's description has no column, so its sunset sentence is absent here.
  EXPECT_EQ(csvText(twoEntries()),
            "Date,Weekday,Jewish day,Jewish month,Jewish year,Event\r\n"
            "2024-03-24,Sun,14,Adar II,5784,\"Purim (Adar II 14, 5784)\"\r\n"
            "2025-04-13,Sun,15,Nisan,5785,\"Mother, of blessed memory: Nisan 15, 5785\"\r\n");
}

TEST(CalendarFileNames, IcsAndCsvInAnyCaseAreCalendarFiles) {
  struct Case {
    const char* typed;
    const char* name;
    FileFormat format;
  };
  const Case cases[] = {
      {"mother.ics", "mother.ics", FileFormat::ICalendar},
      {"MOTHER.ICS", "MOTHER.ICS", FileFormat::ICalendar},
      {"y2024.Csv", "y2024.Csv", FileFormat::Csv},
      {"grandfather.ics", "grandfather.ics", FileFormat::ICalendar},  // never cut
      {"holidays2027.ics", "holidays2027.ics", FileFormat::ICalendar},
      {"mother.ic", "mother.ic.sav", FileFormat::Text},  // the ending typed is kept
      {"mother", "mother.sav", FileFormat::Text},
      {"mother.SAV", "mother.SAV", FileFormat::Text},
      {"ics", "ics.sav", FileFormat::Text},
      {"", ".sav", FileFormat::Text},
  };
  // The format is taken from the finished name and not from what was typed, so mother.ic is judged
  // as mother.ic.sav and is text.
  for (const Case& c : cases) {
    EXPECT_EQ(reportFileName(c.typed), c.name) << c.typed;
    EXPECT_EQ(fileFormatOf(reportFileName(c.typed)), c.format) << c.typed;
  }
}

// Both files of the same entries, read back by python3-icalendar and by
// Python's csv module: every value arrives as written, long and escaped
// words included.
TEST(CalendarFileReaders, ReadBothFormatsBack) {
  if (const std::string missing = calendarReaderMissing(); !missing.empty()) GTEST_SKIP() << missing;
  ScratchDir scratch;
  std::vector<DatedEntry> entries = twoEntries();
  // This heading is longer than one folded line and mixes letters of two octets with a semicolon,
  // quotes, a backslash and a comma, so that escaping, folding and CSV quoting all have to be
  // undone by the readers.
  const std::string longHeading =
      "Gro\xC3\x9Fmutter Zo\xC3\xAB; \"Oma\" \\ the one who taught us all, \xD7\x96\xD7\x9B\xD7\xA8 "
      "\xD7\xA6\xD7\x93\xD7\x99\xD7\xA7 \xD7\x9C\xD7\x91\xD7\xA8\xD7\x9B\xD7\x94";
  // The leap day checks the end date too: the day after February 29, 2024 is March 1.
  entries.push_back(anniversaryEntry({2024, 2, 29}, longHeading));
  writeFileBytes(scratch.file("e.ics"), calendarFileBytes(FileFormat::ICalendar, entries,
                                                          newYearMorning2025));
  writeFileBytes(scratch.file("e.csv"), calendarFileBytes(FileFormat::Csv, entries, 0));

  const CalendarRecords events = readCalendarFile("ics", scratch.file("e.ics"));
  // Record 0 holds the calendar's own version and product, so entry i is record i + 1. The size is
  // asserted because the lines below index into the records.
  ASSERT_EQ(events.size(), 1 + entries.size());
  EXPECT_EQ(events[0], (std::vector<std::string>{"2.0", "-//ozek//Hebrew calendar//EN"}));
  const char* starts[] = {"2024-03-24", "2025-04-13", "2024-02-29"};
  const char* ends[] = {"2024-03-25", "2025-04-14", "2024-03-01"};
  for (std::size_t i = 0; i < entries.size(); ++i) {
    EXPECT_EQ(events[i + 1], (std::vector<std::string>{
                                 starts[i], ends[i], icalendarUid(entries[i]), entries[i].summary,
                                 entries[i].description, "TRANSPARENT", "2025-01-01T09:30:00+00:00"}));
  }

  const CalendarRecords rows = readCalendarFile("csv", scratch.file("e.csv"));
  ASSERT_EQ(rows.size(), 1 + entries.size());
  EXPECT_EQ(rows[0], (std::vector<std::string>{"Date", "Weekday", "Jewish day", "Jewish month",
                                               "Jewish year", "Event"}));
  // Row 0 is the header, so row 3 is the entry with the long heading, added last.
  EXPECT_EQ(rows[3], (std::vector<std::string>{"2024-02-29", "Thu", "20", "Adar I", "5784",
                                               longHeading + ": Adar I 20, 5784"}));
}

// A heading a spreadsheet would run as a formula: the .csv cell shows it
// as text, after an apostrophe; the .ics keeps it as typed.
TEST(CalendarFileReaders, AHeadingLikeAFormulaIsTextInTheCsvOnly) {
  if (const std::string missing = calendarReaderMissing(); !missing.empty()) GTEST_SKIP() << missing;
  ScratchDir scratch;
  const std::vector<DatedEntry> entries = {anniversaryEntry({2024, 2, 29}, "=1+1"),
                                           anniversaryEntry({2024, 2, 29}, "@SUM(A1)")};
  writeFileBytes(scratch.file("e.ics"), calendarFileBytes(FileFormat::ICalendar, entries, newYearMorning2025));
  writeFileBytes(scratch.file("e.csv"), calendarFileBytes(FileFormat::Csv, entries, 0));
  const CalendarRecords events = readCalendarFile("ics", scratch.file("e.ics"));
  const CalendarRecords rows = readCalendarFile("csv", scratch.file("e.csv"));
  // Each file gives one leading record and two entries. Field 3 of an event is its summary and
  // field 5 of a row is the Event column. The summary begins with the heading, so the heading's
  // first character is what the CSV guard sees.
  ASSERT_EQ(events.size(), 3u);
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_EQ(events[1][3], "=1+1: Adar I 20, 5784");
  EXPECT_EQ(rows[1][5], "'=1+1: Adar I 20, 5784");
  EXPECT_EQ(events[2][3], "@SUM(A1): Adar I 20, 5784");
  EXPECT_EQ(rows[2][5], "'@SUM(A1): Adar I 20, 5784");
}

}  // namespace
