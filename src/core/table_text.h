// The stored text of a table: its width, its rows and every cell with its kind,
// as one line. The save file and table parking keep tables in this form.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "core/table.h"

namespace tarvolin {

// Form (see docs/table_text.md): "TBL1 <width> <height>|" then one item per
// cell, row by row: "n<number>;" for a number, "s<bytes>:<text>" for a text.
std::string table_to_text(const Table& t);

// The table the text describes, or nothing when the text is not one this
// game wrote whole (truncated, bad kind, bad number, a cell too many or too few).
std::optional<Table> table_from_text(std::string_view text);

// Bounds a stored table must keep; anything larger is a damaged file.
constexpr int kMaxStoredWidth = 256;
constexpr int kMaxStoredRows = 2000000;
// The shortest a stored cell can be: "n0;" or "s0:".
constexpr size_t kMinCellChars = 3;

}  // namespace tarvolin
