#include "core/favourites.h"

#include <algorithm>

namespace tarvolin {

namespace {

// Entries in use: the count, held within the list's room.
int entries(const Db& db) {
  return std::min(count_of(db.lista_selezionati[0]),
                  static_cast<int>(db.lista_selezionati.size()) - 1);
}

}  // namespace

void Elimina_Selezionati(Game& g, double player) {
  auto& list = g.db.lista_selezionati;
  const int n = entries(g.db);
  for (int k = 1; k <= n; ++k) {
    if (list[k] != player) continue;
    for (int j = k; j < n; ++j) list[j] = list[j + 1];
    list[n] = 0;
    list[0] = n - 1;
    return;
  }
}

bool is_favourite(const Db& db, double player) {
  const auto first = db.lista_selezionati.begin() + 1, last = first + entries(db);
  return std::find(first, last, player) != last;
}

}  // namespace tarvolin
