// Whole seasons of one career, day by day through the headless driver: the real daily tick with
// every fixture played off screen and every dated event, the autopilot answering the sponsor
// choice, the level-ups, the call-ups and the bids for the user's players, and making its own
// market moves (one offer of each kind a season). One iteration is one season, the days from
// 1 July to 30 June (whose close runs the next season start). BM_WholeSeason plays with the
// autosave off; BM_WholeSeasonAutosave with it on: every day's end encodes and checks its save,
// timed with the day, and hands the file to the writer, which puts it on the disk meanwhile (the
// newest one when days come faster than the disk takes them).
//
// Season 1, season 10 and season 30 of the same career are reported apart: a long career holds
// more players and coaches than a new one. The career lasts the run and goes on from one
// benchmark to the next, the seasons between them played untimed; one iteration is the season
// itself (a repetition starts a new career). The autopilot's own market moves (its searches
// among the players) are timed apart from the game's work.
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>

#include "bench_support.h"
#include "career.h"
#include "platform/later_writes.h"

namespace tarvolin {
namespace {

// One season to the next 1 July; false when a day does not end.
bool play_season(sim::Career& c, int64_t& days) {
  do {
    if (!c.play_day()) return false;
    ++days;
  } while (c.g.db.giorno_curr != 1 || c.g.db.mese_curr != 7);
  return true;
}

// The career the benchmarks share, and the season it stands at the start of.
struct SharedCareer {
  BenchDir dir;  // the driver's name lists
  std::unique_ptr<sim::Career> career;
  int season = 0;

  // The career at 1 July of season `n` (1 is the career start), or null when it stopped.
  sim::Career* at(int n) {
    if (!career || season > n) {
      career = std::make_unique<sim::Career>(2017);
      career->market = true;
      career->start("Aldo", "Verdi", 20);
      season = 1;
    }
    int64_t days = 0;
    while (season < n && !career->game_over() && play_season(*career, days)) ++season;
    return season == n && !career->game_over() ? career.get() : nullptr;
  }
};

void whole_seasons(benchmark::State& state, SharedCareer& shared, bool autosave) {
  const int season = static_cast<int>(state.range(0));
  int64_t days = 0;
  double players = 0;
  using Ms = std::chrono::duration<double, std::milli>;
  Ms whole{0}, autopilot{0};
  for (auto _ : state) {
    state.PauseTiming();
    sim::Career* c = shared.at(season);
    if (!c) {
      state.SkipWithError("the career did not reach the season");
      return;
    }
    players = c->g.db.tot_player;
    const auto before = c->autopilot_time;
    c->g.db.autosave = autosave ? 1 : 0;
    state.ResumeTiming();
    const auto start = std::chrono::steady_clock::now();
    const bool ended = play_season(*c, days);
    whole += std::chrono::steady_clock::now() - start;
    state.PauseTiming();
    c->g.db.autosave = 0;  // the seasons between the timed ones are played without it
    wait_for_all_writes();  // the last day's file lands before the next season is timed
    state.ResumeTiming();
    if (!ended) {
      state.SkipWithError("the season did not end");
      return;
    }
    autopilot += c->autopilot_time - before;
    ++shared.season;
  }
  state.SetItemsProcessed(days);
  state.SetLabel("days");
  const double n = static_cast<double>(state.iterations());
  state.counters["players"] = players;
  state.counters["autopilot_ms"] = Ms(autopilot).count() / n;
  state.counters["game_ms"] = Ms(whole - autopilot).count() / n;
  state.counters["seasons_per_second"] = benchmark::Counter(n, benchmark::Counter::kIsRate);
}
void BM_WholeSeason(benchmark::State& state) {
  static SharedCareer shared;
  whole_seasons(state, shared, false);
}
BENCHMARK(BM_WholeSeason)
    ->ArgName("season")
    ->Arg(1)
    ->Arg(10)
    ->Arg(30)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

void BM_WholeSeasonAutosave(benchmark::State& state) {
  static SharedCareer shared;
  whole_seasons(state, shared, true);
}
BENCHMARK(BM_WholeSeasonAutosave)
    ->ArgName("season")
    ->Arg(1)
    ->Arg(30)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

}  // namespace
}  // namespace tarvolin
