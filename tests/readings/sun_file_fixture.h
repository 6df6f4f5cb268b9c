#pragma once
// Shared by the tests that read ozek.sun through readSunFile: a scratch
// folder as the current directory, and the place read from a file of the
// given contents.
#include <gtest/gtest.h>

#include <string>

#include "readings/sun_parameters.h"
#include "support/scratch_dir.h"
#include "support/screen_test.h"

class SunFileTest : public ScreenTest {
 protected:
  ScratchDir scratch;

  core::SunFileReading readReading(const std::string& contents) {
    writeFileBytes(scratch.file("ozek.sun"), contents);
    SunFileRead read = readSunFile("ozek.sun");
    EXPECT_EQ(read.error, 0);
    return read.reading;
  }

  core::Place readFile(const std::string& contents) { return readReading(contents).place; }
};
