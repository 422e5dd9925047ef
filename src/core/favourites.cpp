#include "core/favourites.h"

#include <algorithm>

namespace tarvolin {

void Elimina_Selezionati(Game& g, double player) {
  auto& list = g.db.lista_selezionati;
  const int n = std::min(count_of(list[0]), static_cast<int>(list.size()) - 1);
  for (int k = 1; k <= n; ++k) {
    if (list[k] != player) continue;
    for (int j = k; j < n; ++j) list[j] = list[j + 1];
    list[n] = 0;
    list[0] = n - 1;
    return;
  }
}

}  // namespace tarvolin
