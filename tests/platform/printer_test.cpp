// The printer channel written to a file, and a printer that is not there.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#include "fork_seam.h"
#include "platform/printer.h"
#include "support/environment_setting.h"
#include "support/scratch_dir.h"

namespace {

class PrinterTest : public ::testing::Test {
 protected:
  const EnvironmentSetting printer_{"OZEK_PRINTER"};  // each test sets its own
  ScratchDir scratch_;
};

TEST_F(PrinterTest, PathComesFromTheSettingWithADefault) {
  setenv("OZEK_PRINTER", "/tmp/x.prn", 1);
  EXPECT_EQ(printerPath(), "/tmp/x.prn");
  setenv("OZEK_PRINTER", "|lp -d office", 1);
  EXPECT_EQ(printerPath(), "|lp -d office");
  EXPECT_TRUE(printerIsCommand(printerPath()));
  // Unset or empty: the device when it can be written, else lp along the
  // PATH, else none.
  const bool deviceWritable = access("/dev/usb/lp0", W_OK) == 0;
  const EnvironmentSetting path("PATH");
  const std::string folder = scratch_.path();
  const std::string lp = scratch_.file("lp");
  writeFileBytes(lp, "#!/bin/sh\n");
  chmod(lp.c_str(), 0755);
  for (const char* unset : {static_cast<const char*>(""), static_cast<const char*>(nullptr)}) {
    if (unset) setenv("OZEK_PRINTER", unset, 1); else unsetenv("OZEK_PRINTER");
    setenv("PATH", folder.c_str(), 1);
    EXPECT_EQ(printerPath(), deviceWritable ? "/dev/usb/lp0" : "|lp");
    setenv("PATH", "/nonexistent", 1);
    EXPECT_EQ(printerPath(), deviceWritable ? "/dev/usb/lp0" : "");
  }
}

// A command gets each job on its standard input with LF line ends, and
// is run once a job.
TEST_F(PrinterTest, ACommandGetsEachJobWithLfLineEnds) {
  std::string out = scratch_.file("jobs.out");
  setenv("OZEK_PRINTER", ("|cat >>'" + out + "'; echo end >>'" + out + "'").c_str(), 1);
  for (int job = 0; job < 2; ++job) {
    PrinterChannel printer;
    ASSERT_TRUE(printerWriteLine(printer, "Tishri 1 \xC9\xCD"));
    ASSERT_TRUE(printerWriteLine(printer, ""));
    ASSERT_TRUE(printerClose(printer));
  }
  EXPECT_EQ(readFileBytes(out), "Tishri 1 \xC9\xCD\n\nend\nTishri 1 \xC9\xCD\n\nend\n");
}

// Its exit status counts; one that stops reading has not taken the job,
// and never ends the program. Either way the printer and the reason are
// named.
TEST_F(PrinterTest, ACommandThatFailsOrHangsUpIsNotReady) {
  signal(SIGPIPE, SIG_IGN);  // as ozek runs
  setenv("OZEK_PRINTER", "|cat >/dev/null; exit 3", 1);
  PrinterChannel failing;
  ASSERT_TRUE(printerWriteLine(failing, "a line"));
  EXPECT_FALSE(printerClose(failing));
  EXPECT_EQ(printerProblem(failing), "Printer command cat >/dev/null; exit 3: exit status 3");

  setenv("OZEK_PRINTER", "|exit 0", 1);
  PrinterChannel hungUp;
  bool written = true;
  for (int i = 0; i < 1000 && written; ++i) written = printerWriteLine(hungUp, std::string(1000, 'x'));
  EXPECT_FALSE(written);
  EXPECT_TRUE(printerProblem(hungUp).starts_with("Printer command exit 0: the printer took 0 of "))
      << printerProblem(hungUp);

  setenv("OZEK_PRINTER", "|exit 4", 1);
  PrinterChannel gone;
  written = true;
  for (int i = 0; i < 1000 && written; ++i) written = printerWriteLine(gone, std::string(1000, 'x'));
  EXPECT_FALSE(written);
  EXPECT_EQ(printerProblem(gone), "Printer command exit 4: exit status 4");
  signal(SIGPIPE, SIG_DFL);
}

// A command that never ends: the channel asks whether to go on while it
// waits; cancelled, the command's whole process group (the shell and the
// sleep it started) is ended and the job fails with ECANCELED.
int waitsAsked = 0;
bool cancelOnThirdAsk() { return ++waitsAsked >= 3; }

// The pid the command wrote (its shell, the leader of its group), waited
// for as long as the command takes to start, within ten seconds.
pid_t jobLeader(const std::string& pidFile) {
  auto written = [&] {
    return std::filesystem::exists(pidFile) && readFileBytes(pidFile).ends_with('\n');
  };
  for (int tries = 0; tries < 1000 && !written(); ++tries)
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  return written() ? static_cast<pid_t>(std::atoi(readFileBytes(pidFile).c_str())) : -1;
}

// A print command that first writes its shell's pid to PIDFILE (for
// jobLeader) and then runs REST, set as OZEK_PRINTER; returned as the
// printer's messages name it.
std::string setPidWritingPrinter(const std::string& pidFile, const std::string& rest) {
  const std::string command = "echo $$ >'" + pidFile + "'; " + rest;
  setenv("OZEK_PRINTER", ("|" + command).c_str(), 1);
  return command;
}

// Whether no process of the group is alive (an ended one may wait as a
// zombie until the system collects it), waited for up to ten seconds as
// the processes take the signal.
bool groupGone(pid_t group) {
  auto anyAlive = [group] {
    for (const auto& entry : std::filesystem::directory_iterator("/proc")) {
      std::ifstream stat(entry.path() / "stat");
      std::string line;
      if (!std::getline(stat, line)) continue;
      // pid (name) state ppid pgrp ...: the fields after the name's ')'.
      std::istringstream fields(line.substr(line.rfind(')') + 1));
      char state = 0;
      pid_t parent = 0, processGroup = 0;
      if (fields >> state >> parent >> processGroup && processGroup == group && state != 'Z')
        return true;
    }
    return false;
  };
  for (int tries = 0; tries < 1000 && anyAlive(); ++tries)
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  return !anyAlive();
}

TEST_F(PrinterTest, ACancelledJobEndsTheCommandsWholeGroup) {
  const std::string pidFile = scratch_.file("job.pid");
  const std::string command = setPidWritingPrinter(pidFile, "cat >/dev/null; sleep 1000");
  PrinterChannel printer;
  printer.cancelRequested = cancelOnThirdAsk;
  waitsAsked = 0;
  ASSERT_TRUE(printerWriteLine(printer, "a line"));
  const pid_t leader = jobLeader(pidFile);
  ASSERT_GT(leader, 0);
  EXPECT_FALSE(printerClose(printer));
  EXPECT_EQ(errno, ECANCELED);
  EXPECT_EQ(waitsAsked, 3);
  EXPECT_TRUE(groupGone(leader));
  EXPECT_EQ(printer.job, -1);
  EXPECT_EQ(printerProblem(printer), "Printer command " + command + ": cancelled");
}

// A command that ends well having read only part of the job has not
// printed it: the job fails, and says how much was taken.
TEST_F(PrinterTest, ACommandThatReadsOnlyPartOfTheJobFails) {
  setenv("OZEK_PRINTER", "|dd bs=1 count=10 of=/dev/null 2>/dev/null", 1);
  PrinterChannel partial;
  ASSERT_TRUE(printerWrite(partial, std::string(100, 'x')));
  EXPECT_FALSE(printerClose(partial));
  EXPECT_EQ(printerProblem(partial), "Printer command dd bs=1 count=10 of=/dev/null 2>/dev/null: "
                                     "the printer took 10 of 100 bytes");
  setenv("OZEK_PRINTER", "|dd bs=1 count=100 of=/dev/null 2>/dev/null", 1);
  PrinterChannel whole;
  ASSERT_TRUE(printerWrite(whole, std::string(100, 'x')));
  EXPECT_TRUE(printerClose(whole)) << printerProblem(whole);
}

// A command that ignores SIGTERM is still ended on the program's way
// out, by SIGKILL, as a cancelled job is.
TEST_F(PrinterTest, EndPrintJobsEndsAJobThatIgnoresTheRequest) {
  const std::string pidFile = scratch_.file("job.pid");
  setPidWritingPrinter(pidFile, "trap '' TERM; sleep 1000; sleep 1000");
  PrinterChannel printer;
  ASSERT_TRUE(printerWrite(printer, ""));
  const pid_t leader = jobLeader(pidFile);
  ASSERT_GT(leader, 0);
  endPrintJobs();
  EXPECT_TRUE(groupGone(leader));
  EXPECT_FALSE(printerClose(printer));
  EXPECT_EQ(printer.reason, "ended by signal 9");
}

// What the program ends on its way out: every job still running.
TEST_F(PrinterTest, EndPrintJobsEndsTheGroupOfARunningJob) {
  const std::string pidFile = scratch_.file("job.pid");
  const std::string command = setPidWritingPrinter(pidFile, "sleep 1000");
  PrinterChannel printer;
  ASSERT_TRUE(printerWrite(printer, ""));
  const pid_t leader = jobLeader(pidFile);
  ASSERT_GT(leader, 0);
  endPrintJobs();
  EXPECT_FALSE(printerClose(printer));
  EXPECT_EQ(printerProblem(printer), "Printer command " + command + ": ended by signal 15");
  EXPECT_TRUE(groupGone(leader));
}

// Cancelling by hand (a report dropped): the group ends, nothing waits.
TEST_F(PrinterTest, PrinterCancelEndsAJobThatWouldNeverEnd) {
  const std::string pidFile = scratch_.file("job.pid");
  setPidWritingPrinter(pidFile, "exec sleep 1000");
  PrinterChannel printer;
  ASSERT_TRUE(printerWrite(printer, "x"));
  const pid_t leader = jobLeader(pidFile);
  printerCancel(printer);
  EXPECT_TRUE(groupGone(leader));
  EXPECT_EQ(printer.descriptor, -1);
  EXPECT_EQ(printer.reason, "cancelled");
}

// The open descriptors of the process.
std::size_t openDescriptors() {
  std::size_t count = 0;
  for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator("/proc/self/fd")) ++count;
  return count;
}

