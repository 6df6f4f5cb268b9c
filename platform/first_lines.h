#pragma once
// The first lines of a small text file of settings, read through the
// bounded line reader: what a damaged or foreign file may cost is bounded
// by the number of lines wanted and the bytes a line may run to.
#include <cstddef>
#include <string>
#include <vector>

struct FirstLines {
  int error = 0;                   // 0, or why the file could not be opened or read
  std::vector<std::string> lines;  // when error is 0: without their line ends, each cut to TextLineCapacity
};

// Returns: up to mostLines lines of the file at path, from its first; the
// error LineTooLong when one of them runs to more than lineLimit bytes
// (the rest of the file is then never read).
FirstLines readFirstLines(const std::string& path, std::size_t mostLines, std::size_t lineLimit);
