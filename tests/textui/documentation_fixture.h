#pragma once
// Tests of the manual's viewer and printer: a fresh console, a scratch
// current directory that holds the manual, an empty search path, and the
// printer setting restored afterwards.
#include <cstdlib>
#include <optional>
#include <string>

#include "support/scratch_dir.h"
#include "support/screen_test.h"
#include "textui/documentation.h"

// "Line 1" to "Line count", each ended by CR LF.
inline std::string numberedManual(int count) {
  std::string text;
  for (int line = 1; line <= count; ++line) text += "Line " + std::to_string(line) + "\r\n";
  return text;
}

class DocumentationTest : public ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    const char* printer = std::getenv("OZEK_PRINTER");
    if (printer != nullptr) savedPrinter_ = printer;
  }
  void TearDown() override {
    if (savedPrinter_) setenv("OZEK_PRINTER", savedPrinter_->c_str(), 1);
    else unsetenv("OZEK_PRINTER");
  }

  void writeManual(const std::string& text) { writeFileBytes(scratch_.file("ozek.txt"), text); }
  void loadManual(const std::string& text) {
    writeManual(text);
    manual = loadDocumentation();
  }

  ScratchDir scratch_;
  Manual manual;  // the manual loaded last; an empty one before

 private:
  std::optional<std::string> savedPrinter_;
};
