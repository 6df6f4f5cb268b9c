#pragma once
// Shared by the tests that read ozek.sun through readSunParameters: a
// scratch folder as the current directory, and the record read from a
// file of the given contents.
#include <gtest/gtest.h>

#include <string>

#include "readings/sun_parameters.h"
#include "support/scratch_dir.h"
#include "support/screen_test.h"

class SunFileTest : public ScreenTest {
 protected:
  ScratchDir scratch;

  void SetUp() override {
    ScreenTest::SetUp();
    sunFilePath = "ozek.sun";
  }

  SunParametersRecord readFile(const std::string& contents) {
    writeFileBytes(scratch.file("ozek.sun"), contents);
    SunParameters = {};
    EXPECT_EQ(readSunParameters(), 0);
    return SunParameters;
  }
};
