/*
 * Sends the gathered results to standard output; after a failed write they are dropped unsent.
 */
#include "tools/converter_output.h"

#include <unistd.h>

#include "platform/write_all.h"

bool flushOutput(ConverterOutput& output) {
  if (output.error == 0 && !output.pending.empty()) output.error = writeAll(STDOUT_FILENO, output.pending);
  output.pending.clear();
  return output.error == 0;
}
