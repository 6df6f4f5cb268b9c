// The notes screen compared row by row and cell by cell: heading, key help
// and its colours, the 20 numbered lines, the highlight, the edit field,
// note bytes drawn as glyphs, and the messages.
#include <array>

#include "textui/notes_fixture.h"

namespace {

using NotesScreen = NotesTest;

// Screen rows are compared at full width, so expected text is filled with blanks to ScreenColumns;
// stray characters after the text then fail the comparison. Text longer than a row would be cut.
std::string padded(std::string text) {
  text.resize(ScreenColumns, ' ');
  return text;
}

// The attributes of a row's cells from first to last column.
void expectAttribute(int row, int first, int last, unsigned char attribute) {
  // Both ends are included and columns count from 1; a range whose first exceeds its last checks
  // nothing.
  for (int column = first; column <= last; ++column)
    EXPECT_EQ(cellAt(column, row).attribute, attribute) << "column " << column << ", row " << row;
}

// Bytes 0x18 and 0x19 are the up and down arrows of the PC character set. The colon ends each hex
// escape, so these literals need no splitting.
const std::string KeyHelpRow =
    " \x18:Up   \x19:Down   F1:Delete     F4:Save All Changes     F10:Quit to Main Menu";

TEST_F(NotesScreen, ShowsHeadingTwentyNumberedLinesAndKeyHelp) {
  writeFileBytes(notesPath(), notesFileBytes(20, {{1, "First note"}, {3, "Third"}, {20, "Twentieth"}}));
  runEditor(F10Key);

  // One element more than there are rows lets the index be the screen row itself; element 0 stays
  // unused. Rows left empty, such as 2, 3 and 24, must be blank on screen.
  std::array<std::string, ScreenRows + 1> expected;
  expected[1] = "                                 N O T E S ";
  for (int line = 1; line <= NoteLineCount; ++line)
    expected[static_cast<std::size_t>(rowOfLine(line))] =
        (line < 10 ? " " : "") + std::to_string(line) + "  ";
  expected[4] += "First note";
  expected[6] += "Third";
  expected[23] += "Twentieth";
  expected[25] = KeyHelpRow;
  for (int row = 1; row <= ScreenRows; ++row)
    EXPECT_EQ(rowText(row), padded(expected[static_cast<std::size_t>(row)])) << "row " << row;
}

TEST_F(NotesScreen, KeyNamesAreHighlightedAndTheirMeaningsNormal) {
  writeFileBytes(notesPath(), notesFileBytes(20));
  runEditor(F10Key);
  struct Piece { std::string text; bool keyName; };
  const Piece pieces[] = {
      {" ", false},
      {"\x18", true}, {":Up   ", false},
      {"\x19", true}, {":Down   ", false},
      {"F1", true},   {":Delete     ", false},
      {"F4", true},   {":Save All Changes     ", false},
      {"F10", true},  {":Quit to Main Menu", false},
  };
  // The column runs on across the pieces: their 76 characters leave it at 77, where the check of
  // the plain rest of the row begins.
  int column = 1;
  for (const Piece& piece : pieces)
    for (std::size_t i = 0; i < piece.text.size(); ++i, ++column)
      EXPECT_EQ(cellAt(column, 25).attribute, piece.keyName ? HighlightAttribute : NormalAttribute)
          << "column " << column;
  expectAttribute(25, column, ScreenColumns, NormalAttribute);
  expectAttribute(1, 1, ScreenColumns, NormalAttribute);
}

TEST_F(NotesScreen, TheHighlightCoversTheCurrentLineAndMovesWithIt) {
  writeFileBytes(notesPath(), notesFileBytes(20, {{1, "one"}, {2, "two"}}));
  runEditor(F10Key);
  expectAttribute(rowOfLine(1), 1, 7, HighlightAttribute);   // " 1  one"
  expectAttribute(rowOfLine(1), 8, ScreenColumns, NormalAttribute);
  expectAttribute(rowOfLine(2), 1, ScreenColumns, NormalAttribute);

  // Without the reset, cells drawn by the first run could be mistaken for the second run's.
  resetConsole();
  runEditor(DownKey + F10Key);
  expectAttribute(rowOfLine(1), 1, ScreenColumns, NormalAttribute);
  expectAttribute(rowOfLine(2), 1, 7, HighlightAttribute);
  expectAttribute(rowOfLine(2), 8, ScreenColumns, NormalAttribute);
}

TEST_F(NotesScreen, MonochromeUsesWhiteAndLightGreyOnBlack) {
  setMonochromeDisplay(true);
  writeFileBytes(notesPath(), notesFileBytes(20, {{1, "one"}}));
  runEditor(F10Key);
  expectAttribute(rowOfLine(1), 1, 7, 0x0F);
  expectAttribute(rowOfLine(2), 1, ScreenColumns, 0x07);
}

TEST_F(NotesScreen, TypingShowsAnInverseFieldOfSeventyOneCells) {
  writeFileBytes(notesPath(), notesFileBytes(20, {{2, "an old note that goes away"}}));
  // No key follows the "b", so the next read throws and the half-finished edit stays on screen to
  // be examined.
  queueKeys(DownKey + "ab");
  EXPECT_THROW(editNotes(), KeysExhausted);  // stopped in the middle of the edit

  EXPECT_EQ(rowText(rowOfLine(2)), padded(" 2  ab"));
  // The field runs from column 5 to 75, which is 71 cells; two letters typed from column 5 leave
  // the cursor at 7.
  expectAttribute(rowOfLine(2), 5, 75, InverseAttribute);
  expectAttribute(rowOfLine(2), 76, ScreenColumns, NormalAttribute);
  EXPECT_EQ(whereX(), 7);
  EXPECT_EQ(whereY(), rowOfLine(2));
}

TEST_F(NotesScreen, AnEditEndedByDownLeavesNoTraceOfTheField) {
  writeFileBytes(notesPath(), notesFileBytes(20));
  // Down both keeps the typed text and moves on. The note has changed, so F10 asks about saving
  // and "n" answers.
  runEditor("typed" + DownKey + F10Key + "n");
  EXPECT_EQ(rowText(rowOfLine(1)), padded(" 1  typed"));
  expectAttribute(rowOfLine(1), 1, ScreenColumns, NormalAttribute);
  // An empty line is highlighted over its number and the two blanks after it, 4 cells.
  expectAttribute(rowOfLine(2), 1, 4, HighlightAttribute);
}

TEST_F(NotesScreen, F10WithChangesAsksOnRow25InTheHighlightColours) {
  writeFileBytes(notesPath(), notesFileBytes(20));
  queueKeys("changed" + EnterKey + F10Key);
  EXPECT_THROW(editNotes(), KeysExhausted);  // waiting for the answer
  const std::string question = "Save the changes (Y/N)? ";
  EXPECT_EQ(rowText(25), padded(question));
  // The question is 24 characters with its closing blank, so the highlight ends at column 24 and
  // the cursor waits at 25.
  expectAttribute(25, 1, static_cast<int>(question.size()), HighlightAttribute);
  expectAttribute(25, static_cast<int>(question.size()) + 1, ScreenColumns, NormalAttribute);
  EXPECT_EQ(whereX(), static_cast<int>(question.size()) + 1);
  EXPECT_EQ(whereY(), 25);
}

TEST_F(NotesScreen, PcLettersOfANoteAreShownAsThemselves) {
  writeFileBytes(notesPath(), notesFileBytes(20, {{1, "Caf\x82"}}));
  // The literal is split because "5" is a hex digit and would be taken into the escape. Saving
  // with F4 lets F10 leave without a question.
  runEditor(DownKey + "\x9c" "5" + EnterKey + F4Key + F10Key);
  EXPECT_EQ(rowText(rowOfLine(1)), padded(" 1  Caf\x82"));
  EXPECT_EQ(rowText(rowOfLine(2)), padded(" 2  \x9c" "5"));
}

TEST_F(NotesScreen, ControlBytesOfANoteAreDrawnAsGlyphs) {
  // The closing X must land in column 10, which shows that each of the five control bytes before
  // it took exactly one cell.
  const std::string controls = "\x07\x08\x0a\x0d\x1b" "X";
  writeFileBytes(notesPath(), notesFileBytes(20, {{1, controls}}));
  runEditor(F10Key);
  for (std::size_t i = 0; i < controls.size(); ++i)
    EXPECT_EQ(cellAt(5 + static_cast<int>(i), rowOfLine(1)).character,
              static_cast<unsigned char>(controls[i]));
  // A silent bell and a bare second line show that 0x07 and the line feed were drawn and not
  // obeyed.
  EXPECT_EQ(bellCount(), 0);
  EXPECT_EQ(rowText(rowOfLine(2)), padded(" 2"));
}

TEST_F(NotesScreen, ControlCharacterStartingAnEditIsDrawnAsAGlyph) {
  writeFileBytes(notesPath(), notesFileBytes(20));
  queueKeys(EnterKey + "\x0a");  // Enter does nothing; a line feed starts an edit
  EXPECT_THROW(editNotes(), KeysExhausted);
  EXPECT_EQ(cellAt(5, rowOfLine(1)).character, 0x0a);
  // The line feed advances the cursor one cell on the same row, as a letter would.
  EXPECT_EQ(whereX(), 6);
  EXPECT_EQ(whereY(), rowOfLine(1));
}

TEST_F(NotesScreen, TheQuestionStandsAtColumnTenOfRowEight) {
  // No notes file is written beforehand, which is what brings up the question; the "n" is echoed
  // at its end.
  queueKeys("n" + EnterKey);
  editNotes();
  EXPECT_EQ(rowText(8), padded(std::string(9, ' ') +
                               "Can't find the notes file OZEK.NTS.  Create it (Y/N)?... n"));
}

}  // namespace
