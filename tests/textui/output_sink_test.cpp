// The destination dialog and the three kinds of destination: every
// branch of the question, the printer test, the file name and overwrite
// question, and what each destination receives.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <sys/resource.h>
#include <sys/stat.h>
#include <vector>

#include "support/file_size_limit.h"
#include "textui/csv_text.h"
#include "textui/icalendar_text.h"
#include "support/scratch_dir.h"
#include "support/screen_test.h"
#include "textui/output_sink.h"
#include "textui/toolkit.h"
#include "platform/cp437.h"
#include "platform/file_replacement.h"
#include "platform/sound.h"

namespace {

class OutputSinkTest : public ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    sink = OutputSinkRecord{};
    scratch = std::make_unique<ScratchDir>();
    usePrinter(scratch->file("printer.out"));
    fullScreenWindow();
    setNormalColour();
  }
  void TearDown() override {
    closeOutput(sink);
    scratch.reset();
    ::unsetenv("OZEK_PRINTER");
  }
  static void usePrinter(const std::string& path) { ::setenv("OZEK_PRINTER", path.c_str(), 1); }

  // The four rows of the prompt box (columns 12 to 69, rows 9 to 12) on a
  // screen picture, trimmed.
  static std::vector<std::string> boxRows(const std::vector<std::string>& screen) {
    std::vector<std::string> rows;
    for (int row = 9; row <= 12; ++row) {
      std::string text = screen[row - 1].substr(11, 58);
      text.erase(text.find_last_not_of(' ') + 1);
      rows.push_back(text);
    }
    return rows;
  }

  std::unique_ptr<ScratchDir> scratch;
  OutputSinkRecord sink;  // the report's destination, as a report keeps its own
};

// Keys fed one at a time, with a picture of the screen before each read.
struct Recorded {
  std::string keys;
  std::size_t next = 0;
  std::vector<std::vector<std::string>> screens;
};

std::shared_ptr<Recorded> recordKeys(const std::string& keys) {
  auto recorded = std::make_shared<Recorded>();
  recorded->keys = keys;
  setKeySource([recorded]() -> int {
    recorded->screens.push_back(screenRows());
    if (recorded->next >= recorded->keys.size()) throw KeysExhausted{};
    return static_cast<unsigned char>(recorded->keys[recorded->next++]);
  });
  return recorded;
}

const std::string question = "Send output to Screen/Printer/File (S/P/F)? ";

TEST_F(OutputSinkTest, EnterAndSChooseTheScreen) {
  for (const char* keys : {"\r", "s", "S"}) {
    queueKeys(keys);
    chooseOutput(sink);
    EXPECT_TRUE(sink.open) << keys;
    EXPECT_EQ(sink.name, "con");
    EXPECT_TRUE(outputIsScreen(sink));
    closeOutput(sink);
  }
  EXPECT_EQ(toneCount(), 0);
  EXPECT_EQ(queuedKeyCount(), 0u);
}

TEST_F(OutputSinkTest, LeavesTheWholeScreenClearedAsWindow) {
  writeText("left over");
  queueKeys("s");
  chooseOutput(sink);
  for (int row = 1; row <= 25; ++row) EXPECT_EQ(trimmedRow(row), "") << screenDump();
  EXPECT_EQ(currentWindow().left, 1);
  EXPECT_EQ(currentWindow().top, 1);
  EXPECT_EQ(currentWindow().right, 80);
  EXPECT_EQ(currentWindow().bottom, 25);
  EXPECT_EQ(whereX(), 1);
  EXPECT_EQ(whereY(), 1);
}

