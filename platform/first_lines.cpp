/*
 * Gathers lines until mostLines are held or the reader stops, and on an error drops those already
 * read, so no partial result gets out.
 */
#include "platform/first_lines.h"

#include "platform/bounded_lines.h"

FirstLines readFirstLines(const std::string& path, std::size_t mostLines, std::size_t lineLimit) {
  BoundedLineReader file;
  file.lineLimit = lineLimit;
  FirstLines read;
  if ((read.error = openBoundedLines(file, path)) != 0) return read;
  std::string line;
  while (read.lines.size() < mostLines && readBoundedLine(file, line)) read.lines.push_back(line);
  read.error = file.error;
  if (read.error != 0) read.lines.clear();
  return read;
}
