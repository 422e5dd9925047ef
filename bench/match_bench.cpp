// Off-screen matches per second: both call-ups, every tick and the booking of whole fixtures
// between the seed world's clubs, on one core. Each iteration is one fixture of a fixed
// rotation of pairings, after the day's rest of its two clubs (condition back to 100): with
// the seed world's squads, and with every club short of players.
#include <benchmark/benchmark.h>

#include <vector>

#include "bench_support.h"
#include "core/game.h"
#include "match/off_screen_match.h"
#include "season/fixtures.h"

namespace tarvolin {
namespace {

constexpr int kClubs = 92;

// Each club keeps at most `squad` of its players (the rest become free agents): a club of
// fewer than ten leaves reserve slots empty, as many clubs late in a long career, and its
// starters' rules become the bench search.
void play_rotation(benchmark::State& state, int squad) {
  Game g;
  new_seed_career(g, 2017);
  Db& db = g.db;
  // One fixture per pairing of a round-robin-like rotation, played again and again.
  std::vector<int> rows;
  for (int k = 0; k < kClubs; ++k) {
    NewFixture f;
    f.casa = k;
    f.ospiti = (k * 37 + 11) % kClubs == k ? (k + 1) % kClubs : (k * 37 + 11) % kClubs;
    f.champ = to_int(db.grid_team.num(TeamCol::champ, k));
    rows.push_back(append_fixture(g, f));
  }
  std::vector<std::vector<int>> squads(kClubs);
  for (int id = 0; id < count_of(db.tot_player); ++id) {
    const int club = to_int(db.team_from_player(id));
    if (club < 0 || club >= kClubs) continue;
    if (static_cast<int>(squads[club].size()) < squad) {
      squads[club].push_back(id);
    } else {
      db.grid_player.set(PlayerCol::team, id, kNoClub);
    }
  }
  MatchState st;
  size_t next = 0;
  for (auto _ : state) {
    const int row = rows[next];
    next = (next + 1) % rows.size();
    // The day's rest before the next game of these two clubs.
    for (MatchCol side : {MatchCol::casa, MatchCol::ospiti})
      for (int id : squads[to_int(db.grid_match.num(side, row))])
        db.grid_player.set(PlayerCol::cond, id, 100.0);
    db.grid_match.set(MatchCol::svolta, row, 0.0);
    play_off_screen_fixture(g, row, st, nullptr);
    benchmark::DoNotOptimize(st.pti_casa);
  }
  state.SetItemsProcessed(state.iterations());
  state.SetLabel("matches");
}

void BM_OffScreenMatch(benchmark::State& state) { play_rotation(state, 1 << 30); }
BENCHMARK(BM_OffScreenMatch)->Unit(benchmark::kMicrosecond);

// Every club of seven, or of nine players.
void BM_OffScreenMatchShortSquads(benchmark::State& state) {
  play_rotation(state, static_cast<int>(state.range(0)));
}
BENCHMARK(BM_OffScreenMatchShortSquads)->Arg(7)->Arg(9)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace tarvolin
