// The team screen's four tabs and the coach ranking in each language, the user's club and
// another, for a person to look at: a season under way (games played, an injured and a
// suspended player), and the ranking scrolled to the user's coach.
#include <gtest/gtest.h>

#include "ui/browse/coach_ranking.h"
#include "ui/hub/hub_driver.h"
#include "ui/team/team_card.h"

namespace tarvolin {
namespace {

using testing::HubDriver;

// Twenty games' worth of figures for every player of the club, and two of them unavailable.
void season_under_way(Game& g, int club) {
  Db& db = g.db;
  const std::vector<int> players = roster_order(g, club);
  for (size_t k = 0; k < players.size(); ++k) {
    const int p = players[k];
    const double games = k < 10 ? 20 : k == 10 ? 3 : 0;
    const double share = 1.0 / (1 + static_cast<double>(k % 5));
    StatTable& s = db.grid_stat;
    s.set(StatCol::giocate, p, games);
    s.set(StatCol::min, p, games * (34 * share + 4));
    s.set(StatCol::pti, p, games * (19.5 * share));
    s.set(StatCol::reb, p, games * (9.3 * share));
    s.set(StatCol::ass, p, games * (6 * share));
    s.set(StatCol::rec, p, games * (1.7 * share));
    s.set(StatCol::blo, p, games * (1.1 * share));
  }
  if (players.size() > 3) {
    db.grid_player.set(PlayerCol::inj, players[1], 4.0);
    db.grid_player.set(PlayerCol::inj, players[3], static_cast<double>(kSuspended));
  }
}

// One language a test, so that they run side by side.
class TeamPictures : public ::testing::TestWithParam<int> {};

TEST_P(TeamPictures, EveryTabAndTheRanking) {
  HubDriver d;
  Db& db = d.g.db;
  constexpr double kOther = 40;
  season_under_way(d.g, to_int(db.squadra_id));
  season_under_way(d.g, to_int(kOther));
  db.grid_team.set(TeamCol::sponsor, to_int(kOther), 12.0);
  // A coach whose name takes two lines, at the top of the ranking.
  db.grid_coach.set(CoachCol::surname, 5, "Montefeltro Caracciolo");
  db.grid_coach.set(CoachCol::name, 5, "Gianfilippo Maria");
  for (CoachCol c : {CoachCol::att, CoachCol::dif, CoachCol::lg, CoachCol::lv, CoachCol::mercato})
    db.grid_coach.set(c, 5, 99.0);
  const char* tabs[] = {"roster", "info", "finance", "stats"};
  const int lang = GetParam();
  db.language = lang;
  const std::string tag = lang == 0 ? "_en" : lang == 1 ? "_it" : "_es";
  for (double club : {db.squadra_id, kOther}) {
    const std::string who = club == db.squadra_id ? "own" : "other";
    for (int tab = 0; tab < 4; ++tab) {
      d.rt.destroy_all<HubScreen>();
      db.selected[1] = club;
      open(d.rt, d.g, {nav::Screen::TeamCard, tab});
      d.frames(2);
      d.shot("team_" + std::string(tabs[tab]) + "_" + who + tag);
    }
  }
  d.choose(9);
  d.frames(1);
  d.shot("coach_ranking" + tag);
  // Down to the user's coach, near the end.
  for (int guard = 0; guard < 20; ++guard) {
    coach_ranking* r = d.rt.find<coach_ranking>();
    const auto& ranked = r->ranked();
    const int k = static_cast<int>(
        std::find(ranked.begin(), ranked.end(), to_int(db.id_allenatore)) - ranked.begin());
    if (r->row_top(k) < 900) break;
    d.drag(300, 1100, 400, 4);
    d.frames(100);
  }
  d.shot("coach_ranking_user" + tag);
}

INSTANTIATE_TEST_SUITE_P(Languages, TeamPictures, ::testing::Values(0, 1, 2));

}  // namespace
}  // namespace tarvolin
