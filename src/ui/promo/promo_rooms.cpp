/*
 * Registers, for each of two room ids, a function that creates its screen object; g is captured by
 * reference and must outlive them.
 */
#include "ui/promo/promo_rooms.h"

#include "core/rooms.h"
#include "ui/promo/currency_panel.h"
#include "ui/promo/diamond_spending.h"

namespace tarvolin {

void register_promo_rooms(Runtime& rt, Game& g) {
  rt.register_room(kRoomCurrency, [&g](Runtime& r) { r.create<currency_panel>(g); });
  rt.register_room(kRoomDiamondSpending, [&g](Runtime& r) { r.create<diamond_spending>(g); });
}

}  // namespace tarvolin
