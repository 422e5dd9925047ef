// A two-dimensional table of cells, each holding a number or a text.
// Every game record lives in one of these; the row index is the record id.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace tarvolin {

class Cell {
 public:
  Cell() = default;
  explicit Cell(double n) : num_(n) {}
  explicit Cell(std::string s)
      : num_(parse(s)), text_(std::make_unique<std::string>(std::move(s))) {}
  Cell(const Cell& o)
      : num_(o.num_), text_(o.text_ ? std::make_unique<std::string>(*o.text_) : nullptr) {}
  Cell(Cell&&) noexcept = default;
  Cell& operator=(const Cell& o) {
    if (this == &o) return *this;
    num_ = o.num_;
    if (!o.text_) {
      text_.reset();
    } else if (text_) {
      *text_ = *o.text_;
    } else {
      text_ = std::make_unique<std::string>(*o.text_);
    }
    return *this;
  }
  Cell& operator=(Cell&&) noexcept = default;

  bool is_text() const { return text_ != nullptr; }
  // A text read as a number is parsed (a text "7" reads 7); garbage reads 0. The text is
  // parsed once, when it is written, so a read is one load whatever the cell holds.
  double number() const { return num_; }
  // A number read as a text is written the way the game shows whole numbers.
  std::string text() const;
  // The stored text itself, empty for a number cell.
  const std::string& raw_text() const { return text_ ? *text_ : no_text(); }
  // The number, or what the text reads as (see number()).
  double raw_number() const { return num_; }

  void set(double n) {
    num_ = n;
    text_.reset();
  }
  void set(std::string s) {
    num_ = parse(s);
    if (text_) {
      *text_ = std::move(s);
    } else {
      text_ = std::make_unique<std::string>(std::move(s));
    }
  }

  bool operator==(const Cell& o) const {
    return is_text() == o.is_text() && (text_ ? *text_ == *o.text_ : num_ == o.num_);
  }

 private:
  static double parse(const std::string& s);
  static const std::string& no_text();

  // A cell is a number unless it holds a text; texts are few, so a number cell stays two
  // words and a column of cells stays in as few cache lines as it can.
  double num_ = 0;
  std::unique_ptr<std::string> text_;
};

// Number to text as the game writes it: whole numbers without decimals,
// others with as many digits as they need to read back exactly.
std::string number_text(double n);

// The numbers of one column as an array, row i at [i], for a pass over many rows: no range
// check and no test of the cell's kind (a text reads as its number). Valid until the table's
// size changes.
class NumberColumn {
 public:
  NumberColumn() = default;
  NumberColumn(const Cell* cells, int size) : cells_(cells), size_(size) {}
  double operator[](int row) const { return cells_[row].number(); }
  int size() const { return size_; }

 private:
  const Cell* cells_ = nullptr;
  int size_ = 0;
};

class Table {
 public:
  // What a column has been through: it compares equal to an earlier stamp of the same column
  // only when none of the column's cells can have changed since, so a cache built from one
  // column knows when to build itself again.
  struct Stamp {
    uint64_t table = 0, writes = 0;
    bool operator==(const Stamp&) const = default;
  };
  // Where a follower of a column stands: the table it read, and how many changes of the
  // column it has taken in (see changed_rows).
  struct Mark {
    uint64_t table = 0, seen = 0;
  };

  Table() = default;
  Table(int width, int height) { resize(width, height); }
  // A table of the given cells, row by row; `cells` must hold exactly width x height.
  Table(int width, int height, std::vector<Cell>&& cells);
  Table(const Table& o)
      : width_(o.width_),
        height_(o.height_),
        capacity_(o.capacity_),
        present_(o.present_),
        cells_(o.cells_),
        logs_(o.logs_.size()),
        table_stamp_(fresh_stamp()) {}
  Table(Table&& o) noexcept
      : width_(o.width_),
        height_(o.height_),
        capacity_(o.capacity_),
        present_(o.present_),
        cells_(std::move(o.cells_)),
        logs_(o.logs_.size()),
        table_stamp_(fresh_stamp()) {
    o.emptied();
  }
  Table& operator=(const Table& o) {
    if (this == &o) return *this;
    width_ = o.width_;
    height_ = o.height_;
    capacity_ = o.capacity_;
    present_ = o.present_;
    cells_ = o.cells_;
    changed_whole();
    return *this;
  }
  Table& operator=(Table&& o) noexcept {
    if (this == &o) return *this;
    width_ = o.width_;
    height_ = o.height_;
    capacity_ = o.capacity_;
    present_ = o.present_;
    cells_ = std::move(o.cells_);
    changed_whole();
    o.emptied();
    return *this;
  }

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
  // Column `col` (which must be one of the table's) as an array of its numbers.
  NumberColumn numbers(int col) const { return {cells_.data() + index(col, 0), height_}; }
  // Column `col` (one of the table's) for a pass that writes many of its rows: its numbers as
  // an array, and writes with no range check, each change logged as set() logs it. Valid until
  // the table's size changes.
  class ColumnWriter {
   public:
    double operator[](int row) const { return cells_[row].number(); }
    bool is_text(int row) const { return cells_[row].is_text(); }
    void set(int row, double v) { table_->set_cell(cells_[row], col_, row, v); }
    void add(int row, double v) { set(row, cells_[row].number() + v); }

   private:
    friend class Table;
    ColumnWriter(Table& t, int col)
        : table_(&t), cells_(t.cells_.data() + t.index(col, 0)), col_(col) {}
    Table* table_;
    Cell* cells_;
    int col_;
  };
  ColumnWriter writer(int col) { return {*this, col}; }

