// Save and load of a full new career and of one twenty seasons on: how fast, and how big
// "save.ini" is. The first save of a program's run writes and checks every cell; the autosave
// of each day after writes and checks only the cells the day changed.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "bench_support.h"
#include "career.h"
#include "core/save_file.h"
#include "platform/later_writes.h"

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

// Each a first save of the career: every cell written and checked.
void first_saves(benchmark::State& state, Game& g) {
  BenchDir dir;
  for (auto _ : state) {
    state.PauseTiming();
    g.save_memo = SaveMemo();
    state.ResumeTiming();
    if (!save_game(g, 3, "save.ini").ok()) state.SkipWithError("save failed");
  }
  state.SetItemsProcessed(state.iterations());
  state.counters["save_ini_bytes"] =
      static_cast<double>(std::filesystem::file_size(dir.path / "save.ini"));
}

// The career's save loaded into a fresh program, as CONTINUE does.
void loads(benchmark::State& state, Game& g) {
  BenchDir dir;
  save_game(g, 3, "save.ini");
  for (auto _ : state) {
    Game other;
    LoadResult r = load_game(other, "save.ini");
    if (r.kind != LoadResult::Kind::loaded) state.SkipWithError("load failed");
    benchmark::DoNotOptimize(other.db.tot_player);
  }
  state.SetItemsProcessed(state.iterations());
}

void BM_SaveCareer(benchmark::State& state) { first_saves(state, new_career()); }
BENCHMARK(BM_SaveCareer)->Unit(benchmark::kMillisecond);

void BM_LoadCareer(benchmark::State& state) { loads(state, new_career()); }
BENCHMARK(BM_LoadCareer)->Unit(benchmark::kMillisecond);

// A career of twenty seasons with the market, played through the driver once.
sim::Career& long_career() {
  static BenchDir dir;
  static sim::Career* career = [] {
    auto* c = new sim::Career(2017);
    c->market = true;
    c->start("Aldo", "Verdi", 20);
    for (int seasons = 0; seasons < 20;) {
      c->play_day();
      if (c->g.db.giorno_curr == 1 && c->g.db.mese_curr == 7) ++seasons;
    }
    return c;
  }();
  return *career;
}

void BM_SaveLongCareer(benchmark::State& state) { first_saves(state, long_career().g); }
BENCHMARK(BM_SaveLongCareer)->Unit(benchmark::kMillisecond);

void BM_LoadLongCareer(benchmark::State& state) { loads(state, long_career().g); }
BENCHMARK(BM_LoadLongCareer)->Unit(benchmark::kMillisecond);

// The autosave at the end of a day, in the twenty-first season: a day played (not timed), then
// its save as the day's end makes it, the file handed to the writer (the day before's written
// before the timed part).
void BM_AutosaveLongCareer(benchmark::State& state) {
  sim::Career& c = long_career();
  BenchDir dir;
  save_game(c.g, 3, "save.ini");
  for (auto _ : state) {
    state.PauseTiming();
    c.play_day();
    wait_for_all_writes();
    state.ResumeTiming();
    if (!save_game_later(c.g, 3, "save.ini").ok()) state.SkipWithError("save failed");
  }
  wait_for_all_writes();
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_AutosaveLongCareer)->Unit(benchmark::kMillisecond)->Iterations(60);

}  // namespace
