// Trades with the computer clubs: the one-for-one request (interest, the club's options, the
// dialog's text, the swap) and the Trades screen's search (its situations, both sides, the
// round of the clubs, the exchange and what is remembered).
#include "market/trades.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <utility>

#include "market_world.h"

namespace tarvolin {
namespace {

class Trades : public testing::MarketWorld {
 protected:
  static constexpr int kClub = 10;

  // Players of a club, each a role and an overall.
  std::vector<int> club(int c, std::initializer_list<std::pair<double, double>> rows) {
    std::vector<int> ids;
    for (auto [role, ovr] : rows) ids.push_back(player(c, role, ovr));
    return ids;
  }
  const TradeProposal& last_trade() const { return screens.trades.back(); }
};

// --- One for one ---

TEST_F(Trades, TheClubTradesOnlyAPlayerBelowTheMeanOfItsLowestAndTheGamesHighest) {
  club(kClub, {{1, 40}, {2, 40}, {3, 40}, {4, 40}, {5, 40}});
  player(kNoClub, 1, 90);  // the game's best, a free agent: he counts too
  const int wanted = player(kClub, 1, 65);
  EXPECT_EQ(Decidi_Se_Scambio(g, kClub, wanted), 0) << "65 is the mean of 40 and 90";
  set(PlayerCol::ovr, wanted, 64.9);
  EXPECT_EQ(Decidi_Se_Scambio(g, kClub, wanted), 1);
}

TEST_F(Trades, TheInterestOfEveryClubAtOnceAnswersAsTheTestOfOneClub) {
  club(kClub, {{1, 40}, {2, 40}, {3, 40}, {4, 40}, {5, 40}});
  club(kClub + 1, {{1, 20}, {2, 80}});
  player(kNoClub, 1, 90);
  const int edge = player(kClub, 1, 65);  // exactly the bar of club 10: not traded
  const TradeInterest interest(g.db);
  int traded = 0;
  for (int club = 0; club < count_of(g.db.tot_team); ++club) {
    for (int id = 0; id < count_of(g.db.tot_player); ++id) {
      ASSERT_EQ(interest.of(g.db, club, id), Decidi_Se_Scambio(g, club, id))
          << "club " << club << ", player " << id;
      traded += interest.of(g.db, club, id);
    }
  }
  EXPECT_GT(traded, 0);
  EXPECT_EQ(interest.of(g.db, kClub, edge), 0);
  for (double other : {-1.0, 10.5, 92.0, 999.0})
    EXPECT_EQ(interest.of(g.db, other, edge), 0) << other << " is no club of the table";
}

TEST_F(Trades, TheOptionsAreTheNearestOfTheNeededRoleTheScanMeets) {
  // Club 10 has a playmaker more than any other role: it needs a guard (ties prefer role 2).
  club(kClub, {{1, 40}, {2, 40}, {3, 40}, {4, 40}, {5, 40}});
  player(kNoClub, 1, 90);
  const int wanted = player(kClub, 1, 50);
  struct Case {
    const char* what;
    std::vector<double> ovr;    // the user's guards, in id order
    std::array<int, 3> option;  // index into them, -1 for none
  };
  const Case cases[] = {
      {"10 then 5: the second replaces the first", {55, 52.5}, {1, -1, -1}},
      {"5, 10, 20 fill the slots; a fourth at 20 is left out", {52.5, 55, 60, 60}, {0, 1, 2}},
      {"0 qualifies, 30 does not", {65, 50}, {1, -1, -1}},
      {"below the wanted player never", {49.9}, {-1, -1, -1}},
  };
  for (const Case& c : cases) {
    g.db.grid_team.set(TeamCol::numgioc, kUser, 0.0);
    for (int id = 0; id < count_of(g.db.tot_player); ++id)
      if (g.db.team_from_player(id) == kUser) set(PlayerCol::team, id, kNoClub);
    std::vector<int> guards;
    for (double o : c.ovr) guards.push_back(player(kUser, 2, o));
    for (int k = 0; k < 3; ++k) {
      const double expected = c.option[k] < 0 ? kNoPlayer : guards[c.option[k]];
      EXPECT_EQ(Scegli_Scambio(g, kClub, wanted, k + 1), expected)
          << c.what << ", option " << k + 1;
    }
  }
}

TEST_F(Trades, AnOptionNeedsAYearOfContractNoPreContractAndStamina) {
  club(kClub, {{1, 40}, {2, 40}, {3, 40}, {4, 40}, {5, 40}});
  player(kNoClub, 1, 90);
  const int wanted = player(kClub, 1, 50);
  const int short_contract = player(kUser, 2, 51);
  set(PlayerCol::scadenza, short_contract, 365);
  const int tired = player(kUser, 2, 51);
  set(PlayerCol::resistenza, tired, 29);  // 5 x category 5 + 4
  const int promised = player(kUser, 2, 51);
  set(PlayerCol::futuro, promised, 3);
  const int loaned = player(kUser, 2, 51);
  set(PlayerCol::pres, loaned, 3);
  player(kUser, 3, 51);  // another role
  const int fit = player(kUser, 2, 56);
  set(PlayerCol::scadenza, fit, 366);
  set(PlayerCol::resistenza, fit, 30);
  EXPECT_EQ(Scegli_Scambio(g, kClub, wanted, 1), fit);
  EXPECT_EQ(Scegli_Scambio(g, kClub, wanted, 2), kNoPlayer);
}

TEST_F(Trades, TheRequestOpensTheDialogWithOneLinePerOption) {
  club(kClub, {{1, 40}, {2, 40}, {3, 40}, {4, 40}, {5, 40}});
  player(kNoClub, 1, 90);
  const int wanted = player(kClub, 1, 50);
  const int first = player(kUser, 2, 50);
  const int second = player(kUser, 2, 54.6);
  set(PlayerCol::stip, second, 12345);
  Scambio(g, kClub, wanted);
  ASSERT_EQ(screens.trades.size(), 1u);
  const TradeProposal& t = last_trade();
  EXPECT_EQ(t.opt01, first);
  EXPECT_EQ(t.opt02, second);
  EXPECT_EQ(t.opt03, kNoPlayer);
  EXPECT_EQ(t.opt1, "OP. 1");
  EXPECT_EQ(t.opt2, "OP. 2");
  EXPECT_EQ(t.opt3, "");
  EXPECT_EQ(t.question_text,
            "Club10 wants one of these players for the trade:#"
            "#[OP.1] (G) Surname7 N. #OVR:50 - AGE:28 - SALARY 3,000#"
            "#[OP. 2] (G) Surname8 N. #OVR:55 - AGE:28 - SALARY 12,345#");
  EXPECT_TRUE(screens.messages.empty());

  // While it stands nothing more opens; in Spanish the pieces are its own.
  Scambio(g, kClub, wanted);
  EXPECT_EQ(screens.trades.size(), 1u);
  screens.trade_up = false;
  g.db.language = 2;
  Scambio(g, kClub, wanted);
  EXPECT_EQ(last_trade().question_text,
            "Club10 qiuere uno entre estos jugadores para el cambio:#"
            "#[OP.1] (ES) Surname7 N. #OVR:50 - EDA:28 - ESTIP 3,000#"
            "#[OP. 2] (ES) Surname8 N. #OVR:55 - EDA:28 - ESTIP 12,345#");

  // A first name that starts with a letter of two bytes gives that letter whole.
  g.db.grid_player.set(PlayerCol::name, first, "\xc3\x81lvaro");
  screens.trade_up = false;
  Scambio(g, kClub, wanted);
  EXPECT_NE(last_trade().question_text.find("Surname7 \xc3\x81. #OVR"), std::string::npos)
      << last_trade().question_text;
}

TEST_F(Trades, NoInterestOrNoOptionIsRefusedWithTheMessage) {
  club(kClub, {{1, 40}, {2, 40}, {3, 40}, {4, 40}, {5, 40}});
  player(kNoClub, 1, 90);
  const int star = player(kClub, 1, 80);
  player(kUser, 2, 85);
  Scambio(g, kClub, star);  // not interested
  const int wanted = player(kClub, 1, 50);
  Scambio(g, kClub, wanted);  // interested, but the user has no guard near 50
  EXPECT_TRUE(screens.trades.empty());
  ASSERT_EQ(screens.messages.size(), 2u);
  EXPECT_EQ(screens.messages[0], "THEY AREN'T INTERESTED IN A TRADE!");
  EXPECT_EQ(screens.messages[1], "THEY AREN'T INTERESTED IN A TRADE!");
}

TEST_F(Trades, TheSwapMovesBothPlayersAsTheyAreAndFilesTheNews) {
  club(kClub, {{1, 40}, {2, 40}, {3, 40}, {4, 40}, {5, 40}});
  const int wanted = player(kClub, 1, 50);
  const int offered = player(kUser, 2, 52);
  set(PlayerCol::stato, wanted, 1);
  set(PlayerCol::stato, offered, 2);
  set(PlayerCol::stip, offered, 4321);
  set(PlayerCol::scadenza, offered, 999);
  const double club_count = num(TeamCol::numgioc, kClub), user_count = num(TeamCol::numgioc, kUser);
  Esegui_Scambio(g, offered, wanted);
  EXPECT_EQ(g.db.team_from_player(offered), kClub);
  EXPECT_EQ(g.db.team_from_player(wanted), kUser);
  EXPECT_EQ(num(PlayerCol::stato, offered), 0);
  EXPECT_EQ(num(PlayerCol::stato, wanted), 0);
  EXPECT_EQ(num(PlayerCol::stip, offered), 4321);
  EXPECT_EQ(num(PlayerCol::scadenza, offered), 999);
  EXPECT_EQ(num(TeamCol::numgioc, kClub), club_count);
  EXPECT_EQ(num(TeamCol::numgioc, kUser), user_count);
  ASSERT_EQ(screens.messages.size(), 1u);
  EXPECT_EQ(screens.messages[0], "OFFER ACCEPTED!#TRADE DONE!");
  EXPECT_EQ(last_title(), "Trade between Club90 and Club10");
  EXPECT_EQ(last_text(), "Club90 and Club10 have done a trade between Surname6 and Surname5");
  const int row = count_of(g.db.tot_news) - 1;
  EXPECT_EQ(g.db.grid_new.num(NewCol::rif1, row), wanted);
  EXPECT_EQ(g.db.grid_new.num(NewCol::rif2, row), kClub);

  // A player who is no longer where the proposal found him is not traded.
  Esegui_Scambio(g, offered, wanted);
  EXPECT_EQ(g.db.team_from_player(offered), kClub);
  EXPECT_EQ(screens.messages.size(), 1u);
}

// --- The Trades screen ---

class MultiTrades : public Trades {
 protected:
  // Club c short of a centre with nine players of 50: a one-for-two for one of the user's
  // centres above 50 (situation 0), the club giving its first two playmakers.
  std::vector<int> lacking_centre(int c, int n = 9) {
    std::vector<int> ids;
    const double roles[] = {1, 1, 1, 2, 2, 3, 3, 4, 4};
    for (int k = 0; k < n; ++k) ids.push_back(player(c, roles[k], 50));
    return ids;
  }
  MultiTrade search(int c) {
    MultiTrade t = fresh_trade(g.db);
    Scegli_Scambio_Multi(g, t, c);
    return t;
  }
};

TEST_F(MultiTrades, AClubShortOfARoleWithNinePlayersGivesOneOrTwoForOne) {
  const std::vector<int> theirs = lacking_centre(kClub);
  player(kUser, 5, 50);  // not above the club's mean
  const int centre = player(kUser, 5, 60);
  player(kUser, 5, 61);  // only the first is asked for
  const MultiTrade t = search(kClub);
  EXPECT_EQ(t.situazioo, 0);
  EXPECT_EQ(t.slot_mio, (std::array<double, 3>{double(centre), kNoPlayer, kNoPlayer}));
  // Between 60 / 1.33 and 60 / 1.135: the 50s; the first two playmakers.
  EXPECT_EQ(t.slot_suo, (std::array<double, 3>{double(theirs[0]), double(theirs[1]), kNoPlayer}));
}

TEST_F(MultiTrades, ABetterPlayerOfTheClubIsGivenAloneAndOneOfExactlyVIsNeither) {
  // The user's centre of 60: a playmaker of exactly 60 is neither; one of 62 is the better one.
  std::vector<int> theirs = club(
      kClub, {{1, 60}, {1, 50}, {1, 62}, {1, 50}, {2, 50}, {2, 50}, {3, 50}, {4, 50}, {4, 50}});
  const int centre = player(kUser, 5, 60);
  // Mean 52.4 and (62 + 50) / 2 = 56: the centre of 60 stands out.
  MultiTrade t = search(kClub);
  EXPECT_EQ(t.situazioo, 0);
  EXPECT_EQ(t.slot_mio[0], centre);
  EXPECT_EQ(t.slot_suo, (std::array<double, 3>{double(theirs[2]), kNoPlayer, kNoPlayer}))
      << "the better one replaces the weaker picked before him";
  set(PlayerCol::ovr, theirs[2], 50);
  t = search(kClub);
  EXPECT_EQ(t.slot_suo, (std::array<double, 3>{double(theirs[1]), double(theirs[2]), kNoPlayer}))
      << "the one of exactly 60 is skipped";
}

TEST_F(MultiTrades, EightPlayersShortOfARoleAskForTwoOfTheUsersOrOneAsSituationZero) {
  // A playmaker of 70 among seven of 50: mean 52.5, (70 + 50) / 2 = 60.
  const std::vector<int> theirs =
      club(kClub, {{1, 70}, {1, 50}, {2, 50}, {2, 50}, {3, 50}, {3, 50}, {4, 50}, {4, 50}});
  const int first = player(kUser, 5, 61);
  MultiTrade t = search(kClub);
  EXPECT_EQ(t.situazioo, 0) << "a single suitable centre: the proposal of situation 0";
  EXPECT_EQ(t.slot_mio[0], first);
  EXPECT_EQ(t.slot_suo, (std::array<double, 3>{double(theirs[1]), kNoPlayer, kNoPlayer}));

  const int second = player(kUser, 5, 62);
  t = search(kClub);
  EXPECT_EQ(t.situazioo, 1);
  EXPECT_EQ(t.slot_mio, (std::array<double, 3>{double(first), double(second), kNoPlayer}));
  // V = 123: the club's playmaker between 123 / 1.88 and 123 / 1.6.
  EXPECT_EQ(t.slot_suo, (std::array<double, 3>{double(theirs[0]), kNoPlayer, kNoPlayer}));
}

TEST_F(MultiTrades, WithEveryRoleFilledTheCountDecidesBetweenSituationOneAndTheStandouts) {
  // Nine players with every role: situation 1 on its least-filled role (a guard: ties prefer
  // role 2), the club giving a playmaker between V / 1.88 and V / 1.6.
  const std::vector<int> theirs = club(
      kClub, {{1, 70}, {1, 50}, {2, 50}, {3, 50}, {3, 50}, {4, 50}, {4, 50}, {5, 50}, {5, 50}});
  const int a = player(kUser, 2, 61), b = player(kUser, 2, 62);
  MultiTrade t = search(kClub);
  EXPECT_EQ(t.situazioo, 1);
  EXPECT_EQ(t.slot_mio, (std::array<double, 3>{double(a), double(b), kNoPlayer}));
  EXPECT_EQ(t.slot_suo[0], theirs[0]);
  // A tenth: the standout tests. 70 over a mean of 52 is 1.346, not below 1.34, and every
  // attack and defence score is low: situation 6, and none of the user's players defends well
  // enough for it.
  player(kClub, 2, 50);
  t = search(kClub);
  EXPECT_FALSE(t.shown());
}

TEST_F(MultiTrades, AClubWithoutAStandoutTakesOneForTwoOrOneForOneInItsBand) {
  // Every role twice, playmakers of 60: mean 52, 60 / 52 below 1.34 (situation 3). The user's
  // first player above 1.34 x 52 = 69.68 with stamina above 52.
  const std::vector<int> theirs = club(
      kClub,
      {{1, 60}, {1, 60}, {2, 50}, {2, 50}, {3, 50}, {3, 50}, {4, 50}, {4, 50}, {5, 50}, {5, 50}});
  const int tired = player(kUser, 3, 75);
  set(PlayerCol::resistenza, tired, 40);
  const int star = player(kUser, 3, 70);
  MultiTrade t = search(kClub);
  EXPECT_EQ(t.situazioo, 3);
  EXPECT_EQ(t.slot_mio[0], star);
  EXPECT_EQ(t.slot_suo, (std::array<double, 3>{double(theirs[0]), double(theirs[1]), kNoPlayer}));

  // One in the band (52.5, 63): only above 0.89 x 70 = 62.3 does he come alone.
  set(PlayerCol::ovr, theirs[1], 50);
  set(PlayerCol::ovr, theirs[0], 62);
  EXPECT_FALSE(search(kClub).shown());
  set(PlayerCol::ovr, theirs[0], 62.5);
  t = search(kClub);
  EXPECT_EQ(t.situazioo, 3);
  EXPECT_EQ(t.slot_suo, (std::array<double, 3>{double(theirs[0]), kNoPlayer, kNoPlayer}));
}

TEST_F(MultiTrades, ARatioOfExactlyOnePointThreeFourIsAStandout) {
  // 67 over a mean of 50: not situation 3; and with his attack and defence scores as strong,
  // every value stands out and the club makes no proposal.
  const std::vector<int> theirs = club(
      kClub,
      {{1, 67}, {1, 48}, {2, 48}, {2, 48}, {3, 48}, {3, 48}, {4, 48}, {4, 48}, {5, 48}, {5, 49}});
  for (PlayerCol c : {PlayerCol::tiroinside, PlayerCol::tirooutside, PlayerCol::tiro3,
                      PlayerCol::difesa, PlayerCol::stoppata})
    set(c, theirs[0], 100);
  const int star = player(kUser, 1, 75);
  EXPECT_FALSE(search(kClub).shown());
  // 66.9 over 49.99: situation 3, and the club's 66.9 alone (above 0.89 x 75) for the user's 75.
  set(PlayerCol::ovr, theirs[0], 66.9);
  const MultiTrade t = search(kClub);
  EXPECT_EQ(t.situazioo, 3);
  EXPECT_EQ(t.slot_mio[0], star);
  EXPECT_EQ(t.slot_suo, (std::array<double, 3>{double(theirs[0]), kNoPlayer, kNoPlayer}));
}

TEST_F(MultiTrades, AStrongClubWithoutAGoodDefenderAsksForOne) {
  // A star of 80 (mean 49.5): situations 4 and 6 by the attack and defence scores.
  const std::vector<int> theirs = club(
      kClub,
      {{1, 50}, {1, 50}, {2, 45}, {2, 45}, {3, 45}, {3, 45}, {4, 45}, {4, 45}, {5, 80}, {5, 45}});
  const int defender = player(kUser, 3, 60);
  set(PlayerCol::difesa, defender, 100);
  set(PlayerCol::stoppata, defender, 100);  // 60 + 20 + 15 = 95, over 1.35 x 49.5
  MultiTrade t = search(kClub);
  EXPECT_EQ(t.situazioo, 6);
  EXPECT_EQ(t.slot_mio[0], defender);
  // Between 0.75 x 60 and 1.1 x 60: the two playmakers of 50.
  EXPECT_EQ(t.slot_suo, (std::array<double, 3>{double(theirs[0]), double(theirs[1]), kNoPlayer}));

  // A club defender as good: it wants an attacker now, and the user has none.
  set(PlayerCol::difesa, theirs[8], 100);
  set(PlayerCol::stoppata, theirs[8], 100);
  EXPECT_FALSE(search(kClub).shown());
  const int shooter = player(kUser, 3, 60);
  for (PlayerCol c : {PlayerCol::tiroinside, PlayerCol::tirooutside, PlayerCol::tiro3})
    set(c, shooter, 100);
  t = search(kClub);
  EXPECT_EQ(t.situazioo, 4);
  EXPECT_EQ(t.slot_mio[0], shooter);
}

TEST_F(MultiTrades, APressAsksTheClubsInTurnFromTheOneAfterTheLastAskedToItself) {
  lacking_centre(0);
  lacking_centre(5);
  player(kUser, 5, 60);
  MultiTrade t = fresh_trade(g.db);
  EXPECT_EQ(t.avversari, 0);
  std::vector<int> found;
  for (int press = 0; press < 3; ++press) {
    find_trade_offer(g, t);
    ASSERT_TRUE(t.shown());
    found.push_back(t.avversari);
  }
  EXPECT_EQ(found, (std::vector<int>{5, 0, 5}));

  // Only one club: every press shows its proposal again, the round ending on it.
  for (int id = 0; id < count_of(g.db.tot_player); ++id)
    if (g.db.team_from_player(id) == 0) set(PlayerCol::team, id, kNoClub);
  g.db.grid_team.set(TeamCol::numgioc, 0, 0.0);
  find_trade_offer(g, t);
  EXPECT_EQ(t.avversari, 5);
  find_trade_offer(g, t);
  EXPECT_EQ(t.avversari, 5);
  EXPECT_TRUE(t.shown());

  // None at all: no proposal, and the round back where it started.
  for (int id = 0; id < count_of(g.db.tot_player); ++id)
    if (g.db.team_from_player(id) == kUser) set(PlayerCol::team, id, kNoClub);
  find_trade_offer(g, t);
  EXPECT_FALSE(t.shown());
  EXPECT_EQ(t.avversari, 5);
}

TEST_F(MultiTrades, WithTheUsersClubZeroTheRoundStartsAfterClubOne) {
  g.db.squadra_id = 0;
  lacking_centre(1);
  lacking_centre(2);
  player(0, 5, 60);
  MultiTrade t = fresh_trade(g.db);
  EXPECT_EQ(t.avversari, 1);
  std::vector<int> found;
  for (int press = 0; press < 3; ++press) {
    find_trade_offer(g, t);
    found.push_back(t.avversari);
  }
  EXPECT_EQ(found, (std::vector<int>{2, 1, 2}));
}

TEST_F(MultiTrades, AcceptMovesEverySlotWithTheCountsAndNothingElse) {
  const std::vector<int> theirs = lacking_centre(kClub);
  const int centre = player(kUser, 5, 60);
  set(PlayerCol::stato, centre, 2);
  MultiTrade t = search(kClub);
  ASSERT_TRUE(t.shown());
  const double user_count = num(TeamCol::numgioc, kUser), club_count = num(TeamCol::numgioc, kClub);
  const double news = g.db.tot_news;
  Esegui_Scambio_Multi(g, t);
  EXPECT_FALSE(t.shown());
  EXPECT_EQ(g.db.team_from_player(centre), kClub);
  EXPECT_EQ(g.db.team_from_player(theirs[0]), kUser);
  EXPECT_EQ(g.db.team_from_player(theirs[1]), kUser);
  EXPECT_EQ(num(TeamCol::numgioc, kUser), user_count + 1);
  EXPECT_EQ(num(TeamCol::numgioc, kClub), club_count - 1);
  EXPECT_EQ(num(PlayerCol::stato, centre), 2) << "the transfer state stays";
  EXPECT_EQ(g.db.tot_news, news);
  EXPECT_EQ(screens.messages, (std::vector<std::string>{"SCAMBIO ESEGUITO"}));

  // No proposal on show: nothing.
  Esegui_Scambio_Multi(g, t);
  EXPECT_EQ(screens.messages.size(), 1u);
}

TEST_F(MultiTrades, AProposalWhosePlayersMovedIsNeitherRestoredNorCarriedOut) {
  const std::vector<int> theirs = lacking_centre(kClub);
  const int centre = player(kUser, 5, 60);
  MultiTrade t = search(kClub);
  ASSERT_TRUE(t.shown());
  remember_trade(g.db, t);
  EXPECT_EQ(remembered_trade(g.db), t);
  EXPECT_EQ(g.db.mem_trad[0], 0);
  EXPECT_EQ(g.db.mem_trad[1], kClub);

  // The club's second player leaves: the proposal is gone, though its first players stand.
  set(PlayerCol::team, theirs[1], kNoClub);
  EXPECT_EQ(remembered_trade(g.db), fresh_trade(g.db));
  Esegui_Scambio_Multi(g, t);
  EXPECT_EQ(g.db.team_from_player(centre), kUser);
  EXPECT_TRUE(screens.messages.empty());

  // Nothing remembered, or a club that is the user's own: afresh.
  g.db.mem_trad[0] = 5;
  EXPECT_EQ(remembered_trade(g.db), fresh_trade(g.db));
  remember_trade(g.db, t);
  g.db.mem_trad[1] = kUser;
  EXPECT_EQ(remembered_trade(g.db), fresh_trade(g.db));
}

}  // namespace
}  // namespace tarvolin
