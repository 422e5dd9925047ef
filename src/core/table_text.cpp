#include "core/table_text.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <span>
#include <vector>

#include "platform/bits.h"
#include "platform/number_chars.h"
#include "platform/rounding.h"

namespace tarvolin {
namespace {

// Whole numbers, nearly every cell, in plain digits by hand, forward from p; its end. Two
// digits a step from a table: most cells are small, and a division is the dearest part.
char* write_whole(char* p, int64_t n) {
  static constexpr char kPairs[] =
      "0001020304050607080910111213141516171819"
      "2021222324252627282930313233343536373839"
      "4041424344454647484950515253545556575859"
      "6061626364656667686970717273747576777879"
      "8081828384858687888990919293949596979899";
  uint64_t u = static_cast<uint64_t>(n);
  if (n < 0) {
    *p++ = '-';
    u = 0 - u;
  }
  if (u < 10) {
    *p = static_cast<char>('0' + u);
    return p + 1;
  }
  // The length first, so that the digits go straight to their places.
  int length = 2;
  for (uint64_t bound = 100; length < 20 && u >= bound; bound *= 10) ++length;
  char* const end = p + length;
  char* d = end;
  while (u >= 100) {
    const uint64_t pair = u % 100;
    u /= 100;
    d -= 2;
    std::memcpy(d, kPairs + 2 * pair, 2);
  }
  if (u >= 10) {
    std::memcpy(d - 2, kPairs + 2 * u, 2);
  } else {
    d[-1] = static_cast<char>('0' + u);
  }
  return end;
}

// Whether v is written as plain digits: a whole number that a 64-bit integer holds exactly.
// By casts rather than floor, which is a call where the processor has no rounding instruction.
bool plain_whole(double v) {
  return std::fabs(v) < 9.0e15 && static_cast<double>(to_int64(v)) == v;
}

// The longest number cell: "n", a shortest double (at most 24 characters) and ";".
constexpr size_t kNumberCellRoom = 32;

// Writes into a string's own storage through a pointer: a cell costs a few stores, where an
// append for each of its pieces would look at the string's room every time. Cells are written
// into room made ahead a few hundred characters at a time (zeroed once by the string), pieces
// of the last text are copied in whole; the string is cut to what was written at the end.
class TextWriter {
 public:
  explicit TextWriter(std::string& s) : s_(s), used_(s.size()) {}
  ~TextWriter() { s_.resize(used_); }
  TextWriter(const TextWriter&) = delete;
  TextWriter& operator=(const TextWriter&) = delete;

  size_t size() const { return used_; }
  void append(std::string_view piece) {
    if (used_ + piece.size() <= s_.size()) {
      std::memcpy(s_.data() + used_, piece.data(), piece.size());
    } else {  // no zeroing of room that the piece fills at once
      s_.resize(used_);
      s_.append(piece);
    }
    used_ += piece.size();
  }
  void cell(const Cell& c) {
    if (c.is_text()) {
      const std::string& text = c.raw_text();
      char* p = room(text.size() + kNumberCellRoom);
      *p++ = 's';
      p = write_whole(p, static_cast<int64_t>(text.size()));
      *p++ = ':';
      std::memcpy(p, text.data(), text.size());
      used_ = static_cast<size_t>(p + text.size() - s_.data());
      return;
    }
    const double v = c.raw_number();
    char* p = room(kNumberCellRoom);
    *p++ = 'n';
    if (plain_whole(v)) {
      p = write_whole(p, to_int64(v));
    } else {
      std::string shortest;  // the rare number with a fraction or an exponent
      append_shortest(shortest, v);
      std::memcpy(p, shortest.data(), shortest.size());
      p += shortest.size();
    }
    *p++ = ';';
    used_ = static_cast<size_t>(p - s_.data());
  }

 private:
  static constexpr size_t kAhead = 256;

  char* room(size_t n) {
    if (used_ + n > s_.size()) s_.resize(used_ + n + kAhead);
    return s_.data() + used_;
  }

