// Small caches of what a table says, kept up to date from the rows the table says changed or
// checked against its stamps, for the daily tick's questions that are asked at every call but
// whose answer rarely changes. None is saved, and any two compare equal: two states with the
// same tables are the same state.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <span>
#include <vector>

#include "core/columns.h"
#include "core/table.h"

namespace tarvolin {

// Puts the row into an ordered list of rows, or takes it out; nothing when it is already so.
inline void keep_in_order(std::vector<int>& rows, int row, bool in) {
  if (!in && rows.empty()) return;
  const auto at = std::lower_bound(rows.begin(), rows.end(), row);
  const bool there = at != rows.end() && *at == row;
  if (in && !there) rows.insert(at, row);
  if (!in && there) rows.erase(at);
}

// Where a memo with one entry per player row stands against some columns of the player table:
// follow() tells it which rows changed since it last looked, or that it must read them all.
template <PlayerCol... Cols>
class PlayerRowsFollower {
 public:
  // Among rows 0..players-1 (at most the table's): rebuild(players) when the memo must read
  // every row again (the first time, a table changed whole, fewer rows, a column that changed
  // more often than the table remembers); else update(id) for each changed row it holds, then
  // grow(players) and update(id) for each row added. Nothing when no cell changed at all.
  template <class Rebuild, class Update, class Grow>
  void follow(const Grid<PlayerCol>& t, int players, Rebuild&& rebuild, Update&& update,
              Grow&& grow) {
    players = std::clamp(players, 0, t.height());
    if (players == players_ && t.stamp() == seen_) return;
    seen_ = t.stamp();
    static constexpr std::array<PlayerCol, N> kCols{Cols...};
    std::array<std::span<const int>, N> rows;
    bool followed = players >= players_;
    // Every mark moves on, whatever the others say.
    for (size_t k = 0; k < N; ++k)
      followed = t.changed_rows(kCols[k], marks_[k], rows[k]) && followed;
    if (!followed) {
      rebuild(players);
      players_ = players;
      return;
    }
    for (std::span<const int> changed : rows)
      for (int id : changed)
        if (id < players_) update(id);
    if (players == players_) return;
    grow(players);
    for (int id = players_; id < players; ++id) update(id);
    players_ = players;
  }

  // The stamps of the columns followed: equal to earlier ones only when none of their cells can
  // have changed since.
  static std::array<Table::Stamp, sizeof...(Cols)> stamps(const Grid<PlayerCol>& t) {
    return {t.stamp(Cols)...};
  }

 private:
  static constexpr size_t N = sizeof...(Cols);
  std::array<Table::Mark, N> marks_{};
  Table::Stamp seen_;  // the whole table as last followed
  int players_ = -1;   // the rows the memo holds; -1 before it is built
};

// The rows of one column that changed since the last look, in row order and each once: a pass
// that only needs to look again at what was written since it last looked.
class ColumnChanges {
 public:
  explicit ColumnChanges(int col) : col_(col) {}
  // Among rows 0..rows-1 (at most the table's): those changed since the last call and those
  // not counted then; every row when the table cannot tell (the first call, a new table) or
  // when fewer rows are asked for. Valid until the next call.
  std::span<const int> take(const Table& t, int rows);
  bool operator==(const ColumnChanges&) const { return true; }

 private:
  int col_;
  Table::Mark mark_;
  int rows_ = -1;
  std::vector<int> out_;
};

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

// Today's fixtures: the rows of the fixture table whose calendar day is today's date. The
// fixtures are filed by calendar day once (again only when the fixtures' days or their count
// change), today's are gathered once a day (again only when the calendar changes too); whether
// each is played is read at every question.
class TodaysFixtures {
 public:
  // The first fixture of today among rows 0..rows-1 still unplayed, in row order; -1 for none.
  int first_unplayed(const Grid<MatchCol>& fixtures, int rows, const Grid<GiorCol>& days,
                     double day, double month, double year);
  bool operator==(const TodaysFixtures&) const { return true; }

 private:
  struct Filing {
    int rows = -1, days = -1;
    Table::Stamp fixture_days;
    bool operator==(const Filing&) const = default;
  };
  struct Today {
    double day = 0, month = 0, year = 0;
    Filing filing;
    Table::Stamp calendar;
    bool operator==(const Today&) const = default;
  };
  Filing filing_;
  std::vector<std::vector<int>> by_day_;  // fixture rows by calendar day row, in row order
  std::vector<int> outside_;              // fixture rows whose day is no row of the calendar
  Today today_key_;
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
