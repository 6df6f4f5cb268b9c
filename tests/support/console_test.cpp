/*
 * Resets the console and sound between tests, and turns the screen's cells into strings and
 * attributes that tests can compare. Nothing is stored here: each reader asks the console afresh
 * through rowText or cellAt, so it shows the screen as it is at the call. Rows and columns count
 * from 1.
 */
#include "support/console_test.h"

#include "platform/sound.h"

void resetConsoleForTest() {
  setKeySource({});
  setPresenter({});
  setBellHandler({});
  setToneHandler({});
  resetConsole();
  resetSound(false);
  setSoundClock({});
}

std::string screenRow(int row) { return rowText(row); }

std::string trimmedRow(int row) {
  std::string text = rowText(row);
  // On a blank row the search gives npos, and npos + 1 wraps to 0, so the whole text is erased.
  text.erase(text.find_last_not_of(' ') + 1);
  return text;
}

std::vector<std::string> screenRows() {
  std::vector<std::string> rows;
  for (int row = 1; row <= ScreenRows; ++row) rows.push_back(rowText(row));
  return rows;
}

std::string screenDump() {
  std::string dump;
  for (int row = 1; row <= ScreenRows; ++row) {
    std::string number = std::to_string(row);
    dump += std::string(3 - number.size(), ' ') + number + "|" + trimmedRow(row) + "\n";
  }
  return dump;
}

std::string textAt(int column, int row, int length) {
  std::string text;
  for (int i = 0; i < length; ++i) text += static_cast<char>(cellAt(column + i, row).character);
  return text;
}

std::vector<unsigned char> attributesAt(int column, int row, int length) {
  std::vector<unsigned char> attributes;
  for (int i = 0; i < length; ++i) attributes.push_back(cellAt(column + i, row).attribute);
  return attributes;
}

unsigned char colourAttribute(int text, int background) {
  // Text 15 on background 1 gives 0x0F | 0x10 = 0x1F; the mask 0x8F also lets bit 7 of text
  // through.
  return static_cast<unsigned char>((text & 0x8F) | ((background & 7) << 4));
}

bool cellsHaveAttribute(int column, int row, int length, unsigned char attribute) {
  for (unsigned char cell : attributesAt(column, row, length))
    if (cell != attribute) return false;
  return true;
}

std::string extendedKeyCodes(int scanCode) {
  return std::string(1, '\0') + static_cast<char>(scanCode);
}

void fillScreenWith(char c) {
  window(1, 1, ScreenColumns, ScreenRows);
  // Starting from 1 makes one write fewer than there are cells.
  for (int i = 1; i < ScreenColumns * ScreenRows; ++i) writeChar(c);
  window(1, 1, ScreenColumns, ScreenRows);
}