TEST_F(OutputSinkTest, QuestionOffersSHighlightedUnderTheCursor) {
  const int defaultColumn = 12 + static_cast<int>(question.size());
  std::vector<std::string> box;
  unsigned char defaultAttribute = 0;
  unsigned char questionAttribute = 0;
  int cursorColumn = 0;
  setKeySource([&]() -> int {
    box = boxRows(screenRows());
    defaultAttribute = cellAt(defaultColumn, 12).attribute;
    questionAttribute = cellAt(12, 12).attribute;
    cursorColumn = currentWindow().left + whereX() - 1;
    return 's';
  });
  chooseOutput(sink);
  EXPECT_EQ(box, (std::vector<std::string>{"", "", "", question + "S"}));
  EXPECT_EQ(cursorColumn, defaultColumn);
  EXPECT_EQ(defaultAttribute, colourAttribute(LightGreen, Blue));
  EXPECT_EQ(questionAttribute, colourAttribute(White, Blue));
}

TEST_F(OutputSinkTest, RefusedKeySoundsTheAlertAndAsksAgainBelow) {
  auto keys = recordKeys("x\r");
  chooseOutput(sink);
  EXPECT_EQ(toneCount(), 2);  // the alert's two tones
  EXPECT_EQ(boxRows(keys->screens[1]),
            (std::vector<std::string>{"", "", question + "X", question + "S"}));
  EXPECT_EQ(sink.name, "con");
}

TEST_F(OutputSinkTest, ExtendedKeyIsRefusedWholly) {
  queueKeys(std::string("\0\x48", 2) + "s");
  chooseOutput(sink);
  EXPECT_EQ(toneCount(), 2);
  EXPECT_EQ(sink.name, "con");
  EXPECT_EQ(queuedKeyCount(), 0u);
}

// The screen is shown once before the next key is read, not after every
// piece of the report.
TEST_F(OutputSinkTest, ScreenSinkWritesAtTheCursorAndShowsTheScreenAtTheNextKey) {
  int shown = 0;
  setPresenter([&shown] { ++shown; });
  queueKeys("s");
  chooseOutput(sink);
  shown = 0;
  gotoXY(10, 5);
  sinkWrite(sink, "abc");
  sinkWriteInt(sink, 42, 4);
  sinkEndLine(sink);
  sinkWrite(sink, "next");
  flushOutput(sink);
  EXPECT_EQ(textAt(10, 5, 7), "abc  42");
  EXPECT_EQ(textAt(1, 6, 4), "next");
  EXPECT_EQ(shown, 0);
  queueKeys("x");
  readKey();
  EXPECT_EQ(shown, 1);
}

TEST_F(OutputSinkTest, PrinterGetsATestCarriageReturnThenTheReportWithCrLf) {
  auto keys = recordKeys("pk");
  chooseOutput(sink);
  EXPECT_EQ(sink.name, "lpt1");
  EXPECT_FALSE(outputIsScreen(sink));
  EXPECT_EQ(boxRows(keys->screens[1]),
            (std::vector<std::string>{question + "P", "Be sure the printer is ready.",
                                      "Strike any key to continue...", ""}));
  sinkWriteLine(sink, "first line");
  sinkWrite(sink, "second");
  sinkEndLine(sink);
  closeOutput(sink);
  EXPECT_EQ(readFileBytes("printer.out"), "\rfirst line\r\nsecond\r\n");
}

TEST_F(OutputSinkTest, PrinterThatIsNotReadyIsReportedAndTheQuestionAskedAgain) {
  usePrinter("/nonexistent/lp0");
  auto keys = recordKeys("Pks");
  chooseOutput(sink);
  EXPECT_EQ(boxRows(keys->screens[2]),
            (std::vector<std::string>{"Printer not ready", "Printer /nonexistent/lp0: No such file or directory",
                                      "", question + "S"}));
  EXPECT_EQ(sink.name, "con");
}

TEST_F(OutputSinkTest, FullDeviceAsPrinterIsNotReady) {
  usePrinter("/dev/full");
  queueKeys("pks");
  chooseOutput(sink);
  EXPECT_EQ(sink.name, "con");
}