// A command that cannot be started (the fork fails) is a printer that is
// not ready for the fork's reason, with the pipe made for it closed; the
// next job starts as usual.
TEST_F(PrinterTest, ACommandThatCannotBeStartedNamesTheForksError) {
  const std::string out = scratch_.file("job.out");
  setenv("OZEK_PRINTER", ("|cat >'" + out + "'").c_str(), 1);
  PrinterChannel printer;
  const std::size_t before = openDescriptors();
  failNextFork(EAGAIN);
  EXPECT_FALSE(printerWriteLine(printer, "Tishri 1"));
  EXPECT_EQ(errno, EAGAIN);
  EXPECT_EQ(printerProblem(printer), "Printer command cat >'" + out + "': " + std::strerror(EAGAIN));
  EXPECT_EQ(printer.descriptor, -1);
  EXPECT_EQ(printer.job, -1);
  EXPECT_EQ(openDescriptors(), before) << "the pipe was left open";

  ASSERT_TRUE(printerWriteLine(printer, "Tishri 1"));
  ASSERT_TRUE(printerClose(printer));
  EXPECT_EQ(readFileBytes(out), "Tishri 1\n");
}

TEST_F(PrinterTest, BytesReachTheFileUnchangedWithCrLfLineEnds) {
  std::string path = scratch_.file("printer.out");
  setenv("OZEK_PRINTER", path.c_str(), 1);
  PrinterChannel printer;
  EXPECT_EQ(printer.descriptor, -1);
  std::string everyByte;
  for (int b = 0; b < 256; ++b) everyByte += static_cast<char>(b);
  ASSERT_TRUE(printerWrite(printer, "\r"));
  ASSERT_TRUE(printerWriteLine(printer, "Tishri 1 \xC9\xCD\xBB"));
  ASSERT_TRUE(printerWriteLine(printer, ""));
  ASSERT_TRUE(printerWrite(printer, everyByte));
  EXPECT_EQ(printer.path, path);
  ASSERT_TRUE(printerClose(printer));
  EXPECT_EQ(readFileBytes(path), "\rTishri 1 \xC9\xCD\xBB\r\n\r\n" + everyByte);
}

