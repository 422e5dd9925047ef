// What the computer clubs' searches of the free agents keep between calls. The same clubs ask
// the same question many times a day (at every call of the daily tick) and mostly find nobody:
// the free agents they can sign, by role, are kept with the values a search compares, and a
// search that found nobody fit is remembered with every free agent that passed its other tests.
// Both follow the rows of the player table that changed: a free agent who appears, leaves or
// changes is filed again, and when a remembered search is asked again the free agents changed
// since it last was join or leave it as they now pass or fail, so a remembered answer stays the
// one a new search would give. Fitness is read from the table at every search: every call-up
// writes its column.
//
// It is a cache, never saved: it reads the free agents whole again, forgetting every search,
// only when the table cannot tell which rows changed (a new or copied table, a clear, a shrink,
// more changes than the table keeps) or when fewer rows are counted than before.
#pragma once

#include <array>
#include <span>
#include <vector>

#include "core/columns.h"
#include "core/table.h"
#include "core/table_followers.h"

namespace tarvolin {

class SigningMemo {
 public:
  // A free agent with no offer of the user pending, with what a search compares.
  struct Agent {
    int id;
    double wanted, ovr, stamina;
  };
  // Everything a search compares with.
  struct Question {
    int role;                   // the needed role 1..5
    double room, lm;            // the club's room under its cap, the market-skill discount
    double floor, stamina_floor;
    bool ask_near_room;         // the ask must reach three quarters of the room
    bool operator==(const Question&) const = default;
  };

  // The market's test of an agent against a question: every test but his role and fitness.
  using Test = bool (*)(const Question& q, const Agent& a);

  // What a club's question is made from beside its terms: the family member asking.
  struct Rule {
    double share, floor_base, stamina_extra;
    bool ask_near_room;
    bool operator==(const Rule&) const = default;
  };
  // What every club's search is made from but fitness: the stamps of the columns its terms
  // come from (the caller's), of the free agents' values, and the rows counted. While it stays
  // the same, a club asks the same question of the same free agents.
  struct Basis {
    std::array<Table::Stamp, 5> terms;
    std::array<Table::Stamp, 6> agents;  // agent_stamps()
    double players;
    bool operator==(const Basis&) const = default;
  };
  static std::array<Table::Stamp, 6> agent_stamps(const Grid<PlayerCol>& t) {
    return AgentColumns::stamps(t);
  }
  // The tables a basis is read from, each as a whole, and the rows counted.
  struct Tables {
    Table::Stamp players, teams, coaches;
    double counted;
    bool operator==(const Tables&) const = default;
  };
  // The number of the basis now: the same as an earlier number only when the basis is the same.
  // `read` works the basis out, only when a table has changed at all: the daily tick asks a
  // search of dozens of clubs between two writes.
  template <class Read>
  uint64_t basis_number(const Tables& now, Read&& read) {
    if (now == tables_) return basis_number_;
    tables_ = now;
    const Basis b = read();
    if (!(b == basis_)) {
      basis_ = b;
      ++basis_number_;
    }
    return basis_number_;
  }

  // The highest overall and stamina among a role's free agents (a value that is no number counts
  // as above any; none is below every number): a search whose floors are above them finds nobody,
  // and late in a career most searches of a club short of players end so.
  struct Peaks {
    double ovr, stamina;
    bool operator==(const Peaks&) const = default;
  };

  // Brings the free agents up to the table's rows 0..players-1.
  void refresh(const Grid<PlayerCol>& t, int players);
  // The free agents of a role 1..5, in id order, as the last refresh read them.
  std::span<const Agent> agents(int role) const;
  // The peaks of a role's free agents as the last refresh read them.
  Peaks peaks(int role);

  // After a refresh: when the club asked the question before and nobody was fit, every free
  // agent of the role that passes it now by `passes`, in id order (fitness still to be read);
  // else null.
  const std::vector<int>* remembered(int club, const Question& q, Test passes);
  // The club's search found nobody fit: `passed` holds who passed every other test, in id order.
  void found_nobody(int club, const Question& q, std::vector<int> passed);

  // The club's last search by the rule, when it found nobody fit and the basis is the same now:
  // who passed every test but fitness then, in id order (fitness still to be read); else null.
  // The daily tick asks the same clubs at every call, and from one call to the next nothing a
  // search reads changes but fitness: this answers before any term is worked out.
  // Inline: most searches of the squad check end here.
  const std::vector<int>* unchanged(int club, const Rule& r, uint64_t basis) const {
    if (club < 0 || club >= static_cast<int>(fruitless_.size())) return nullptr;
    for (const Fruitless& f : fruitless_[club])
      if (f.rule == r) return f.basis == basis ? &f.passed : nullptr;
    return nullptr;
  }
  // The club's search by the rule, made on that basis, found nobody fit.
  void nobody_fit(int club, const Rule& r, uint64_t basis, std::span<const int> passed);

  // A cache of what the tables say: two states with the same tables are the same state.
  bool operator==(const SigningMemo&) const { return true; }

 private:
  using AgentColumns =
      PlayerRowsFollower<PlayerCol::team, PlayerCol::ruolo, PlayerCol::impegnato,
                         PlayerCol::ingaggio_voluto, PlayerCol::ovr, PlayerCol::resistenza>;
  // A row as last filed: role 0 when he is no signable free agent.
  struct Filed {
    int role = 0;
    Agent agent{};
    bool operator==(const Filed& o) const {
      return role == o.role && agent.wanted == o.agent.wanted && agent.ovr == o.agent.ovr &&
             agent.stamina == o.agent.stamina;
    }
  };
  struct Search {
    Question question;
    std::vector<int> passed;
    uint64_t seen;  // the changes of its role's free agents it has taken in (see changed_)
  };
  // A few questions per club: its fillers and its ordinary signings.
  static constexpr size_t kPerClub = 8;
  // The last changes of a role's free agents always kept for the remembered searches (up to
  // twice as many are); a search that fell further behind is forgotten.
  static constexpr size_t kChangesKept = 4096;
  // The ids of a role's free agents filed again, in order, who had or have the role;
  // `before` changes came before ids[0].
  struct Changes {
    std::vector<int> ids;
    uint64_t before = 0;
    uint64_t count() const { return before + ids.size(); }
    void add(int id);
    void forget();  // all of them: every search is forgotten too
  };

  static Filed read(const Grid<PlayerCol>& t, int id);
  void rebuild(const Grid<PlayerCol>& t, int players);
  void update(const Grid<PlayerCol>& t, int id);
  Changes& changes_of(int role);
  // An agent of the role left or changed: its peaks are worked out again when he held one.
  void left(int role, const Agent& a);
  void joined(int role, const Agent& a);

  struct Fruitless {
    Rule rule;
    uint64_t basis;
    std::vector<int> passed;
  };

  // The player columns the free agents' values come from.
  AgentColumns follower_;
  std::vector<Filed> filed_;
  std::array<std::vector<Agent>, 6> by_role_;
  std::array<Peaks, 6> peaks_{};
  std::array<bool, 6> peaks_known_{};  // else worked out again from the role's agents
  std::vector<std::vector<Search>> by_club_;
  std::vector<std::vector<Fruitless>> fruitless_;  // by club, one per rule
  Tables tables_{};
  Basis basis_{};
  uint64_t basis_number_ = 1;  // 0 is no basis
  // By role: a search walks only the changes of its own role.
  std::array<Changes, 6> changed_;
};

}  // namespace tarvolin
