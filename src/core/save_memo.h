// What the last save of a career wrote, kept for the next one: each saved table's text with
// the cells behind it, so that a day's autosave writes and checks only the cells that changed.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "core/table_text.h"

namespace tarvolin {

struct SaveMemo {
  std::array<TableTextCache, 12> tables;  // in the order of saved_tables()
  // The cells in `tables` kept their rules when these were the counts their ids were checked
  // against; with counts no smaller, they keep them still.
  std::array<double, 5> counts{};
  bool sound = false;
  // The slot holds what `tables` hold, and these keys (as saved_key_values gives them): the
  // last save was written whole, or the last load read the slot.
  bool slot = false;
  std::vector<std::string> keys;
};

}  // namespace tarvolin
