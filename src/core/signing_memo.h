// What the computer clubs' searches of the free agents keep between calls. The same clubs ask
// the same question many times a day (at every call of the daily tick) and mostly find nobody:
// the free agents they can sign, by role, are kept with the values a search compares, and a
// search that found nobody is remembered until any of those values changes. Fitness is read
// from the table at every search: every call-up writes its column.
#pragma once

#include <array>
#include <span>
#include <vector>

#include "core/club_rosters.h"
#include "core/columns.h"
#include "core/table.h"

namespace tarvolin {

class SigningMemo {
 public:
  // A free agent with no offer of the user pending, with what a search compares.
  struct Agent {
    int id;
    double wanted, ovr, stamina;
  };
  // Every number a search compares with: the needed role and the club's money and floors.
  using Question = std::array<double, 6>;

  // Brings the free agents up to the table; forgets every search when anything they were
  // read from has changed.
  void refresh(const Grid<PlayerCol>& t, int players, ClubRosters& rosters);
  // The free agents of a role 1..5, in id order, as the last refresh read them.
  std::span<const Agent> agents(int role) const;

  // After a refresh: the free agents that passed every test of the club's earlier search of
  // the same question but fitness, in id order, when that search found nobody; else null.
  const std::vector<int>* unfit(int club, const Question& q) const;
  void found_nobody(int club, const Question& q, std::vector<int> unfit);

  // A cache of what the tables say: two states with the same tables are the same state.
  bool operator==(const SigningMemo&) const { return true; }

 private:
  // The player columns the free agents' values come from.
  static constexpr PlayerCol kRead[] = {PlayerCol::team,      PlayerCol::ruolo,
                                        PlayerCol::impegnato, PlayerCol::ingaggio_voluto,
                                        PlayerCol::ovr,       PlayerCol::resistenza};
  struct Sight {
    std::array<Table::Stamp, std::size(kRead)> stamps{};
    int players = -1;
    bool operator==(const Sight&) const = default;
  };
  struct Search {
    Question question;
    std::vector<int> unfit;
  };
  // A few questions per club: its fillers and its ordinary signings.
  static constexpr size_t kPerClub = 8;

  Sight sight_;
  std::array<std::vector<Agent>, 6> by_role_;
  std::vector<std::vector<Search>> by_club_;
};

}  // namespace tarvolin
