// Contracts run down day by day: the notices, the end, pre-contracts and loans.
#include "season/contracts.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/news.h"
#include "players_fixture.h"

namespace tarvolin {
namespace {

using Contracts = testing::PlayersTest;

// Each test builds players in a small fixture world, writes their contract, pre-contract or loan
// columns, and moves time on by calling contract_step per player, or Scadenza_Contratti for a pass
// over the table. The results are read back from three places that must agree: the player's row,
// the clubs' squad counts and the news rows. News is read by index, so the order of filing is part
// of what is checked. Tests driven by a case table call SetUp again for every case, because player
// numbers, names and news rows have to restart from zero.
TEST_F(Contracts, NoticesAtFixedDaysLeft) {
  struct Case {
    double club, days;  // before the day's step
    bool favourite;
    const char* title;  // nullptr: no notice
  };
  // The days are those before the step, so 181 is the day that leaves 180. The user's club, 20,
  // gets all four notices; a favourite elsewhere gets only the 181 and 31 ones, and an ordinary
  // player of club 30 gets none. 100 and 364 show that a notice needs the exact day, not a range.
  for (const Case& c : {
           Case{20, 365, false, "Rossi0 Mario's contract will end next year"},
           Case{20, 181, false, "Rossi0 Mario's contract will end in 6 months"},
           Case{20, 31, false, "Rossi0 Mario's contract will end next month"},
           Case{20, 8, false, "Rossi0 Mario's contract will end next week"},
           Case{20, 100, false, nullptr},
           Case{20, 364, false, nullptr},
           Case{30, 181, true, "Rossi0 Mario's contract will end in 6 months"},
           Case{30, 31, true, "Rossi0 Mario's contract will end next month"},
           Case{30, 365, true, nullptr},
           Case{30, 8, true, nullptr},
           Case{30, 181, false, nullptr},
       }) {
    SetUp();
    const int id = player(c.club);
    set(PlayerCol::scadenza, id, c.days);
    if (c.favourite) favourite(id);
    contract_step(g, id);
    // The day comes off whether or not a notice was filed.
    EXPECT_EQ(col(PlayerCol::scadenza, id), c.days - 1);
    // This has to stop the test on a wrong count, since the lines below read news row 0.
    ASSERT_EQ(news(), c.title ? 1 : 0) << c.club << " " << c.days;
    if (!c.title) continue;
    EXPECT_EQ(title(0), c.title);
    EXPECT_EQ(rif1(0), id);
    EXPECT_EQ(rif2(0), c.club);
  }
}

TEST_F(Contracts, NoticeWordings) {
  struct Case {
    double language, club, days;
    const char* title;
    const char* body;
  };
  // The wording depends on the language and on whose player he is: in language 2 at 181 days, the
  // user's player and a favourite of club 30 get different titles. A null body is left unchecked.
  for (const Case& c : {
           Case{0, 20, 365, "Rossi0 Mario's contract will end next year",
                "Rossi0 is in his last year.#His contract will end next year"},
           Case{0, 20, 8, "Rossi0 Mario's contract will end next week",
                "Rossi0's contract will end next week.#The fans are saying that probably the "
                "player will be free agents"},
           Case{1, 20, 181, "Il contratto di Rossi0 Mario scadrà tra 6 mesi", nullptr},
           Case{2, 20, 365, "El contrato de Rossi0 Mario su contrato se caba en 12 meses", nullptr},
           Case{0, 30, 31, "Rossi0 Mario's contract will end next month",
                "Rossi0 Mario's contract will end next month"},
           Case{1, 30, 31, "Il contratto di Rossi0 Mario scadrà tra 1 mese",
                "Il contratto di Rossi0 Mario scadrà tra un mese circa"},
           Case{2, 30, 31, "El contrato de Rossi0 Mario acabarà en 1 mes",
                "El contrato de Rossi0 Mario acabarà màs o menos en 1 mes"},
           Case{2, 30, 181, "El contrato de Rossi0 Mario acabarà en 6 meses",
                "El contrato de Rossi0 Mario acabarà en 6 meses"},
           Case{2, 20, 181, "El contrato de Rossi0 Mario se acaba en 6 meses", nullptr},
       }) {
    SetUp();
    g.db.language = c.language;
    const int id = player(c.club);
    set(PlayerCol::scadenza, id, c.days);
    // A player outside club 20 must be a favourite, or no notice would be filed and the count
    // below would fail.
    if (c.club != 20) favourite(id);
    contract_step(g, id);
    ASSERT_EQ(news(), 1);
    EXPECT_EQ(title(0), c.title);
    if (c.body) {
      EXPECT_EQ(body(0), c.body);
    }
  }
}

TEST_F(Contracts, AContractRunsOutOnItsLastDay) {
  struct Case {
    double days;
    std::vector<int> notice_days;  // the passes (1 = the first) that give a notice
    int ends;                      // the pass that makes him a free agent
  };
  // Pass n sees 366 - n days when starting from 365, so the notices for 365, 181, 31 and 8 fall on
  // passes 1, 185, 335 and 358, and the end on pass 365, which sees 1. Starting from 31, the 8-day
  // notice falls on pass 24. Zero or negative days end on the first pass.
  for (const Case& c : {Case{365, {1, 185, 335, 358}, 365}, Case{31, {1, 24}, 31}, Case{2, {}, 2},
                        Case{0, {}, 1}, Case{-3, {}, 1}}) {
    SetUp();
    const int id = player(20);
    set(PlayerCol::scadenza, id, c.days);
    set(PlayerCol::stato, id, 2);
    std::vector<int> notices;
    int ended = 0;
    // The limit is above the longest case, 365, so a contract that never ended would leave ended
    // at 0 and fail instead of looping forever.
    for (int pass = 1; pass <= 400 && !ended; ++pass) {
      const int before = news();
      contract_step(g, id);
      // The end is tested before the news count because it files a row of its own, which would
      // otherwise be taken for a notice.
      if (col(PlayerCol::team, id) == kNoClub) {
        ended = pass;
      } else if (news() > before) {
        notices.push_back(pass);
      }
    }
    EXPECT_EQ(notices, c.notice_days) << c.days;
    EXPECT_EQ(ended, c.ends) << c.days;
    EXPECT_EQ(g.db.numgioc_from_team(20), 0) << c.days;
    // stato was set to 2 above, so its zero shows a real reset. A start of -3 also finishes at 0
    // rather than counting further down.
    for (PlayerCol k : {PlayerCol::scadenza, PlayerCol::prezzo, PlayerCol::stip, PlayerCol::stato})
      EXPECT_EQ(col(k, id), 0) << c.days;
    EXPECT_EQ(title(news() - 1), "Rossi0's contract ended");
    EXPECT_EQ(body(news() - 1), "Rossi0's contract ended. Now he is free agent.");
    EXPECT_EQ(rif2(news() - 1), kLinkFreeAgents);
  }
}

TEST_F(Contracts, OnlyTheUsersPlayersAndFavouritesAreReportedFree) {
  const int other = player(30), liked = player(31), free_agent = player(kNoClub);
  favourite(liked);
  // All three are on their last day, so only the club and the favourite mark can make a
  // difference.
  for (int id : {other, liked, free_agent}) set(PlayerCol::scadenza, id, 1);
  Scadenza_Contratti(g);
  EXPECT_EQ(col(PlayerCol::team, other), kNoClub);
  EXPECT_EQ(col(PlayerCol::team, liked), kNoClub);
  EXPECT_EQ(g.db.numgioc_from_team(30), 0);
  // Both contracts ended, but only the favourite's is reported; the other player of club 30 leaves
  // silently.
  ASSERT_EQ(news(), 1);
  EXPECT_EQ(title(0), "Rossi1's contract ended");
  EXPECT_EQ(col(PlayerCol::scadenza, free_agent), 1) << "free agents are not visited";
}

TEST_F(Contracts, APreContractWithTheUsersClubWithinHisLimits) {
  struct Case {
    double cap;
    int squad;  // the user's players beside him, each at 1,000
    bool joins;
  };
  // The user's full bill (not counting him: he is still another club's) strictly below
  // 1.5 x the cap, and fewer than 15 players.
  for (const Case& c :
       {Case{2001, 3, true}, Case{2000, 3, false}, Case{20000, 14, true}, Case{20000, 15, false}}) {
    // Three players at 1,000 make a bill of 3,000: a cap of 2001 allows 3,001.5 and he joins, a
    // cap of 2000 allows exactly 3,000 and he is refused. A cap of 20000 allows 30,000, so in the
    // last two cases only the head count decides.
    SetUp();
    g.db.grid_team.set(TeamCol::tetto, 20, c.cap);
    g.db.grid_team.set(TeamCol::fiducia, 20, 5.0);
    for (int k = 0; k < c.squad; ++k) player(20);
    // He is created after the squad, so his number equals c.squad, and the expected titles build
    // his name from it.
    const int id = player(30);
    set(PlayerCol::scadenza, id, 1);
    set(PlayerCol::futuro, id, 20);
    set(PlayerCol::futurst, id, 12500);
    set(PlayerCol::futursc, id, 730);
    set(PlayerCol::impegnato, id, 1);
    contract_step(g, id);
    EXPECT_EQ(g.db.numgioc_from_team(30), 0);
    // The agreement is cleared whether he joins or is refused, so a later pass finds nothing left
    // to carry out.
    EXPECT_EQ(col(PlayerCol::futuro, id), kNoClub);
    EXPECT_EQ(col(PlayerCol::futurst, id), 0);
    if (c.joins) {
      EXPECT_EQ(col(PlayerCol::team, id), 20);
      EXPECT_EQ(g.db.numgioc_from_team(20), c.squad + 1);
      EXPECT_EQ(col(PlayerCol::stip, id), 12500);
      // The new term starts whole: the day that ended the old contract is not taken from the 730.
      EXPECT_EQ(col(PlayerCol::scadenza, id), 730);
      ASSERT_EQ(news(), 1);
      EXPECT_EQ(title(0), "Rossi" + std::to_string(c.squad) + " now is part of Club20");
      EXPECT_NE(body(0).find("monthly salary of 12500 Denarius for 2 years."), std::string::npos)
          << body(0);
      EXPECT_EQ(rif2(0), 20);
    } else {
      // A refusal does not keep him at club 30; his contract is over, so he becomes a free agent.
      EXPECT_EQ(col(PlayerCol::team, id), kNoClub);
      EXPECT_EQ(g.db.numgioc_from_team(20), c.squad);
      EXPECT_EQ(col(PlayerCol::impegnato, id), 0);
      EXPECT_EQ(col(PlayerCol::stip, id), 1000) << "his old terms stay";
      EXPECT_EQ(g.db.fiducia_from_team(20), 4);
      ASSERT_EQ(news(), 1) << "the cancellation; he was not the user's nor a favourite";
      EXPECT_EQ(title(0), "Canceled Rossi" + std::to_string(c.squad) + " sign!");
      EXPECT_EQ(rif2(0), kLinkFreeAgents);
    }
  }
  // Confidence never falls below 1.
  SetUp();
  g.db.grid_team.set(TeamCol::fiducia, 20, 1.0);
  const int id = player(30);
  set(PlayerCol::scadenza, id, 0);
  set(PlayerCol::futuro, id, 20);
  contract_step(g, id);
  EXPECT_EQ(g.db.fiducia_from_team(20), 1);
}

TEST_F(Contracts, APreContractWithAnotherClubNeedsNoCheck) {
  // With a cap of 0 the limit is 0 and no bill is strictly below it, so the user's rule would
  // refuse him. His joining shows that the rule is not applied to club 31.
  g.db.grid_team.set(TeamCol::tetto, 31, 0.0);
  const int id = player(30);
  set(PlayerCol::scadenza, id, 1);
  set(PlayerCol::futuro, id, 31);
  set(PlayerCol::futurst, id, 900);
  set(PlayerCol::futursc, id, 365);
  contract_step(g, id);
  EXPECT_EQ(col(PlayerCol::team, id), 31);
  EXPECT_EQ(g.db.numgioc_from_team(31), 1);
  EXPECT_EQ(col(PlayerCol::stip, id), 900);
  EXPECT_EQ(col(PlayerCol::scadenza, id), 365);
  EXPECT_EQ(news(), 0);
}

TEST_F(Contracts, ALoanRunsOutBackToItsOwner) {
  // The user borrowed one from club 30; club 31 borrowed one of the user's.
  const int borrowed = player(20), lent = player(31);
  set(PlayerCol::pres, borrowed, 30);
  set(PlayerCol::dur_pre, borrowed, 2);
  set(PlayerCol::pres, lent, 20);
  set(PlayerCol::dur_pre, lent, 1);
  // During a loan, team is the borrowing club, pres the owner and dur_pre the days left.
  contract_step(g, borrowed);
  contract_step(g, lent);
  EXPECT_EQ(col(PlayerCol::dur_pre, borrowed), 1);
  EXPECT_EQ(col(PlayerCol::team, borrowed), 20);
  EXPECT_EQ(col(PlayerCol::team, lent), 20);
  EXPECT_EQ(col(PlayerCol::pres, lent), kNoClub);
  // The count is two because the borrowed player still has a day to go while the lent one is
  // already home.
  EXPECT_EQ(g.db.numgioc_from_team(20), 2);
  EXPECT_EQ(g.db.numgioc_from_team(31), 0);
  EXPECT_EQ(col(PlayerCol::scadenza, lent), 999) << "his contract ran down too";
  ASSERT_EQ(news(), 1);
  EXPECT_EQ(title(0), "Rossi1 comes back to Club20, ended his loan");
  EXPECT_EQ(rif2(0), 20);
  // Only the borrowed player is stepped again, taking his loan from 1 day to 0 and adding the
  // second news row.
  contract_step(g, borrowed);
  EXPECT_EQ(col(PlayerCol::team, borrowed), 30);
  EXPECT_EQ(g.db.numgioc_from_team(30), 1);
  ASSERT_EQ(news(), 2);
  EXPECT_EQ(title(1), "Loan Rossi0 ended");
  EXPECT_EQ(body(1), "Loan Rossi0 ended. Now he came back in Club30.");
  EXPECT_EQ(rif2(1), 30);
}

TEST_F(Contracts, ALoanEndsWithTheContract) {
  const int id = player(20);
  set(PlayerCol::pres, id, 30);
  set(PlayerCol::dur_pre, id, 50);
  set(PlayerCol::scadenza, id, 1);
  // The loan has 50 days left but the contract only one. The contract wins: he goes free instead
  // of returning to club 30, and the loan columns must not send him back later.
  contract_step(g, id);
  EXPECT_EQ(col(PlayerCol::team, id), kNoClub);
  EXPECT_EQ(col(PlayerCol::pres, id), kNoClub);
  EXPECT_EQ(g.db.numgioc_from_team(20), 0);
  // The order is fixed: the contract's end is filed first, then the loan's.
  ASSERT_EQ(news(), 2);
  EXPECT_EQ(title(0), "Rossi0's contract ended");
  EXPECT_EQ(title(1), "Rossi0's loan ended cause end of his contract.");
  EXPECT_EQ(body(1),
            "Rossi0's contract with his team was ended, so also his loan with Club20 will end");
  EXPECT_EQ(rif2(1), kNoClub);
}

}  // namespace
}  // namespace tarvolin
