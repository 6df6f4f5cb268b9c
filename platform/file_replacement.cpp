// A temporary file made with mkstemp in the target's folder, renamed over
// the target when complete.
#include "platform/file_replacement.h"

#include <cerrno>
#include <climits>
#include <string_view>
#include <cstdlib>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/file_search.h"
#include "platform/regular_file.h"
#include "platform/temporary_files.h"
#include "platform/write_all.h"

namespace {

std::string folderOf(const std::string& path) {
  std::size_t slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : path.substr(0, slash);
}

std::string baseNameOf(const std::string& path) {
  std::size_t slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

// The start of the temporary file's name: the target's name, cut so that
// with the dot before it and the random ending it is still a name the
// system takes (a target of the longest name has a temporary file too).
std::string temporaryStem(const std::string& baseName) {
  constexpr std::size_t added = std::string_view("..XXXXXX").size();
  return baseName.substr(0, NAME_MAX - added);
}

mode_t newFileMode() {
  const mode_t mask = ::umask(0);
  ::umask(mask);
  return 0666 & ~mask;
}

// The permissions of the file replaced, or of a new file; the owner too
// where that is allowed (only a privileged user may give a file away, and
// an ordinary user usually owns it anyway, so a refusal is no failure).
int matchAttributes(int descriptor, const std::string& target) {
  struct stat status {};
  if (::stat(target.c_str(), &status) != 0) {
    return ::fchmod(descriptor, newFileMode()) == 0 ? 0 : lastSystemError();
  }
  if (::fchmod(descriptor, status.st_mode & 07777) != 0) return lastSystemError();
  [[maybe_unused]] int ownerKept = ::fchown(descriptor, status.st_uid, status.st_gid);
  return 0;
}

// Replacing a file takes the right to write it, as writing it in place
// would: a file the user may not write (read-only, or another user's in a
// shared folder) is not replaced. Returns: 0, or the reason.
int mayReplace(const std::string& target) {
  int descriptor = -1;
  const int error = openRegularFile(target, O_WRONLY, descriptor);
  if (descriptor >= 0) ::close(descriptor);
  return error == ENOENT ? 0 : error;  // no file yet: a new one
}

void closeAndRemove(FileReplacement& replacement) {
  if (replacement.descriptor >= 0) ::close(replacement.descriptor);
  if (!replacement.temporary.empty()) {
    ::unlink(replacement.temporary.c_str());
    forgetTemporaryFile(replacement.temporary);
  }
  replacement.descriptor = -1;
  replacement.temporary.clear();
}

// A link in this folder may be followed only when it is the user's or
// the folder owner's, if the folder is sticky and everyone may write it.
bool linkMayBeFollowed(const std::string& link, const struct stat& linkStatus) {
  struct stat folder {};
  if (::stat(folderOf(link).c_str(), &folder) != 0) return true;  // the open will say why
  const bool shared = (folder.st_mode & S_ISVTX) != 0 && (folder.st_mode & S_IWOTH) != 0;
  return !shared || linkStatus.st_uid == ::geteuid() || linkStatus.st_uid == folder.st_uid;
}

// The path a link leads to: its target, taken from the link's folder when
// it is relative.
std::string pathALinkLeadsTo(const std::string& link) {
  char target[PATH_MAX];
  const ssize_t length = ::readlink(link.c_str(), target, sizeof target - 1);
  if (length <= 0) return "";
  const std::string text(target, static_cast<std::size_t>(length));
  return text.front() == '/' ? text : folderOf(link) + "/" + text;
}

// The links of the chain that starts at path, each checked.
int chainRefusal(std::string path) {
  constexpr int mostLinks = 40;  // as the kernel follows at most
  for (int step = 0; step < mostLinks; ++step) {
    struct stat status {};
    if (::lstat(path.c_str(), &status) != 0 || !S_ISLNK(status.st_mode)) return 0;
    if (!linkMayBeFollowed(path, status)) return EACCES;
    path = pathALinkLeadsTo(path);
    if (path.empty()) return 0;
  }
  return 0;  // the open says ELOOP
}

}  // namespace

int linkRefusal(const std::string& path) {
  // Each folder named on the way, then the file's own name.
  for (std::size_t slash = path.find('/', 1); slash != std::string::npos; slash = path.find('/', slash + 1))
    if (int error = chainRefusal(path.substr(0, slash))) return error;
  return chainRefusal(path);
}

std::string fileALinkNames(const std::string& path) {
  struct stat status {};
  if (::lstat(path.c_str(), &status) != 0 || !S_ISLNK(status.st_mode)) return "";
  return fullPathOf(path);
}

int beginReplacement(FileReplacement& replacement, const std::string& target) {
  abandonReplacement(replacement);
  if (int error = linkRefusal(target)) return error;
  replacement.target = fullPathOf(target);  // a link stays, the file it names is replaced
  if (int error = mayReplace(replacement.target)) return error;
  std::string name = folderOf(replacement.target) + "/." + temporaryStem(baseNameOf(replacement.target)) + ".XXXXXX";
  int descriptor = ::mkostemp(name.data(), O_CLOEXEC);
  if (descriptor < 0) return lastSystemError();
  recordTemporaryFile(name);  // a signal from here on removes it
  replacement.descriptor = descriptor;
  replacement.temporary = name;
  if (int error = matchAttributes(descriptor, replacement.target)) {
    closeAndRemove(replacement);
    return error;
  }
  return 0;
}

int finishReplacement(FileReplacement& replacement) {
  if (replacement.descriptor < 0) return EBADF;
  int error = ::fsync(replacement.descriptor) == 0 ? 0 : lastSystemError();
  if (::close(replacement.descriptor) != 0 && error == 0) error = lastSystemError();
  replacement.descriptor = -1;
  if (error == 0 && ::rename(replacement.temporary.c_str(), replacement.target.c_str()) != 0)
    error = lastSystemError();
  if (error != 0) {
    closeAndRemove(replacement);
    return error;
  }
  forgetTemporaryFile(replacement.temporary);  // it has the target's name now
  replacement.temporary.clear();
  return 0;
}

void abandonReplacement(FileReplacement& replacement) { closeAndRemove(replacement); }