TEST_F(OutputSinkTest, FileSinkWritesPlainLinesToTheSavFile) {
  auto keys = recordKeys("fABC\r");
  chooseOutput(sink);
  EXPECT_EQ(boxRows(keys->screens[1]),
            (std::vector<std::string>{"", question + "F", "Enter name for the file",
                                      "8 letters max, no spaces..."}));
  EXPECT_EQ(sink.name, "ABC.sav");
  sinkWriteLine(sink, "first line");
  sinkWriteInt(sink, 7, 3);
  sinkEndLine(sink);
  closeOutput(sink);
  EXPECT_EQ(readFileBytes("ABC.sav"), "first line\n  7\n");
}

// The name keeps the letters typed, in UTF-8 on disk. The screen is told
// where it went.
TEST_F(OutputSinkTest, AFileNameKeepsItsLettersInUtf8) {
  queueKeys("fn\x82\r");  // n, e acute
  chooseOutput(sink);
  EXPECT_EQ(sink.name, "n\x82.sav");
  sinkWriteLine(sink, "line");
  closeOutput(sink);
  EXPECT_EQ(readFileBytes("n\xC3\xA9.sav"), "line\n");
  showWhereWritten(sink);
  const std::string row = rowText(sinkErrorRow);
  EXPECT_EQ(row.substr(0, 13), "  Written to ");
  EXPECT_EQ(cp437ToUtf8(row.substr(13, row.find_last_not_of(' ') - 12)),
            std::filesystem::canonical("n\xC3\xA9.sav").string());

  queueKeys("f\x82\x82\x82\x82\x82\x82\x82\x82\r");  // eight e acute
  chooseOutput(sink);
  closeOutput(sink);
  EXPECT_TRUE(std::filesystem::exists(
      "\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9.sav"));
}

// A path longer than the room inside the frame (columns 3 to 78) keeps
// its end, with the file's name.
TEST_F(OutputSinkTest, ALongPathShowsItsEndWithTheFileName) {
  const std::string deep = scratch->file(std::string(40, 'a') + "/" + std::string(40, 'b'));
  std::filesystem::create_directories(deep);
  const std::filesystem::path before = std::filesystem::current_path();
  std::filesystem::current_path(deep);
  queueKeys("freport\r");
  chooseOutput(sink);
  sinkWriteLine(sink, "line");
  closeOutput(sink);
  showWhereWritten(sink);
  const std::string path = std::filesystem::canonical("report.sav").string();
  std::filesystem::current_path(before);
  const std::string tail = path.substr(path.size() - (76 - 14));
  EXPECT_EQ(rowText(sinkErrorRow), "  Written to ..." + tail + "  ");
  EXPECT_EQ(tail.substr(tail.size() - 11), "/report.sav");
}

TEST_F(OutputSinkTest, EmptyFileNameAsksForTheNameAgain) {
  queueKeys("f\rrep\r");
  chooseOutput(sink);
  EXPECT_EQ(sink.name, "rep.sav");
  EXPECT_EQ(queuedKeyCount(), 0u);
}

// A calendar file's ending typed alone names no file (it would be a
// hidden one): the name is asked for again, as for an empty name.
TEST_F(OutputSinkTest, ACalendarEndingAloneAsksForTheNameAgain) {
  queueKeys("f.ics\r.CSV\rmother.ics\r");
  chooseOutput(sink);
  EXPECT_EQ(sink.name, "mother.ics");
  EXPECT_EQ(queuedKeyCount(), 0u);
  closeOutput(sink);
  EXPECT_FALSE(std::filesystem::exists(".ics"));
  EXPECT_FALSE(std::filesystem::exists(".CSV"));
}

TEST_F(OutputSinkTest, FileNamesAreKeptWholeWithTheirEnding) {
  struct Case {
    std::string typed;
    std::string name;
  };
  const Case cases[] = {
      {"ABC", "ABC.sav"},
      {"report12", "report12.sav"},
      {"ninechars", "ninechars.sav"},
      {"fourteen_chars", "fourteen_chars.sav"},
      {"report.sav", "report.sav"},
      {"notes.txt", "notes.txt.sav"},
      {std::string(251, 'a'), std::string(251, 'a') + ".sav"},
      {"", ".sav"},
  };
  for (const Case& c : cases) EXPECT_EQ(savFileName(c.typed), c.name) << c.typed;
}

