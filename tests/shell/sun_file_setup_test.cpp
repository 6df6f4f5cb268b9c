// Finding ozek.sun at start-up, and making the default one when there is
// none.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <string>

#include "platform/file_search.h"
#include "platform/program_end.h"
#include "readings/sun_parameters.h"
#include "shell/sun_file_setup.h"
#include "support/scratch_dir.h"
#include "support/screen_test.h"

namespace {

class SunFileSetupTest : public ScreenTest {
 protected:
  ScratchDir scratch;
  void SetUp() override {
    ScreenTest::SetUp();
    searchPath.clear();
  }
  std::string placeNameAt(const std::string& path) { return readSunFile(path).reading.place.name; }
};

// The default file goes in the user's folder, never in the folder ozek
// was started from, and the message says where.
TEST_F(SunFileSetupTest, CreatesTheDefaultFileInTheUsersFolderAfterTheMessage) {
  queueKeys("x");
  std::string path = findOrCreateSunFile();
  const std::string folder = scratch.file("user-config/ozek");
  EXPECT_EQ(trimmedRow(1) + " " + trimmedRow(2),
            "Can't find the Sunset Parameter file OZEK.SUN. Creating default file in " + folder + ".");
  EXPECT_EQ(trimmedRow(25), "                      Strike any key to continue...");
  EXPECT_EQ(queuedKeyCount(), 0u);
  EXPECT_EQ(readFileBytes(folder + "/ozek.sun"), "New York\n40.45\n73.59\n5\nEST\n");
  EXPECT_FALSE(std::filesystem::exists(scratch.file("ozek.sun")));
  EXPECT_EQ(path, folder + "/ozek.sun");

  // The next start finds it and shows nothing.
  resetConsoleForTest();
  path = findOrCreateSunFile();
  EXPECT_EQ(trimmedRow(1), "");
  EXPECT_EQ(path, folder + "/ozek.sun");
  EXPECT_EQ(placeNameAt(path), "New York");
}

TEST_F(SunFileSetupTest, FindsTheFileAlongThePathAndPrefersTheCurrentDirectory) {
  std::filesystem::create_directory(scratch.file("along"));
  writeFileBytes(scratch.file("along/ozek.sun"), "Along\n1\n2\n3\nZ\n");
  searchPath = scratch.file("along");
  EXPECT_EQ(placeNameAt(findOrCreateSunFile()), "Along");
  EXPECT_EQ(trimmedRow(1), "");

  writeFileBytes(scratch.file("ozek.sun"), "Here\n1\n2\n3\nZ\n");
  EXPECT_EQ(placeNameAt(findOrCreateSunFile()), "Here");
}

TEST_F(SunFileSetupTest, ADefaultFileThatCannotBeCreatedEndsWithStatusOne) {
  // A folder, a FIFO (which nobody reads: opening it to write would wait
  // for ever) or a link to a device of that name is not a parameter file;
  // it is not found, and it is neither written nor replaced.
  struct Case {
    const char* kind;
    const char* reason;
  };
  // A link to a file that is not there is not followed either: the
  // default file is made only as a new file.
  for (const Case& c : {Case{"folder", "Is a directory"}, Case{"fifo", "Not a regular file"},
                        Case{"device", "Not a regular file"}, Case{"dangling link", "File exists"}}) {
    std::filesystem::create_directories(scratch.file("user-config/ozek"));
    const std::string name = scratch.file("user-config/ozek/ozek.sun");
    std::filesystem::remove_all(name);
    const std::string kind = c.kind;
    if (kind == "folder") std::filesystem::create_directory(name);
    if (kind == "fifo") {
      ASSERT_EQ(::mkfifo(name.c_str(), 0600), 0);
    }
    if (kind == "device") std::filesystem::create_symlink("/dev/null", name);
    if (kind == "dangling link") std::filesystem::create_symlink(scratch.file("elsewhere"), name);
    resetConsoleForTest();
    queueKeys("x");
    try {
      findOrCreateSunFile();
      ADD_FAILURE() << c.kind << ": the program went on";
    } catch (const ProgramEnd& end) {
      EXPECT_EQ(end.status, 1) << c.kind;
    }
    const std::string screen = screenDump();
    EXPECT_NE(screen.find("ozek.sun: " + std::string(c.reason) + "\n"), std::string::npos) << screen;
    const auto status = std::filesystem::symlink_status(name).type();
    EXPECT_EQ(status, kind == "folder"   ? std::filesystem::file_type::directory
                      : kind == "fifo" ? std::filesystem::file_type::fifo
                                       : std::filesystem::file_type::symlink)
        << c.kind;
    EXPECT_FALSE(std::filesystem::exists(scratch.file("elsewhere"))) << c.kind;
  }
}

}  // namespace
