// The one write loop every writer uses: all of the bytes, or the reason why
// not as an error number.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <pthread.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <csignal>
#include <string>
#include <thread>

#include "platform/write_all.h"

namespace {

// Far more than a pipe holds, so that the writer blocks and the bytes go
// over in many pieces.
std::string bigText() {
  std::string text;
  for (int i = 0; text.size() < 1 << 20; ++i) text += std::to_string(i) + ",";
  return text;
}

struct Pipe {
  int readEnd = -1;
  int writeEnd = -1;
  Pipe() {
    int ends[2];
    if (::pipe(ends) == 0) {
      readEnd = ends[0];
      writeEnd = ends[1];
    }
  }
  ~Pipe() {
    closeRead();
    if (writeEnd >= 0) ::close(writeEnd);
  }
  void closeRead() {
    if (readEnd >= 0) ::close(readEnd);
    readEnd = -1;
  }
};

// Reads the pipe to its end on a thread of its own, a little at a time;
// signalWriter, when set, interrupts the writing thread before each read.
class Drain {
 public:
  Drain(int descriptor, bool signalWriter)
      : writer_(pthread_self()),
        thread_([this, descriptor, signalWriter] {
          char chunk[997];
          for (;;) {
            if (signalWriter) pthread_kill(writer_, SIGUSR1);
            const ssize_t got = ::read(descriptor, chunk, sizeof chunk);
            if (got <= 0) break;
            received_.append(chunk, static_cast<std::size_t>(got));
          }
        }) {}
  std::string finish() {
    thread_.join();
    return received_;
  }

 private:
  pthread_t writer_;
  std::string received_;
  std::thread thread_;
};

void ignoreSignal(int) {}

struct PipeRun {
  int error;
  std::string received;
};

// writeAll of text into a pipe read on another thread.
PipeRun writeThroughPipe(const std::string& text, bool interruptWriter) {
  Pipe pipe;
  if (pipe.readEnd < 0) return {errno, {}};
  Drain drain(pipe.readEnd, interruptWriter);
  const int error = writeAll(pipe.writeEnd, text);
  ::close(pipe.writeEnd);
  pipe.writeEnd = -1;
  return {error, drain.finish()};
}

TEST(WriteAllTest, WritesEveryByteThroughAPipeThatTakesThemPieceByPiece) {
  const std::string text = bigText();
  const PipeRun run = writeThroughPipe(text, false);
  EXPECT_EQ(run.error, 0);
  EXPECT_EQ(run.received, text);
}

// The writer is interrupted by a signal over and over while the pipe is
// full; without SA_RESTART each interruption fails the write with EINTR.
TEST(WriteAllTest, AWriteInterruptedByASignalGoesOn) {
  struct sigaction action {};
  action.sa_handler = ignoreSignal;  // no SA_RESTART
  struct sigaction previous {};
  ASSERT_EQ(sigaction(SIGUSR1, &action, &previous), 0);
  const std::string text = bigText();
  const PipeRun run = writeThroughPipe(text, true);
  sigaction(SIGUSR1, &previous, nullptr);
  EXPECT_EQ(run.error, 0);
  EXPECT_EQ(run.received, text);
}

// Given: a destination that fails. Then: its error number, and the bytes
// not written are left over.
TEST(WriteAllTest, AFailureGivesItsErrorNumberAndWhatWasNotWritten) {
  const int full = ::open("/dev/full", O_WRONLY | O_CLOEXEC);
  if (full < 0) GTEST_SKIP() << "no /dev/full";
  std::string_view rest = "some bytes";
  EXPECT_EQ(writeRemaining(full, rest), ENOSPC);
  EXPECT_EQ(rest, "some bytes");
  ::close(full);

  EXPECT_EQ(writeAll(-1, "x"), EBADF);
}

// A pipe whose reader has gone: EPIPE is returned like any other error
// (the programs do not die of SIGPIPE).
TEST(WriteAllTest, APipeWithoutReaderGivesEpipe) {
  auto previous = std::signal(SIGPIPE, SIG_IGN);
  Pipe pipe;
  ASSERT_GE(pipe.readEnd, 0);
  pipe.closeRead();
  EXPECT_EQ(writeAll(pipe.writeEnd, "lost"), EPIPE);
  std::signal(SIGPIPE, previous);
}

}  // namespace
