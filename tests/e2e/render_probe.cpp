// Shows one in-memory screen through the real renderer, for
// terminal_cells.sh: every character of the PC set and every colour
// attribute in all 80 columns of all 25 rows, the cursor at a known cell.
// Once the screen is shown it writes the cells to the file named on the
// command line, sets the terminal's title to "ozek-rendered" so that the
// checker knows the picture is complete, and waits for a key.
//
//   render_probe MODE CELLS-FILE
//   MODE  text    every row holds text; the cursor at column 33, row 10
//         framed  row 24 holds only frame lines and blanks, row 25 text;
//                 the cursor at column 7, row 25
#include <unistd.h>

#include <cstdio>
#include <string>
#include <string_view>

#include "platform/console.h"
#include "platform/terminal.h"

namespace {

constexpr unsigned char DoubleHorizontal = 205;

// Cell (column, row): character i % 256 of the cell's number i, and an
// attribute that runs through all 256 with every 256 cells, shifted from
// one run to the next so that characters meet other attributes.
ScreenCell patternCell(int column, int row, bool framed) {
  const int i = (row - 1) * ScreenColumns + (column - 1);
  ScreenCell cell;
  cell.character = static_cast<unsigned char>(i % 256);
  cell.attribute = static_cast<unsigned char>((i + (i / 256) * 97) % 256);
  if (framed && row == ScreenRows - 1) cell.character = column % 3 == 0 ? ' ' : DoubleHorizontal;
  return cell;
}

void writeRowAt(int row, int contentRow, bool framed) {
  gotoXY(1, row);
  for (int column = 1; column <= ScreenColumns; ++column) {
    ScreenCell cell = patternCell(column, contentRow, framed);
    setTextAttribute(cell.attribute);
    writeGlyph(cell.character);
  }
}

// Writing the bottom-right cell scrolls the screen, as on DOS: rows 2 to
// 25 are written one row higher, moved down by a line inserted at the top,
// and row 1 is written last.
void fillScreen(bool framed) {
  window(1, 1, ScreenColumns, ScreenRows);
  for (int row = 2; row <= ScreenRows; ++row) writeRowAt(row - 1, row, framed);
  gotoXY(1, 1);
  insLine();
  writeRowAt(1, 1, framed);
}

bool dumpCells(const char* path) {
  std::FILE* file = std::fopen(path, "wb");
  if (file == nullptr) return false;
  for (int row = 1; row <= ScreenRows; ++row)
    for (int column = 1; column <= ScreenColumns; ++column) {
      ScreenCell cell = cellAt(column, row);
      std::fputc(cell.character, file);
      std::fputc(cell.attribute, file);
    }
  return std::fclose(file) == 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) return 2;
  const bool framed = std::string_view(argv[1]) == "framed";
  if (startTerminal() != TerminalStart::Started) return 3;
  fillScreen(framed);
  setCursorVisible(true);
  if (framed)
    gotoXY(7, ScreenRows);
  else
    gotoXY(33, 10);
  presentScreen();
  if (!dumpCells(argv[2])) return 4;
  constexpr std::string_view Shown = "\033]2;ozek-rendered\007";
  if (::write(STDOUT_FILENO, Shown.data(), Shown.size()) != static_cast<ssize_t>(Shown.size())) return 5;
  readKey();
  stopTerminal();
  return 0;
}
