// Reading, creating and saving the notes file, record by record, without
// ever leaving it half written where the folder allows a temporary copy.
#include "textui/notes_file.h"

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/file_replacement.h"
#include "platform/regular_file.h"
#include "platform/write_all.h"

namespace {

// ---- Records --------------------------------------------------------------

void pageToBytes(const NotesPage& page, unsigned char* bytes) {
  for (const NoteRecord& record : page.records)
    bytes = std::copy(record.begin(), record.end(), bytes);
}

void bytesToPage(const unsigned char* bytes, NotesPage& page) {
  for (NoteRecord& record : page.records) {
    std::copy(bytes, bytes + NoteRecordSize, record.begin());
    bytes += NoteRecordSize;
  }
}

// ---- Plain file operations, each giving 0 or the error number -------------

std::string_view asBytes(const unsigned char* bytes, std::size_t count) {
  return std::string_view(reinterpret_cast<const char*>(bytes), count);
}

// Reads up to count bytes from offset; a file that ends sooner leaves the
// rest of the buffer as it was.
int readAt(int fd, unsigned char* bytes, std::size_t count, off_t offset) {
  while (count > 0) {
    ssize_t got = ::pread(fd, bytes, count, offset);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) return lastSystemError();
    if (got == 0) return 0;
    bytes += got;
    count -= static_cast<std::size_t>(got);
    offset += got;
  }
  return 0;
}

// Everything of the file from offset on, appended to the open output.
int copyTail(int from, int to, off_t offset) {
  unsigned char chunk[8192];
  for (;;) {
    ssize_t got = ::pread(from, chunk, sizeof chunk, offset);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) return lastSystemError();
    if (got == 0) return 0;
    if (int error = writeAll(to, asBytes(chunk, static_cast<std::size_t>(got)))) return error;
    offset += got;
  }
}

// Writes all of bytes at offset with positioned writes.
int writeAt(int fd, const unsigned char* bytes, std::size_t count, off_t offset) {
  while (count > 0) {
    ssize_t written = ::pwrite(fd, bytes, count, offset);
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) return lastSystemError();
    bytes += written;
    count -= static_cast<std::size_t>(written);
    offset += written;
  }
  return 0;
}

int closeChecked(int fd) { return ::close(fd) == 0 ? 0 : lastSystemError(); }

// ---- The hold ---------------------------------------------------------------

bool sameFile(const struct stat& a, const struct stat& b) { return a.st_dev == b.st_dev && a.st_ino == b.st_ino; }

// Whether descriptor is still the file at path (a save of another editor
// may have put a new file in its place after it was opened).
bool stillAtPath(int descriptor, const std::string& path) {
  struct stat held {}, named {};
  return ::fstat(descriptor, &held) == 0 && ::stat(path.c_str(), &named) == 0 && sameFile(held, named);
}

// A lock taken on the file, or a refusal: another holder (EWOULDBLOCK),
// or no locks on this file system (the other errors).
int lockExclusively(int descriptor) {
  for (;;) {
    if (::flock(descriptor, LOCK_EX | LOCK_NB) == 0) return 0;
    if (errno != EINTR) return lastSystemError();
  }
}

// The hold moved to the new file: its lock is taken on a second descriptor
// of the new file, which stays open after the replacement is closed.
int lockedCopyOf(int descriptor) {
  int copy = ::fcntl(descriptor, F_DUPFD_CLOEXEC, 0);
  if (copy >= 0 && lockExclusively(copy) != 0) {
    ::close(copy);
    copy = -1;
  }
  return copy;
}

// The new contents in a temporary file beside the original, moved into
// its place once complete.
int replaceContents(const std::string& path, int original, const NotesPage& page, NotesFileHold* hold) {
  FileReplacement copy;
  if (int error = beginReplacement(copy, path)) return error;
  unsigned char bytes[NotesPageBytes];
  pageToBytes(page, bytes);
  int error = writeAll(copy.descriptor, asBytes(bytes, sizeof bytes));
  if (error == 0) error = copyTail(original, copy.descriptor, static_cast<off_t>(NotesPageBytes));
  if (error != 0) {
    abandonReplacement(copy);
    return error;
  }
  const int newHold = hold != nullptr && hold->descriptor >= 0 ? lockedCopyOf(copy.descriptor) : -1;
  error = finishReplacement(copy);
  if (error != 0 || newHold < 0) {
    if (newHold >= 0) ::close(newHold);
    return error;
  }
  ::close(hold->descriptor);
  hold->descriptor = newHold;
  return 0;
}

// The records rewritten in the file itself, for a file that cannot be
// replaced: the page in one positioned write at the start, the rest of
// the file untouched, then flushed to the disk.
int rewriteInPlace(int original, const NotesPage& page) {
  unsigned char bytes[NotesPageBytes];
  pageToBytes(page, bytes);
  if (int error = writeAt(original, bytes, sizeof bytes, 0)) return error;
  return ::fsync(original) == 0 ? 0 : lastSystemError();
}

