// File errors: one line naming the file and the reason, or that and the end.
#include <gtest/gtest.h>

#include <cerrno>

#include "platform/file_error.h"
#include "platform/program_end.h"
#include "support/console_test.h"

namespace {

TEST_F(ConsoleTest, AFileErrorIsOneLineWithTheSystemsReason) {
  reportFileError("ozek.sun", EACCES);
  EXPECT_EQ(trimmedRow(1), "ozek.sun: Permission denied");
  EXPECT_EQ(whereX(), 1);
  EXPECT_EQ(whereY(), 2);
}

// The text leaves the cursor at column 14, so the report must break the line first; starting at
// column 1, as in the test before, it adds no empty line.
TEST_F(ConsoleTest, AFileErrorStartsOnItsOwnLine) {
  writeText("Reading notes");
  reportFileError("ozek.nts", ENOSPC);
  EXPECT_EQ(trimmedRow(1), "Reading notes");
  EXPECT_EQ(trimmedRow(2), "ozek.nts: No space left on device");
}

TEST_F(ConsoleTest, StoppingOnAFileErrorReportsThenEndsWithStatus1) {
  try {
    stopOnFileError("ozek.txt", ENOENT);
    // Reached only if the call returns; the end of the program arrives here as a thrown
    // ProgramEnd.
    FAIL() << "did not end the program";
  } catch (const ProgramEnd& end) {
    EXPECT_EQ(end.status, 1);
  }
  EXPECT_EQ(trimmedRow(1), "ozek.txt: No such file or directory");
}

}  // namespace
