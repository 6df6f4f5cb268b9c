#pragma once
// A fresh program for each test of the shell: the test console, the
// program settings as at a plain start, a scratch current directory with
// a sunset file (so that start-up asks nothing about it), the record of
// entries as at program start, and PATH and NO_COLOR restored
// afterwards.
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "engine/calendar_state.h"
#include "platform/orderly_stop.h"
#include "shell/engine_progress.h"
#include "shell/program_settings.h"
#include "shell/startup.h"
#include "support/scratch_dir.h"
#include "support/screen_test.h"

class ShellTest : public ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    skipTitle = false;
    israelSwitch = false;
    resetProgressPace();
    savedPath_ = readVariable("PATH");
    savedNoColor_ = readVariable("NO_COLOR");
    unsetenv("NO_COLOR");
    CalendarState = CalendarStateRecord{};
    takeStopMessage();
    writeFileBytes(scratch_.file("ozek.sun"), "New York\r\n40.45\r\n73.59\r\n5\r\nEST\r\n");
  }
  void TearDown() override {
    restoreVariable("PATH", savedPath_);
    restoreVariable("NO_COLOR", savedNoColor_);
  }

  // A manual of count lines "Line 1", "Line 2", ... in the scratch folder.
  void writeManual(int count, const std::string& folder = {}) {
    std::string text;
    for (int line = 1; line <= count; ++line) text += "Line " + std::to_string(line) + "\r\n";
    writeFileBytes((folder.empty() ? scratch_.path() : folder) + "/ozek.txt", text);
  }

  // The whole program in-process with these parameters; its exit status.
  int runWithParameters(std::vector<std::string> parameters) {
    parameters.insert(parameters.begin(), "ozek");
    std::vector<char*> argv;
    for (std::string& parameter : parameters) argv.push_back(parameter.data());
    argv.push_back(nullptr);
    return runOzek(static_cast<int>(parameters.size()), argv.data());
  }

  ScratchDir scratch_;

 private:
  static std::optional<std::string> readVariable(const char* name) {
    const char* value = std::getenv(name);
    return value == nullptr ? std::nullopt : std::optional<std::string>(value);
  }
  static void restoreVariable(const char* name, const std::optional<std::string>& value) {
    if (value) setenv(name, value->c_str(), 1);
    else unsetenv(name);
  }

  std::optional<std::string> savedPath_;
  std::optional<std::string> savedNoColor_;
};

// The frame rows the title screen and the menu share: a double line from
// column 1, row 1 to column 80, row 24.
inline std::string frameTopRow() { return "\xC9" + std::string(78, '\xCD') + "\xBB"; }
inline std::string frameBottomRow() { return "\xC8" + std::string(78, '\xCD') + "\xBC"; }
// A row inside the frame: the text of the line in columns 2 to 79.
inline std::string framedRow(std::string line) {
  line.resize(80, ' ');
  return "\xBA" + line.substr(1, 78) + "\xBA";
}
