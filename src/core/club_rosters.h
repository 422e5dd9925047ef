// Which players each club has, worked out from the player table's club column and kept until
// that column changes. A call-up then reads its club's dozen rows instead of all of them.
#pragma once

#include <span>
#include <vector>

#include "core/columns.h"
#include "core/table.h"

namespace tarvolin {

class ClubRosters {
 public:
  // The ids among rows 0..players-1 whose club cell reads `club`, in id order.
  std::span<const int> of(const Grid<PlayerCol>& players_table, int players, int club);

  // A cache of what the tables say: two states with the same tables are the same state.
  bool operator==(const ClubRosters&) const { return true; }

 private:
  void rebuild(const Grid<PlayerCol>& t, int players);

  Table::Stamp stamp_;
  int players_ = -1;        // the rows it was built from; -1 before it is built
  std::vector<int> first_;  // club k's ids are ids_[first_[k] .. first_[k + 1])
  std::vector<int> ids_;
};

}  // namespace tarvolin
