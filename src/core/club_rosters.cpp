#include "core/club_rosters.h"

#include <algorithm>

#include "platform/rounding.h"

namespace tarvolin {

namespace {

// Club ids are small whole numbers; anything else (999 is no club, but also a value written
// by hand) is kept out of the index by this bound and answered by no club asking for it.
constexpr int kMaxClub = 4096;

int club_key(const Cell& cell) {
  const double team = cell.number();
  if (!(team >= 0 && team < kMaxClub)) return -1;
  const int k = to_int(team);
  return k == team ? k : -1;
}

}  // namespace

std::span<const int> ClubRosters::of(const Grid<PlayerCol>& t, int players, int club) {
  players = std::clamp(players, 0, t.height());
  if (players != players_ || !(t.stamp(PlayerCol::team) == stamp_)) rebuild(t, players);
  if (club < 0 || club + 1 >= static_cast<int>(first_.size())) return {};
  return {ids_.data() + first_[club], ids_.data() + first_[club + 1]};
}

void ClubRosters::rebuild(const Grid<PlayerCol>& t, int players) {
  int clubs = 0;
  std::vector<int> keys(players);
  for (int id = 0; id < players; ++id) {
    keys[id] = club_key(t.at(PlayerCol::team, id));
    clubs = std::max(clubs, keys[id] + 1);
  }
  first_.assign(clubs + 1, 0);
  for (int k : keys)
    if (k >= 0) ++first_[k + 1];
  for (int c = 0; c < clubs; ++c) first_[c + 1] += first_[c];
  ids_.assign(first_[clubs], 0);
  std::vector<int> next(first_.begin(), first_.end() - 1);
  for (int id = 0; id < players; ++id)
    if (keys[id] >= 0) ids_[next[keys[id]]++] = id;
  stamp_ = t.stamp(PlayerCol::team);
  players_ = players;
}

}  // namespace tarvolin
