// Save and load of a full new career: how fast, and how big "save.ini" is.
#include <benchmark/benchmark.h>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "bench_support.h"
#include "core/save_file.h"

namespace {

using namespace tarvolin;

Game& new_career() {
  static Game g;
  static bool made = false;
  if (!made) {
    new_seed_career(g, 1);
    g.db.squadra_id = 20;
    g.db.id_allenatore = 20;
    made = true;
  }
  return g;
}

void BM_SaveCareer(benchmark::State& state) {
  BenchDir dir;
  Game& g = new_career();
  for (auto _ : state) {
    if (!save_game(g, 3, "save.ini").ok()) state.SkipWithError("save failed");
  }
  state.SetItemsProcessed(state.iterations());
  state.counters["save_ini_bytes"] =
      static_cast<double>(std::filesystem::file_size(dir.path / "save.ini"));
}
BENCHMARK(BM_SaveCareer)->Unit(benchmark::kMillisecond);

void BM_LoadCareer(benchmark::State& state) {
  BenchDir dir;
  Game& g = new_career();
  save_game(g, 3, "save.ini");
  for (auto _ : state) {
    Game other;
    LoadResult r = load_game(other, "save.ini");
    if (r.kind != LoadResult::Kind::loaded) state.SkipWithError("load failed");
    benchmark::DoNotOptimize(other.db.tot_player);
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_LoadCareer)->Unit(benchmark::kMillisecond);

}  // namespace
