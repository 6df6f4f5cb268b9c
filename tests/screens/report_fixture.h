#pragma once
// The fixture of the report screens: a fresh console and CalendarState,
// the context ozek gives the screens (its progress text and range stop,
// the Diaspora calendar), a scratch folder
// as current directory for report files, and helpers to read what the
// reports left in a file or on the screen.
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/calendar_state.h"
#include "readings/sun_parameters.h"
#include "screens/screen_context.h"
#include "shell/engine_progress.h"
#include "support/scratch_dir.h"
#include "support/screen_test.h"
#include "textui/output_sink.h"
#include "textui/toolkit.h"

// The five lines of the default sunset file: New York, standard time.
inline const std::string newYorkParameters = "New York\n40.45\n73.59\n5\nEST\n";

class ReportTest : public ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    CalendarState = CalendarStateRecord{};
    CalendarState.enteredGregYear = 2024;
    CalendarState.enteredGregMonth = 3;
    CalendarState.enteredGregDay = 15;
    CalendarState.enteredJewishYear = 5784;
    resetProgressPace();
    context = ScreenContext{false, ozekYearProgress(), "ozek.sun"};
    scratch = std::make_unique<ScratchDir>();
    ::setenv("OZEK_PRINTER", scratch->file("printer.out").c_str(), 1);
    fullScreenWindow();
    setNormalColour();
  }
  void TearDown() override {
    scratch.reset();
    ::unsetenv("OZEK_PRINTER");
  }

  // The sunset is read from the default file in the scratch folder.
  void useNewYorkSunFile() {
    writeFileBytes(scratch->file("ozek.sun"), newYorkParameters);
    context.sunFile = "ozek.sun";
  }

  std::unique_ptr<ScratchDir> scratch;
  ScreenContext context;  // item 4 reads the sunset from context.sunFile
};

// The lines of a text, each ended by "\n" (a last piece without one is a
// line too).
inline std::vector<std::string> splitLines(const std::string& text) {
  std::vector<std::string> lines;
  std::string line;
  for (char c : text) {
    if (c == '\n') {
      lines.push_back(line);
      line.clear();
    } else {
      line += c;
    }
  }
  if (!line.empty()) lines.push_back(line);
  return lines;
}

// The bytes a file of these lines holds: each line ended by "\n".
inline std::string joinLines(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += line + "\n";
  return text;
}

// Keys answering the destination question with a file of that name.
inline std::string toFile(const std::string& name) { return "f" + name + "\r"; }

// Feeds keys one at a time and keeps a picture of the screen as it stood
// before each key was read.
struct RecordedKeys {
  std::string keys;
  std::size_t next = 0;
  std::vector<std::vector<std::string>> screens;
};

inline void feedRecordedKeys(std::shared_ptr<RecordedKeys> recorded) {
  setKeySource([recorded]() -> int {
    recorded->screens.push_back(screenRows());
    if (recorded->next >= recorded->keys.size()) throw KeysExhausted{};
    return static_cast<unsigned char>(recorded->keys[recorded->next++]);
  });
}

// Frame characters of the double-line style (code page 437).
inline constexpr char frameTopLeft = static_cast<char>(201);
inline constexpr char frameTopRight = static_cast<char>(187);
inline constexpr char frameBottomLeft = static_cast<char>(200);
inline constexpr char frameBottomRight = static_cast<char>(188);
inline constexpr char frameHorizontal = static_cast<char>(205);
inline constexpr char frameVertical = static_cast<char>(186);

// A screen row of the full-width frame with text inside: the vertical
// edges in columns 1 and 80 and text from column 2, padded with blanks.
inline std::string framedRow(const std::string& inside) {
  std::string row(1, frameVertical);
  row += inside;
  row.resize(79, ' ');
  row += frameVertical;
  return row;
}

inline std::string frameTopRow() {
  return std::string(1, frameTopLeft) + std::string(78, frameHorizontal) + frameTopRight;
}
inline std::string frameBottomRow() {
  return std::string(1, frameBottomLeft) + std::string(78, frameHorizontal) + frameBottomRight;
}
