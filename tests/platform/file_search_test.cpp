// Finding the data files: letter case, folders, and the order of places.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>

#include "platform/file_search.h"
#include "support/scratch_dir.h"

namespace {

class FileSearchTest : public ::testing::Test {
 protected:
  void SetUp() override {
    for (const char* folder : {"here", "first", "second", "empty"})
      std::filesystem::create_directory(scratch_.file(folder));
  }
  // Makes the given folder of the scratch directory the current one.
  void enter(const std::string& folder) { std::filesystem::current_path(scratch_.file(folder)); }
  void put(const std::string& relative) { writeFileBytes(scratch_.file(relative), "x"); }

  ScratchDir scratch_;
};

TEST_F(FileSearchTest, TheCurrentFolderGivesTheBareNameAsOnDisk) {
  enter("here");
  put("here/OZEK.TXT");
  put("first/ozek.txt");
  EXPECT_EQ(findDataFile("ozek.txt", scratch_.file("first")), "OZEK.TXT");
  put("here/Ozek.Sun");
  EXPECT_EQ(findDataFile("ozek.sun", ""), "Ozek.Sun");
}

TEST_F(FileSearchTest, PathFoldersAreSearchedInOrder) {
  enter("here");
  put("first/Ozek.Nts");
  put("second/ozek.nts");
  const std::string first = scratch_.file("first"), second = scratch_.file("second"),
                    empty = scratch_.file("empty");
  EXPECT_EQ(findDataFile("ozek.nts", empty + ":" + first + ":" + second), first + "/Ozek.Nts");
  EXPECT_EQ(findDataFile("ozek.nts", second + ":" + first), second + "/ozek.nts");
  EXPECT_EQ(findDataFile("ozek.nts", "::" + empty + "::" + second + ":"), second + "/ozek.nts");
  EXPECT_EQ(findDataFile("ozek.nts", second + "/"), second + "/ozek.nts");
}

TEST_F(FileSearchTest, RelativePathFoldersAreTakenFromTheCurrentFolder) {
  put("first/ozek.sun");
  EXPECT_EQ(findDataFile("ozek.sun", "empty:first"), "first/ozek.sun");
}

TEST_F(FileSearchTest, AFolderOfThatNameNeverMatches) {
  enter("here");
  std::filesystem::create_directory(scratch_.file("here/ozek.txt"));
  std::filesystem::create_directory(scratch_.file("first/OZEK.TXT"));
  put("second/ozek.TXT");
  EXPECT_EQ(findDataFile("ozek.txt", scratch_.file("first") + ":" + scratch_.file("second")),
            scratch_.file("second") + "/ozek.TXT");
}

TEST_F(FileSearchTest, ANameFoundNowhereGivesNothing) {
  enter("here");
  put("first/ozek.txt.bak");
  put("first/zek.txt");
  EXPECT_EQ(findDataFile("ozek.txt", scratch_.file("first") + ":" + scratch_.file("no-such")), "");
}

TEST_F(FileSearchTest, AnUnreadableFolderIsPassedOver) {
  if (geteuid() == 0) GTEST_SKIP() << "root reads every folder";
  enter("here");
  put("first/ozek.txt");
  chmod(scratch_.file("first").c_str(), 0);
  put("second/ozek.txt");
  EXPECT_EQ(findDataFile("ozek.txt", scratch_.file("first") + ":" + scratch_.file("second")),
            scratch_.file("second") + "/ozek.txt");
  chmod(scratch_.file("first").c_str(), 0755);
}

// After the search path: the running program's own folder.
TEST_F(FileSearchTest, TheProgramsOwnFolderComesAfterThePath) {
  std::string ownFolder = std::filesystem::read_symlink("/proc/self/exe").parent_path().string();
  std::string own = ownFolder + "/ozek-search-test.dat";
  writeFileBytes(own, "x");
  enter("here");
  put("first/OZEK-SEARCH-TEST.DAT");
  EXPECT_EQ(findDataFile("ozek-search-test.dat", scratch_.file("first")),
            scratch_.file("first") + "/OZEK-SEARCH-TEST.DAT");
  EXPECT_EQ(findDataFile("ozek-search-test.dat", scratch_.file("second")), own);
  std::filesystem::remove(own);
}

}  // namespace
