// The temporary file of a replacement is on record while it exists, so
// that the signal path (removeTemporaryFiles) removes it; once it has taken
// its target's place, or was given up, nothing of it is on record.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "platform/file_replacement.h"
#include "platform/temporary_files.h"
#include "support/scratch_dir.h"

namespace {

bool exists(const std::string& path) { return ::access(path.c_str(), F_OK) == 0; }

TEST(TemporaryFiles, ATemporaryFileOpenWhenTheProgramIsStoppedIsRemoved) {
  ScratchDir scratch;
  writeFileBytes(scratch.file("old.sav"), "old");
  FileReplacement replacement;
  ASSERT_EQ(beginReplacement(replacement, scratch.file("old.sav")), 0);
  ASSERT_TRUE(exists(replacement.temporary));

  removeTemporaryFiles();
  EXPECT_FALSE(exists(replacement.temporary));
  EXPECT_EQ(readFileBytes(scratch.file("old.sav")), "old");
  ::close(replacement.descriptor);
}

TEST(TemporaryFiles, AFinishedOrAbandonedReplacementLeavesNothingOnRecord) {
  ScratchDir scratch;
  FileReplacement finished, abandoned, next;
  ASSERT_EQ(beginReplacement(finished, scratch.file("a.sav")), 0);
  ASSERT_EQ(::write(finished.descriptor, "new", 3), 3);
  const std::string finishedName = finished.temporary;
  ASSERT_EQ(finishReplacement(finished), 0);
  ASSERT_EQ(beginReplacement(abandoned, scratch.file("b.sav")), 0);
  const std::string abandonedName = abandoned.temporary;
  abandonReplacement(abandoned);
  // Files of the names they had, made by someone else since.
  writeFileBytes(finishedName, "not ours");
  writeFileBytes(abandonedName, "not ours");

  removeTemporaryFiles();
  EXPECT_EQ(readFileBytes(scratch.file("a.sav")), "new");
  EXPECT_TRUE(exists(finishedName));
  EXPECT_TRUE(exists(abandonedName));
}

TEST(TemporaryFiles, EveryFileOnRecordIsRemovedWhenManyAreOpen) {
  ScratchDir scratch;
  std::vector<FileReplacement> open(8);
  for (std::size_t i = 0; i < open.size(); ++i)
    ASSERT_EQ(beginReplacement(open[i], scratch.file("r" + std::to_string(i) + ".sav")), 0);
  removeTemporaryFiles();
  for (FileReplacement& replacement : open) {
    EXPECT_FALSE(exists(replacement.temporary)) << replacement.temporary;
    ::close(replacement.descriptor);
  }
  EXPECT_TRUE(std::filesystem::is_empty(scratch.path()));
}

}  // namespace
