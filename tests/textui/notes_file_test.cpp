// The notes file byte by byte: a new file, saves after edits, records past
// the 20th, short files, over-long length bytes, a file found along PATH.
#include <filesystem>
#include <sys/stat.h>

#include "textui/notes_fixture.h"

namespace fs = std::filesystem;

namespace {

using NotesFile = NotesTest;

// The question as it stands on row 8 from column 10, with the blank after the dots; the tests
// compare the whole of it.
const std::string CreateQuestion = "Can't find the notes file OZEK.NTS.  Create it (Y/N)?... ";

TEST_F(NotesFile, YesCreatesTwentyEmptyRecordsOfZeroBytes) {
  for (const std::string answer : {"Y", "y", "yes"}) {
    SCOPED_TRACE(answer);
    // Without this the second answer would find the file made by the first, no question would be
    // asked, and its letters would go into the page.
    fs::remove(newNotesPath());
    runEditor(answer + EnterKey + F10Key);
    // 1420 bytes are 20 records of 71, and a zero length byte makes each one an empty line.
    EXPECT_EQ(readFileBytes(newNotesPath()), std::string(1420, '\0'));
    EXPECT_FALSE(fs::exists(notesPath())) << "never in the folder ozek was started from";
    EXPECT_EQ(rowText(1).substr(0, 43), "                                 N O T E S ");
  }
}

TEST_F(NotesFile, AnyOtherAnswerCreatesNothing) {
  // "yes" is taken above but " y" is refused here: a leading blank is not skipped.
  for (const std::string answer : {"", "n", "N", "x", " y"}) {
    SCOPED_TRACE("answer '" + answer + "'");
    // A question left on row 8 by the previous answer could otherwise satisfy the check below.
    resetConsole();
    runEditor(answer + EnterKey);
    EXPECT_FALSE(fs::exists(notesPath()));
    EXPECT_FALSE(fs::exists(newNotesPath()));
    EXPECT_EQ(rowText(8).substr(9, CreateQuestion.size()), CreateQuestion);
  }
}

TEST_F(NotesFile, SaveRewritesEditedAndClearedLinesAndKeepsTheBytesAfterTheText) {
  std::string before = notesFileBytes(20, {{5, "to be cleared"}, {20, "old last line"}});
  // The 16 characters and the 0xAA filler make leftovers visible: after "Hello" the record must
  // hold length 5, the new text, then the old " line, long" and 54 filler bytes.
  before.replace(0, NoteRecordSize, noteRecord("first line, long", '\xAA'));
  writeFileBytes(notesPath(), before);

  runEditor("Hello" + EnterKey +                 // line 1
            UpKey + "End" + EnterKey +           // line 20, by wrapping
            DownKey + DownKey + DownKey + DownKey + DownKey + F1Key +  // line 5
            F4Key + F10Key);

  std::string expected = before;
  expected.replace(0, NoteRecordSize, retyped(recordOf(before, 1), "Hello"));
  expected.replace(19 * NoteRecordSize, NoteRecordSize, retyped(recordOf(before, 20), "End"));
  // Clearing changes the length byte to 0 and nothing else; the old characters stay in the record.
  expected.replace(4 * NoteRecordSize, NoteRecordSize, retyped(recordOf(before, 5), ""));
  EXPECT_EQ(readFileBytes(notesPath()), expected);
}

TEST_F(NotesFile, SaveKeepsRecordsPastTheTwentiethByteForByte) {
  std::string before;
  // The fillers run from 7 to 210, so no two records share one and a record moved or overwritten
  // shows.
  for (int record = 1; record <= 30; ++record)
    before += noteRecord("record " + std::to_string(record), static_cast<char>(record * 7));
  writeFileBytes(notesPath(), before);

  runEditor(DownKey + DownKey + "third" + EnterKey + F4Key + F10Key);

  std::string after = readFileBytes(notesPath());
  ASSERT_EQ(after.size(), 30 * NoteRecordSize);
  EXPECT_EQ(after.substr(20 * NoteRecordSize), before.substr(20 * NoteRecordSize));
  EXPECT_EQ(recordOf(after, 3), retyped(recordOf(before, 3), "third"));
  EXPECT_EQ(after.substr(0, 2 * NoteRecordSize), before.substr(0, 2 * NoteRecordSize));
}

TEST_F(NotesFile, ShortFileShowsMissingLinesEmptyAndSavesAllTwenty) {
  // Three whole records and part of a fourth.
  std::string before = notesFileBytes(4, {{1, "one"}, {3, "three"}, {4, "four"}}).substr(0, 3 * 71 + 10);
  // 223 bytes: the fourth record is cut after its length byte, "four" and five zeros, so its text
  // is still whole.
  writeFileBytes(notesPath(), before);

  runEditor(F10Key);
  EXPECT_EQ(readFileBytes(notesPath()), before) << "leaving without F4 changed the file";
  EXPECT_EQ(rowText(rowOfLine(3)).substr(0, 9), " 3  three");
  EXPECT_EQ(rowText(rowOfLine(4)).substr(0, 8), " 4  four");
  EXPECT_EQ(rowText(rowOfLine(5)), " 5" + std::string(78, ' '));

  resetConsole();
  // F4 writes the full page even when nothing was typed: 223 bytes grow to 1420, the added 1197
  // all zero.
  runEditor(F4Key + F10Key);
  std::string after = readFileBytes(notesPath());
  ASSERT_EQ(after.size(), 1420u);
  EXPECT_EQ(after.substr(0, before.size()), before);
  EXPECT_EQ(after.substr(before.size()), std::string(1420 - before.size(), '\0'));
}

TEST_F(NotesFile, LengthByteAboveSeventyIsShownCutAndKeptUnlessTheLineIsEdited) {
  std::string overlong(71, '\0');
  overlong[0] = static_cast<char>(200);
  for (int i = 1; i <= 70; ++i) overlong[static_cast<std::size_t>(i)] = static_cast<char>('A' + i % 26);
  // One record more than the page holds, so the bad length byte is tried both on a shown line and
  // past the page.
  std::string before = notesFileBytes(21);
  before.replace(NoteRecordSize, NoteRecordSize, overlong);           // line 2
  before.replace(20 * NoteRecordSize, NoteRecordSize, overlong);      // record 21
  writeFileBytes(notesPath(), before);

  runEditor("x" + EnterKey + F4Key + F10Key);
  std::string after = readFileBytes(notesPath());
  // Four columns of line number and blanks, the 70 characters a record can hold, and six blanks
  // fill the 80 columns.
  EXPECT_EQ(rowText(rowOfLine(2)), " 2  " + overlong.substr(1) + "      ");
  EXPECT_EQ(recordOf(after, 2), overlong);
  EXPECT_EQ(recordOf(after, 21), overlong);

  runEditor(DownKey + "short" + EnterKey + F4Key + F10Key);
  // Editing the line replaces the length 200 by 5, while the letters after "short" stay.
  EXPECT_EQ(recordOf(readFileBytes(notesPath()), 2), retyped(overlong, "short"));
}

TEST_F(NotesFile, FileFoundAlongThePathIsEditedAndSavedThere) {
  fs::create_directory(scratch.file("elsewhere"));
  const std::string there = scratch.file("elsewhere/ozek.nts");
  const std::string before = notesFileBytes(20, {{1, "from the path"}});
  writeFileBytes(there, before);
  // The first folder does not exist, so the search has to go on past it to the second.
  searchPath = "/nonexistent:" + scratch.file("elsewhere");

  runEditor("moved" + EnterKey + F4Key + F10Key);
  EXPECT_FALSE(fs::exists(notesPath()));
  std::string expected = before;
  expected.replace(0, NoteRecordSize, retyped(recordOf(before, 1), "moved"));
  EXPECT_EQ(readFileBytes(there), expected);
}

TEST_F(NotesFile, SaveKeepsPermissionsAndALinkToTheFile) {
  fs::create_directory(scratch.file("real"));
  const std::string real = scratch.file("real/notes.dat");
  writeFileBytes(real, notesFileBytes(20));
  ::chmod(real.c_str(), 0640);
  fs::create_symlink(real, notesPath());

  runEditor("linked" + EnterKey + F4Key + F10Key);
  EXPECT_TRUE(fs::is_symlink(notesPath()));
  // The edit must arrive in the file the link points to, whose name differs from the link's.
  EXPECT_EQ(readFileBytes(real), notesFileBytes(20, {{1, "linked"}}));
  struct stat status {};
  ASSERT_EQ(::stat(real.c_str(), &status), 0);
  // The mask drops the file type bits and keeps the permissions.
  EXPECT_EQ(status.st_mode & 07777, 0640u);
  // The linked file has this folder to itself, so a second entry could only come from the save.
  auto entries = fs::directory_iterator(scratch.file("real"));
  EXPECT_EQ(std::distance(fs::begin(entries), fs::end(entries)), 1)
      << "a temporary copy was left behind";
}

}  // namespace
