// What the last save of a career wrote, kept for the next one: each saved table's text with
// the cells behind it, so that a day's autosave writes and checks only the cells that changed.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/table_text.h"
#include "platform/settings_store.h"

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
  // The slot the last save handed to the writer (save_game_later), until has_unsaved_progress
  // learns whether it was written; empty when the last save was written at once.
  std::string later_path;
  // The file as the last save of this memo left it (or means it to be, while its write waits),
  // and writes_begun of the slot then: a later save that finds no write of the slot since takes
  // it as it stands instead of reading the file back.
  std::shared_ptr<SettingsStore> store;
  uint64_t store_writes = 0;
};

}  // namespace tarvolin