// A long name is kept as typed, its ending too: the field scrolls on its
// row, showing the end of what was typed, and the file has the whole name.
TEST_F(OutputSinkTest, ALongNameIsKeptWholeAndTheFieldScrolls) {
  const std::string name = "grandfather-of-blessed-memory-" + std::string(60, 'y') + ".ics";
  auto keys = recordKeys("f" + name + "\r");
  chooseOutput(sink);
  EXPECT_EQ(sink.name, name);
  EXPECT_EQ(sink.format, FileFormat::ICalendar);
  // At the Enter: the end of the name after the prompt, up to the last
  // column but one, on one row.
  const std::vector<std::string> box = boxRows(keys->screens.back());
  EXPECT_EQ(box[2], "Enter name for the file");
  EXPECT_EQ(box[3], "8 letters max, no spaces..." + name.substr(name.size() - 30));
  closeOutput(sink);
  EXPECT_TRUE(std::filesystem::is_regular_file(name));

  // Backspace in a scrolled field brings back what was out of view.
  keys = recordKeys("f" + std::string(40, 'z') + "\b\b\b\bq\r");
  chooseOutput(sink);
  EXPECT_EQ(sink.name, std::string(36, 'z') + "q.sav");
  EXPECT_EQ(boxRows(keys->screens.back())[3], "8 letters max, no spaces..." + std::string(29, 'z') + "q");
  closeOutput(sink);
}

// A name the system cannot make a file of is refused with a message, and
// the name asked for again.
TEST_F(OutputSinkTest, ANameTooLongForTheSystemIsRefusedWithAMessage) {
  const std::string tooLong(252, 'n');  // 256 bytes with ".sav"
  auto keys = recordKeys("f" + tooLong + "\r" + std::string(251, 'n') + "\r");
  chooseOutput(sink);
  EXPECT_EQ(sink.name, std::string(251, 'n') + ".sav");
  bool told = false;
  for (const auto& screen : keys->screens)
    for (const std::string& row : boxRows(screen)) told = told || row == "That name is too long for a file.";
  EXPECT_TRUE(told);
  closeOutput(sink);
  EXPECT_TRUE(std::filesystem::is_regular_file(std::string(251, 'n') + ".sav"));
  // The limit is of bytes on disk: 126 e acute and ".sav" are 256 in UTF-8.
  keys = recordKeys("f" + std::string(126, '\x82') + "\rabc\r");
  chooseOutput(sink);
  EXPECT_EQ(sink.name, "abc.sav");
  closeOutput(sink);
  // Each name of a path has the limit, not the whole.
  EXPECT_TRUE(fileNameFitsTheSystem("sub/" + std::string(255, 'x')));
  EXPECT_FALSE(fileNameFitsTheSystem(std::string(256, 'x') + "/x"));
}

TEST_F(OutputSinkTest, ExistingFileAnsweredYesIsReplacedOnceTheReportIsComplete) {
  const std::string older = "an older report that is longer\n";
  writeFileBytes("ABC.sav", older);
  ::chmod("ABC.sav", 0640);
  auto keys = recordKeys("fABC\rqY");
  chooseOutput(sink);
  EXPECT_EQ(toneCount(), 2);  // for the q
  EXPECT_EQ(boxRows(keys->screens[5]).back(), "File already exists. Overwrite it (Y/N)?");
  sinkWriteLine(sink, "new");
  sinkWriteLine(sink, std::string(5000, 'x'));  // past the point where written text is handed on
  flushOutput(sink);
  EXPECT_EQ(readFileBytes("ABC.sav"), older) << "replaced before the report was complete";
  closeOutput(sink);
  EXPECT_EQ(readFileBytes("ABC.sav"), "new\n" + std::string(5000, 'x') + "\n");
  struct stat status {};
  ASSERT_EQ(::stat("ABC.sav", &status), 0);
  EXPECT_EQ(status.st_mode & 07777, 0640u) << "the permissions of the report replaced";
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator("."), {}), 1)
      << "a temporary copy was left behind";
}

