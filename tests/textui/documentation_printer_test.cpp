// Printing the manual (main-menu item 8) to a printer that is a file: the
// bytes sent, compared whole, and the messages when the manual or the
// printer is missing or the printer stops.
#include <gtest/gtest.h>

#include <sys/resource.h>

#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "documentation_fixture.h"
#include "textui/documentation.h"
#include "textui/toolkit.h"

namespace {

// The prompt box: columns 12 to 69 of rows 9 to 12.
std::string boxText() {
  std::string text;
  // The line break after each row keeps a search from matching text that runs from one row into
  // the next, so a message is found only when it stands whole in one row.
  for (int row = 9; row <= 12; ++row) text += textAt(12, row, 58) + "\n";
  return text;
}

class PrinterTest : public DocumentationTest {
 protected:
  void SetUp() override {
    DocumentationTest::SetUp();
    printerFile_ = scratch_.file("printer.out");
    // Set after the base SetUp, which has by then saved the caller's value for the base TearDown
    // to put back.
    setenv("OZEK_PRINTER", printerFile_.c_str(), 1);
    // What the box shows when each key is read.
    setPresenter([this] { boxAtKeys_.push_back(boxText()); });
  }
  // The presenter points into this test; no later test may call it.
  void TearDown() override {
    setPresenter({});
    DocumentationTest::TearDown();
  }

  void print(const std::string& keys) {
    // The keys are queued beforehand because the call reads them itself; the count of 0 afterwards
    // shows that it took every one.
    queueKeys(keys);
    printDocumentation();
    EXPECT_EQ(queuedKeyCount(), 0u);
  }

  // Searches the snapshots, not the screen, since the box is already cleared when
  // printDocumentation returns.
  bool shownAtAKey(const std::string& text) const {
    for (const std::string& box : boxAtKeys_)
      if (box.find(text) != std::string::npos) return true;
    return false;
  }

  void expectClearedFullScreen() {
    for (int row = 1; row <= ScreenRows; ++row)
      EXPECT_EQ(screenRow(row), std::string(80, ' ')) << "row " << row;
    EXPECT_EQ(currentWindow().bottom, 25);
  }

  std::string printerFile_;
  std::vector<std::string> boxAtKeys_;
};

TEST_F(PrinterTest, SendsAnEmptyLineThenEveryLineCutTo80CharactersWithCrLf) {
  // 90 characters, of which 80 are printed: 70 a and 10 b. The 75-character cut of the lines in
  // memory would leave only 5 b.
  const std::string longLine = std::string(70, 'a') + std::string(20, 'b');
  writeManual("First\r\n" + longLine + "\r\n\r\nUnix line\nlast without end");
  print("typed but ignored\r");
  EXPECT_EQ(readFileBytes(printerFile_), "\r\nFirst\r\n" + std::string(70, 'a') +
                                             std::string(10, 'b') +
                                             "\r\n\r\nUnix line\r\nlast without end\r\n");
  EXPECT_TRUE(shownAtAKey("Printing ozek.txt")) << boxAtKeys_.front();
  EXPECT_TRUE(shownAtAKey("Turn on printer and press ENTER to begin."));
  expectClearedFullScreen();
}

TEST_F(PrinterTest, PrintsTheFileAsItIsOnDiskNotTheLinesInMemory) {
  loadManual("old\r\n");
  // Rewritten without loading, so memory still holds "old". The second line contains the text that
  // ends the list in memory, which must not end the printing.
  writeManual("new\r\nDUMMY is only a word here\r\n");
  print("\r");
  EXPECT_EQ(readFileBytes(printerFile_), "\r\nnew\r\nDUMMY is only a word here\r\n");
}

TEST_F(PrinterTest, EachPrintingIsAddedToThePrinterFile) {
  writeManual("one\r\n");
  print("\r");
  print("\r");
  EXPECT_EQ(readFileBytes(printerFile_), "\r\none\r\n\r\none\r\n");
}

TEST_F(PrinterTest, AMissingManualIsNamedAndNothingIsPrinted) {
  print("x");
  ASSERT_FALSE(boxAtKeys_.empty());
  // The message fills the 58 columns of the box's first row exactly.
  EXPECT_EQ(boxAtKeys_.back().substr(0, 58), "Can't find the file \"OZEK.TXT\" Press any key to continue..");
  EXPECT_FALSE(std::filesystem::exists(printerFile_));
  expectClearedFullScreen();
}

TEST_F(PrinterTest, APrinterThatDoesNotAnswerIsReportedBeforeAnythingIsSent) {
  writeManual("one\r\n");
  setenv("OZEK_PRINTER", scratch_.file("no-such-folder/printer").c_str(), 1);
  // ENTER answers the prompt, x the message about the printer.
  print("\rx");
  EXPECT_TRUE(shownAtAKey("Check that printer is ready...")) << boxAtKeys_.back();
  expectClearedFullScreen();
}

// A printer file that may not grow past a few bytes: the first line end
// goes through, the lines after it fail.
class FileSizeLimit {
 public:
  explicit FileSizeLimit(rlim_t bytes) {
    getrlimit(RLIMIT_FSIZE, &saved_);
    // The default action of SIGXFSZ would end the test program; with the signal ignored, the write
    // fails with EFBIG instead.
    previousHandler_ = std::signal(SIGXFSZ, SIG_IGN);
    rlimit limited = saved_;
    // Only the soft limit is lowered, so the destructor may raise it again without privileges.
    limited.rlim_cur = bytes;
    setrlimit(RLIMIT_FSIZE, &limited);
  }
  ~FileSizeLimit() {
    // The limit goes back before the signal handler, so no write can meet the low limit with the
    // default action in force.
    setrlimit(RLIMIT_FSIZE, &saved_);
    std::signal(SIGXFSZ, previousHandler_);
  }

 private:
  rlimit saved_{};
  void (*previousHandler_)(int) = nullptr;
};

TEST_F(PrinterTest, APrinterThatStopsDuringPrintingIsReported) {
  writeManual(numberedManual(50));
  {
    FileSizeLimit limit(20);
    print("\rx");
  }
  EXPECT_TRUE(shownAtAKey("Printing stopped: the printer is not ready.")) << boxAtKeys_.back();
  EXPECT_TRUE(shownAtAKey(printerFile_ + ": " + std::strerror(EFBIG))) << boxAtKeys_.back();
  EXPECT_LE(readFileBytes(printerFile_).size(), 20u);
  expectClearedFullScreen();
}

TEST_F(PrinterTest, AManualThatCannotBeReadIsNamedWithTheReasonAndNothingIsPrinted) {
  if (geteuid() == 0) GTEST_SKIP() << "file permissions do not bind the superuser";
  writeManual("one\r\n");
  // The file still exists but can't be opened, so the reason expected is EACCES and not the
  // message for a missing manual.
  std::filesystem::permissions(scratch_.file("ozek.txt"), std::filesystem::perms::none);
  print("x");
  EXPECT_TRUE(shownAtAKey("Can't print the manual.")) << boxAtKeys_.back();
  EXPECT_TRUE(shownAtAKey("ozek.txt: " + std::string(std::strerror(EACCES)))) << boxAtKeys_.back();
  EXPECT_FALSE(std::filesystem::exists(printerFile_));
  expectClearedFullScreen();
}

}  // namespace
