#include "match/call_ups.h"

#include <algorithm>
#include <array>
#include <vector>

#include "platform/rounding.h"

namespace tarvolin {

namespace {

constexpr LineupCol kSlots[11] = {LineupCol::spare0,   LineupCol::starter1, LineupCol::starter2,
                                  LineupCol::starter3, LineupCol::starter4, LineupCol::starter5,
                                  LineupCol::reserve1, LineupCol::reserve2, LineupCol::reserve3,
                                  LineupCol::reserve4, LineupCol::reserve5};

struct Ranked {
  int id = -1;
  double score = 0;
  int role = 0;  // read once: the steps below ask for it again and again
};

// The working ranking, positions 1..n (index 0 unused).
struct Ranking {
  std::vector<Ranked>& pos;
  int n = 0;

  int role(int k) const { return k >= 1 && k <= n ? pos[k].role : 0; }
  void swap(int a, int b) { std::swap(pos[a], pos[b]); }
};

// The player columns a call-up reads and writes, taken once for both clubs. Every player it
// looks at comes from the roster index, inside the table, so no cell is range-checked.
struct PlayerCols {
  explicit PlayerCols(PlayerTable& t)
      : inj(t.writer(PlayerCol::inj)),
        dd_inj(t.writer(PlayerCol::dd_inj)),
        ovr(t.numbers(PlayerCol::ovr)),
        cond(t.numbers(PlayerCol::cond)),
        ruolo(t.numbers(PlayerCol::ruolo)) {}
  Table::ColumnWriter inj, dd_inj;
  NumberColumn ovr, cond, ruolo;
};

void mark_called_up(PlayerCols& cols, int id) {
  const double cond = cols.cond[id];
  if (cond < 100) {
    cols.inj.set(id, kCalledUpTired);
    cols.dd_inj.set(id, cond);
  }
}

// Step 2's ranking entry of one of the club's players. A tired mark can only be left by an
// earlier call-up of this club for the same game (the booking clears every mark), so it is
// taken back first: the condition it kept has not moved since.
Ranked rank_entry(PlayerCols& cols, int id) {
  if (cols.inj[id] == kCalledUpTired) {
    cols.inj.set(id, kAvailable);
    cols.dd_inj.set(id, 0.0);
  }
  double score = cols.ovr[id];
  if (cols.cond[id] < 50) score *= 0.01;
  if (cols.inj[id] != kAvailable) score = 0.001;
  return {id, score, to_int(cols.ruolo[id])};
}

// The players of up to two clubs, in id order.
void gather(Db& db, PlayerCols& cols, int club_a, int club_b, std::vector<Ranked>& a,
            std::vector<Ranked>& b) {
  const int players = std::min(count_of(db.tot_player), db.grid_player.height());
  for (int id : db.rosters.of(db.grid_player, players, club_a)) a.push_back(rank_entry(cols, id));
  if (club_b == club_a) return;
  for (int id : db.rosters.of(db.grid_player, players, club_b)) b.push_back(rank_entry(cols, id));
}

void call_up(Game& g, PlayerCols& cols, int club, std::vector<Ranked>& ranked) {
  Db& db = g.db;

  // 1. Clear.
  for (int s = 1; s <= 10; ++s) db.grid_lineup.set(kSlots[s], club, kNoPlayer);

  // 2. Rank by score, high to low; on equal scores the higher id (met later) goes above.
  Ranking r{ranked, static_cast<int>(ranked.size()) - 1};
  // An insertion, as the ranking is built: a handful of players, and no buffer to allocate.
  for (int k = 2; k <= r.n; ++k) {
    const Ranked x = r.pos[k];
    int j = k - 1;
    for (; j >= 1; --j) {
      const Ranked& y = r.pos[j];
      if (!(x.score > y.score || (x.score == y.score && x.id > y.id))) break;
      r.pos[j + 1] = y;
    }
    r.pos[j + 1] = x;
  }

  // 3. A role missing among the best ten may take the tenth place.
  if (r.n > 10) {
    bool present[6] = {};
    for (int k = 1; k <= 10; ++k) {
      const int role = r.role(k);
      if (role >= 1 && role <= 5) present[role] = true;
    }
    int candidate = -1;
    for (int role = 1; role <= 5; ++role) {
      if (present[role]) continue;
      for (int k = 11; k <= r.n; ++k) {
        if (r.role(k) == role) {
          candidate = k;
          break;
        }
      }
    }
    if (candidate > 0 && cols.ovr[r.pos[candidate].id] > 0.8 * cols.ovr[r.pos[10].id]) {
      r.pos[10] = r.pos[candidate];
    }
  }

  // 4. Only the first ten take part from here on.
  const int m = std::min(r.n, 10);

  // 5. Starters by role: the last player of role j met among the five ends in position j.
  for (int j = 1; j <= std::min(m, 5); ++j) {
    if (r.role(j) == j) continue;
    for (int k = 1; k <= std::min(m, 5); ++k)
      if (k != j && r.role(k) == j) r.swap(j, k);
  }

  // 6. Reserves by role.
  if (m > 5) {
    for (int j = 6; j <= m; ++j) {
      if (r.role(j) == j - 5) continue;
      for (int k = 6; k <= m; ++k)
        if (k != j && r.role(k) == j - 5) r.swap(j, k);
    }
  }

  // 7. Out of role costs a fifth of the score; a better backup takes the start.
  for (int j = 1; j <= std::min(m, 5); ++j) {
    if (r.role(j) != j) r.pos[j].score -= game_round(r.pos[j].score * 0.2);
    const int b = j + 5;
    if (b <= m) {
      if (r.role(b) != j) r.pos[b].score -= game_round(r.pos[b].score * 0.2);
      if (r.pos[j].score < r.pos[b].score) r.swap(j, b);
    }
  }

  // 8. A starter out of role changes place with the one standing in his role's place, when
  // that one is out of role too.
  for (int i = 1; i <= std::min(m, 5); ++i) {
    const int role = r.role(i);
    if (role != i && role >= 1 && role <= std::min(m, 5) && r.role(role) != role) r.swap(i, role);
  }

  // 9. Write. Starters are always written, so with fewer than five available players an
  // unavailable one starts too; he keeps his own status (an injury or a ban is never turned
  // into a call-up mark, which the booking would then clear). A place with nobody at all stays
  // empty: a call-up never signs anyone.
  int c = 0;
  for (int k = 1; k <= m; ++k) {
    const int id = r.pos[k].id;
    const bool available = cols.inj[id] == kAvailable;
    if (k > 5 && !available) continue;
    if (available) mark_called_up(cols, id);
    ++c;
    db.grid_lineup.set(kSlots[c], club, id);
  }
}

bool is_club(const Db& db, int club) {
  return club >= 0 && club < count_of(db.tot_team) && club < db.grid_lineup.height();
}

// The rankings of the two clubs of a call-up, kept from one call-up to the next so that a
// call-up allocates nothing once they have grown to a roster; each starts with position 0.
std::array<std::vector<Ranked>, 2>& fresh_rankings() {
  thread_local std::array<std::vector<Ranked>, 2> rankings;
  for (std::vector<Ranked>& r : rankings) r.assign(1, Ranked{});
  return rankings;
}

}  // namespace

void Auto_Convocazioni(Game& g, int club) {
  if (!is_club(g.db, club)) return;  // no club (999) has no line-up to fill
  auto& [ranked, none] = fresh_rankings();
  PlayerCols cols(g.db.grid_player);
  gather(g.db, cols, club, club, ranked, none);
  call_up(g, cols, club, ranked);
}

void Convoca_Entrambe(Game& g, int home, int away) {
  if (!is_club(g.db, home) || !is_club(g.db, away)) return;
  // Neither call-up reads what the other writes (only its own players' rows), so both
  // rankings are made first.
  auto& [a, b] = fresh_rankings();
  PlayerCols cols(g.db.grid_player);
  gather(g.db, cols, home, away, a, b);
  call_up(g, cols, home, a);
  call_up(g, cols, away, b);
}

int Posto_Lineup(const Game& g, int club) {
  for (int s = 1; s <= 10; ++s)
    if (g.db.grid_lineup.num(kSlots[s], club) == kNoPlayer) return s;
  return -1;
}

int Gia_Convocato(const Game& g, double player, int club) {
  for (int s = 1; s <= 10; ++s)
    if (g.db.grid_lineup.num(kSlots[s], club) == player) return 1;
  return 0;
}

int Convocazione_Minima(const Game& g, int club) {
  for (int s = 1; s <= 5; ++s)
    if (g.db.grid_lineup.num(kSlots[s], club) == kNoPlayer) return 0;
  return 1;
}

bool Convoca_Giocatore(Game& g, int club, double player) {
  if (g.db.inj_from_player(player) != kAvailable || Gia_Convocato(g, player, club) == 1)
    return false;
  const int slot = Posto_Lineup(g, club);
  if (slot < 0) return false;
  g.db.grid_lineup.set(kSlots[slot], club, player);
  return true;
}

void Libera_Posto(Game& g, int club, int slot) {
  if (slot >= 1 && slot <= 10)
    g.db.grid_lineup.set(kSlots[slot], club, static_cast<double>(kNoPlayer));
}

void Svuota_Lineup(Game& g, int club) {
  for (int s = 1; s <= 10; ++s) Libera_Posto(g, club, s);
}

}  // namespace tarvolin