TEST_F(OutputSinkTest, ANewReportHasTheUsualPermissionsAndALinkIsWrittenThrough) {
  const mode_t mask = ::umask(022);
  queueKeys("fnew\r");
  chooseOutput(sink);
  sinkWriteLine(sink, "first");
  closeOutput(sink);
  ::umask(mask);
  struct stat status {};
  ASSERT_EQ(::stat("new.sav", &status), 0);
  EXPECT_EQ(status.st_mode & 07777, 0644u);

  std::filesystem::create_directory("kept");
  writeFileBytes("kept/real.sav", "old\n");
  std::filesystem::create_symlink("kept/real.sav", "link.sav");
  queueKeys("flink\rY");
  chooseOutput(sink);
  sinkWriteLine(sink, "through the link");
  closeOutput(sink);
  EXPECT_TRUE(std::filesystem::is_symlink("link.sav"));
  EXPECT_EQ(readFileBytes("kept/real.sav"), "through the link\n");
}

// In a folder that is sticky and that everyone may write (as /tmp), a
// link another user made is not followed, whether it names the report
// or a folder on its way: the user's own file it points at stays as it
// was. The user's own link there is followed, and so is another user's
// in a folder of the user's own; the overwrite question then names the
// file that would be replaced.
TEST_F(OutputSinkTest, AnotherUsersLinkInASharedFolderIsNotFollowed) {
  std::filesystem::create_directory("shared");
  std::filesystem::create_directory("mine");
  ASSERT_EQ(::chmod("shared", 01777), 0);
  writeFileBytes("mine/private.csv", "private\n");
  const uid_t other = ::geteuid() == 65534 ? 65533 : 65534;
  std::filesystem::create_symlink(std::filesystem::absolute("mine/private.csv"), "shared/x.csv");
  std::filesystem::create_symlink(std::filesystem::absolute("mine"), "shared/folder");
  std::filesystem::create_symlink(std::filesystem::absolute("mine/private.csv"), "shared/own.csv");
  std::filesystem::create_symlink(std::filesystem::absolute("mine/private.csv"), "mine/y.csv");
  for (const char* link : {"shared/x.csv", "shared/folder", "mine/y.csv"})
    if (::lchown(link, other, static_cast<gid_t>(-1)) != 0) GTEST_SKIP() << "links of another user need the superuser";

  for (const char* name : {"shared/x.csv", "shared/folder/private.csv"}) {
    auto keys = recordKeys(std::string("f") + name + "\rs");
    chooseOutput(sink);
    const std::vector<std::string> box = boxRows(keys->screens.back());
    EXPECT_EQ(box[1], "Can't open that file: another user's link") << name;
    EXPECT_EQ(box[3], question + "S") << name;
    EXPECT_EQ(sink.name, "con");
    FileReplacement replacement;
    EXPECT_EQ(beginReplacement(replacement, name), EACCES) << name;
  }
  EXPECT_EQ(readFileBytes("mine/private.csv"), "private\n");

  const std::string target = std::filesystem::canonical("mine/private.csv").string();
  for (const char* name : {"shared/own.csv", "mine/y.csv"}) {
    auto keys = recordKeys(std::string("f") + name + "\rY");
    chooseOutput(sink);
    std::string shown;
    for (const std::string& row : boxRows(keys->screens.back())) shown += row + " ";
    EXPECT_NE(shown.find("That name is a link to " + utf8ToCp437(target) + ". File already exists. Overwrite it (Y/N)?"),
              std::string::npos) << shown;
    closeOutput(sink);
    EXPECT_EQ(readFileBytes("mine/private.csv"), "Date,Weekday,Jewish day,Jewish month,Jewish year,Event\r\n") << name;
    writeFileBytes("mine/private.csv", "private\n");
  }
}

TEST_F(OutputSinkTest, ExistingFileAnsweredNoLeavesItAndAsksForTheDestinationAgain) {
  writeFileBytes("ABC.sav", "keep me\n");
  queueKeys("fABC\rns");
  chooseOutput(sink);
  EXPECT_EQ(sink.name, "con");
  EXPECT_EQ(readFileBytes("ABC.sav"), "keep me\n");
}

