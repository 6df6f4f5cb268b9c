// Tones become beeps, counted; the pauses are skipped in tests.
#include <gtest/gtest.h>

#include <chrono>

#include "platform/sound.h"
#include "support/console_test.h"

namespace {

TEST_F(ConsoleTest, EachToneStartedBeepsOnceWithoutTheConsoleBell) {
  int beeps = 0;
  setToneHandler([&] { ++beeps; });
  sound(1000);
  delayMs(150);
  noSound();
  sound(800);
  noSound();
  EXPECT_EQ(toneCount(), 2);
  EXPECT_EQ(beeps, 2);
  EXPECT_EQ(bellCount(), 0);
  resetSound(false);
  EXPECT_EQ(toneCount(), 0);
}

}  // namespace
