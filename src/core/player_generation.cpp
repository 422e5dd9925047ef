/*
 * Fills one player row by random draws, either a new one at the end of the table or an existing
 * one taken over. Both public creators go through generate, where fresh decides whether rows are
 * added or reused. The order there matters: the category sets the range of the skills, the clamped
 * skills decide the ability, and the rating from Calcolo_Overall goes into the wage and price
 * routines. Draws share g.rng, so adding or moving one changes those that follow.
 */
#include "core/player_generation.h"

#include "core/ratings.h"
#include "data/name_lists.h"
#include "platform/rounding.h"

namespace tarvolin {
namespace {

// The skill loops cover every column from tirolibero to intuito, so a column put between them in
// PlayerCol is drawn and clamped as a skill.
constexpr int kFirstSkill = static_cast<int>(PlayerCol::tirolibero);
constexpr int kLastSkill = static_cast<int>(PlayerCol::intuito);
constexpr int kStamina = static_cast<int>(PlayerCol::resistenza);

// Draws k = random_round(n) + offset again while it lands on the excluded value.
int redraw_while(Game& g, double n, int offset, int excluded) {
  int k;
  do {
    k = to_int(g.rng.random_round(n)) + offset;
  } while (k == excluded);
  return k;
}

bool ability_fits(const PlayerTable& p, int row, int ab) {
  auto s = [&](PlayerCol c) { return p.num(c, row); };
  switch (ab) {
    case 1: return s(PlayerCol::tagliafuori) >= 60 && s(PlayerCol::elevazione) >= 35;
    case 2: return s(PlayerCol::tirooutside) >= 65 && s(PlayerCol::tiroinside) >= 45;
    case 3: return s(PlayerCol::tiro3) >= 70;
    case 4: return s(PlayerCol::difesa) >= 60;
    case 5: return s(PlayerCol::visione) >= 35 && s(PlayerCol::intelligenza) >= 35;
    case 6:
      return s(PlayerCol::intuito) >= 35 && s(PlayerCol::intelligenza) >= 35 &&
             s(PlayerCol::difesa) >= 55;
    case 7:
      return s(PlayerCol::intuito) >= 35 && s(PlayerCol::intelligenza) >= 35 &&
             s(PlayerCol::visione) >= 35;
    default: return false;
  }
}

// No pending offer, no pre-contract and no loan.
void clear_offer_and_transfers(PlayerTable& p, int row) {
  p.set(PlayerCol::impegnato, row, 0.0);
  p.set(PlayerCol::futuro, row, kNoClub);
  p.set(PlayerCol::futurst, row, 0.0);
  p.set(PlayerCol::futursc, row, 0.0);
  p.set(PlayerCol::pres, row, kNoClub);
  p.set(PlayerCol::dur_pre, row, 0.0);
}

// The steps shared by a fresh player and a refilled row; `fresh` tells them apart.
void generate(Game& g, int team, int free, int ruoli, int ruolo, int scarso, int giovane, int row,
              bool fresh) {
  Db& db = g.db;
  PlayerTable& p = db.grid_player;
  const double year = db.anno_curr;
  const int role = ruoli == 0 ? random_ruolo(g) : ruolo;
  std::string surname = random_surname(g);
  std::string name = random_name(g);

  if (fresh) {
    db.tot_player += 1;
    p.resize(PlayerTable::columns, count_of(db.tot_player));
    // A row left behind by a dropped player must not leak into the newcomer.
    for (int c = 0; c < PlayerTable::columns; ++c) p.Table::set(c, row, 0.0);
  }

  // A free player has no club to take a category from, so one is drawn; a draw of 15 would give 16
  // and is repeated.
  const int category =
      free == 1 ? redraw_while(g, 15, 1, 16) : to_int(db.grid_team.num(TeamCol::cat, team));
  // coeffmax is the width of the draw, not its top: with coeffmin 40 and coeffmax 20, a draw of 7
  // gives 47.
  const double spread = db.grid_cat.num(CatCol::coeffmax, category);
  const double base = db.grid_cat.num(CatCol::coeffmin, category);

  p.set(PlayerCol::id, row, row);
  p.set(PlayerCol::surname, row, std::move(surname));
  p.set(PlayerCol::name, row, std::move(name));
  p.set(PlayerCol::born, row,
        giovane == 1 ? year - 12 - g.rng.random_round(7) : year - 15 - g.rng.random_round(21));

  const bool has_club = free != 1;
  p.set(PlayerCol::team, row, has_club ? team : kNoClub);
  if (has_club) db.grid_team.add(TeamCol::numgioc, team, 1);

  p.set(PlayerCol::ruolo, row, role);
  double height = random_height(g, role);
  p.set(PlayerCol::altezza, row, height);
  p.set(PlayerCol::peso, row, random_weight(g, height));
  p.set(PlayerCol::nation, row, random_nation(g));
  if (!fresh) p.set(PlayerCol::ab, row, 0.0);

  double days = 0;
  if (has_club && scarso == 1) {
    days = 31;
  } else if (has_club) {
    // Draws 2 and 4 both give 1095 days, since the last entry repeats the third.
    static constexpr double kContract[] = {365, 730, 1095, 1460, 1095};
    days = kContract[to_int(g.rng.random_round(4))];
  }
  p.set(PlayerCol::scadenza, row, days);

  p.set(PlayerCol::potenziale, row,
        giovane == 1 ? g.rng.random_round(81) + 19 : g.rng.random_round(99) + 1);
  p.set(PlayerCol::stato, row, 0.0);
  p.set(PlayerCol::cond, row, 100.0);

  for (int c = kFirstSkill; c <= kLastSkill; ++c) {
    double v;
    if (scarso != 1) {
      v = g.rng.random_round(spread) + base;
    } else {
      v = c == kStamina ? g.rng.random_round(10) + 15 : g.rng.random_round(10) + 5;
    }
    p.Table::set(c, row, v);
  }
  // Runs after the first loop and replaces all its values but stamina, so for a player both scarso
  // and giovane the low draws survive only in stamina.
  if (giovane == 1) {
    for (int c = kFirstSkill; c <= kLastSkill; ++c)
      if (c != kStamina) p.Table::set(c, row, g.rng.random_round(spread) + base - 2);
  }
  // A scarso stamina of 19 is lifted to 25 in a new row but stays 19 in a refilled one.
  const double stamina_floor = fresh ? 25 : 5;
  for (int c = kFirstSkill; c <= kLastSkill; ++c) {
    double v = p.Table::num(c, row);
    if (v > 100) v = 100;
    double floor = c == kStamina ? stamina_floor : 5;
    if (v < floor) v = floor;
    p.Table::set(c, row, v);
  }

  // A drawn ability the skills do not support becomes 0 with no second try. A refilled row had its
  // ab zeroed above and gets no draw.
  if (fresh) {
    int ab = 0;
    if (g.rng.random_round(7) == 1) ab = to_int(g.rng.random_round(6)) + 1;
    p.set(PlayerCol::ab, row, ability_fits(p, row, ab) ? ab : 0);
  }

  clear_offer_and_transfers(p, row);
  p.set(PlayerCol::inj, row, kAvailable);
  p.set(PlayerCol::dd_inj, row, 0.0);

  int shirt = to_int(g.rng.random_round(100));
  p.set(PlayerCol::numero, row, shirt == 100 ? std::string("00") : std::to_string(shirt));

  double m = Calcolo_Overall(g, row);
  Calcolo_Ingaggio_Voluto(g, row, m, 1);
  Calcolo_Prezzo_Giocatore(g, row, m, 1);
  // Comes after the two calls so that a free player ends with no price and no stip, whatever they
  // left.
  if (!has_club) {
    p.set(PlayerCol::prezzo, row, 0.0);
    p.set(PlayerCol::stip, row, 0.0);
  }

  // A refill finds the statistics under the player's own row number, so grid_stat has to run
  // parallel to grid_player. Column 0 is kept there.
  StatTable& st = db.grid_stat;
  if (fresh) {
    db.tot_stat += 1;
    st.resize(StatTable::columns, count_of(db.tot_stat));
    for (int c = 0; c < StatTable::columns; ++c) st.Table::set(c, count_of(db.tot_stat) - 1, 0.0);
  } else {
    for (int c = 1; c < StatTable::columns; ++c) st.Table::set(c, row, 0.0);
  }
}

}  // namespace

int random_ruolo(Game& g) { return redraw_while(g, 5, 1, 6); }

int random_nation(Game& g) {
  int k = redraw_while(g, Db::tot_nation, 0, to_int(Db::tot_nation));
  return to_int(g.db.grid_nation.num(NationCol::id, k));
}

// Role 2 with a draw of 10 gives 170 + 7 + 10 = 187.
double random_height(Game& g, int role) { return game_round(170 + role * 3.5 + g.rng.random(35)); }

double random_weight(Game& g, double height) {
  double up = g.rng.random(20);
  double down = g.rng.random(20);
  return game_round(height - 100 + up - down);
}

void Creazione_Giocatore(Game& g, int team, int free, int ruoli, int ruolo, int scarso,
                         int giovane) {
  // The count is read before generate raises it, which makes it the new row's index: with 400
  // players, row 400.
  generate(g, team, free, ruoli, ruolo, scarso, giovane, count_of(g.db.tot_player), true);
}

void Rimpiazzo_Giocatore(Game& g, int team, int free, int ruoli, int ruolo, int scarso, int giovane,
                         int id_gioc) {
  generate(g, team, free, ruoli, ruolo, scarso, giovane, id_gioc, false);
}

// The club's numgioc is not lowered here.
void Rendi_Gioc_Free(Game& g, int row) {
  PlayerTable& p = g.db.grid_player;
  p.set(PlayerCol::team, row, kNoClub);
  p.set(PlayerCol::prezzo, row, 0.0);
  p.set(PlayerCol::stip, row, 0.0);
  p.set(PlayerCol::scadenza, row, 0.0);
  p.set(PlayerCol::stato, row, 0.0);
  clear_offer_and_transfers(p, row);
}

}  // namespace tarvolin
