#pragma once
// The notes file OZEK.NTS: 71-byte records, each a length byte (0 to 70)
// followed by the line's characters; the bytes after the text mean nothing
// but are kept as they are. The editor works on the first 20 records and
// never touches any that follow.
#include <array>
#include <cstddef>
#include <string>
#include <string_view>

constexpr int NoteLineCount = 20;
constexpr int NoteMaxLength = 70;
constexpr std::size_t NoteRecordSize = 1 + NoteMaxLength;                 // 71
constexpr std::size_t NotesPageBytes = NoteRecordSize * NoteLineCount;  // 1420

// The name the notes file is looked for and created under.
constexpr std::string_view NotesFileName = "ozek.nts";

// A record exactly as it lies in the file.
using NoteRecord = std::array<unsigned char, NoteRecordSize>;

// The page: records 1 to 20 (index 0 to 19). A record missing from a short
// file is all zeros, an empty line.
struct NotesPage {
  std::array<NoteRecord, NoteLineCount> records{};
  bool operator==(const NotesPage&) const = default;
};

// The notes file held for one editor while it is open: an exclusive lock
// (flock) on the file, which moves to the new file when a save replaces
// it, so that a second ozek opening the notes meanwhile learns that they
// are open elsewhere. Released when the hold ends.
struct NotesFileHold {
  int descriptor = -1;      // the locked file; -1 when nothing is held
  bool elsewhere = false;   // another editor holds the file
  NotesFileHold() = default;
  NotesFileHold(const NotesFileHold&) = delete;
  NotesFileHold& operator=(const NotesFileHold&) = delete;
  ~NotesFileHold();
};

// The line's text: as many characters as the length byte says, never more
// than 70 (a length byte above 70 is read as 70).
std::string noteText(const NoteRecord& record);
// Replaces the line's text (cut to 70 characters); the bytes after it stay.
void setNoteText(NoteRecord& record, std::string_view text);

// Each returns 0 on success, or the system's error number.

// A new file of 20 empty records (every byte 0). An existing file or
// anything else of that name is never overwritten; a file left half
// written is removed.
int createNotesFile(const std::string& path);

// Reads the first 20 records; the file must be a regular file open for
// reading and writing, so that a file the user cannot change (or a FIFO or
// a device of that name) is refused at once.
int readNotesFile(const std::string& path, NotesPage& page);

// Takes the hold on the file at path. A file system without locks holds
// nothing, and the file is used as before. Returns 0 (hold.elsewhere set
// when another editor has the file), or the error number.
int holdNotesFile(const std::string& path, NotesFileHold& hold);
void releaseNotesFile(NotesFileHold& hold);

// Writes the page as records 1 to 20, the rest of the file kept byte for
// byte. The new contents go to a temporary copy beside the file, which then
// takes the file's place, so a save that fails leaves the file as it was.
// A file with more than one link, in a folder that takes no new files,
// or with more than 64 KiB after the page (a sparse file, say), is
// rewritten in place instead: the first 1420 bytes in one positioned
// write, flushed to the disk. A file removed or renamed since it was
// opened (nothing left of that name) is made anew with the page. A hold
// given moves to the new file before it takes the old one's place.
int saveNotesFile(const std::string& path, const NotesPage& page, NotesFileHold* hold = nullptr);
