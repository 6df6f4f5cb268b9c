// One notes file, two editors: the first to open it holds it until it
// closes, through every save; a second one meanwhile is told so, shows the
// notes and changes nothing.
#include "textui/notes_fixture.h"

namespace {

using NotesHold = NotesTest;

const std::string OpenElsewhereRow =
    "These notes are open in another ozek: they are shown here, not saved.";

TEST_F(NotesHold, TheHoldStaysWithTheFileThroughASaveAndEndsWithTheEditor) {
  writeFileBytes(notesPath(), notesFileBytes(20));
  NotesFileHold first;
  ASSERT_EQ(holdNotesFile(notesPath(), first), 0);
  EXPECT_FALSE(first.elsewhere);

  NotesFileHold second;
  ASSERT_EQ(holdNotesFile(notesPath(), second), 0);
  EXPECT_TRUE(second.elsewhere);

  NotesPage page;
  setNoteText(page.records[0], "first");
  ASSERT_EQ(saveNotesFile(notesPath(), page, &first), 0);  // a new file takes the name
  NotesFileHold third;
  ASSERT_EQ(holdNotesFile(notesPath(), third), 0);
  EXPECT_TRUE(third.elsewhere) << "the hold stayed with the file replaced";

  releaseNotesFile(first);
  NotesFileHold fourth;
  ASSERT_EQ(holdNotesFile(notesPath(), fourth), 0);
  EXPECT_FALSE(fourth.elsewhere);
}

TEST_F(NotesHold, ASecondEditorShowsTheNotesAndChangesNothing) {
  const std::string before = notesFileBytes(20, {{1, "saved by the first"}});
  writeFileBytes(notesPath(), before);
  NotesFileHold first;
  ASSERT_EQ(holdNotesFile(notesPath(), first), 0);

  runEditor(DownKey + "x" + F1Key + F4Key + F10Key);  // nothing changed: F10 leaves at once
  EXPECT_EQ(trimmedRow(24), OpenElsewhereRow) << "the note went with a key";
  EXPECT_EQ(trimmedRow(rowOfLine(1)), " 1  saved by the first");
  EXPECT_EQ(highlightedLine(), 2) << "the highlight still moves";
  EXPECT_EQ(bellCount(), 3);
  EXPECT_EQ(readFileBytes(notesPath()), before);
}

TEST_F(NotesHold, OnceTheFirstEditorHasClosedTheNextOneMaySave) {
  writeFileBytes(notesPath(), notesFileBytes(20));
  {
    NotesFileHold first;
    ASSERT_EQ(holdNotesFile(notesPath(), first), 0);
  }
  runEditor("mine" + EnterKey + F4Key + F10Key);
  EXPECT_EQ(readFileBytes(notesPath()), notesFileBytes(20, {{1, "mine"}}));
  EXPECT_TRUE(trimmedRow(24).empty());
}

}  // namespace
