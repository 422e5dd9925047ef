// Which players each club has, and how many of them are fit and of each role, read off the
// player table's club, availability and role columns and kept up to date from the rows those
// columns say changed: a move changes the two clubs it concerns, nothing is read again. A call-up
// then reads its club's dozen rows instead of all of them, and the daily tick's roster recount
// reads a count.
//
// It is a cache, never saved: it reads the whole columns again only when the table cannot tell
// which rows changed (a new or copied table, a clear, a shrink, more changes than the table
// keeps) or when fewer rows are counted than before.
#pragma once

#include <array>
#include <span>
#include <vector>

#include "core/columns.h"
#include "core/table.h"
#include "core/table_followers.h"

namespace tarvolin {

class ClubRosters {
 public:
  // A club's players: all of them, the fit ones (availability 999) and those of each role 1..5
  // (a role between two whole numbers counts as the lower one).
  struct Count {
    int players = 0, fit = 0;
    std::array<int, 6> roles{};  // [0] unused
  };

  // The ids among rows 0..players-1 whose club cell reads `club`, in id order. The span stays
  // valid until the next call after a change of the club column.
  std::span<const int> of(const Grid<PlayerCol>& players_table, int players, int club);
  // The club's count over the same rows.
  Count count(const Grid<PlayerCol>& players_table, int players, int club);
  // The counts of clubs 0..clubs-1 as they stand now, for a pass over every club: a copy that
  // stays as it is until the next call of counts(), whatever changes meanwhile. Kept in the
  // same room from call to call: the daily tick asks at every call.
  std::span<const Count> counts(const Grid<PlayerCol>& players_table, int players, int clubs);

  // A cache of what the tables say: two states with the same tables are the same state.
  bool operator==(const ClubRosters&) const { return true; }

 private:
  // What a row was filed under.
  struct Filed {
    int club = -1;  // -1: no whole club number (none is indexed)
    bool fit = false;
    int role = 0;  // 0: no role 1..5
    bool operator==(const Filed&) const = default;
  };
  static Filed read(const Grid<PlayerCol>& t, int id);
  void follow(const Grid<PlayerCol>& t, int players);
  void rebuild(const Grid<PlayerCol>& t, int players);
  void update(const Grid<PlayerCol>& t, int id);
  void counted(const Filed& f, int sign);
  Count& count_of_club(int club);
  std::vector<int>& ids_of_club(int club);

  PlayerRowsFollower<PlayerCol::team, PlayerCol::inj, PlayerCol::ruolo> follower_;
  std::vector<Filed> filed_;
  std::vector<std::vector<int>> ids_;  // by club
  std::vector<Count> counts_;          // by club
  std::vector<Count> taken_;           // the last counts() handed out
};

}  // namespace tarvolin
