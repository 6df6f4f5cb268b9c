// Preloaded into ozek by interrupted_saves.sh: fsync, which a save calls
// just before its temporary file takes the target's place, never returns,
// so that the script can end ozek at that moment. It first says so by
// creating the file named by OZEK_TEST_STALL_MARK.
#include <fcntl.h>
#include <unistd.h>

#include <cstdlib>

extern "C" int fsync(int) {
  if (const char* mark = std::getenv("OZEK_TEST_STALL_MARK")) {
    int fd = ::open(mark, O_WRONLY | O_CREAT | O_CLOEXEC, 0644);
    if (fd >= 0) ::close(fd);
  }
  for (;;) ::pause();
}
