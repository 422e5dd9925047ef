#include "core/table_followers.h"

#include <algorithm>

#include "core/db.h"

namespace tarvolin {

std::span<const int> RowsNotBelow::of(const Table& t, int rows) {
  rows = std::clamp(rows, 0, t.height());
  if (rows == rows_ && t.stamp() == seen_) return ids_;
  seen_ = t.stamp();
  std::span<const int> changed;
  if (!t.changed_rows(col_, mark_, changed) || rows < rows_) {
    ids_.clear();
    for (int row = 0; row < rows; ++row)
      if (!(t.num(col_, row) < bound_)) ids_.push_back(row);
  } else {
    for (int row : changed)
      if (row < rows_) update(t, row);
    for (int row = rows_; row < rows; ++row) update(t, row);
  }
  rows_ = rows;
  return ids_;
}

void keep_in_order(std::vector<int>& rows, int row, bool in) {
  const auto at = std::lower_bound(rows.begin(), rows.end(), row);
  const bool there = at != rows.end() && *at == row;
  if (in && !there) rows.insert(at, row);
  if (!in && there) rows.erase(at);
}

void RowsNotBelow::update(const Table& t, int row) {
  keep_in_order(ids_, row, !(t.num(col_, row) < bound_));
}

int TodaysFixtures::first_unplayed(const Grid<MatchCol>& m, int rows, const Grid<GiorCol>& days,
                                   double day, double month, double year) {
  rows = std::clamp(rows, 0, m.height());
  const Key now = {day, month, year, rows, m.stamp(MatchCol::gior), days.stamp()};
  if (!(now == key_)) {
    key_ = now;
    today_.clear();
    for (int row = 0; row < rows; ++row) {
      const int d = row_of(m.num(MatchCol::gior, row));
      if (days.num(GiorCol::giorno, d) == day && days.num(GiorCol::mese, d) == month &&
          days.num(GiorCol::anno, d) == year)
        today_.push_back(row);
    }
  }
  for (int row : today_)
    if (m.num(MatchCol::svolta, row) == 0) return row;
  return -1;
}

}  // namespace tarvolin
