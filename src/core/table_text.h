// The stored text of a table: its width, its rows and every cell with its kind,
// as one line. The save file and table parking keep tables in this form.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/table.h"

namespace tarvolin {

// Form (see docs/table_text.md): "TBL1 <width> <height>|" then one item per
// cell, row by row: "n<number>;" for a number, "s<bytes>:<text>" for a text.
std::string table_to_text(const Table& t);

// Writes a table's stored text again and again as it changes, as table_to_text does, but
// writing only the cells that changed since the last time: the rest of the text is copied from
// the last. For the autosave of every day, where most of a career's cells stay as they were.
class TableTextCache {
 public:
  // The stored text of `t`. The cells written anew (all of them the first time, or when the
  // shape changed) are added to `changed` as indexes row by row (row x width + column).
  const std::string& encode(const Table& t, std::vector<size_t>* changed = nullptr);
  // Takes `text`, the stored text `t` was just read from (table_from_text gave its cells'
  // lengths), as the last text written: the next encode writes only what changed since. False,
  // and the cache empty, when the lengths do not fit the table and the text.
  bool adopt(const Table& t, std::string text, const std::vector<uint32_t>& lengths);
  // Whether `t` holds the cells last written, as they were.
  bool unchanged(const Table& t) const;
  void clear();

 private:
  bool same(size_t i, const Cell& cell) const;
  void keep(size_t i, const Cell& cell);

  int width_ = -1, height_ = -1;
  // Each cell as last written, row by row: a number's bits, or where its text is in texts_.
  std::vector<uint64_t> value_;
  std::vector<uint8_t> is_text_;
  std::vector<std::string> texts_;
  std::vector<uint32_t> length_;      // each cell's length in text_
  std::vector<size_t> row_start_;     // where each row starts in text_, and where the last ends
  std::vector<Table::Stamp> stamps_;  // each column's stamp when last written
  // Where the cache follows each column's changed rows (Table::changed_rows): a row none of
  // whose columns changed is taken from the last text without a look at its cells.
  std::vector<Table::Mark> marks_;
  // Scratch of an encode: a bit for each changed cell of the rows kept, row by row.
  std::vector<uint64_t> changed_bits_;
  std::string text_, spare_;
};

// The table the text describes, or nothing when the text is not one this
// game wrote whole (truncated, bad kind, bad number, a cell too many or too few).
// `lengths`, when given, gets each cell's length in the text, row by row.
std::optional<Table> table_from_text(std::string_view text,
                                     std::vector<uint32_t>* lengths = nullptr);

// Bounds a stored table must keep; anything larger is a damaged file.
constexpr int kMaxStoredWidth = 256;
constexpr int kMaxStoredRows = 2000000;
// The shortest a stored cell can be: "n0;" or "s0:".
constexpr size_t kMinCellChars = 3;

}  // namespace tarvolin
