#include "core/signing_memo.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "core/db.h"

namespace tarvolin {
namespace {

using Question = SigningMemo::Question;
using Agent = SigningMemo::Agent;

// A rule of the searches' shape: the wanted salary within the room, the overall and the stamina
// above their floors.
bool passes(const Question& q, const Agent& a) {
  return a.wanted <= q.room && a.ovr >= q.floor && a.stamina > q.stamina_floor;
}

std::vector<int> ids(std::span<const Agent> agents) {
  std::vector<int> out;
  for (const Agent& a : agents) out.push_back(a.id);
  return out;
}

// Who a search made now would find passing, in id order.
std::vector<int> search(const SigningMemo& memo, const Question& q) {
  std::vector<int> out;
  for (const Agent& a : memo.agents(q.role))
    if (passes(q, a)) out.push_back(a.id);
  return out;
}

TEST(SigningMemo, FilesTheFreeAgentsWithNoOfferPendingByRole) {
  Grid<PlayerCol> t;
  t.create(6);
  const double team[] = {999, 999, 3, 999, 999, 999}, role[] = {2, 2, 2, 2, 2.5, 5},
               offer[] = {0, 0, 0, 1, 0, 0};
  for (int id = 0; id < 6; ++id) {
    t.set(PlayerCol::team, id, team[id]);
    t.set(PlayerCol::ruolo, id, role[id]);
    t.set(PlayerCol::impegnato, id, offer[id]);
  }
  SigningMemo memo;
  memo.refresh(t, 6);
  EXPECT_EQ(ids(memo.agents(2)), (std::vector<int>{0, 1}))
      << "a club's player, one with the user's offer pending and a role between two are not";
  EXPECT_EQ(ids(memo.agents(5)), (std::vector<int>{5}));
  EXPECT_TRUE(memo.agents(0).empty());
  EXPECT_TRUE(memo.agents(6).empty());

  // The peaks of a role are its best overall and stamina, from different agents; a value that
  // is no number is above any floor, and a role with nobody is below every one.
  t.set(PlayerCol::ovr, 0, 70.0);
  t.set(PlayerCol::resistenza, 0, 20.0);
  t.set(PlayerCol::ovr, 1, 50.0);
  t.set(PlayerCol::resistenza, 1, 60.0);
  t.set(PlayerCol::ovr, 5, std::nan(""));
  memo.refresh(t, 6);
  EXPECT_EQ(memo.peaks(2), (SigningMemo::Peaks{70, 60}));
  EXPECT_EQ(memo.peaks(5).ovr, std::numeric_limits<double>::infinity());
  EXPECT_LT(memo.peaks(3).ovr, -1e308);
  EXPECT_LT(memo.peaks(3).stamina, -1e308);
}

// Followed through every kind of change, the free agents and every remembered search stay what
// a memo read afresh and a search made anew would give.
TEST(SigningMemo, RememberedSearchesStayWhatANewSearchFinds) {
  Grid<PlayerCol> t;
  t.create(60);
  uint64_t state = 777;
  auto draw = [&](int n) {
    state = state * 6364136223846793005ULL + 1442695040888963407ULL;
    return static_cast<int>((state >> 33) % static_cast<uint64_t>(n));
  };
  auto randomise = [&](int id) {
    t.set(PlayerCol::team, id, draw(3) ? 999.0 : draw(4));
    t.set(PlayerCol::ruolo, id, 1 + draw(3));
    t.set(PlayerCol::impegnato, id, draw(6) ? 0.0 : 1.0);
    t.set(PlayerCol::ingaggio_voluto, id, 100.0 * draw(10));
    t.set(PlayerCol::ovr, id, 40.0 + draw(40));
    t.set(PlayerCol::resistenza, id, 20.0 + draw(60));
  };
  for (int id = 0; id < 60; ++id) randomise(id);
  const Question questions[] = {{1, 500, 3, 50, 40, false},
                                {2, 900, 3, 60, 30, false},
                                {2, 300, 3, 45, 50, true},
                                {3, 1000, 0, 75, 70, false}};
  SigningMemo memo;
  memo.refresh(t, 60);
  for (int k = 0; k < 4; ++k) memo.found_nobody(k, questions[k], search(memo, questions[k]));
  int players = 60;
  for (int step = 0; step < 2000; ++step) {
    const int id = draw(t.height());
    switch (draw(10)) {
      case 0: t.add_row(); break;
      case 1: players = std::min(t.height(), players + 1); break;
      case 2: randomise(id); break;
      case 3: t.set(PlayerCol::team, id, draw(2) ? 999.0 : 1.0); break;
      case 4: t.set(PlayerCol::impegnato, id, draw(2)); break;
      case 5: t.set(PlayerCol::ruolo, id, 1 + draw(3)); break;
      case 6: t.set(PlayerCol::ingaggio_voluto, id, 100.0 * draw(10)); break;
      case 7: t.set(PlayerCol::ovr, id, 40.0 + draw(40)); break;
      case 8: t.set(PlayerCol::resistenza, id, 20.0 + draw(60)); break;
      default: t.set(PlayerCol::cond, id, draw(100)); break;  // nothing a search reads
    }
    memo.refresh(t, players);
    if (draw(3) != 0) continue;  // several changes between two searches, too
    SigningMemo fresh;
    fresh.refresh(t, players);
    for (int role = 1; role <= 3; ++role) {
      ASSERT_EQ(ids(memo.agents(role)), ids(fresh.agents(role))) << "step " << step;
      ASSERT_EQ(memo.peaks(role), fresh.peaks(role)) << "step " << step << ", role " << role;
    }
    for (int k = 0; k < 4; ++k) {
      const std::vector<int>* passed = memo.remembered(k, questions[k], passes);
      ASSERT_NE(passed, nullptr) << "step " << step;
      ASSERT_EQ(*passed, search(fresh, questions[k])) << "step " << step << ", question " << k;
    }
  }
  EXPECT_EQ(memo.remembered(0, questions[1], passes), nullptr) << "another club's question";
  // A search that more changes of free agents have passed by than the memo keeps is forgotten.
  for (int k = 0; k < 9000; ++k) {
    t.set(PlayerCol::team, 0, 999.0);
    t.set(PlayerCol::impegnato, 0, 0.0);
    t.set(PlayerCol::ovr, 0, 40.0 + k % 7);
    memo.refresh(t, players);
  }
  EXPECT_EQ(memo.remembered(1, questions[1], passes), nullptr);
  memo.found_nobody(1, questions[1], search(memo, questions[1]));
  EXPECT_NE(memo.remembered(1, questions[1], passes), nullptr) << "asked anew, remembered anew";
  t = Grid<PlayerCol>(t);
  memo.refresh(t, players);
  EXPECT_EQ(memo.remembered(0, questions[0], passes), nullptr) << "a new table is read afresh";
}

}  // namespace
}  // namespace tarvolin
