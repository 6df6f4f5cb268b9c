/*
 * Ends the process by SIGPIPE itself, first restoring its default action and unblocking it.
 */
#include "platform/broken_pipe.h"

#include <unistd.h>

#include <csignal>

void endForBrokenPipe() {
  std::signal(SIGPIPE, SIG_DFL);
  sigset_t pipeOnly;
  sigemptyset(&pipeOnly);
  sigaddset(&pipeOnly, SIGPIPE);
  sigprocmask(SIG_UNBLOCK, &pipeOnly, nullptr);
  std::raise(SIGPIPE);
  _exit(128 + SIGPIPE);
}
