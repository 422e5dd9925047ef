/*
 * Remembers the free agents by role and the outcome of each club's searches among them, so that a
 * repeated question rechecks only the players changed since. refresh brings the copied player
 * values, the role lists and the change logs up to the table; agents, peaks and remembered read
 * those copies and not the table, so it has to run before them. found_nobody stores a search with
 * its position in the role's change log, and remembered replays the log from that position.
 * nobody_fit keeps its outcomes apart, by club and rule, with the basis the caller gives.
 */
#include "core/signing_memo.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "core/db.h"
#include "core/table_followers.h"

namespace tarvolin {
namespace {

// A value as a peak holds it: one that is no number is above any floor.
double high(double v) { return std::isnan(v) ? std::numeric_limits<double>::infinity() : v; }

}  // namespace

SigningMemo::Filed SigningMemo::read(const Grid<PlayerCol>& t, int id) {
  Filed f;
  f.agent = {id, t.num(PlayerCol::ingaggio_voluto, id), t.num(PlayerCol::ovr, id),
             t.num(PlayerCol::resistenza, id)};
  // A player with a club or an engagement keeps his values on file but gets no role, which is how
  // the rest of the code tells that he is no free agent.
  if (t.num(PlayerCol::team, id) != kNoClub || t.num(PlayerCol::impegnato, id) != 0) return f;
  const double role = t.num(PlayerCol::ruolo, id);
  // Compared as doubles: a role of 2.5, 6 or NaN matches none, so such a player enters no list and
  // cannot index outside the arrays.
  for (int r = 1; r <= 5; ++r)
    if (role == r) f.role = r;
  return f;
}

void SigningMemo::refresh(const Grid<PlayerCol>& t, int players) {
  follower_.follow(
      t, players, [&](int n) { rebuild(t, n); }, [&](int id) { update(t, id); },
      [&](int n) { filed_.resize(static_cast<size_t>(n)); });
}

// Stored searches go together with the logs: forget leaves a log's position where it was, so a
// search that was up to date would still pass for current.
void SigningMemo::rebuild(const Grid<PlayerCol>& t, int players) {
  for (std::vector<Agent>& agents : by_role_) agents.clear();
  for (std::vector<Search>& searches : by_club_) searches.clear();
  for (Changes& changes : changed_) changes.forget();
  peaks_known_.fill(false);
  filed_.resize(players);
  for (int id = 0; id < players; ++id) {
    filed_[id] = read(t, id);
    if (filed_[id].role) by_role_[filed_[id].role].push_back(filed_[id].agent);  // in id order
  }
}

void SigningMemo::update(const Grid<PlayerCol>& t, int id) {
  const Filed now = read(t, id);
  Filed& was = filed_[id];
  if (now == was) return;
  if (!was.role && !now.role) {
    was = now;  // no free agent to sign, before or now
    return;
  }
  // The lists are sorted by id, from the id order of rebuild and the insertions here, and the
  // binary search depends on it.
  const auto by_id = [](const Agent& a, int n) { return a.id < n; };
  auto place = [&](int role) {
    std::vector<Agent>& agents = by_role_[role];
    return std::lower_bound(agents.begin(), agents.end(), id, by_id);
  };
  if (was.role) left(was.role, was.agent);
  if (now.role) joined(now.role, now.agent);
  if (was.role == now.role) {
    *place(now.role) = now.agent;  // the same free agent, other values
  } else {
    if (was.role) by_role_[was.role].erase(place(was.role));
    if (now.role) by_role_[now.role].insert(place(now.role), now.agent);
  }
  // Into the changes of the role he had and of the one he has: a search of either may change.
  if (was.role) changed_[was.role].add(id);
  if (now.role && now.role != was.role) changed_[now.role].add(id);
  was = now;
}

void SigningMemo::left(int role, const Agent& a) {
  const Peaks& p = peaks_[role];
  // Another agent may share the peak, so it is only marked unknown and peaks rescans on demand.
  // With peaks of 80 and 70, losing an agent of 79 and 60 changes nothing; losing one of 80 and 60
  // forces the rescan.
  if (high(a.ovr) >= p.ovr || high(a.stamina) >= p.stamina) peaks_known_[role] = false;
}

void SigningMemo::joined(int role, const Agent& a) {
  Peaks& p = peaks_[role];
  p = {std::max(p.ovr, high(a.ovr)), std::max(p.stamina, high(a.stamina))};
}

SigningMemo::Peaks SigningMemo::peaks(int role) {
  constexpr double kNone = -std::numeric_limits<double>::infinity();
  if (role < 1 || role > 5) return {kNone, kNone};
  if (!peaks_known_[role]) {
    peaks_[role] = {kNone, kNone};
    for (const Agent& a : by_role_[role]) joined(role, a);
    peaks_known_[role] = true;
  }
  return peaks_[role];
}

void SigningMemo::Changes::add(int id) {
  // Dropping half at a time keeps the costly erase rare. before counts the ids dropped, so
  // positions stored in searches keep their meaning.
  if (ids.size() == 2 * kChangesKept) {
    ids.erase(ids.begin(), ids.begin() + kChangesKept);
    before += kChangesKept;
  }
  ids.push_back(id);
}

void SigningMemo::Changes::forget() {
  before += ids.size();
  ids.clear();
}

SigningMemo::Changes& SigningMemo::changes_of(int role) {
  return changed_[role >= 1 && role <= 5 ? role : 0];  // [0] stays empty
}

std::span<const SigningMemo::Agent> SigningMemo::agents(int role) const {
  if (role < 1 || role > 5) return {};
  return by_role_[role];
}

// Null means the question must be searched afresh; an empty list is an answer. The pointer leads
// into the club's stored searches, so use it before the memo is changed again.
const std::vector<int>* SigningMemo::remembered(int club, const Question& q, Test passes) {
  if (club < 0 || club >= static_cast<int>(by_club_.size())) return nullptr;
  std::vector<Search>& mine = by_club_[club];
  for (auto s = mine.begin(); s != mine.end(); ++s) {
    if (!(s->question == q)) continue;
    const Changes& changes = changes_of(q.role);
    // With before at 100 and five ids kept, a search that has seen 103 replays indexes 3 and 4;
    // one that has seen 99 missed an id already dropped.
    if (s->seen < changes.before) {
      mine.erase(s);  // too far behind to be brought up to date
      return nullptr;
    }
    // Each free agent of the role changed since: in the search as he passes it now, or out.
    for (size_t k = s->seen - changes.before; k < changes.ids.size(); ++k) {
      // An id logged twice does no harm, since each pass judges him by his present values.
      const int id = changes.ids[k];
      const Filed& f = filed_[id];
      keep_in_order(s->passed, id, f.role == q.role && passes(q, f.agent));
    }
    s->seen = changes.count();
    return &s->passed;
  }
  return nullptr;
}

// Call it after remembered returned null for the same question: the first match wins there, so a
// second entry would stay hidden behind the older one. passed must reflect the last refresh, as
// all changes logged so far count as seen.
void SigningMemo::found_nobody(int club, const Question& q, std::vector<int> passed) {
  if (club < 0) return;
  if (club >= static_cast<int>(by_club_.size())) by_club_.resize(club + 1);
  std::vector<Search>& mine = by_club_[club];
  if (mine.size() >= kPerClub) mine.erase(mine.begin());
  mine.push_back({q, std::move(passed), changes_of(q.role).count()});
}

void SigningMemo::nobody_fit(int club, const Rule& r, uint64_t basis, std::span<const int> passed) {
  if (club < 0) return;
  if (club >= static_cast<int>(fruitless_.size())) fruitless_.resize(club + 1);
  std::vector<Fruitless>& mine = fruitless_[club];
  auto f = std::find_if(mine.begin(), mine.end(), [&r](const Fruitless& x) { return x.rule == r; });
  // One entry per rule: a later outcome overwrites the basis and list of the earlier one.
  if (f == mine.end()) f = mine.insert(mine.end(), {r, basis, {}});
  f->basis = basis;
  f->passed.assign(passed.begin(), passed.end());
}

}  // namespace tarvolin
