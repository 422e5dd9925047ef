#include "core/signing_memo.h"

#include "core/db.h"

namespace tarvolin {

void SigningMemo::refresh(const Grid<PlayerCol>& t, int players, ClubRosters& rosters) {
  Sight now;
  for (size_t k = 0; k < std::size(kRead); ++k) now.stamps[k] = t.stamp(kRead[k]);
  now.players = players;
  if (now == sight_) return;
  sight_ = now;
  for (std::vector<Agent>& agents : by_role_) agents.clear();
  for (std::vector<Search>& searches : by_club_) searches.clear();
  for (int id : rosters.of(t, players, kNoClub)) {
    if (t.num(PlayerCol::impegnato, id) != 0) continue;
    const double role = t.num(PlayerCol::ruolo, id);
    for (int r = 1; r <= 5; ++r)
      if (role == r)
        by_role_[r].push_back({id, t.num(PlayerCol::ingaggio_voluto, id), t.num(PlayerCol::ovr, id),
                               t.num(PlayerCol::resistenza, id)});
  }
}

std::span<const SigningMemo::Agent> SigningMemo::agents(int role) const {
  if (role < 1 || role > 5) return {};
  return by_role_[role];
}

const std::vector<int>* SigningMemo::unfit(int club, const Question& q) const {
  if (club < 0 || club >= static_cast<int>(by_club_.size())) return nullptr;
  for (const Search& s : by_club_[club])
    if (s.question == q) return &s.unfit;
  return nullptr;
}

void SigningMemo::found_nobody(int club, const Question& q, std::vector<int> unfit) {
  if (club < 0) return;
  if (club >= static_cast<int>(by_club_.size())) by_club_.resize(club + 1);
  std::vector<Search>& mine = by_club_[club];
  if (mine.size() >= kPerClub) mine.erase(mine.begin());
  mine.push_back({q, std::move(unfit)});
}

}  // namespace tarvolin
