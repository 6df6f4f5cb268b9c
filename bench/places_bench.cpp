// The list of towns: reading the places file's text into the list, and
// searching it by a name, a name with its region, and a prefix.
#include <benchmark/benchmark.h>

#include <fstream>
#include <sstream>
#include <string>

#include "core/town_search.h"

namespace {

const std::string& placesText() {
  static const std::string text = [] {
    std::ifstream in(OZEK_PLACES_FILE);
    std::ostringstream all;
    all << in.rdbuf();
    return all.str();
  }();
  return text;
}

void BM_ReadTownList(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(core::townListOf(placesText()).towns.size());
}
BENCHMARK(BM_ReadTownList)->Unit(benchmark::kMillisecond);

void BM_SearchTowns(benchmark::State& state, const char* query) {
  static const core::TownList list = core::townListOf(placesText());
  for (auto _ : state) benchmark::DoNotOptimize(core::searchTowns(list, query, 20).size());
}
BENCHMARK_CAPTURE(BM_SearchTowns, name, "Lakewood")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_SearchTowns, name_and_region, "Lakewood, NJ")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_SearchTowns, accented, "Montreal")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_SearchTowns, prefix, "San")->Unit(benchmark::kMillisecond);

}  // namespace