  void set(int col, int row, double v) {
    if (in_range(col, row)) set_inside(col, row, v);
  }
  void set(int col, int row, std::string v) {
    if (!in_range(col, row)) return;
    changed(col, row);
    cells_[index(col, row)].set(std::move(v));
  }
  void set(int col, int row, const char* v) { set(col, row, std::string(v)); }
  void set(int col, int row, const Cell& c) {
    if (!in_range(col, row)) return;
    Cell& mine = cells_[index(col, row)];
    if (!(mine == c)) changed(col, row);
    mine = c;
  }
  void add(int col, int row, double v) {
    if (in_range(col, row)) set_inside(col, row, cells_[index(col, row)].number() + v);
  }

  Stamp stamp(int col) const {
    return {table_stamp_, col >= 0 && col < width_ ? logs_[col].count() : 0};
  }
  // The same for the whole table: equal to an earlier stamp only when no cell has changed.
  Stamp stamp() const { return {table_stamp_, changes_}; }
  // The rows of column `col` whose cells changed since `mark` (a row may come more than once),
  // and the mark moved on to now. False when they cannot be told: the mark is of another table
  // or of before a change of the whole table (a copy, a clear, a narrowing or shortening
  // resize), or the column changed more often since than the table remembers; the follower
  // then reads the whole column again. Rows added at the end count as changed.
  bool changed_rows(int col, Mark& mark, std::span<const int>& rows) const;

  bool operator==(const Table& o) const;

 private:
  // The changes of one column: how many there were before the rows kept, and those rows. Only
  // a column someone follows keeps its rows (from the first time it is asked); the others
  // only count, so the writes of a match or a pass cost no memory they never give back.
  struct ColumnLog {
    // The last changes always kept (up to twice as many are); a follower that fell further
    // behind reads the column whole.
    static constexpr size_t kKept = 4096;
    uint64_t base = 0;
    std::vector<int> rows;
    bool followed = false;
    uint64_t count() const { return base + rows.size(); }
  };

  static const Cell& neutral();
  static uint64_t fresh_stamp();
  // Column by column: a column's cells lie together, room for capacity_ rows each.
  size_t index(int col, int row) const {
    return static_cast<size_t>(col) * static_cast<size_t>(capacity_) + static_cast<size_t>(row);
  }
  void set_inside(int col, int row, double v) { set_cell(cells_[index(col, row)], col, row, v); }
  void set_cell(Cell& c, int col, int row, double v) {
    if (c.is_text() || !(c.number() == v)) changed(col, row);
    c.set(v);
  }
  void changed(int col, int row) {
    ++changes_;
    ColumnLog& log = logs_[col];
    if (!log.followed) {
      ++log.base;
      return;
    }
    if (log.rows.size() == 2 * ColumnLog::kKept) {
      log.rows.erase(log.rows.begin(), log.rows.begin() + ColumnLog::kKept);
      log.base += ColumnLog::kKept;
    }
    log.rows.push_back(row);
  }
  // Every column may have changed at once (a resize, a clear, a copy): followers start again.
  void changed_whole() {
    table_stamp_ = fresh_stamp();
    changes_ = 0;
    logs_.assign(static_cast<size_t>(width_), ColumnLog{});
  }
  // What a move leaves behind: a table of no cells, never one whose size outlives its cells.
  void emptied() {
    width_ = height_ = capacity_ = 0;
    cells_.clear();
    changed_whole();
  }

  int width_ = 0;
  int height_ = 0;
  int capacity_ = 0;  // rows each column has room for
  bool present_ = true;
  std::vector<Cell> cells_;
  // One per column; a follower's first question marks its column followed.
  mutable std::vector<ColumnLog> logs_;
  uint64_t changes_ = 0;         // of every column since table_stamp_
  uint64_t table_stamp_ = fresh_stamp();
};

// A table whose columns are named by one enum, so a column of one table
// cannot address another: grid_player.num(PlayerCol::ovr, id).
template <class Col>
class Grid : public Table {
 public:
  using Table::add;
  using Table::at;
  using Table::changed_rows;
  using Table::num;
  using Table::numbers;
  using Table::set;
  using Table::stamp;
  using Table::str;
  using Table::Table;
  using Table::writer;

  static constexpr int columns = static_cast<int>(Col::count_);

  // A fresh table of this layout, every cell the number 0.
  void create(int rows) { *static_cast<Table*>(this) = Table(columns, rows); }

  const Cell& at(Col c, int row) const { return Table::at(static_cast<int>(c), row); }
  Stamp stamp(Col c) const { return Table::stamp(static_cast<int>(c)); }
  Stamp stamp() const { return Table::stamp(); }
  bool changed_rows(Col c, Mark& mark, std::span<const int>& rows) const {
    return Table::changed_rows(static_cast<int>(c), mark, rows);
  }
  NumberColumn numbers(Col c) const { return Table::numbers(static_cast<int>(c)); }
  ColumnWriter writer(Col c) { return Table::writer(static_cast<int>(c)); }
  double num(Col c, int row) const { return Table::num(static_cast<int>(c), row); }
  std::string str(Col c, int row) const { return Table::str(static_cast<int>(c), row); }
  void set(Col c, int row, double v) { Table::set(static_cast<int>(c), row, v); }
  void set(Col c, int row, std::string v) { Table::set(static_cast<int>(c), row, std::move(v)); }
  void set(Col c, int row, const char* v) { Table::set(static_cast<int>(c), row, std::string(v)); }
  void add(Col c, int row, double v) { Table::add(static_cast<int>(c), row, v); }
};

}  // namespace tarvolin
