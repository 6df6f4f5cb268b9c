#pragma once
// Helpers for the engine tests: a clean CalendarState and hooks for each
// test, and the calling order that sets a Jewish year up.
#include <gtest/gtest.h>

#include <ostream>

#include "engine/calendar_state.h"
#include "engine/engine_hooks.h"
#include "engine/new_year_date.h"

// Shown as "weekday hour:minute.part" in failure messages.
inline void PrintTo(const MoladTime& m, std::ostream* os) {
  *os << m.weekday << " " << m.hour << ":" << m.minute << "." << m.part;
}

class EngineTest : public ::testing::Test {
 protected:
  void SetUp() override {
    CalendarState = CalendarStateRecord{};
    engineHooks = EngineHooks{};
  }
  void TearDown() override { engineHooks = EngineHooks{}; }
};

// Sets jewishYear and gregYear and finds Tishri 1, as every caller does.
inline void setUpJewishYear(std::int16_t year) { startJewishYear(year); }
