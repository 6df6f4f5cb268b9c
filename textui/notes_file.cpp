// Reading, creating and saving the notes file, record by record, without
// ever leaving it half written.
#include "textui/notes_file.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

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

int closeChecked(int fd) { return ::close(fd) == 0 ? 0 : lastSystemError(); }

// A link is saved through to the file it names, so that the link stays.
std::string realFileName(const std::string& path) {
  char resolved[PATH_MAX];
  return ::realpath(path.c_str(), resolved) != nullptr ? std::string(resolved) : path;
}

std::string directoryOf(const std::string& path) {
  std::size_t slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : path.substr(0, slash);
}

// The temporary copy carries the file's permissions and, where allowed,
// its owner, so the saved file looks as it did.
int matchAttributes(int copy, const struct stat& original) {
  if (::fchmod(copy, original.st_mode & 07777) != 0) return lastSystemError();
  // Only a privileged user can give the copy another owner; an ordinary
  // user usually owns the file anyway, so a refusal is no failure.
  [[maybe_unused]] int ownerKept = ::fchown(copy, original.st_uid, original.st_gid);
  return 0;
}

int writeCopy(int copy, int original, const struct stat& status, const NotesPage& page) {
  unsigned char bytes[NotesPageBytes];
  pageToBytes(page, bytes);
  if (int error = matchAttributes(copy, status)) return error;
  if (int error = writeAll(copy, asBytes(bytes, sizeof bytes))) return error;
  if (int error = copyTail(original, copy, static_cast<off_t>(NotesPageBytes))) return error;
  return ::fsync(copy) == 0 ? 0 : lastSystemError();
}

// The new contents in a temporary file beside the original, renamed over
// it once complete.
int replaceContents(const std::string& target, int original, const NotesPage& page) {
  struct stat status {};
  if (::fstat(original, &status) != 0) return lastSystemError();
  std::string copyName = directoryOf(target) + "/.ozek.nts.XXXXXX";
  int copy = ::mkstemp(copyName.data());
  if (copy < 0) return lastSystemError();
  int error = writeCopy(copy, original, status, page);
  int closeError = closeChecked(copy);
  if (error == 0) error = closeError;
  if (error == 0 && ::rename(copyName.c_str(), target.c_str()) != 0) error = lastSystemError();
  if (error != 0) ::unlink(copyName.c_str());
  return error;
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
  int fd = ::open(path.c_str(), O_RDWR);
  if (fd < 0) return lastSystemError();
  unsigned char bytes[NotesPageBytes] = {};
  int error = readAt(fd, bytes, sizeof bytes, 0);
  ::close(fd);
  if (error == 0) bytesToPage(bytes, page);
  return error;
}

int saveNotesFile(const std::string& path, const NotesPage& page) {
  const std::string target = realFileName(path);
  // Opened for writing first: a file that was made read-only is refused
  // here rather than replaced.
  int original = ::open(target.c_str(), O_RDWR);
  if (original < 0) return lastSystemError();
  int error = replaceContents(target, original, page);
  ::close(original);
  return error;
}
