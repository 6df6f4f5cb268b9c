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

// An alert is two tones that hold nothing up; one asked for while the
// last still sounds is dropped, and one after it sounds again.
TEST_F(ConsoleTest, AnAlertNeverWaitsAndOneDuringAnotherIsDropped) {
  using namespace std::chrono_literals;
  auto now = std::chrono::steady_clock::time_point{} + 1h;
  setSoundClock([&] { return now; });
  resetSound(true);
  const auto start = std::chrono::steady_clock::now();
  for (int i = 0; i < 100; ++i) soundAlert();
  EXPECT_LT(std::chrono::steady_clock::now() - start, alertLength) << "an alert waited for its tones";
  EXPECT_EQ(toneCount(), 2);
  now += alertLength - 1ms;
  soundAlert();
  EXPECT_EQ(toneCount(), 2);
  now += 1ms;
  soundAlert();
  EXPECT_EQ(toneCount(), 4);
}

}  // namespace
