#include "core/db.h"

namespace tarvolin {

Db::Db() {
  selected.fill(kNoPlayer);
  selected[0] = 999;
  selected[1] = 999;
  selected[3] = 0;
  mem_trad.fill(kNoPlayer);
  mem_trad[0] = 5;
  trainin.fill(1);
}

}  // namespace tarvolin
