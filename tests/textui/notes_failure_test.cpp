// The notes file is never lost or damaged: a file the user may not change
// is refused and left alone, a save that fails leaves the file as it was
// and keeps the page for another try, a file that cannot be created is
// reported.
#include <csignal>
#include <cstdio>
#include <deque>
#include <filesystem>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/regular_file.h"
#include "support/environment_setting.h"
#include "support/file_size_limit.h"
#include "textui/notes_fixture.h"

namespace fs = std::filesystem;

namespace {

constexpr uid_t NobodyId = 65534;

// Runs body in a child process that cannot write what it does not own (as
// nobody when the tests run as root, where permissions would not stop a
// write). True when body returned true.
bool inUnprivilegedProcess(const std::function<bool()>& body) {
  std::fflush(nullptr);
  pid_t child = ::fork();
  if (child == 0) {
    if (::geteuid() == 0 && (::setgid(NobodyId) != 0 || ::setuid(NobodyId) != 0)) ::_exit(3);
    bool passed = false;
    try {
      passed = body();
    } catch (...) {
      std::fprintf(stderr, "the editor wanted more keys\n");
    }
    if (!passed)
      for (int row : {8, 10, 24, 25}) std::fprintf(stderr, "row %2d: %s\n", row, rowText(row).c_str());
    ::_exit(passed ? 0 : 1);
  }
  int status = 0;
  ::waitpid(child, &status, 0);
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// The current directory as the unprivileged child sees it.
void openScratchTo(const ScratchDir& scratch, fs::perms permissions) {
  fs::permissions(scratch.path(), permissions);
}

// A folder that neither its owner nor anyone else may write: so the
// unprivileged child cannot write it whether the tests run as root (the
// child then runs as nobody) or as an ordinary user.
constexpr fs::perms NoOneWrites = fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                                  fs::perms::group_exec | fs::perms::others_read | fs::perms::others_exec;

void giveToNobody(const std::string& path) {
  if (::geteuid() == 0) {
    ASSERT_EQ(::chown(path.c_str(), NobodyId, NobodyId), 0);
  }
}

bool rowHas(int row, const std::string& text, int column = 1) {
  return rowText(row).compare(static_cast<std::size_t>(column - 1), text.size(), text) == 0;
}

const std::string StrikeAnyKeyRow = "                      Strike any key to continue... ";
const std::string NotSaved = "The notes were not saved";

// Keys with something done to the world just before some of them are read.
struct ScriptStep {
  std::string keys;
  std::function<void()> before;
};

void useScript(const std::vector<ScriptStep>& steps) {
  auto queue = std::make_shared<std::deque<std::pair<int, std::function<void()>>>>();
  for (const ScriptStep& step : steps)
    for (std::size_t i = 0; i < step.keys.size(); ++i)
      queue->emplace_back(static_cast<unsigned char>(step.keys[i]),
                          i == 0 ? step.before : std::function<void()>{});
  setKeySource([queue] {
    if (queue->empty()) throw KeysExhausted{};
    auto [code, before] = queue->front();
    queue->pop_front();
    if (before) before();
    return code;
  });
}

std::size_t entriesIn(const std::string& folder) {
  auto entries = fs::directory_iterator(folder);
  return static_cast<std::size_t>(std::distance(fs::begin(entries), fs::end(entries)));
}

using NotesFailure = NotesTest;

TEST_F(NotesFailure, ReadOnlyFileIsReportedAndLeftAlone) {
  const std::string before = notesFileBytes(20, {{1, "keep"}});
  writeFileBytes(notesPath(), before);
  ::chmod(notesPath().c_str(), 0444);
  openScratchTo(scratch, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                             fs::perms::others_read | fs::perms::others_exec);

  EXPECT_TRUE(inUnprivilegedProcess([] {
    queueKeys("x" + F1Key + F4Key);  // the key that ends the message, then keys for a page that must not run
    try {
      editNotes();
    } catch (const KeysExhausted&) {
      return false;
    }
    return rowHas(8, "Can't open the notes file ozek.nts", 10) && rowHas(25, StrikeAnyKeyRow) &&
           queuedKeyCount() == 4;
  }));
  EXPECT_EQ(readFileBytes(notesPath()), before);
}

// A message longer than its row, with the long path of a user's folder,
// is broken at its blanks into rows that all start at the message's
// column, the reason whole on one of them.
TEST_F(NotesFailure, ALongMessageIsBrokenIntoRowsAtItsColumn) {
  const std::string config = scratch.file("settings");
  fs::create_directories(config + "/ozek");
  const std::string path = config + "/ozek/ozek.nts";
  const std::string message = "Can't open the notes file " + path + " (Permission denied)";
  ASSERT_GT(message.size(), 70u);
  ASSERT_LE(path.size(), 70u);  // a row of its own, whole
  writeFileBytes(path, notesFileBytes(20));
  ::chmod(path.c_str(), 0444);
  openScratchTo(scratch, NoOneWrites);
  const EnvironmentSetting userFolder("XDG_CONFIG_HOME", config.c_str());
  EXPECT_TRUE(inUnprivilegedProcess([&message] {
    queueKeys("x");
    editNotes();
    std::string shown;
    for (int row = 8; row <= 10; ++row) {
      const std::string text = rowText(row);
      if (text == std::string(80, ' ')) break;
      if (text.substr(0, 9) != std::string(9, ' ') || text[79] != ' ') return false;
      shown += (shown.empty() ? "" : " ") + text.substr(9, text.find_last_not_of(' ') - 8);
    }
    return shown == message;
  }));
  openScratchTo(scratch, fs::perms::owner_all);
}

TEST_F(NotesFailure, FileMadeReadOnlyMeanwhileIsNotReplacedAndF4TriesAgain) {
  const std::string before = notesFileBytes(20, {{1, "keep"}});
  writeFileBytes(notesPath(), before);
  giveToNobody(notesPath());
  giveToNobody(scratch.path());
  const std::string path = notesPath();

  EXPECT_TRUE(inUnprivilegedProcess([&] {
    bool refused = false;
    useScript({
        {"abc" + EnterKey, {}},
        {F4Key, [&] { ::chmod(path.c_str(), 0444); }},
        {DownKey, [&] { refused = rowHas(24, NotSaved) && readFileBytes(path) == before; }},
        {UpKey, {}},
        {F4Key, [&] { ::chmod(path.c_str(), 0644); }},
        {F10Key, {}},
    });
    editNotes();
    return refused && rowText(24) == std::string(80, ' ');
  }));
  std::string expected = before;
  expected.replace(0, NoteRecordSize, retyped(recordOf(before, 1), "abc"));
  EXPECT_EQ(readFileBytes(notesPath()), expected);
  EXPECT_EQ(entriesIn(scratch.path()), 1u) << "a temporary copy was left behind";
}

TEST_F(NotesFailure, SaveOnAFullDiskLeavesTheFileAsItWasAndKeepsThePage) {
  std::string before;
  for (int record = 1; record <= 30; ++record) before += noteRecord("record " + std::to_string(record));
  writeFileBytes(notesPath(), before);
  FileSizeLimit limit;
  bool refusedIntact = false;
  std::size_t entriesAfterRefusal = 0;

  useScript({
      {"changed" + EnterKey, {}},
      {F4Key, [&] { limit.apply(1000); }},
      {DownKey, [&] {
         limit.lift();
         refusedIntact = rowHas(24, NotSaved) && readFileBytes(notesPath()) == before;
         entriesAfterRefusal = entriesIn(scratch.path());
       }},
      {UpKey + F4Key + F10Key, {}},
  });
  editNotes();

  EXPECT_TRUE(refusedIntact);
  EXPECT_EQ(entriesAfterRefusal, 1u) << "a temporary copy was left behind";
  EXPECT_EQ(rowText(24), std::string(80, ' ')) << "the message outlived the next key";
  std::string expected = before;
  expected.replace(0, NoteRecordSize, retyped(recordOf(before, 1), "changed"));
  EXPECT_EQ(readFileBytes(notesPath()), expected) << "the page was not kept for the second F4";
}

// A folder, a FIFO or a link to nothing named OZEK.NTS, where the notes
// are looked for or made, gets one message that says what it is, and
// nothing is offered, made or opened (nothing waits for the FIFO's other
// end).
TEST_F(NotesFailure, ANameTakenByWhatIsNoFileIsSaidOnce) {
  struct Case {
    const char* what;
    std::function<void(const std::string&)> make;
  };
  const Case cases[] = {
      {"a folder", [](const std::string& path) { fs::create_directory(path); }},
      {"a FIFO", [](const std::string& path) { ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0); }},
      {"a link to nothing", [](const std::string& path) { fs::create_symlink("gone.nts", path); }},
  };
  for (const Case& c : cases) {
    for (bool inUsersFolder : {false, true}) {
      SCOPED_TRACE(std::string(c.what) + (inUsersFolder ? " in the user's folder" : " here"));
      resetConsoleForTest();
      fs::remove_all(notesPath());
      fs::remove_all(scratch.file("user-config"));
      const std::string path = inUsersFolder ? (newNotesFolder(), newNotesPath()) : notesPath();
      c.make(path);
      runEditor("x");
      EXPECT_TRUE(rowHas(8, std::string("OZEK.NTS is ") + c.what + ", not a notes file:", 10)) << rowText(8);
      EXPECT_TRUE(rowHas(9, fs::absolute(path).string(), 10)) << rowText(9);
      EXPECT_TRUE(rowHas(25, StrikeAnyKeyRow));
      EXPECT_EQ(bellCount(), 0);
      EXPECT_TRUE(fs::exists(fs::symlink_status(path)));
      EXPECT_FALSE(fs::exists(inUsersFolder ? notesPath() : newNotesPath()));
    }
  }
}

TEST_F(NotesFailure, AFifoOrADeviceIsNeverOpenedAsTheNotesFile) {
  // Named directly, as when the file was replaced after it was found.
  ASSERT_EQ(::mkfifo(notesPath().c_str(), 0600), 0);
  NotesPage page;
  EXPECT_EQ(readNotesFile(notesPath(), page), NotRegularFile);
  EXPECT_EQ(saveNotesFile(notesPath(), page), NotRegularFile);
  fs::create_symlink("/dev/zero", scratch.file("zero.nts"));
  EXPECT_EQ(readNotesFile(scratch.file("zero.nts"), page), NotRegularFile);
  EXPECT_EQ(saveNotesFile(scratch.file("zero.nts"), page), NotRegularFile);
}

// The notes file removed, or renamed, while its page is open: F4 makes it
// again with the page, and the hold moves to it. A link left dangling in
// its place is not written through.
TEST_F(NotesFailure, AFileRemovedWhileThePageIsOpenIsMadeAgainByF4) {
  const std::string before = notesFileBytes(20, {{1, "keep"}});
  for (const char* gone : {"removed", "renamed"}) {
    SCOPED_TRACE(gone);
    resetConsoleForTest();
    writeFileBytes(notesPath(), before);
    const std::string path = notesPath();
    const std::string moved = scratch.file("moved.nts");
    bool saved = false;
    useScript({
        {"abc" + EnterKey, {}},
        {F4Key, [&] { if (gone == std::string("removed")) fs::remove(path); else fs::rename(path, moved); }},
        {F10Key, [&] { saved = rowText(24) == std::string(80, ' '); }},
    });
    editNotes();
    EXPECT_TRUE(saved) << rowText(24);
    NotesPage page;
    ASSERT_EQ(readNotesFile(notesPath(), page), 0);
    EXPECT_EQ(noteText(page.records[0]), "abc");
    EXPECT_EQ(fs::file_size(notesPath()), NotesPageBytes);
    fs::remove(moved);
  }
  fs::remove(notesPath());
  fs::create_symlink("nowhere.nts", notesPath());
  NotesPage page;
  EXPECT_EQ(saveNotesFile(notesPath(), page), ENOENT);
  EXPECT_TRUE(fs::is_symlink(notesPath()));
  EXPECT_FALSE(fs::exists(scratch.file("nowhere.nts")));
}

ino_t inodeOf(const std::string& path);

// A notes file with a huge tail, sparse, as one of 4 GiB: F4 writes the
// page alone, in place, and copies nothing of the tail.
TEST_F(NotesFailure, ASparseFileIsSavedWithoutCopyingItsTail) {
  const std::string before = notesFileBytes(20, {{1, "keep"}});
  writeFileBytes(notesPath(), before);
  const off_t size = off_t{4} << 30;
  ASSERT_EQ(::truncate(notesPath().c_str(), size), 0);
  const ino_t inode = inodeOf(notesPath());
  runEditor("abc" + EnterKey + F4Key + F10Key);
  EXPECT_EQ(fs::file_size(notesPath()), static_cast<std::uintmax_t>(size));
  EXPECT_EQ(inodeOf(notesPath()), inode) << "the file was copied, not rewritten in place";
  NotesPage page;
  ASSERT_EQ(readNotesFile(notesPath(), page), 0);
  EXPECT_EQ(noteText(page.records[0]), "abc");
  struct stat status {};
  ASSERT_EQ(::stat(notesPath().c_str(), &status), 0);
  EXPECT_LT(status.st_blocks, 1024) << "the tail was filled in";
}

// Thirty records, each naming itself, so any record moved or lost shows.
std::string thirtyRecords() {
  std::string bytes;
  for (int record = 1; record <= 30; ++record) bytes += noteRecord("record " + std::to_string(record), '#');
  return bytes;
}

std::string firstLineRetyped(const std::string& before, const std::string& text) {
  std::string expected = before;
  expected.replace(0, NoteRecordSize, retyped(recordOf(before, 1), text));
  return expected;
}

ino_t inodeOf(const std::string& path) {
  struct stat status {};
  return ::stat(path.c_str(), &status) == 0 ? status.st_ino : 0;
}

TEST_F(NotesFailure, AWritableFileInAFolderThatCannotBeWrittenIsSavedInPlace) {
  const std::string before = thirtyRecords();
  writeFileBytes(notesPath(), before);
  ::chmod(notesPath().c_str(), 0666);
  const ino_t inode = inodeOf(notesPath());
  openScratchTo(scratch, NoOneWrites);

  EXPECT_TRUE(inUnprivilegedProcess([] {
    queueKeys("in place" + EnterKey + F4Key + F10Key);
    editNotes();
    return queuedKeyCount() == 0 && rowText(24) == std::string(80, ' ');
  }));
  openScratchTo(scratch, fs::perms::owner_all);
  EXPECT_EQ(readFileBytes(notesPath()), firstLineRetyped(before, "in place"));
  EXPECT_EQ(inodeOf(notesPath()), inode);
  EXPECT_EQ(entriesIn(scratch.path()), 1u);
}

TEST_F(NotesFailure, AHardLinkedFileIsSavedInPlaceAndStaysShared) {
  const std::string before = thirtyRecords();
  writeFileBytes(notesPath(), before);
  fs::create_directory(scratch.file("other"));
  const std::string otherName = scratch.file("other/notes.copy");
  fs::create_hard_link(notesPath(), otherName);

  runEditor("linked" + EnterKey + F4Key + F10Key);
  EXPECT_EQ(readFileBytes(otherName), firstLineRetyped(before, "linked"));
  EXPECT_EQ(inodeOf(notesPath()), inodeOf(otherName));
  EXPECT_EQ(fs::hard_link_count(notesPath()), 2u);
  EXPECT_EQ(entriesIn(scratch.path()), 2u) << "a temporary copy was left behind";
}

TEST_F(NotesFailure, AYesToTheSaveQuestionThatFailsKeepsTheEditorOpen) {
  const std::string before = notesFileBytes(30, {{1, "record 1"}});
  writeFileBytes(notesPath(), before);
  FileSizeLimit limit;
  bool stayed = false;

  useScript({
      {"changed" + EnterKey + F10Key, {}},
      {"y", [&] { limit.apply(1000); }},
      {DownKey, [&] {
         limit.lift();
         stayed = rowHas(24, NotSaved) && rowHas(25, " \x18:Up") && readFileBytes(notesPath()) == before;
       }},
      {F10Key + "y", {}},
  });
  editNotes();

  EXPECT_TRUE(stayed) << rowText(24) << "\n" << rowText(25);
  EXPECT_EQ(readFileBytes(notesPath()), firstLineRetyped(before, "changed"));
}

TEST_F(NotesFailure, AFailedSaveInPlaceShowsTheMessageAndKeepsThePage) {
  const std::string before = notesFileBytes(10, {{1, "short file"}});  // 710 bytes
  writeFileBytes(notesPath(), before);
  fs::create_hard_link(notesPath(), scratch.file("second.nts"));
  FileSizeLimit limit;
  bool refused = false;

  useScript({
      {"kept" + EnterKey, {}},
      {F4Key, [&] { limit.apply(1000); }},
      {DownKey, [&] {
         limit.lift();
         refused = rowHas(24, NotSaved + " (File too large). F4 tries again.");
       }},
      {UpKey + F4Key + F10Key, {}},
  });
  editNotes();

  EXPECT_TRUE(refused) << rowText(24);
  std::string expected = firstLineRetyped(before, "kept");
  expected.resize(NotesPageBytes, '\0');  // the ten missing records, empty
  EXPECT_EQ(readFileBytes(scratch.file("second.nts")), expected);
}

TEST_F(NotesFailure, DirectoryThatCannotBeWrittenIsReportedWhenCreating) {
  openScratchTo(scratch, NoOneWrites);
  EXPECT_TRUE(inUnprivilegedProcess([] {
    queueKeys("y" + EnterKey + "x");
    editNotes();
    // The question names the user's folder, where the file would go
    // instead, and may take two rows; that folder cannot be made either.
    bool reported = false;
    for (int row = 10; row <= 11; ++row) reported = reported || rowHas(row, "Can't create the notes file OZEK.NTS", 10);
    return reported && queuedKeyCount() == 0;
  }));
  openScratchTo(scratch, fs::perms::owner_all);
  EXPECT_FALSE(fs::exists(notesPath()));
}

// A folder that cannot be written: the new notes go to the user's folder,
// made for them (mode 0700), and the question says so.
TEST_F(NotesFailure, DirectoryThatCannotBeWrittenLeavesTheNotesToTheUsersFolder) {
  const std::string config = scratch.file("config");
  fs::create_directory(config);
  giveToNobody(config);
  openScratchTo(scratch, NoOneWrites);
  const EnvironmentSetting userFolder("XDG_CONFIG_HOME", config.c_str());
  EXPECT_TRUE(inUnprivilegedProcess([&config] {
    std::string question;  // as shown when the answer is read
    setPresenter([&question] {
      if (question.empty()) question = rowText(6) + rowText(7) + rowText(8);
    });
    queueKeys("y" + EnterKey + F10Key);
    editNotes();
    return question.find("It goes in " + config + "/ozek.") != std::string::npos &&
           question.find("Create it (Y/N)?...") != std::string::npos;
  }));
  openScratchTo(scratch, fs::perms::owner_all);
  EXPECT_EQ(fs::file_size(config + "/ozek/ozek.nts"), NotesPageBytes);
  EXPECT_EQ(fs::status(config + "/ozek").permissions(), fs::perms::owner_all);
  EXPECT_FALSE(fs::exists(notesPath()));
}

// A user's folder whose path breaks into more rows than the two above the
// question: the second ends with the path's end, and the question's row
// is left to the question.
TEST_F(NotesFailure, AFolderOfManyWordsStaysAboveTheQuestion) {
  const std::string config = scratch.file("a folder of many words for the notes kept by this user, one of the many users of ozek who keep their notes in folders with long names");
  fs::create_directory(config);
  giveToNobody(config);
  openScratchTo(scratch, NoOneWrites);
  const EnvironmentSetting userFolder("XDG_CONFIG_HOME", config.c_str());
  EXPECT_TRUE(inUnprivilegedProcess([] {
    std::vector<std::string> rows;  // as shown when the answer is read
    setPresenter([&rows] {
      if (rows.empty()) rows = {rowText(6), rowText(7), rowText(8)};
    });
    queueKeys("n" + EnterKey);
    editNotes();
    return rows.size() == 3 && rows[0].find("It goes in") != std::string::npos &&
           rows[1].find("folders with long names/ozek.") != std::string::npos &&
           rows[2].find("Can't find the notes file OZEK.NTS.  Create it (Y/N)?...") == 9;
  }));
  openScratchTo(scratch, fs::perms::owner_all);
}

}  // namespace
