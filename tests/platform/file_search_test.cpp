// Finding the data files: letter case, folders, and the order of places.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/file_search.h"
#include "support/environment_setting.h"
#include "support/scratch_dir.h"

namespace {

// Each test gets its own fixture object and so its own scratch folder, but the current folder that
// enter() changes belongs to the whole process.
class FileSearchTest : public ::testing::Test {
 protected:
  void SetUp() override {
    for (const char* folder : {"here", "first", "second", "empty"})
      std::filesystem::create_directory(scratch_.file(folder));
  }
  // Makes the given folder of the scratch directory the current one.
  void enter(const std::string& folder) { std::filesystem::current_path(scratch_.file(folder)); }
  // The content is a single byte because only names and places matter to the search.
  void put(const std::string& relative) { writeFileBytes(scratch_.file(relative), "x"); }

  ScratchDir scratch_;
};

TEST_F(FileSearchTest, TheCurrentFolderGivesTheBareNameAsOnDisk) {
  enter("here");
  put("here/OZEK.TXT");
  put("first/ozek.txt");
  // The current folder wins even though the path's file matches the case exactly, and the result
  // has no folder in front but keeps the spelling on disk.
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
  // The order of folders outranks the spelling: Ozek.Nts in the first folder is taken before the
  // exact ozek.nts in the second.
  EXPECT_EQ(findDataFile("ozek.nts", empty + ":" + first + ":" + second), first + "/Ozek.Nts");
  EXPECT_EQ(findDataFile("ozek.nts", second + ":" + first), second + "/ozek.nts");
  // Empty entries between, before or after the colons neither match nor end the search.
  EXPECT_EQ(findDataFile("ozek.nts", "::" + empty + "::" + second + ":"), second + "/ozek.nts");
  // A folder given with a trailing slash must not yield a doubled one in the result.
  EXPECT_EQ(findDataFile("ozek.nts", second + "/"), second + "/ozek.nts");
}

TEST_F(FileSearchTest, RelativePathFoldersAreTakenFromTheCurrentFolder) {
  put("first/ozek.sun");
  // There is no enter() here, so these folders resolve only while the scratch folder itself is the
  // current one; the result stays relative.
  EXPECT_EQ(findDataFile("ozek.sun", "empty:first"), "first/ozek.sun");
}

TEST_F(FileSearchTest, OnlyARegularFileOfThatNameMatches) {
  // A folder, a FIFO (which would hold the program in open() until someone
  // writes to it) and a link to an endless device are passed over.
  enter("here");
  std::filesystem::create_directory(scratch_.file("here/ozek.txt"));
  std::filesystem::create_directory(scratch_.file("first/OZEK.TXT"));
  // Asserted, since without the FIFO the test could pass without having tried one. It can lie
  // beside OZEK.TXT only where file names are case-sensitive.
  ASSERT_EQ(mkfifo(scratch_.file("first/Ozek.txt").c_str(), 0600), 0);
  std::filesystem::create_symlink("/dev/zero", scratch_.file("empty/ozek.txt"));
  put("second/ozek.TXT");
  const std::string path =
      scratch_.file("first") + ":" + scratch_.file("empty") + ":" + scratch_.file("second");
  // Each earlier place holds a matching name of the wrong kind, so only the last folder can
  // answer.
  EXPECT_EQ(findDataFile("ozek.txt", path), scratch_.file("second") + "/ozek.TXT");
}

TEST_F(FileSearchTest, ANameFoundNowhereGivesNothing) {
  enter("here");
  // One name is longer than the wanted one and the other shorter, so a match on just the beginning
  // or the end would show up. The missing folder in the path is no error either.
  put("first/ozek.txt.bak");
  put("first/zek.txt");
  EXPECT_EQ(findDataFile("ozek.txt", scratch_.file("first") + ":" + scratch_.file("no-such")), "");
}

TEST_F(FileSearchTest, AnUnreadableFolderIsPassedOver) {
  // Permission bits do not stop root, so the folder would be read after all.
  if (geteuid() == 0) GTEST_SKIP() << "root reads every folder";
  enter("here");
  put("first/ozek.txt");
  chmod(scratch_.file("first").c_str(), 0);
  put("second/ozek.txt");
  EXPECT_EQ(findDataFile("ozek.txt", scratch_.file("first") + ":" + scratch_.file("second")),
            scratch_.file("second") + "/ozek.txt");
  // Until the folder has its permissions back, an ordinary user could not remove the file inside
  // it.
  chmod(scratch_.file("first").c_str(), 0755);
}

// After the search path: the running program's own folder.
TEST_F(FileSearchTest, TheProgramsOwnFolderComesAfterThePath) {
  // On Linux this link leads to the running executable, here the test program, so its folder is
  // the one the search should use.
  std::string ownFolder = std::filesystem::read_symlink("/proc/self/exe").parent_path().string();
  std::string own = ownFolder + "/ozek-search-test.dat";
  writeFileBytes(own, "x");
  enter("here");
  put("first/OZEK-SEARCH-TEST.DAT");
  EXPECT_EQ(findDataFile("ozek-search-test.dat", scratch_.file("first")),
            scratch_.file("first") + "/OZEK-SEARCH-TEST.DAT");
  // The second folder lacks the file, so the search falls through to the program's folder; in the
  // call before, the path's file won despite its different case.
  EXPECT_EQ(findDataFile("ozek-search-test.dat", scratch_.file("second")), own);
  // The notes are a user's own: never taken from beside the program.
  EXPECT_EQ(findDataFile("ozek-search-test.dat", scratch_.file("second"), SearchScope::UserFilesOnly), "");
  // This file lies outside the scratch folder, so the test removes it itself.
  std::filesystem::remove(own);
}

// The manual belongs to the program installed: for it the program's own
// folder comes before the path, still after the current and user folders.
TEST_F(FileSearchTest, TheInstallFoldersMayComeBeforeThePath) {
  std::string ownFolder = std::filesystem::read_symlink("/proc/self/exe").parent_path().string();
  std::string own = ownFolder + "/ozek-search-first.dat";
  writeFileBytes(own, "x");
  enter("here");
  put("first/ozek-search-first.dat");
  EXPECT_EQ(findDataFile("ozek-search-first.dat", scratch_.file("first"), SearchScope::InstallFoldersBeforePath), own);
  EXPECT_EQ(findDataFile("ozek-search-first.dat", scratch_.file("first")),
            scratch_.file("first") + "/ozek-search-first.dat");
  put("here/OZEK-SEARCH-FIRST.DAT");
  EXPECT_EQ(findDataFile("ozek-search-first.dat", scratch_.file("first"), SearchScope::InstallFoldersBeforePath),
            "OZEK-SEARCH-FIRST.DAT");
  std::filesystem::remove(own);
}

// The install folders hold the files as they were installed: another
// spelling there is not taken, and such a folder (/usr/bin for the
// package) is never listed while the file is looked for.
TEST_F(FileSearchTest, InTheInstallFoldersOnlyTheExactNameCounts) {
  std::string ownFolder = std::filesystem::read_symlink("/proc/self/exe").parent_path().string();
  std::string own = ownFolder + "/OZEK-SEARCH-SPELT.DAT";
  writeFileBytes(own, "x");
  enter("here");
  EXPECT_EQ(findDataFile("ozek-search-spelt.dat", "", SearchScope::InstallFoldersBeforePath), "");
  EXPECT_EQ(findDataFile("ozek-search-spelt.dat", scratch_.file("empty")), "");
  put("first/Ozek-Search-Spelt.dat");  // in a folder of the path any spelling still counts
  EXPECT_EQ(findDataFile("ozek-search-spelt.dat", scratch_.file("first")),
            scratch_.file("first") + "/Ozek-Search-Spelt.dat");
  std::filesystem::remove(own);
}

// The install's folders for a program's path: its own folder, share/ozek
// beside it, the installed data folder; a program at the root is in "/".
// The paths are canonical, as the program's is: no ".." is shown.
TEST(InstallFolders, FollowFromTheProgramsPath) {
  struct Case {
    const char* program;
    std::vector<std::string> ownFolders;  // before the installed data folder
  };
  const Case cases[] = {
      {"/usr/local/bin/ozek", {"/usr/local/bin", "/usr/local/share/ozek"}},
      {"/usr/bin/ozek", {"/usr/bin", "/usr/share/ozek"}},
      {"/ozek", {"/", "/share/ozek"}},
      {"/o/ozek", {"/o", "/share/ozek"}},
      {"", {}},  // the program's path unknown
  };
  for (const Case& c : cases) {
    std::vector<std::string> expected = c.ownFolders;
    expected.emplace_back(installedDataFolder());
    EXPECT_EQ(installFoldersOf(c.program), expected) << c.program;
  }
}

TEST_F(FileSearchTest, TheUserFolderIsTheConfigFolderOrTheOneInHome) {
  EnvironmentSetting home("HOME", "/home/someone");
  {
    EnvironmentSetting config("XDG_CONFIG_HOME", "/elsewhere/config");
    EXPECT_EQ(userFolder(), "/elsewhere/config/ozek");
  }
  for (const char* unset : {static_cast<const char*>(""), static_cast<const char*>(nullptr),
                            static_cast<const char*>("config"), static_cast<const char*>("./config")}) {
    EnvironmentSetting config("XDG_CONFIG_HOME", unset);
    EXPECT_EQ(userFolder(), "/home/someone/.config/ozek");
  }
}

// The user's folder comes after the current folder and before the path.
TEST_F(FileSearchTest, TheUserFolderComesBetweenTheCurrentFolderAndThePath) {
  EnvironmentSetting config("XDG_CONFIG_HOME", scratch_.file("config").c_str());
  std::filesystem::create_directories(scratch_.file("config/ozek"));
  enter("here");
  put("config/ozek/OZEK.SUN");
  put("first/ozek.sun");
  EXPECT_EQ(findDataFile("ozek.sun", scratch_.file("first")), scratch_.file("config/ozek") + "/OZEK.SUN");
  EXPECT_EQ(findDataFile("ozek.sun", scratch_.file("first"), SearchScope::UserFilesOnly),
            scratch_.file("config/ozek") + "/OZEK.SUN");
  // Added last, because from here on the current folder's file hides the one in the user's folder.
  put("here/ozek.sun");
  EXPECT_EQ(findDataFile("ozek.sun", scratch_.file("first")), "ozek.sun");
}

TEST_F(FileSearchTest, AReportGoesInTheCurrentFolderWhenItCanBeWritten) {
  EnvironmentSetting config("XDG_CONFIG_HOME", scratch_.file("config").c_str());
  enter("here");
  EXPECT_EQ(newFilePath("report.sav"), "report.sav");
  EXPECT_FALSE(std::filesystem::exists(scratch_.file("config")));
  if (geteuid() == 0) GTEST_SKIP() << "root writes every folder";
  chmod(scratch_.file("here").c_str(), 0555);
  EXPECT_EQ(newFilePath("report.sav"), scratch_.file("config/ozek") + "/report.sav");
  chmod(scratch_.file("here").c_str(), 0755);
}

// Settings go in the user's folder, never in the folder ozek was started
// from, even when that one can be written; the folder is made (mode 0700)
// only when a file goes in it.
TEST_F(FileSearchTest, ANewSettingsFileGoesInTheUsersFolder) {
  EnvironmentSetting config("XDG_CONFIG_HOME", scratch_.file("config").c_str());
  enter("here");
  const NewFilePlace place = placeForNewFile("ozek.sun");
  EXPECT_EQ(place.path, scratch_.file("config/ozek") + "/ozek.sun");
  EXPECT_EQ(place.userFolderNamed, scratch_.file("config/ozek"));
  EXPECT_FALSE(std::filesystem::exists(scratch_.file("config"))) << "made only when a file goes in it";
  EXPECT_EQ(prepareNewFile(place), 0);
  EXPECT_EQ(std::filesystem::status(scratch_.file("config/ozek")).permissions(), std::filesystem::perms::owner_all);
}

}  // namespace
