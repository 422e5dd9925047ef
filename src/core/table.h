// A two-dimensional table of cells, each holding a number or a text.
// Every game record lives in one of these; the row index is the record id.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace tarvolin {

class Cell {
 public:
  Cell() = default;
  explicit Cell(double n) : num_(n) {}
  explicit Cell(std::string s) : text_(std::move(s)), is_text_(true) {}

  bool is_text() const { return is_text_; }
  // A text read as a number is parsed (a text "7" reads 7); garbage reads 0.
  double number() const { return is_text_ ? parse_text() : num_; }
  // A number read as a text is written the way the game shows whole numbers.
  std::string text() const;
  // The stored text itself, empty for a number cell.
  const std::string& raw_text() const { return text_; }
  double raw_number() const { return num_; }

  void set(double n) {
    num_ = n;
    if (is_text_) {
      text_.clear();
      is_text_ = false;
    }
  }
  void set(std::string s) {
    text_ = std::move(s);
    num_ = 0;
    is_text_ = true;
  }

  bool operator==(const Cell& o) const {
    return is_text_ == o.is_text_ && (is_text_ ? text_ == o.text_ : num_ == o.num_);
  }

 private:
  double parse_text() const;

  double num_ = 0;
  std::string text_;
  bool is_text_ = false;
};

// Number to text as the game writes it: whole numbers without decimals,
// others with as many digits as they need to read back exactly.
std::string number_text(double n);

class Table {
 public:
  Table() = default;
  Table(int width, int height) { resize(width, height); }

  int width() const { return width_; }
  int height() const { return height_; }
  // A released table (parked or freed) is not present; a 0-row table is.
  bool present() const { return present_; }
  void release();

  // Keeps every cell that stays inside; new cells are the number 0.
  void resize(int width, int height);
  void add_row() { resize(width_, height_ + 1); }
  void clear(double value = 0);

  bool in_range(int col, int row) const {
    return col >= 0 && row >= 0 && col < width_ && row < height_;
  }

  // Reads outside the table give a neutral cell (number 0), writes are dropped:
  // a sentinel id (999, 999999, -1) used as a row never touches memory it does not own.
  const Cell& at(int col, int row) const {
    return in_range(col, row) ? cells_[index(col, row)] : neutral();
  }
  double num(int col, int row) const {
    return in_range(col, row) ? cells_[index(col, row)].number() : 0.0;
  }
  std::string str(int col, int row) const { return at(col, row).text(); }

  void set(int col, int row, double v) {
    if (in_range(col, row)) cells_[index(col, row)].set(v);
  }
  void set(int col, int row, std::string v) {
    if (in_range(col, row)) cells_[index(col, row)].set(std::move(v));
  }
  void set(int col, int row, const char* v) { set(col, row, std::string(v)); }
  void set(int col, int row, const Cell& c) {
    if (in_range(col, row)) cells_[index(col, row)] = c;
  }
  void add(int col, int row, double v) {
    if (in_range(col, row)) {
      Cell& c = cells_[index(col, row)];
      c.set(c.number() + v);
    }
  }

  bool operator==(const Table& o) const {
    return width_ == o.width_ && height_ == o.height_ && cells_ == o.cells_;
  }

 private:
  static const Cell& neutral();
  size_t index(int col, int row) const { return static_cast<size_t>(row) * width_ + col; }

  int width_ = 0;
  int height_ = 0;
  bool present_ = true;
  std::vector<Cell> cells_;
};

// A table whose columns are named by one enum, so a column of one table
// cannot address another: grid_player.num(PlayerCol::ovr, id).
template <class Col>
class Grid : public Table {
 public:
  using Table::Table;
  using Table::add;
  using Table::at;
  using Table::num;
  using Table::set;
  using Table::str;

  static constexpr int columns = static_cast<int>(Col::count_);

  // A fresh table of this layout, every cell the number 0.
  void create(int rows) { *static_cast<Table*>(this) = Table(columns, rows); }

  const Cell& at(Col c, int row) const { return Table::at(static_cast<int>(c), row); }
  double num(Col c, int row) const { return Table::num(static_cast<int>(c), row); }
  std::string str(Col c, int row) const { return Table::str(static_cast<int>(c), row); }
  void set(Col c, int row, double v) { Table::set(static_cast<int>(c), row, v); }
  void set(Col c, int row, std::string v) { Table::set(static_cast<int>(c), row, std::move(v)); }
  void set(Col c, int row, const char* v) { Table::set(static_cast<int>(c), row, std::string(v)); }
  void add(Col c, int row, double v) { Table::add(static_cast<int>(c), row, v); }
};

}  // namespace tarvolin
