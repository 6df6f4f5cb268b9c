#include "platform/temporary_files.h"

#include <unistd.h>

#include <atomic>
#include <climits>
#include <cstring>

namespace {

// A fixed table, since a signal handler may neither allocate nor lock: a
// slot's path is written first and only then marked in use, so that a
// handler never reads a path half written.
constexpr int Slots = 8;

struct TemporarySlot {
  char path[PATH_MAX] = {};
  std::atomic<bool> used{false};
};

TemporarySlot slots[Slots];

static_assert(std::atomic<bool>::is_always_lock_free, "the handler reads the flags");

}  // namespace

void recordTemporaryFile(const std::string& path) {
  if (path.size() >= PATH_MAX) return;
  for (TemporarySlot& slot : slots) {
    if (slot.used.load()) continue;
    std::memcpy(slot.path, path.c_str(), path.size() + 1);
    slot.used.store(true);
    return;
  }
}

void forgetTemporaryFile(const std::string& path) {
  for (TemporarySlot& slot : slots)
    if (slot.used.load() && path == slot.path) {
      slot.used.store(false);
      return;
    }
}

void removeTemporaryFiles() {
  for (TemporarySlot& slot : slots)
    if (slot.used.load()) {
      ::unlink(slot.path);
      slot.used.store(false);
    }
}
