// Whole seasons of a career, day by day through the headless driver: the real daily tick with
// every fixture played off screen and every dated event, the autopilot answering the sponsor
// choice, the level-ups, the call-ups and the bids for the user's players, and making its own
// market moves (one offer of each kind a season), the autosave off. One iteration is one season,
// the days from 1 July to 30 June (whose close runs the next season start); a career goes on from
// one iteration to the next, for ten seasons: later seasons hold more players than the first, so
// the slowest season is reported beside the mean.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>

#include "bench_support.h"
#include "career.h"

namespace tarvolin {
namespace {

void BM_WholeSeason(benchmark::State& state) {
  BenchDir dir;
  sim::Career career(2017);
  career.market = true;
  career.start("Aldo", "Verdi", 20);
  int64_t days = 0;
  double slowest = 0;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    do {
      if (!career.play_day()) {
        state.SkipWithError("a day did not end");
        return;
      }
      ++days;
    } while (career.g.db.giorno_curr != 1 || career.g.db.mese_curr != 7);
    const std::chrono::duration<double, std::milli> took = std::chrono::steady_clock::now() - start;
    slowest = std::max(slowest, took.count());
  }
  state.SetItemsProcessed(days);
  state.SetLabel("days");
  state.counters["seasons_per_second"] =
      benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
  state.counters["slowest_season_ms"] = slowest;
}
BENCHMARK(BM_WholeSeason)->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace
}  // namespace tarvolin
