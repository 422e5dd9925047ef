#include "season/random_stories.h"

#include <string>

#include "core/favourites.h"
#include "core/news.h"
#include "core/pending_offers.h"
#include "core/player_generation.h"
#include "platform/rounding.h"
#include "season/random_story_texts.h"

namespace tarvolin {

namespace {

// A player row, rows past 0 twice as likely as row 0; -1 when there is no player.
int draw_player_row(Game& g) {
  const double n = g.db.tot_player;
  if (count_of(n) < 1) return -1;
  return to_int(g.rng.random_round_in(n, 0, n - 1));
}

// The two events that change the world come on one value of random_round(2000) each, and
// draw their player after a reseed: his row, or -1 on any other value.
int struck_player(Game& g, double value) {
  if (g.rng.random_round(2000) != value) return -1;
  g.rng.reseed_from_clock();
  return draw_player_row(g);
}

std::string surname_name(const Db& db, int player) {
  return db.surname_from_player(player) + " " + db.name_from_player(player);
}

std::string name_surname(const Db& db, int player) {
  return db.name_from_player(player) + " " + db.surname_from_player(player);
}

void news_of(Game& g, const StoryForm& form, std::initializer_list<StoryField> fields, double rif1,
             double rif2) {
  news_today(g, fill_form(form.title, fields), fill_form(form.body, fields), rif1, rif2);
}

// A player who dies or is banned takes the user's offers for him with him, with a news item:
// after a death the row is about to hold a new player, who must not answer them.
void withdraw_offers(Game& g, int player, bool died, int days) {
  if (withdraw_pending_offers(g, player) == 0) return;
  const Db& db = g.db;
  const std::string surname = db.surname_from_player(player), sn = surname_name(db, player);
  const std::string d = std::to_string(days);
  news_of(g, withdrawn_offer_forms(died).in(language_index(db)),
          {{"surname", surname}, {"SN", sn}, {"days", d}}, died ? kLinkNoPlayer : player,
          db.squadra_id);
}

}  // namespace

void Morte(Game& g) {
  Db& db = g.db;
  const int player = struck_player(g, 0);
  if (player < 0) return;
  const double club = db.team_from_player(player);
  const bool had_club = club != kNoClub;
  if (had_club) db.grid_team.add(TeamCol::numgioc, row_of(club), -1);
  // No links: the row is about to hold another person.
  news_of(g, death_forms(had_club).in(language_index(db)),
          {{"SN", surname_name(db, player)}, {"club", db.name_from_team(club)}}, kLinkNoPlayer,
          kLinkNoClub);
  withdraw_offers(g, player, true, 0);
  // The favourite star stays with the person, not with the row.
  Elimina_Selezionati(g, player);
  Rimpiazzo_Giocatore(g, kNoClub, 1, 0, 0, 0, 1, player);
}

void Notizia_Ganza(Game& g) {
  const Db& db = g.db;
  if (g.rng.random_round(5) != 0) return;
  const int player = draw_player_row(g);
  if (player < 0) return;
  const double club = db.team_from_player(player);
  if (club == kNoClub) return;
  const int kind = to_int(g.rng.random_round(kGossipKinds - 1)) + 1;
  news_of(g, gossip_forms(kind).in(language_index(db)),
          {{"SN", surname_name(db, player)},
           {"NS", name_surname(db, player)},
           {"club", db.name_from_team(club)},
           {"pres", db.pres_from_team(club)}},
          player, club);
}

void Notizia_Ganza_Coach(Game& g) {
  const Db& db = g.db;
  if (g.rng.random_round(20) != 0) return;
  const double coaches = db.tot_coach;
  if (count_of(coaches) < 2) return;
  const int coach = to_int(g.rng.random_round_in(coaches, 1, coaches - 1));
  const double club = db.team_from_coach(coach);
  if (club == kNoClub || club == db.squadra_id) return;
  const int kind = to_int(g.rng.random_round(kInsultKinds - 1)) + 1;
  // Any other club of his championship, each as likely: the top value of the draw is club 0.
  const int clubs = count_of(db.tot_team);
  const double champ = db.champ_from_team(club);
  int target = -1;
  for (int tries = 0; tries < 10000 && target < 0; ++tries) {
    int t = to_int(g.rng.random_round(clubs));
    if (t == clubs) t = 0;
    if (t != club && db.champ_from_team(t) == champ) target = t;
  }
  if (target < 0) return;  // a championship of one club has nobody to insult
  const std::string surname = db.grid_coach.str(CoachCol::surname, coach);
  const std::string name = db.grid_coach.str(CoachCol::name, coach);
  news_of(g, insult_forms(kind).in(language_index(db)),
          {{"SN", surname + " " + name},
           {"NS", name + " " + surname},
           {"club", db.name_from_team(club)},
           {"target", db.name_from_team(target)}},
          coach_link(coach), club);
}

void Squalifiche_Varie(Game& g) {
  Db& db = g.db;
  const int player = struck_player(g, 1);
  if (player < 0) return;
  const int reason = to_int(g.rng.random_round(3)) + 1;
  const int days = 365 + 30 * to_int(g.rng.random_round(24));
  PlayerTable& p = db.grid_player;
  p.set(PlayerCol::inj, player, kSuspended);
  p.set(PlayerCol::dd_inj, player, days);
  const double club = db.team_from_player(player);
  if (club != kNoClub) {
    const int lang = language_index(db);
    news_of(g, ban_forms().in(lang),
            {{"SN", surname_name(db, player)},
             {"surname", db.surname_from_player(player)},
             {"club", db.name_from_team(club)},
             {"years", ban_years(days / 365, lang)},
             {"days", std::to_string(days)},
             {"reason", ban_reason(reason, lang)}},
            player, club);
    // His club lets him go, and counts one player fewer at once, as after a death: until the
    // next tick call's recount a stale count would keep the user's roster full or short.
    Rendi_Gioc_Free(g, player);
    db.grid_team.add(TeamCol::numgioc, row_of(club), -1);
  }
  withdraw_offers(g, player, false, days);
}

}  // namespace tarvolin
