#include "core/table.h"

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

double Cell::parse_text() const {
  const char* s = text_->c_str();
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

void Table::release() {
  cells_.clear();
  cells_.shrink_to_fit();
  width_ = 0;
  height_ = 0;
  present_ = false;
  writes_.clear();
  changed_whole();
}

void Table::resize(int width, int height) {
  if (width < 0) width = 0;
  if (height < 0) height = 0;
  if (width == width_) {
    cells_.resize(static_cast<size_t>(width) * height);
  } else {
    std::vector<Cell> next(static_cast<size_t>(width) * height);
    int cw = width < width_ ? width : width_;
    int ch = height < height_ ? height : height_;
    for (int r = 0; r < ch; ++r)
      for (int c = 0; c < cw; ++c)
        next[static_cast<size_t>(r) * width + c] = std::move(cells_[index(c, r)]);
    cells_ = std::move(next);
  }
  width_ = width;
  height_ = height;
  present_ = true;
  writes_.assign(static_cast<size_t>(width), 0);
  changed_whole();
}

void Table::clear(double value) {
  for (Cell& c : cells_) c.set(value);
  changed_whole();
}

}  // namespace tarvolin
