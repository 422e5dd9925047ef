#include "core/table_text.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <vector>

#include "platform/number_chars.h"
#include "platform/rounding.h"

namespace tarvolin {
namespace {

void append_number(std::string& out, double v) {
  if (v == std::floor(v) && std::fabs(v) < 9.0e15) {
    char buf[24];
    const auto r = std::to_chars(buf, buf + sizeof buf, to_int64(v));
    out.append(buf, r.ptr);
  } else {
    append_shortest(out, v);  // shortest form that reads back exactly
  }
}

bool read_int(std::string_view s, size_t& at, char stop, long long& value) {
  size_t end = s.find(stop, at);
  if (end == std::string_view::npos || end == at) return false;
  auto r = std::from_chars(s.data() + at, s.data() + end, value);
  if (r.ec != std::errc() || r.ptr != s.data() + end) return false;
  at = end + 1;
  return true;
}

}  // namespace

std::string table_to_text(const Table& t) {
  std::string out;
  out.reserve(static_cast<size_t>(t.width()) * t.height() * 6 + 32);
  out += "TBL1 ";
  append_number(out, t.width());
  out += ' ';
  append_number(out, t.height());
  out += '|';
  for (int r = 0; r < t.height(); ++r) {
    for (int c = 0; c < t.width(); ++c) {
      const Cell& cell = t.at(c, r);
      if (cell.is_text()) {
        const std::string& s = cell.raw_text();
        out += 's';
        append_number(out, static_cast<double>(s.size()));
        out += ':';
        out += s;
      } else {
        out += 'n';
        append_number(out, cell.raw_number());
        out += ';';
      }
    }
  }
  return out;
}

std::optional<Table> table_from_text(std::string_view s) {
  if (s.substr(0, 5) != "TBL1 ") return std::nullopt;
  size_t at = 5;
  long long width = 0, height = 0;
  if (!read_int(s, at, ' ', width) || !read_int(s, at, '|', height)) return std::nullopt;
  if (width < 0 || height < 0 || width > kMaxStoredWidth || height > kMaxStoredRows)
    return std::nullopt;
  // Every cell takes at least three characters ("n0;", "s0:"): a text too short for the cells
  // its header claims is refused before anything is reserved for them, so what is reserved
  // never exceeds what the text itself could hold.
  const auto cells = static_cast<size_t>(width * height);
  if (cells > (s.size() - at) / kMinCellChars) return std::nullopt;
  std::vector<Cell> out;
  out.reserve(cells);
  for (size_t i = 0; i < cells; ++i) {
    if (at >= s.size()) return std::nullopt;
    char kind = s[at++];
    if (kind == 'n') {
      size_t end = s.find(';', at);
      if (end == std::string_view::npos) return std::nullopt;
      double v = 0;
      if (!read_number_chars(s.substr(at, end - at), &v) || !std::isfinite(v)) return std::nullopt;
      out.emplace_back(v);
      at = end + 1;
    } else if (kind == 's') {
      long long len = 0;
      if (!read_int(s, at, ':', len) || len < 0 || static_cast<size_t>(len) > s.size() - at)
        return std::nullopt;
      out.emplace_back(std::string(s.substr(at, static_cast<size_t>(len))));
      at += static_cast<size_t>(len);
    } else {
      return std::nullopt;
    }
  }
  if (at != s.size()) return std::nullopt;
  return Table(static_cast<int>(width), static_cast<int>(height), std::move(out));
}

}  // namespace tarvolin
