// The notes file at the moments that only a seam in the system calls can
// bring about: a close that fails after the file is made, and another
// editor's save that puts a new file in place between opening and locking.
#include <filesystem>

#include "file_call_seams.h"
#include "platform/regular_file.h"
#include "textui/notes_fixture.h"

namespace fs = std::filesystem;

namespace {

class NotesFileSeams : public NotesTest {
 protected:
  ~NotesFileSeams() override { disarmFileCallSeams(); }
};

// The data may not have reached the disk: the new file is reported as not
// made, and removed.
TEST_F(NotesFileSeams, AFailedCloseOfTheNewFileIsReportedAndTheFileRemoved) {
  failCloseOf(notesPath(), EIO);
  EXPECT_EQ(createNotesFile(notesPath()), EIO);
  EXPECT_FALSE(fs::exists(notesPath()));

  failCloseOf(newNotesPath(), EIO);
  runEditor("Y" + EnterKey + "x");
  EXPECT_EQ(trimmedRow(10),
            std::string(9, ' ') + "Can't create the notes file OZEK.NTS (" + fileErrorReason(EIO) + ")");
  EXPECT_FALSE(fs::exists(newNotesPath()));
}

// The file opened is no longer the one the name gives when its lock is
// taken: the lock goes to the file now there, so a second editor is told
// that the notes are open rather than editing them too.
TEST_F(NotesFileSeams, AFileReplacedBetweenItsOpeningAndItsLockIsNotTheOneHeld) {
  writeFileBytes(notesPath(), notesFileBytes(20, {{1, "before"}}));
  const std::string replacement = scratch.file("replacement");
  writeFileBytes(replacement, notesFileBytes(20, {{1, "saved meanwhile"}}));
  beforeNextLock([&] { fs::rename(replacement, notesPath()); });

  NotesFileHold first;
  ASSERT_EQ(holdNotesFile(notesPath(), first), 0);
  EXPECT_FALSE(first.elsewhere);
  NotesFileHold second;
  ASSERT_EQ(holdNotesFile(notesPath(), second), 0);
  EXPECT_TRUE(second.elsewhere) << "two editors hold the notes";
}

}  // namespace