// Overwriting takes the right to write the file: a read-only report (and
// so another user's file in a shared folder) is not replaced, and stays
// as it was, its mode included, with nothing left beside it.
TEST_F(OutputSinkTest, AFileTheUserMayNotWriteIsNotReplaced) {
  if (::geteuid() == 0) GTEST_SKIP() << "the superuser may write any file";
  writeFileBytes("ro.sav", "keep me\n");
  std::filesystem::permissions("ro.sav", std::filesystem::perms::owner_read |
                                             std::filesystem::perms::group_read |
                                             std::filesystem::perms::others_read);
  auto keys = recordKeys("fro\rYs");
  chooseOutput(sink);
  const std::vector<std::string> box = boxRows(keys->screens.back());
  EXPECT_EQ(box[0], "File already exists. Overwrite it (Y/N)?");
  EXPECT_EQ(box[1], "Can't open that file");
  EXPECT_EQ(box[2], "");
  EXPECT_EQ(box[3], question + "S");
  EXPECT_EQ(sink.name, "con");
  EXPECT_EQ(readFileBytes("ro.sav"), "keep me\n");
  struct stat status {};
  ASSERT_EQ(::stat("ro.sav", &status), 0);
  EXPECT_EQ(status.st_mode & 0777, 0444u);
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator("."))
    names.push_back(entry.path().filename().string());
  EXPECT_THAT(names, ::testing::UnorderedElementsAre("ro.sav"));
}

// The printer's reason, too long for the box, breaks at a blank.
TEST_F(OutputSinkTest, APrinterReasonTooLongForTheBoxBreaksAtABlank) {
  usePrinter("/nonexistent/printers/lp0");
  auto keys = recordKeys("px\x1b");
  EXPECT_THROW(chooseOutput(sink), BackToMenu);
  const std::vector<std::string> box = boxRows(keys->screens.back());
  // "Printer not ready" has scrolled away above the question asked again.
  EXPECT_EQ(box[0], "Printer /nonexistent/printers/lp0: No such file or");
  EXPECT_EQ(box[1], "directory");
  EXPECT_EQ(box[2], "");
  EXPECT_EQ(box[3], question + "S");
}

TEST_F(OutputSinkTest, NameOfAFolderOrAMissingFolderCannotBeOpenedAndIsAskedAgain) {
  std::filesystem::create_directory("dir.sav");
  for (const char* name : {"dir", "nowhere/rep"}) {
    auto keys = recordKeys(std::string("f") + name + "\rs");
    chooseOutput(sink);
    const std::vector<std::string> box = boxRows(keys->screens.back());
    EXPECT_EQ(box[1], "Can't open that file") << name;
    EXPECT_EQ(box[3], question + "S") << name;
    EXPECT_EQ(sink.name, "con");
    closeOutput(sink);
  }
  EXPECT_TRUE(std::filesystem::is_directory("dir.sav"));
}

TEST_F(OutputSinkTest, NameOfADeviceOrAPipeIsRefusedAndLeftAlone) {
  std::filesystem::create_symlink("/dev/null", "dev.sav");
  ASSERT_EQ(::mkfifo("pipe.sav", 0600), 0);
  for (const char* name : {"dev", "pipe"}) {
    auto keys = recordKeys(std::string("f") + name + "\rs");
    chooseOutput(sink);
    EXPECT_EQ(boxRows(keys->screens.back())[1], "Can't open that file") << name;
    EXPECT_EQ(sink.name, "con") << name;
    closeOutput(sink);
  }
  EXPECT_TRUE(std::filesystem::is_character_file("/dev/null"));
  EXPECT_TRUE(std::filesystem::is_fifo("pipe.sav"));
}

