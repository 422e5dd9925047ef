#include "core/table.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdlib>

#include "platform/number_chars.h"
#include "platform/rounding.h"

namespace tarvolin {

std::string number_text(double n) {
  if (std::isfinite(n) && n == std::floor(n) && std::fabs(n) < 9.0e15) {
    return std::to_string(to_int64(n));
  }
  return shortest_chars(n);
}

const std::string& Cell::no_text() {
  static const std::string empty;
  return empty;
}

double Cell::parse(const std::string& text) {
  const char* s = text.c_str();
  char* end = nullptr;
  double v = std::strtod(s, &end);
  return end == s ? 0.0 : v;
}

std::string Cell::text() const { return text_ ? *text_ : number_text(num_); }

uint64_t Table::fresh_stamp() {
  // Unique across every table of the process, also when tests run games side by side.
  static std::atomic<uint64_t> next{1};
  return next.fetch_add(1, std::memory_order_relaxed);
}

const Cell& Table::neutral() {
  static const Cell zero;
  return zero;
}

Table::Table(int width, int height, std::vector<Cell>&& cells)
    : width_(width), height_(height), capacity_(height), logs_(static_cast<size_t>(width)) {
  // Given row by row, kept column by column.
  cells_.resize(cells.size());
  for (int r = 0; r < height; ++r)
    for (int c = 0; c < width; ++c)
      cells_[index(c, r)] = std::move(cells[static_cast<size_t>(r) * width + c]);
}

void Table::release() {
  cells_.clear();
  cells_.shrink_to_fit();
  width_ = height_ = capacity_ = 0;
  present_ = false;
  changed_whole();
}

void Table::resize(int width, int height) {
  if (width < 0) width = 0;
  if (height < 0) height = 0;
  const bool same_width = present_ && width == width_;
  const bool grows = same_width && height >= height_;
  if (same_width && height <= capacity_) {
    // Within the room the columns have: the rows that come or go are made plain zeros (a
    // shorter table keeps its room for the rows it may take again, as the news do every day).
    const int from = std::min(height, height_), to = std::max(height, height_);
    for (int c = 0; c < width_; ++c)
      for (int r = from; r < to; ++r) cells_[index(c, r)] = Cell();
  } else {
    // Room for twice the rows when a table grows a row at a time, as the news and the
    // players do.
    const int capacity = grows ? std::max(height, 2 * capacity_) : height;
    std::vector<Cell> next(static_cast<size_t>(width) * capacity);
    const int cw = std::min(width, width_), ch = std::min(height, height_);
    for (int c = 0; c < cw; ++c)
      for (int r = 0; r < ch; ++r)
        next[static_cast<size_t>(c) * capacity + r] = std::move(cells_[index(c, r)]);
    cells_ = std::move(next);
    capacity_ = capacity;
  }
  const int old_height = height_;
  width_ = width;
  height_ = height;
  present_ = true;
  if (!grows) {
    changed_whole();
    return;
  }
  // Rows added at the end: each new cell a change its followers take in.
  for (int c = 0; c < width_; ++c)
    for (int r = old_height; r < height_; ++r) changed(c, r);
}

void Table::clear(double value) {
  for (int c = 0; c < width_; ++c)
    for (int r = 0; r < height_; ++r) cells_[index(c, r)].set(value);
  changed_whole();
}

bool Table::changed_rows(int col, Mark& mark, std::span<const int>& rows) const {
  rows = {};
  if (col < 0 || col >= width_) return false;
  ColumnLog& log = logs_[col];
  const bool followed = log.followed && mark.table == table_stamp_ && mark.seen >= log.base;
  log.followed = true;  // from now on its rows are kept
  if (followed) rows = std::span<const int>(log.rows).subspan(mark.seen - log.base);
  mark = {table_stamp_, log.count()};
  return followed;
}

bool Table::operator==(const Table& o) const {
  if (width_ != o.width_ || height_ != o.height_) return false;
  for (int c = 0; c < width_; ++c)
    for (int r = 0; r < height_; ++r)
      if (!(cells_[index(c, r)] == o.cells_[o.index(c, r)])) return false;
  return true;
}

}  // namespace tarvolin