TEST_F(PrinterTest, AnExistingFileIsAddedTo) {
  std::string path = scratch_.file("printer.out");
  writeFileBytes(path, "before\r\n");
  setenv("OZEK_PRINTER", path.c_str(), 1);
  PrinterChannel printer;
  ASSERT_TRUE(printerWriteLine(printer, "after"));
  ASSERT_TRUE(printerClose(printer));
  ASSERT_TRUE(printerClose(printer));  // closing twice is harmless
  PrinterChannel again;
  ASSERT_TRUE(printerWriteLine(again, "again"));
  ASSERT_TRUE(printerClose(again));
  EXPECT_EQ(readFileBytes(path), "before\r\nafter\r\nagain\r\n");
}

TEST_F(PrinterTest, APrinterThatCannotBeOpenedIsNotReady) {
  const std::string unusable[] = {
      scratch_.file("no-such-folder/printer.out"),  // folder missing
      scratch_.path(),                              // a folder
      "/dev/ozek-no-such-printer",                  // a device that is not there
  };
  for (const std::string& path : unusable) {
    setenv("OZEK_PRINTER", path.c_str(), 1);
    PrinterChannel printer;
    EXPECT_FALSE(printerWrite(printer, "\r")) << path;
    EXPECT_FALSE(printerWriteLine(printer, "x")) << path;
    EXPECT_EQ(printer.descriptor, -1) << path;
    EXPECT_TRUE(printerClose(printer)) << path;
  }
  struct stat status {};
  EXPECT_NE(stat("/dev/ozek-no-such-printer", &status), 0);  // nothing created among the devices
}

