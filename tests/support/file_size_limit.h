#pragma once
// A disk that fills up, made by a limit on the size of the files the test
// process writes: a write past it fails with EFBIG (SIGXFSZ is ignored
// meanwhile). Lifted by lift() or at the end of the object's life.
#include <csignal>
#include <sys/resource.h>

class FileSizeLimit {
 public:
  void apply(rlim_t bytes) {
    ::getrlimit(RLIMIT_FSIZE, &saved_);
    previousHandler_ = std::signal(SIGXFSZ, SIG_IGN);
    rlimit limited = saved_;
    limited.rlim_cur = bytes;
    ::setrlimit(RLIMIT_FSIZE, &limited);
    applied_ = true;
  }
  void lift() {
    if (!applied_) return;
    ::setrlimit(RLIMIT_FSIZE, &saved_);
    std::signal(SIGXFSZ, previousHandler_);
    applied_ = false;
  }
  ~FileSizeLimit() { lift(); }

 private:
  rlimit saved_{};
  void (*previousHandler_)(int) = SIG_DFL;
  bool applied_ = false;
};
