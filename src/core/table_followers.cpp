/*
 * Keeps lists of table rows current between calls without reading whole columns each time.
 * RowsNotBelow and ColumnChanges each hold a mark on one column and take in the rows written
 * since, reading every row again when those cannot be told or fewer rows are asked for.
 * TodaysFixtures compares stamps instead, first filing matches by calendar day, then gathering
 * today's.
 */
#include "core/table_followers.h"

#include <algorithm>

#include "core/db.h"

namespace tarvolin {

std::span<const int> RowsNotBelow::of(const Table& t, int rows) {
  rows = std::clamp(rows, 0, t.height());
  if (rows == rows_ && t.stamp() == seen_) return ids_;
  seen_ = t.stamp();
  std::span<const int> changed;
  // Asked first, so the mark moves on even when the row count shrank.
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

std::span<const int> ColumnChanges::take(const Table& t, int rows) {
  rows = std::clamp(rows, 0, t.height());
  std::span<const int> changed;
  out_.clear();
  if (!t.changed_rows(col_, mark_, changed) || rows < rows_) {
    for (int row = 0; row < rows; ++row) out_.push_back(row);
  } else {
    for (int row : changed)
      if (row < rows_) out_.push_back(row);
    // A row written twice is logged twice: changes 7, 3, 7 with rows going from 10 to 12 give 3,
    // 7, 10, 11.
    std::sort(out_.begin(), out_.end());
    out_.erase(std::unique(out_.begin(), out_.end()), out_.end());
    for (int row = rows_; row < rows; ++row) out_.push_back(row);
  }
  rows_ = rows;
  return out_;
}

void RowsNotBelow::update(const Table& t, int row) {
  // Negated so that a NaN is kept, as in the whole read.
  keep_in_order(ids_, row, !(t.num(col_, row) < bound_));
}

int TodaysFixtures::first_unplayed(const Grid<MatchCol>& m, int rows, const Grid<GiorCol>& days,
                                   double day, double month, double year) {
  rows = std::clamp(rows, 0, m.height());
  const Filing filing = {rows, days.height(), m.stamp(MatchCol::gior)};
  if (!(filing == filing_)) {
    filing_ = filing;
    by_day_.assign(static_cast<size_t>(days.height()), {});
    outside_.clear();
    for (int row = 0; row < rows; ++row) {
      const int d = row_of(m.num(MatchCol::gior, row));
      (d >= 0 && d < days.height() ? by_day_[d] : outside_).push_back(row);
    }
  }
  const Today now = {day, month, year, filing, days.stamp()};
  if (!(now == today_key_)) {
    today_key_ = now;
    today_.clear();
    // A day outside the calendar reads as 0/0/0.
    auto is_today = [&](int d) {
      return days.num(GiorCol::giorno, d) == day && days.num(GiorCol::mese, d) == month &&
             days.num(GiorCol::anno, d) == year;
    };
    for (int d = 0; d < days.height(); ++d)
      if (is_today(d)) today_.insert(today_.end(), by_day_[d].begin(), by_day_[d].end());
    if (is_today(-1)) today_.insert(today_.end(), outside_.begin(), outside_.end());
    // Several calendar rows may carry the same date, so the joined lists need sorting for the
    // lowest row to come first.
    std::sort(today_.begin(), today_.end());
  }
  // Whether a match was played is in neither key, so it is read at every call.
  for (int row : today_)
    if (m.num(MatchCol::svolta, row) == 0) return row;
  return -1;
}

}  // namespace tarvolin
