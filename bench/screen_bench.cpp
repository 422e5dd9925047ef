// Milliseconds per frame of the screens a player looks at most, drawn off screen by SDL's
// software renderer at the view's own size (720 x 1280), one core: the main menu, the hub with
// its news, the live match while it plays and the team screen on its roster. One iteration is
// one whole frame of the runtime (timers, updates, drawing); frames_per_second is its rate.
// Each screen twice: "still", as it runs (a frame that comes out as the one on show is not drawn
// again), and "drawn", every frame drawn whole, as when something on it moves.
#include <benchmark/benchmark.h>

#include <memory>

#include "bench_support.h"
#include "career.h"
#include "core/game.h"
#include "core/startup.h"
#include "match/call_ups.h"
#include "platform/canvas.h"
#include "platform/runtime.h"
#include "season/career_start.h"
#include "season/daily_tick.h"
#include "ui/hub/hub_screens.h"
#include "ui/match/live_match.h"
#include "ui/match/match_rooms.h"
#include "ui/runtime_screens.h"
#include "ui/start/start_rooms.h"
#include "ui/state_object.h"

namespace tarvolin {
namespace {

constexpr int kClub = 20;

// A game drawn off screen, as the window would show it.
struct DrawnGame {
  DrawnGame() : canvas(Canvas::create_offscreen()), rt(canvas.get()), screens(rt) {
    g.rng.set_fixed_seed(2017);
  }
  // A career at the club, a few days played with no screens so the news has rows to list; then
  // the screens and the hub's rooms.
  void career(int days) {
    Create_Db(g);
    New_Career_Load(g);
    g.db.squadra_id = kClub;
    g.db.simulazione = 1;
    Inizio_Partita(g);
    for (int d = 0; d < days; ++d) {
      const double day = g.db.giorno_curr;
      for (int call = 0; call < 1000 && g.db.giorno_curr == day; ++call) Giorno_Avanti(g);
    }
    g.reward_cards.clear();  // landed: the header shows no card on its way
    g.screens = &screens;
    rt.create<StateObject>(g);
    register_hub_rooms(rt, g);
    register_match_rooms(rt, g);
  }
  void frames(int n) {
    while (n-- > 0) rt.step_frame();
  }
  void run(benchmark::State& state) {
    frames(120);  // pictures made, slides and fades at rest
    const bool drawn = state.range(0) != 0;
    for (auto _ : state) {
      if (drawn) canvas->invalidate();
      rt.step_frame();
    }
    state.SetItemsProcessed(state.iterations());
    state.SetLabel(drawn ? "frames, each drawn whole" : "frames, still ones not drawn again");
    state.counters["frames_per_second"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
  }

  BenchDir dir;
  Game g;
  std::unique_ptr<Canvas> canvas;
  Runtime rt;
  RuntimeScreens screens;
};

void BM_DrawMainMenu(benchmark::State& state) {
  DrawnGame d;
  d.g.screens = &d.screens;
  open_game(d.rt, d.g);
  d.run(state);
}
BENCHMARK(BM_DrawMainMenu)->ArgName("drawn")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_DrawHubNews(benchmark::State& state) {
  DrawnGame d;
  d.career(3);
  d.rt.goto_room(kRoomHub);
  d.run(state);
}
BENCHMARK(BM_DrawHubNews)->ArgName("drawn")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_DrawTeamScreen(benchmark::State& state) {
  DrawnGame d;
  d.career(3);
  d.rt.goto_room(kRoomHub);
  d.frames(2);
  // As the menu's Roster does: the news screen goes, the team screen comes.
  Delete_Menu_Sons(d.rt);
  d.g.db.selected[1] = kClub;
  open(d.rt, d.g, {nav::Screen::TeamCard, nav::kTeamRoster});
  d.run(state);
}
BENCHMARK(BM_DrawTeamScreen)->ArgName("drawn")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// The user's first fixture, both clubs called up, played live at its starting speed.
void BM_DrawLiveMatch(benchmark::State& state) {
  DrawnGame d;
  d.career(0);
  Db& db = d.g.db;
  const int row = sim::first_fixture_of(db, kClub);
  db.selected[4] = row;
  Convoca_Entrambe(d.g, row_of(db.grid_match.num(MatchCol::casa, row)),
                   row_of(db.grid_match.num(MatchCol::ospiti, row)));
  d.rt.goto_room(kRoomLiveMatch);
  d.frames(2);
  live_match* m = d.rt.find<live_match>();
  if (m == nullptr) {
    state.SkipWithError("no live match");
    return;
  }
  m->st.finequarti = 0;  // running, as after a tap on the commentary
  d.run(state);
}
BENCHMARK(BM_DrawLiveMatch)->ArgName("drawn")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tarvolin
