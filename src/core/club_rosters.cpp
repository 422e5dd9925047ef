/*
 * Keeps, for each club number, a sorted list of player ids and a tally of players, fit players and
 * roles. The queries of(), count() and counts() first go through follow(), which brings both up to
 * date by rebuild() or by update() of single rows. filed_ remembers how each row was last counted,
 * so update() can take back the old share before adding the new one; the three must change
 * together.
 */
#include "core/club_rosters.h"

#include <algorithm>

#include "core/db.h"
#include "platform/rounding.h"

namespace tarvolin {

namespace {

// Club ids are small whole numbers; anything else (999 is no club, but also a value written
// by hand) is kept out of the index by this bound and answered by no club asking for it.
constexpr int kMaxClub = 4096;

int club_key(double team) {
  // Written as a negated test so that NaN, which fails both comparisons, is turned away before the
  // conversion.
  if (!(team >= 0 && team < kMaxClub)) return -1;
  const int k = to_int(team);
  // A fractional value such as 12.5 never equals its whole-number conversion, so it files under no
  // club.
  return k == team ? k : -1;
}

// The bounds are tested before the conversion, so 5.5 gives 0, not 5.
int role_key(double role) { return role >= 1 && role <= 5 ? to_int(role) : 0; }

}  // namespace

ClubRosters::Filed ClubRosters::read(const Grid<PlayerCol>& t, int id) {
  return {club_key(t.num(PlayerCol::team, id)), t.num(PlayerCol::inj, id) == kAvailable,
          role_key(t.num(PlayerCol::ruolo, id))};
}

std::span<const int> ClubRosters::of(const Grid<PlayerCol>& t, int players, int club) {
  follow(t, players);
  if (club < 0 || club >= static_cast<int>(ids_.size())) return {};
  return ids_[club];
}

ClubRosters::Count ClubRosters::count(const Grid<PlayerCol>& t, int players, int club) {
  follow(t, players);
  if (club < 0 || club >= static_cast<int>(counts_.size())) return {};
  return counts_[club];
}

std::span<const ClubRosters::Count> ClubRosters::counts(const Grid<PlayerCol>& t, int players,
                                                         int clubs) {
  follow(t, players);
  const size_t n = static_cast<size_t>(std::max(clubs, 0));
  taken_.assign(counts_.begin(), counts_.begin() + std::min(n, counts_.size()));
  taken_.resize(n);  // clubs of no player count zero
  return taken_;
}

void ClubRosters::follow(const Grid<PlayerCol>& t, int players) {
  // Rows added by the last callback start with club -1, so an update() of one has nothing to
  // subtract.
  follower_.follow(
      t, players, [&](int n) { rebuild(t, n); }, [&](int id) { update(t, id); },
      [&](int n) { filed_.resize(static_cast<size_t>(n)); });
}

void ClubRosters::rebuild(const Grid<PlayerCol>& t, int players) {
  ids_.clear();
  counts_.clear();
  filed_.resize(players);
  for (int id = 0; id < players; ++id) {
    const Filed f = read(t, id);
    filed_[id] = f;
    if (f.club < 0) continue;
    ids_of_club(f.club).push_back(id);  // in id order
    counted(f, 1);
  }
}

void ClubRosters::update(const Grid<PlayerCol>& t, int id) {
  const Filed now = read(t, id);
  Filed& was = filed_[id];
  if (now == was) return;
  if (was.club >= 0) counted(was, -1);
  if (now.club >= 0) counted(now, 1);
  if (now.club != was.club) {
    if (was.club >= 0) {
      std::vector<int>& ids = ids_of_club(was.club);
      // The erase relies on the id being in this sorted list, which holds while filed_ names this
      // club.
      ids.erase(std::lower_bound(ids.begin(), ids.end(), id));
    }
    if (now.club >= 0) {
      std::vector<int>& ids = ids_of_club(now.club);
      ids.insert(std::lower_bound(ids.begin(), ids.end(), id), id);
    }
  }
  // Must come last: was refers into filed_, and the steps above still need the old club.
  was = now;
}

void ClubRosters::counted(const Filed& f, int sign) {
  Count& c = count_of_club(f.club);
  c.players += sign;
  if (f.fit) c.fit += sign;
  if (f.role) c.roles[f.role] += sign;
}

// Growing may move the entries, so a reference from here lasts only until the next growth.
ClubRosters::Count& ClubRosters::count_of_club(int club) {
  if (club >= static_cast<int>(counts_.size())) counts_.resize(club + 1);
  return counts_[club];
}

std::vector<int>& ClubRosters::ids_of_club(int club) {
  if (club >= static_cast<int>(ids_.size())) ids_.resize(club + 1);
  return ids_[club];
}

}  // namespace tarvolin
