// Speed of the bounded line reader on the sunset file's worst case: a
// first line of 200 MB without a line end (a sparse file, read from the
// page cache), and on an ordinary five-line file. The memory a run took
// at most is reported as peak_rss_kb.
#include <benchmark/benchmark.h>

#include <sys/resource.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/bounded_lines.h"

namespace {

std::string scratchFile(const char* name) {
  const char* folder = std::getenv("TMPDIR");
  return std::string(folder != nullptr && *folder != '\0' ? folder : "/tmp") + "/" + name + "-" +
         std::to_string(::getpid());
}

void readFiveLines(const std::string& path) {
  BoundedLineReader reader;
  openBoundedLines(reader, path);
  std::string line;
  for (int count = 0; count < 5 && readBoundedLine(reader, line); ++count) benchmark::DoNotOptimize(line);
}

void reportPeakMemory(benchmark::State& state) {
  rusage usage{};
  ::getrusage(RUSAGE_SELF, &usage);
  state.counters["peak_rss_kb"] = static_cast<double>(usage.ru_maxrss);
}

void BM_SunFileWith200MbFirstLine(benchmark::State& state) {
  const std::string path = scratchFile("ozek-bench-huge");
  std::FILE* file = std::fopen(path.c_str(), "w");
  std::fputs("Big", file);
  std::fclose(file);
  ::truncate(path.c_str(), 200L * 1000 * 1000);
  for (auto _ : state) readFiveLines(path);
  std::remove(path.c_str());
  state.SetBytesProcessed(state.iterations() * 200L * 1000 * 1000);
  reportPeakMemory(state);
}
BENCHMARK(BM_SunFileWith200MbFirstLine)->Unit(benchmark::kMillisecond);

void BM_OrdinarySunFile(benchmark::State& state) {
  const std::string path = scratchFile("ozek-bench-sun");
  std::FILE* file = std::fopen(path.c_str(), "w");
  std::fputs("New York\r\n40.45\r\n73.59\r\n5\r\nEST\r\n", file);
  std::fclose(file);
  for (auto _ : state) readFiveLines(path);
  std::remove(path.c_str());
  reportPeakMemory(state);
}
BENCHMARK(BM_OrdinarySunFile)->Unit(benchmark::kMicrosecond);

}  // namespace