  std::string& s_;
  size_t used_;
};

void write_header(TextWriter& out, const Table& t) {
  char buf[64];
  char* p = buf;
  std::memcpy(p, "TBL1 ", 5);
  p = write_whole(p + 5, t.width());
  *p++ = ' ';
  p = write_whole(p, t.height());
  *p++ = '|';
  out.append(std::string_view(buf, static_cast<size_t>(p - buf)));
}

std::string header_text(const Table& t) {
  std::string out;
  {
    TextWriter w(out);
    write_header(w, t);
  }
  return out;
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
  {
    TextWriter w(out);
    write_header(w, t);
    for (int r = 0; r < t.height(); ++r)
      for (int c = 0; c < t.width(); ++c) w.cell(t.at(c, r));
  }
  return out;
}

bool TableTextCache::same(size_t i, const Cell& cell) const {
  if (cell.is_text()) return is_text_[i] && texts_[value_[i]] == cell.raw_text();
  return !is_text_[i] && value_[i] == bits_of(cell.raw_number());
}

void TableTextCache::keep(size_t i, const Cell& cell) {
  if (!cell.is_text()) {
    is_text_[i] = 0;
    value_[i] = bits_of(cell.raw_number());
    return;
  }
  if (!is_text_[i]) {
    is_text_[i] = 1;
    value_[i] = texts_.size();
    texts_.emplace_back();
  }
  texts_[value_[i]] = cell.raw_text();
}

const std::string& TableTextCache::encode(const Table& t, std::vector<size_t>* changed) {
  const size_t w = static_cast<size_t>(t.width()), h = static_cast<size_t>(t.height());
  // The rows of the last text that can be taken again: all of them when the shape is the same,
  // the old ones when rows were only added at the end (the players and their statistics grow
  // nearly every day); none when the table got narrower, wider or shorter.
  const bool same_shape = t.width() == width_ && t.height() == height_;
  const bool grew = t.width() == width_ && height_ >= 0 && t.height() > height_;
  const bool reuse = same_shape || grew;
  const size_t kept_rows = same_shape ? h : grew ? static_cast<size_t>(height_) : 0;
  if (grew) {
    value_.resize(w * h, 0);
    is_text_.resize(w * h, 0);
    length_.resize(w * h, 0);
    row_start_.resize(h + 1, 0);
    height_ = t.height();
  } else if (!reuse) {
    width_ = t.width();
    height_ = t.height();
    value_.assign(w * h, 0);
    is_text_.assign(w * h, 0);
    texts_.clear();
    length_.assign(w * h, 0);
    row_start_.assign(h + 1, 0);
    stamps_.assign(w, Table::Stamp{});
  }
  // A column none of whose cells was written since the last time needs no look: the table
  // tells (its stamps; rows added count as written). With none written, the text is the last.
  std::vector<int> written;
  for (int c = 0; c < width_; ++c)
    if (!reuse || !(t.stamp(c) == stamps_[static_cast<size_t>(c)])) written.push_back(c);
  for (int c = 0; c < width_; ++c) stamps_[static_cast<size_t>(c)] = t.stamp(c);
  if (same_shape && written.empty()) return text_;
  // The changed cells of the rows kept, found column by column from the table's logs of
  // changed rows: only the cells a write logged are looked at, each column's in the order they
  // lie in memory. When a log cannot tell (the first time, or too many changes since), every
  // cell of the column is looked at.
  const size_t words = (w + 63) / 64;
  marks_.resize(w);
  changed_bits_.assign(kept_rows * words, 0);
  const auto look = [&](size_t r, int c) {
    const size_t uc = static_cast<size_t>(c);
    uint64_t& word = changed_bits_[r * words + uc / 64];
    const uint64_t bit = uint64_t{1} << (uc % 64);
    if ((word & bit) == 0 && !same(r * w + uc, t.at(c, static_cast<int>(r)))) word |= bit;
  };
  for (int c : written) {
    std::span<const int> rows;
    if (!t.changed_rows(c, marks_[static_cast<size_t>(c)], rows)) {
      for (size_t r = 0; r < kept_rows; ++r) look(r, c);
      continue;
    }
    for (int r : rows)
      if (static_cast<size_t>(r) < kept_rows) look(static_cast<size_t>(r), c);
  }

  // The text is written into the buffer of the text before last: no new memory each time.
  std::string out = std::move(spare_);
  out.clear();
  out.reserve(kept_rows > 0 ? text_.size() + (h - kept_rows) * w * 6 + 64 : w * h * 6 + 32);
  {
    TextWriter writer(out);
    write_header(writer, t);
    const std::string_view last = text_;
    for (size_t r = 0; r < h; ++r) {
      const size_t row = r * w;
      const int rr = static_cast<int>(r);
      const bool kept = r < kept_rows;
      // The first cell of the row that is not as it was, or the width.
      const uint64_t* bits = kept ? &changed_bits_[r * words] : nullptr;
      size_t first = kept ? w : 0;
      for (size_t k = 0; kept && k < words; ++k) {
        if (bits[k] != 0) {
          first = k * 64 + static_cast<size_t>(std::countr_zero(bits[k]));
          break;
        }
      }
      const size_t old_start = kept ? row_start_[r] : 0, old_end = kept ? row_start_[r + 1] : 0;
      row_start_[r] = writer.size();
      if (first == w) {  // the row as it was
        writer.append(last.substr(old_start, old_end - old_start));
        continue;
      }
      // The cells as they were before the first change, then cell by cell.
      size_t old_at = old_start;
      for (size_t k = 0; k < first; ++k) old_at += length_[row + k];
      writer.append(last.substr(old_start, old_at - old_start));
      for (size_t c = first; c < w; ++c) {
        const size_t i = row + c;
        const size_t old_length = length_[i];
        if (kept && ((bits[c / 64] >> (c % 64)) & 1) == 0) {
          writer.append(last.substr(old_at, old_length));
        } else {
          const Cell& cell = t.at(static_cast<int>(c), rr);
          const size_t before = writer.size();
          writer.cell(cell);
          length_[i] = static_cast<uint32_t>(writer.size() - before);
          if (cell.is_text()) {
            keep(i, cell);
          } else {  // most cells: kept here, without the call
            is_text_[i] = 0;
            value_[i] = bits_of(cell.raw_number());
          }
          if (changed) changed->push_back(i);
        }
        old_at += old_length;
      }
    }
    row_start_[h] = writer.size();
  }
  spare_ = std::move(text_);
  text_ = std::move(out);
  return text_;
}

bool TableTextCache::adopt(const Table& t, std::string text, const std::vector<uint32_t>& lengths) {
  clear();
  const size_t w = static_cast<size_t>(t.width()), h = static_cast<size_t>(t.height());
  if (lengths.size() != w * h) return false;
  const std::string header = header_text(t);
  size_t at = header.size();
  for (uint32_t n : lengths) at += n;
  if (at != text.size() || text.compare(0, header.size(), header) != 0) return false;
  value_.resize(w * h);
  is_text_.assign(w * h, 0);
  length_ = lengths;
  row_start_.resize(h + 1);
  at = header.size();
  for (size_t r = 0; r < h; ++r) {
    row_start_[r] = at;
    for (size_t c = 0; c < w; ++c) {
      const size_t i = r * w + c;
      const Cell& cell = t.at(static_cast<int>(c), static_cast<int>(r));
      if (cell.is_text()) {
        keep(i, cell);
      } else {
        value_[i] = bits_of(cell.raw_number());
      }
      at += length_[i];
    }
  }
  row_start_[h] = at;
  width_ = t.width();
  height_ = t.height();
  stamps_.resize(w);
  marks_.resize(w);
  std::span<const int> rows;
  for (size_t c = 0; c < w; ++c) {
    stamps_[c] = t.stamp(static_cast<int>(c));
    t.changed_rows(static_cast<int>(c), marks_[c], rows);  // followed from here
  }
  text_ = std::move(text);
  return true;
}

bool TableTextCache::unchanged(const Table& t) const {
  if (t.width() != width_ || t.height() != height_) return false;
  const size_t w = static_cast<size_t>(width_);
  for (int c = 0; c < width_; ++c) {
    if (t.stamp(c) == stamps_[static_cast<size_t>(c)]) continue;
    for (int r = 0; r < height_; ++r)
      if (!same(static_cast<size_t>(r) * w + static_cast<size_t>(c), t.at(c, r))) return false;
  }
  return true;
}

void TableTextCache::clear() { *this = TableTextCache(); }

std::optional<Table> table_from_text(std::string_view s, std::vector<uint32_t>* lengths) {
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
  if (lengths) lengths->assign(cells, 0);
  for (size_t i = 0; i < cells; ++i) {
    if (at >= s.size()) return std::nullopt;
    const size_t from = at;
    char kind = s[at++];
    if (kind == 'n') {
      // Nearly every number is a few plain digits: read as they come, up to the ";".
      const char* p = s.data() + at;
      const char* const stop = s.data() + std::min(s.size(), at + 16);
      const bool negative = p < stop && *p == '-';
      if (negative) ++p;
      const char* const digits = p;
      int64_t n = 0;
      while (p < stop && *p >= '0' && *p <= '9') n = n * 10 + (*p++ - '0');
      double v = 0;
      size_t end;
      if (p < stop && *p == ';' && p != digits && p - digits <= 15) {
        v = static_cast<double>(negative ? -n : n);
        end = static_cast<size_t>(p - s.data());
      } else {
        end = s.find(';', at);
        if (end == std::string_view::npos) return std::nullopt;
        if (!read_number_chars(s.substr(at, end - at), &v) || !std::isfinite(v))
          return std::nullopt;
      }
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
    if (lengths) (*lengths)[i] = static_cast<uint32_t>(at - from);
  }
  if (at != s.size()) return std::nullopt;
  return Table(static_cast<int>(width), static_cast<int>(height), std::move(out));
}

}  // namespace tarvolin
