// A report to a file whose writing fails, on a disk that is full (a small
// file system of its own, when the tests may mount one) or under a limit
// on file size: no partial file is left, an earlier report of that name
// stays byte for byte, and the message stands on one line inside the
// report's frame without scrolling the screen.
#include <gtest/gtest.h>

#include <sys/mount.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <ostream>
#include <set>
#include <string>

#include "report_fixture.h"
#include "screens/jewish_to_gregorian.h"
#include "screens/gregorian_year.h"
#include "screens/jewish_year.h"
#include "support/file_size_limit.h"

namespace fs = std::filesystem;

namespace {

struct ReportCase {
  const char* name;
  std::string answers;  // the keys up to the destination question
  std::function<void(const ScreenContext&)> run;
  bool framed;  // the screen holds the full-width frame
};

const ReportCase reportCases[] = {
    {"JewishYear", "5784\r", showJewishYear, true},
    {"GregorianYear", "2024\r", showGregorianYear, true},
    {"DateList", "5784\r1\r1\r40\r", jewishToGregorian, false},
};

// Shown by name in the names of the cases.
void PrintTo(const ReportCase& report, std::ostream* out) { *out << report.name; }

enum class Failure { FileSizeLimit, FullDisk };

void PrintTo(Failure failure, std::ostream* out) {
  *out << (failure == Failure::FullDisk ? "FullDisk" : "FileSizeLimit");
}

const char* const earlierReport = "an earlier report, to be kept\n";

class FailedReportTest : public ReportTest,
                         public ::testing::WithParamInterface<std::tuple<ReportCase, Failure, bool>> {
 protected:
  void TearDown() override {
    limit.lift();
    if (mounted) ::umount2(folder().c_str(), MNT_DETACH);
    ReportTest::TearDown();
  }

  std::string folder() const { return scratch->file("out"); }

  // The folder "out", on a file system of 64 KiB that is then filled up,
  // or plain; with the earlier report in it when asked.
  void prepare(Failure failure, bool withEarlier) {
    fs::create_directory(folder());
    if (failure == Failure::FullDisk) {
      if (::geteuid() != 0) GTEST_SKIP() << "mounting a small file system needs root";
      if (::mount("tmpfs", folder().c_str(), "tmpfs", 0, "size=64k") != 0)
        GTEST_SKIP() << "cannot mount a file system here: " << std::strerror(errno);
      mounted = true;
    }
    if (withEarlier) writeFileBytes(folder() + "/rep.sav", earlierReport);
    if (failure == Failure::FullDisk) {
      std::ofstream filler(folder() + "/filler", std::ios::binary);
      const std::string block(1024, 'f');
      while (filler.write(block.data(), block.size())) filler.flush();
    }
    if (failure == Failure::FileSizeLimit) limit.apply(100);  // each report is longer
  }

  std::set<std::string> entries() const {
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder())) names.insert(entry.path().filename());
    return names;
  }

  FileSizeLimit limit;
  bool mounted = false;
};

TEST_P(FailedReportTest, LeavesNoPartialFileAndShowsTheReasonInsideTheFrame) {
  const auto& [report, failure, withEarlier] = GetParam();
  prepare(failure, withEarlier);
  if (IsSkipped()) return;
  const std::set<std::string> before = entries();
  queueKeys(report.answers + "fout/rep\r" + (withEarlier ? "Y" : "") + "x");

  report.run(context);
  limit.lift();

  EXPECT_EQ(entries(), before) << "a partial or temporary file was left";
  if (withEarlier) {
    EXPECT_EQ(readFileBytes(folder() + "/rep.sav"), earlierReport);
  }
  EXPECT_EQ(queuedKeyCount(), 0u);

  const std::string message = std::string("out/rep.sav: ") +
                              (failure == Failure::FullDisk ? "No space left on device" : "File too large");
  if (report.framed) {
    EXPECT_EQ(screenRow(1), frameTopRow()) << screenDump();
    EXPECT_EQ(screenRow(23), framedRow(" " + message)) << screenDump();
    EXPECT_EQ(screenRow(24), frameBottomRow()) << screenDump();
  } else {
    EXPECT_EQ(trimmedRow(23), "  " + message) << screenDump();
  }
  EXPECT_EQ(trimmedRow(25), std::string(24, ' ') + "Press any key to continue...") << screenDump();
  int shown = 0;
  for (int row = 1; row <= 25; ++row) shown += screenRow(row).find(message) != std::string::npos;
  EXPECT_EQ(shown, 1) << screenDump();
}

INSTANTIATE_TEST_SUITE_P(
    Reports, FailedReportTest,
    ::testing::Combine(::testing::ValuesIn(reportCases),
                       ::testing::Values(Failure::FileSizeLimit, Failure::FullDisk),
                       ::testing::Bool()),
    [](const auto& info) {
      return std::string(std::get<0>(info.param).name) +
             (std::get<1>(info.param) == Failure::FullDisk ? "OnAFullDisk" : "OverTheSizeLimit") +
             (std::get<2>(info.param) ? "ReplacingAReport" : "");
    });

}  // namespace