// A folder the user cannot write refuses the temporary copy (or its move
// into place).
bool folderRefused(int error) { return error == EACCES || error == EPERM; }

// The most bytes after the page that a save copies into the new file.
// A longer tail (a sparse file of gigabytes, say) would cost its whole
// size in time and disk for the 1420 bytes that change: such a file is
// rewritten in place.
constexpr off_t LongestTailCopied = 64 * 1024;

bool tailTooLongToCopy(const struct stat& status) {
  return status.st_size > static_cast<off_t>(NotesPageBytes) + LongestTailCopied;
}

// Nothing at all of that name (not even a link to nothing).
bool nothingAt(const std::string& path) {
  struct stat status {};
  return ::lstat(path.c_str(), &status) != 0 && errno == ENOENT;
}

// The file made anew with the page, as a save would replace it: removed
// or renamed while its page was open, it comes back with what the page
// holds. A hold given moves to it.
int recreateContents(const std::string& path, const NotesPage& page, NotesFileHold* hold) {
  FileReplacement copy;
  if (int error = beginReplacement(copy, path)) return error;
  unsigned char bytes[NotesPageBytes];
  pageToBytes(page, bytes);
  if (int error = writeAll(copy.descriptor, asBytes(bytes, sizeof bytes))) {
    abandonReplacement(copy);
    return error;
  }
  const int newHold = hold != nullptr ? lockedCopyOf(copy.descriptor) : -1;
  const int error = finishReplacement(copy);
  if (error != 0 || newHold < 0) {
    if (newHold >= 0) ::close(newHold);
    return error;
  }
  releaseNotesFile(*hold);
  hold->descriptor = newHold;
  return 0;
}

}  // namespace

std::string noteText(const NoteRecord& record) {
  std::size_t length = std::min<std::size_t>(record[0], NoteMaxLength);
  return std::string(record.begin() + 1, record.begin() + 1 + static_cast<long>(length));
}

void setNoteText(NoteRecord& record, std::string_view text) {
  std::size_t length = std::min<std::size_t>(text.size(), NoteMaxLength);
  record[0] = static_cast<unsigned char>(length);
  std::copy(text.begin(), text.begin() + static_cast<long>(length), record.begin() + 1);
}

int createNotesFile(const std::string& path) {
  int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL, 0666);
  if (fd < 0) return lastSystemError();
  const unsigned char empty[NotesPageBytes] = {};
  int error = writeAll(fd, asBytes(empty, sizeof empty));
  int closeError = closeChecked(fd);
  if (error == 0) error = closeError;
  if (error != 0) ::unlink(path.c_str());
  return error;
}

int readNotesFile(const std::string& path, NotesPage& page) {
  int fd = -1;
  if (int error = openRegularFile(path, O_RDWR, fd)) return error;
  unsigned char bytes[NotesPageBytes] = {};
  int error = readAt(fd, bytes, sizeof bytes, 0);
  ::close(fd);
  if (error == 0) bytesToPage(bytes, page);
  return error;
}

NotesFileHold::~NotesFileHold() { releaseNotesFile(*this); }

void releaseNotesFile(NotesFileHold& hold) {
  if (hold.descriptor >= 0) ::close(hold.descriptor);
  hold.descriptor = -1;
  hold.elsewhere = false;
}

// A file put in the place of the one just locked is locked again, so the
// lock is always on the file the name gives; a few tries are enough, as
// each needs another editor's save in between.
int holdNotesFile(const std::string& path, NotesFileHold& hold) {
  constexpr int Tries = 8;
  releaseNotesFile(hold);
  for (int attempt = 0; attempt < Tries; ++attempt) {
    int fd = -1;
    if (int error = openRegularFile(path, O_RDONLY, fd)) return error;
    const int refused = lockExclusively(fd);
    if (refused == 0 && !stillAtPath(fd, path)) {
      ::close(fd);
      continue;
    }
    if (refused == 0) hold.descriptor = fd;
    else ::close(fd);
    hold.elsewhere = refused == EWOULDBLOCK;
    return 0;
  }
  hold.elsewhere = true;
  return 0;
}

int saveNotesFile(const std::string& path, const NotesPage& page, NotesFileHold* hold) {
  // Opened for writing first: a file that was made read-only is refused
  // here rather than replaced.
  int original = -1;
  if (int error = openRegularFile(path, O_RDWR, original)) {
    if (error == ENOENT && nothingAt(path)) return recreateContents(path, page, hold);
    return error;
  }
  // A file of several names keeps them all only when it is written in
  // place; so does a file whose folder takes no new files.
  struct stat status {};
  int error = ::fstat(original, &status) != 0 ? lastSystemError() : 0;
  if (error == 0 && (status.st_nlink > 1 || tailTooLongToCopy(status))) {
    error = rewriteInPlace(original, page);
  } else if (error == 0) {
    error = replaceContents(path, original, page, hold);
    if (folderRefused(error)) error = rewriteInPlace(original, page);
  }
  if (int closeError = closeChecked(original); error == 0) error = closeError;
  return error;
}