TEST_F(OutputSinkTest, NameWithAFolderWritesIntoThatFolder) {
  std::filesystem::create_directory("sub");
  queueKeys("fsub/r\r");
  chooseOutput(sink);
  sinkWriteLine(sink, "in the folder");
  closeOutput(sink);
  EXPECT_EQ(readFileBytes("sub/r.sav"), "in the folder\n");
}

TEST_F(OutputSinkTest, WriteErrorIsShownOnceWhenClosedAndTheRestDropped) {
  queueKeys("fbig\r");
  chooseOutput(sink);
  gotoXY(7, 4);
  FileSizeLimit limit;
  limit.apply(16);
  sinkWriteLine(sink, std::string(5000, 'x'));  // handed on, and refused, at once
  sinkWriteLine(sink, "more");
  EXPECT_EQ(trimmedRow(sinkErrorRow), "") << "shown before the report ended";
  closeOutput(sink);
  limit.lift();

  EXPECT_EQ(trimmedRow(sinkErrorRow), "  big.sav: File too large") << screenDump();
  int reports = 0;
  for (int row = 1; row <= 25; ++row)
    if (trimmedRow(row).find("big.sav: ") != std::string::npos) ++reports;
  EXPECT_EQ(reports, 1) << screenDump();
  EXPECT_EQ(whereX(), 7) << "the cursor was moved";
  EXPECT_EQ(whereY(), 4);
  EXPECT_FALSE(sink.open);
  EXPECT_FALSE(std::filesystem::exists("big.sav"));
}

TEST_F(OutputSinkTest, APrinterThatFailsDuringTheReportIsNotReadyAndNamedInsideTheFrame) {
  usePrinter("/dev/full");
  sink = OutputSinkRecord{};
  sink.kind = OutputKind::Printer;
  sink.name = "lpt1";
  sink.open = true;
  sinkWriteLine(sink, "lost");
  closeOutput(sink);
  EXPECT_EQ(trimmedRow(sinkErrorRow - 1), "  Printer not ready") << screenDump();
  EXPECT_EQ(trimmedRow(sinkErrorRow), "  Printer /dev/full: No space left on device") << screenDump();
}

// A print command that never ends: while the report waits for it the key
// row says so; other keys get the bell, Esc cancels the job, and the
// not-ready lines say so inside the frame; the key row is clear again.
TEST_F(OutputSinkTest, APrintCommandThatNeverEndsIsCancelledWithEsc) {
  usePrinter("|cat >/dev/null; exec sleep 1000");
  queueKeys("px");
  chooseOutput(sink);
  sinkWriteLine(sink, "a line");
  std::vector<std::string> keyRowsShown;
  setPresenter([&keyRowsShown] { keyRowsShown.push_back(trimmedRow(25)); });
  queueKeys("a\x1b");

  closeOutput(sink);

  setPresenter({});
  EXPECT_EQ(queuedKeyCount(), 0u);
  ASSERT_FALSE(keyRowsShown.empty());
  EXPECT_EQ(keyRowsShown.front(), "Printing... press Esc to cancel the job.");
  EXPECT_EQ(bellCount(), 1);
  EXPECT_EQ(trimmedRow(sinkErrorRow - 1), "  Printer not ready") << screenDump();
  EXPECT_EQ(trimmedRow(sinkErrorRow), "  Printer command cat >/dev/null; exec sleep 1000: cancelled");
  EXPECT_EQ(trimmedRow(25), "");
  EXPECT_EQ(sink.printer.job, -1);
}

TEST_F(OutputSinkTest, NothingIsWrittenWhileNoDestinationIsOpen) {
  sinkWriteLine(sink, "lost");
  flushOutput(sink);
  closeOutput(sink);
  for (int row = 1; row <= 25; ++row) EXPECT_EQ(trimmedRow(row), "");
}

