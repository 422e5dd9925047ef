/*
 * Edits and queries the favourites held in lista_selezionati, where slot 0 is the count and the
 * entries follow it without gaps. Lengths come from count(), and each edit rewrites slot 0.
 * Filtering goes through keep_only, with the caller's test deciding which ids stay.
 */
#include "core/favourites.h"

#include <algorithm>
#include <cmath>

#include "platform/rounding.h"

namespace tarvolin {

namespace {

const char* full_text(const Db& db) {
  return db.language == 1   ? "MAX GIOCATORI PREFERITI: 50!"
         : db.language == 2 ? "MAX JUGADORES FAVORITOS: 50!"
                            : "MAX FAVORITE PLAYERS: 50!";
}

// The count as far as the list can hold it.
int count(const Db& db) {
  // Slot 0 is no entry, hence size() - 1: a count of 80 in a 51-slot list gives 50.
  return std::min(count_of(db.lista_selezionati[0]),
                  static_cast<int>(db.lista_selezionati.size()) - 1);
}

// A fraction such as 12.5 fails the floor test, and the id must lie under both the player count
// and the table height.
bool names_a_player(const Db& db, double id) {
  return std::isfinite(id) && id == std::floor(id) && id >= 0 && id < db.tot_player &&
         id < db.grid_player.height();
}

// Keeps the entries that pass, in their order.
template <class Keep>
void keep_only(Db& db, Keep keep) {
  auto& list = db.lista_selezionati;
  const int n = count(db);
  int out = 0;
  // out never passes k, so nothing unread is overwritten: 7, 8, 9 without 8 becomes 7, 9, 0 with a
  // count of 2.
  for (int k = 1; k <= n; ++k)
    if (keep(list[k])) list[++out] = list[k];
  for (int k = out + 1; k <= n; ++k) list[k] = 0;
  list[0] = out;
}

}  // namespace

void Aggiungi_Selezionati(Game& g, double player) {
  auto& list = g.db.lista_selezionati;
  const int n = count(g.db);
  if (n >= kMaxFavourites) {
    message_box(g, full_text(g.db));
    return;
  }
  list[n + 1] = player;
  list[0] = n + 1;
}

double Verifica_Selezionati(const Game& g, double player) {
  return is_favourite(g.db, player) ? 1 : 0;
}

void Elimina_Selezionati(Game& g, double player) {
  auto& list = g.db.lista_selezionati;
  const int n = count(g.db);
  for (int k = 1; k <= n; ++k) {
    if (list[k] != player) continue;
    for (int j = k; j < n; ++j) list[j] = list[j + 1];
    list[n] = 0;
    list[0] = n - 1;
    return;
  }
}

bool is_favourite(const Db& db, double player) {
  const auto first = db.lista_selezionati.begin() + 1, last = first + count(db);
  return std::find(first, last, player) != last;
}

void Aggiorna_Selezionati(Game& g) {
  Db& db = g.db;
  keep_only(db, [&db](double id) { return db.team_from_player(id) != db.squadra_id; });
}

std::vector<int> favourite_players(Game& g) {
  Db& db = g.db;
  keep_only(db, [&db](double id) { return names_a_player(db, id); });
  std::vector<int> out;
  for (int k = 1; k <= count(db); ++k) out.push_back(to_int(db.lista_selezionati[k]));
  return out;
}

}  // namespace tarvolin
