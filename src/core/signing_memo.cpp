#include "core/signing_memo.h"

#include <algorithm>

#include "core/db.h"
#include "core/table_followers.h"

namespace tarvolin {

SigningMemo::Filed SigningMemo::read(const Grid<PlayerCol>& t, int id) {
  Filed f;
  f.agent = {id, t.num(PlayerCol::ingaggio_voluto, id), t.num(PlayerCol::ovr, id),
             t.num(PlayerCol::resistenza, id)};
  if (t.num(PlayerCol::team, id) != kNoClub || t.num(PlayerCol::impegnato, id) != 0) return f;
  const double role = t.num(PlayerCol::ruolo, id);
  for (int r = 1; r <= 5; ++r)
    if (role == r) f.role = r;
  return f;
}

void SigningMemo::refresh(const Grid<PlayerCol>& t, int players, Test passes) {
  players = std::clamp(players, 0, t.height());
  if (players == players_ && t.stamp() == seen_) return;  // nothing changed at all
  seen_ = t.stamp();
  std::array<std::span<const int>, std::size(kRead)> rows;
  bool followed = players >= players_;
  // Every mark moves on, whatever the others say.
  for (size_t k = 0; k < std::size(kRead); ++k)
    followed = t.changed_rows(kRead[k], marks_[k], rows[k]) && followed;
  if (!followed) {
    rebuild(t, players);
    return;
  }
  for (std::span<const int> changed : rows)
    for (int id : changed)
      if (id < players_) update(t, id, passes);
  if (players == players_) return;
  filed_.resize(players);
  for (int id = players_; id < players; ++id) {
    filed_[id] = Filed{};
    update(t, id, passes);
  }
  players_ = players;
}

void SigningMemo::rebuild(const Grid<PlayerCol>& t, int players) {
  for (std::vector<Agent>& agents : by_role_) agents.clear();
  for (std::vector<Search>& searches : by_club_) searches.clear();
  filed_.resize(players);
  for (int id = 0; id < players; ++id) {
    filed_[id] = read(t, id);
    if (filed_[id].role) by_role_[filed_[id].role].push_back(filed_[id].agent);  // in id order
  }
  players_ = players;
}

void SigningMemo::update(const Grid<PlayerCol>& t, int id, Test passes) {
  const Filed now = read(t, id);
  Filed& was = filed_[id];
  if (now == was) return;
  if (!was.role && !now.role) {
    was = now;  // no free agent to sign, before or now
    return;
  }
  const auto by_id = [](const Agent& a, int n) { return a.id < n; };
  if (was.role) {
    std::vector<Agent>& agents = by_role_[was.role];
    agents.erase(std::lower_bound(agents.begin(), agents.end(), id, by_id));
  }
  if (now.role) {
    std::vector<Agent>& agents = by_role_[now.role];
    agents.insert(std::lower_bound(agents.begin(), agents.end(), id, by_id), now.agent);
  }
  // Each remembered search as a new one would find it: he passes it now, or he does not.
  for (std::vector<Search>& searches : by_club_) {
    for (Search& s : searches) {
      const int role = s.question.role;
      if (role != was.role && role != now.role) continue;
      keep_in_order(s.passed, id, role == now.role && passes(s.question, now.agent));
    }
  }
  was = now;
}

std::span<const SigningMemo::Agent> SigningMemo::agents(int role) const {
  if (role < 1 || role > 5) return {};
  return by_role_[role];
}

const std::vector<int>* SigningMemo::remembered(int club, const Question& q) const {
  if (club < 0 || club >= static_cast<int>(by_club_.size())) return nullptr;
  for (const Search& s : by_club_[club])
    if (s.question == q) return &s.passed;
  return nullptr;
}

void SigningMemo::found_nobody(int club, const Question& q, std::vector<int> passed) {
  if (club < 0) return;
  if (club >= static_cast<int>(by_club_.size())) by_club_.resize(club + 1);
  std::vector<Search>& mine = by_club_[club];
  if (mine.size() >= kPerClub) mine.erase(mine.begin());
  mine.push_back({q, std::move(passed)});
}

}  // namespace tarvolin
