// The daily player pass alone over a new career's players, day after day: the share of a game
// day that every player's wage, decline, development, injuries, contract and condition take.
#include <benchmark/benchmark.h>

#include "bench_support.h"
#include "season/career_start.h"
#include "season/player_pass.h"

namespace tarvolin {
namespace {

void BM_PlayerPass(benchmark::State& state) {
  Game g;
  new_seed_career(g, 2017);
  {
    BenchDir dir;
    g.db.squadra_id = 20;
    Inizio_Partita(g);
  }
  int64_t rows = 0;
  for (auto _ : state) {
    Script_Accorpato(g);
    rows += static_cast<int64_t>(g.db.tot_player);
  }
  state.SetItemsProcessed(rows);
  state.SetLabel("player rows");
}
BENCHMARK(BM_PlayerPass)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace tarvolin