// A report that ends early (the range stop, Esc) is dropped: a new name
// stays free, an earlier file keeps its bytes, and no temporary file is
// left beside them.
TEST_F(OutputSinkTest, GuardDropsAReportThatEndsEarly) {
  writeFileBytes("old.sav", "the earlier report\n");
  for (const std::string keys : {"fearly\r", "fold\rY"}) {
    queueKeys(keys);
    chooseOutput(sink);
    try {
      OutputSinkGuard guard(sink);
      sinkWriteLine(sink, std::string(5000, 'x'));  // more than is kept back, so some reached the disk
      throw 1;
    } catch (int) {
    }
    EXPECT_FALSE(sink.open);
  }
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator("."))
    names.push_back(entry.path().filename().string());
  EXPECT_THAT(names, ::testing::UnorderedElementsAre("old.sav"));
  EXPECT_EQ(readFileBytes("old.sav"), "the earlier report\n");
  for (int row = 1; row <= 25; ++row) EXPECT_EQ(trimmedRow(row), "") << screenDump();
}

// A calendar file: the name is kept as typed, the text of the report is
// left out, and the entries are written when the sink is closed, through
// a temporary file that takes the name only then.
TEST_F(OutputSinkTest, ACalendarFileGetsTheEntriesNotTheText) {
  const std::vector<DatedEntry> entries = {namedDayEntry({2024, 3, 24}, "Purim"),
                                           anniversaryEntry({2025, 4, 13}, "Mother")};
  queueKeys("fYears.CSV\r");
  chooseOutput(sink);
  EXPECT_EQ(sink.name, "Years.CSV");
  sinkWriteLine(sink, "  The Jewish year 5784 begins on Sat, Sep 16, 2023.");
  for (const DatedEntry& entry : entries) sinkAddEntry(sink, entry);
  flushOutput(sink);
  EXPECT_FALSE(std::filesystem::exists("Years.CSV")) << "written before the report was complete";
  closeOutput(sink);
  EXPECT_EQ(readFileBytes("Years.CSV"), csvText(entries));
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator("."), {}), 1)
      << "a temporary copy was left behind";
  showWhereWritten(sink);
  EXPECT_EQ(trimmedRow(sinkErrorRow), "  Written to " + std::filesystem::canonical("Years.CSV").string());

  // An iCalendar file is stamped with the moment it was written.
  queueKeys("fmother.ics\r");
  chooseOutput(sink);
  for (const DatedEntry& entry : entries) sinkAddEntry(sink, entry);
  const std::time_t before = std::time(nullptr);
  closeOutput(sink);
  const std::time_t after = std::time(nullptr);
  const std::string written = readFileBytes("mother.ics");
  bool matched = false;
  for (std::time_t moment = before; moment <= after; ++moment)
    matched = matched || written == icalendarText(entries, moment);
  EXPECT_TRUE(matched) << written;
}

TEST_F(OutputSinkTest, EveryOtherDestinationIgnoresTheEntries) {
  for (const char* keys : {"fplain\r", "p\r", "s"}) {
    queueKeys(keys);
    chooseOutput(sink);
    sinkAddEntry(sink, namedDayEntry({2024, 3, 24}, "Purim"));
    sinkWriteLine(sink, "text");
    EXPECT_TRUE(sink.entries.empty()) << keys;
    closeOutput(sink);
  }
  EXPECT_EQ(readFileBytes("plain.sav"), "text\n");
  EXPECT_EQ(readFileBytes(scratch->file("printer.out")), "\rtext\r\n");
}

// A calendar file that cannot be written whole is not left behind, and an
// earlier one of that name stays as it was.
TEST_F(OutputSinkTest, ACalendarFileThatFailsLeavesTheEarlierOne) {
  writeFileBytes("big.ics", "earlier\n");
  queueKeys("fbig.ics\ry");
  chooseOutput(sink);
  for (int year = 2024; year < 2124; ++year)
    sinkAddEntry(sink, anniversaryEntry({static_cast<std::int16_t>(year), 3, 15}, "Mother"));
  FileSizeLimit limit;
  limit.apply(100);
  closeOutput(sink);
  limit.lift();
  EXPECT_EQ(trimmedRow(sinkErrorRow), "  big.ics: File too large") << screenDump();
  EXPECT_EQ(readFileBytes("big.ics"), "earlier\n");
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator("."), {}), 1);
}

}  // namespace
