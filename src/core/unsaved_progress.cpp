#include "core/unsaved_progress.h"

#include "core/save_file.h"
#include "core/save_layout.h"
#include "platform/later_writes.h"

namespace tarvolin {

bool has_unsaved_progress(Game& g) {
  if (!g.career_in_memory) return false;
  SaveMemo& memo = g.save_memo;
  // The autosave handed its file over: it counts once it is on the disk.
  if (!memo.later_path.empty()) {
    if (!settle_writes(memo.later_path).ok()) memo.slot = false;
    memo.later_path.clear();
  }
  if (!memo.slot || memo.keys != saved_key_values(g.db)) return true;
  const std::vector<SavedTable>& tables = saved_tables();
  for (size_t i = 0; i < tables.size(); ++i) {
    const Table& t = tables[i].of(g.db);
    if (!t.present() || !memo.tables[i].unchanged(t)) return true;
  }
  return false;
}

}  // namespace tarvolin