TEST_F(PrinterTest, ADeviceThatRefusesWritesIsNotReady) {
  struct stat status {};
  if (stat("/dev/full", &status) != 0) GTEST_SKIP() << "no /dev/full here";
  setenv("OZEK_PRINTER", "/dev/full", 1);
  PrinterChannel printer;
  EXPECT_FALSE(printerWrite(printer, "\r"));
  EXPECT_EQ(printer.descriptor, -1);
}

// A printer on a pipe (a FIFO stands for the device): its reader is the
// printer, taking data as slowly as it likes, or not at all.
class BusyPrinterTest : public PrinterTest {
 protected:
  void SetUp() override {
    PrinterTest::SetUp();
    fifo_ = scratch_.file("printer.fifo");
    ASSERT_EQ(mkfifo(fifo_.c_str(), 0600), 0);
    reader_ = open(fifo_.c_str(), O_RDONLY | O_NONBLOCK);
    ASSERT_GE(reader_, 0);
    setenv("OZEK_PRINTER", fifo_.c_str(), 1);
  }
  void TearDown() override {
    if (drainer_.joinable()) drainer_.join();
    if (reader_ >= 0) close(reader_);
    PrinterTest::TearDown();
  }

  // Reads everything, in small bites with pauses, until the writer closes.
  void drainSlowly() {
    drainer_ = std::thread([this] {
      char bite[4096];
      for (;;) {
        ssize_t got = read(reader_, bite, sizeof bite);
        if (got > 0) received_ += static_cast<std::size_t>(got);
        if (got == 0) break;  // the writer has closed
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
      }
    });
  }

  std::string fifo_;
  int reader_ = -1;
  std::thread drainer_;
  std::atomic<std::size_t> received_{0};
};

// More than a pipe holds: the writer must wait for the reader to catch up.
const std::string LongJob(256 * 1024, 'x');

TEST_F(BusyPrinterTest, ASlowPrinterGetsAWholeLongJob) {
  PrinterChannel printer;
  ASSERT_TRUE(printerWrite(printer, "\r"));
  drainSlowly();
  EXPECT_TRUE(printerWrite(printer, LongJob));
  EXPECT_TRUE(printerClose(printer));
  drainer_.join();
  EXPECT_EQ(received_, 1 + LongJob.size());
}

// A printer that takes nothing more: the channel tries again (asking
// whether to cancel between tries) instead of failing at the first full
// buffer, then gives the job up as not ready; what the printer took stays
// taken and the channel is closed.
int busyAsks = 0;
bool countBusyAsks() {
  ++busyAsks;
  return false;
}

TEST_F(BusyPrinterTest, APrinterThatTakesNothingMoreIsNotReady) {
  PrinterChannel printer;
  printer.busyWaitMs = 300;
  printer.cancelRequested = countBusyAsks;
  busyAsks = 0;
  EXPECT_FALSE(printerWrite(printer, LongJob));
  EXPECT_EQ(errno, EAGAIN);
  EXPECT_GE(busyAsks, 1);
  EXPECT_EQ(printer.descriptor, -1);
  EXPECT_EQ(printerProblem(printer), "Printer " + fifo_ + ": " + std::strerror(EAGAIN));
  std::size_t taken = 0;
  char bite[4096];
  for (ssize_t got; (got = read(reader_, bite, sizeof bite)) > 0;) taken += static_cast<std::size_t>(got);
  EXPECT_GT(taken, 0u);
  EXPECT_LT(taken, LongJob.size());
}

}  // namespace
