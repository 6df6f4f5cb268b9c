/*
 * Counts an answer as printed only once the flush succeeds, since buffered output may fail only
 * then; errno decides between the quiet end and the message.
 */
#include "shell/command_output.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "platform/broken_pipe.h"

int commandFailure(const std::string& message) {
  std::fprintf(stderr, "ozek: %s\n", message.c_str());
  return 1;
}

int printCommandOutput(std::string_view text, std::string_view what) {
  if (std::fwrite(text.data(), 1, text.size(), stdout) == text.size() && std::fflush(stdout) == 0) return 0;
  if (errno == EPIPE) endForBrokenPipe();  // the reader has gone: quietly, as by SIGPIPE
  return commandFailure("cannot write " + std::string(what) + ": " + std::strerror(errno));
}
