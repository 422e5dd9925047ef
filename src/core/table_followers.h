// Small caches of what a table says, kept up to date from the rows the table says changed or
// checked against its stamps, for the daily tick's questions that are asked at every call but
// whose answer rarely changes. None is saved, and any two compare equal: two states with the
// same tables are the same state.
#pragma once

#include <array>
#include <span>
#include <vector>

#include "core/columns.h"
#include "core/table.h"

namespace tarvolin {

// Puts the row into an ordered list of rows, or takes it out; nothing when it is already so.
void keep_in_order(std::vector<int>& rows, int row, bool in);

// The rows of one column whose number is not below a bound (a number that is no number, NaN,
// counts as not below), in row order. It reads the whole column again only when the table cannot
// tell which rows changed, or when fewer rows are asked for than before.
class RowsNotBelow {
 public:
  RowsNotBelow(int col, double bound) : col_(col), bound_(bound) {}
  // Among rows 0..rows-1 (at most the table's). Valid until the next call.
  std::span<const int> of(const Table& t, int rows);
  bool operator==(const RowsNotBelow&) const { return true; }

 private:
  void update(const Table& t, int row);

  int col_;
  double bound_;
  Table::Mark mark_;
  Table::Stamp seen_;
  int rows_ = -1;
  std::vector<int> ids_;
};

// Today's fixtures: the rows of the fixture table whose calendar day is today's date, found once
// a day (again only when the fixtures' days, the calendar or the count change); whether each is
// played is read at every question.
class TodaysFixtures {
 public:
  // The first fixture of today among rows 0..rows-1 still unplayed, in row order; -1 for none.
  int first_unplayed(const Grid<MatchCol>& fixtures, int rows, const Grid<GiorCol>& days,
                     double day, double month, double year);
  bool operator==(const TodaysFixtures&) const { return true; }

 private:
  struct Key {
    double day = 0, month = 0, year = 0;
    int rows = -1;
    Table::Stamp fixture_days, calendar;
    bool operator==(const Key&) const = default;
  };
  Key key_;
  std::vector<int> today_;
};

// The stamps of some columns as a routine left them when it last did its work from them: work
// whose every input is as it was is not done again.
template <size_t N>
class StampMemo {
 public:
  using Stamps = std::array<Table::Stamp, N>;
  bool same(const Stamps& now) const { return valid_ && now == stamps_; }
  void remember(const Stamps& now) {
    stamps_ = now;
    valid_ = true;
  }
  bool operator==(const StampMemo&) const { return true; }

 private:
  Stamps stamps_{};
  bool valid_ = false;
};

}  // namespace tarvolin
