/*
 * Checks which role a computer club needs, which free agents it signs for it, and how long and how
 * dear their contracts are. Most tests put free agents into a small hand-made world, call one of
 * the signing routines for a club and read the player's row back. A club without players needs a
 * centre, role 5, so nearly all the free agents here are centres. A signing changes the club's
 * needs as well as the player, so tests move on to another club or rebuild the world between
 * signings. The daily news limit also lives in the game and carries over from one call to the
 * next.
 */
#include "market/computer_signings.h"

#include <gtest/gtest.h>

#include "market/market_rules.h"

namespace tarvolin {
namespace {

// The clubs start without a wage bill, so their room follows from the cap of 10,000 alone. Without
// a coach a player asks 97 per cent of his wanted salary.
class Signings : public ::testing::Test {
 protected:
  // One test also calls this by hand between its cases: it makes the tables anew, so player ids
  // start again at 0.
  void SetUp() override {
    Db& db = g.db;
    db.grid_team.create(92);
    db.grid_coach.create(92);
    db.grid_player.create(0);
    db.tot_player = 0;
    db.grid_new.create(0);
    db.tot_news = 0;
    db.squadra_id = 50;
    for (int t = 0; t < 92; ++t) {
      db.grid_team.set(TeamCol::name, t, "Club" + std::to_string(t));
      db.grid_team.set(TeamCol::coach, t, kNoClub);
      // The user's club, 50, shares its championship with clubs 16 and up, which matters for what
      // is reported as news.
      db.grid_team.set(TeamCol::champ, t, t < 16 ? 5 : 2);
      db.grid_team.set(TeamCol::cat, t, 5.0);
      db.grid_team.set(TeamCol::tetto, t, 10000.0);
    }
  }
  // A player with role, club, overall, stamina and wanted salary.
  int player(int role, int club, double ovr, double stamina, double wanted) {
    Db& db = g.db;
    // The new id is the old total, so the total and the table must grow together.
    int id = static_cast<int>(db.tot_player);
    db.tot_player += 1;
    db.grid_player.resize(43, id + 1);
    PlayerTable& p = db.grid_player;
    p.set(PlayerCol::ruolo, id, role);
    p.set(PlayerCol::team, id, club);
    p.set(PlayerCol::ovr, id, ovr);
    p.set(PlayerCol::resistenza, id, stamina);
    p.set(PlayerCol::ingaggio_voluto, id, wanted);
    p.set(PlayerCol::valore_reale, id, 100000.0);
    p.set(PlayerCol::inj, id, kAvailable);
    p.set(PlayerCol::surname, id, "Surname" + std::to_string(id));
    p.set(PlayerCol::name, id, "Name");
    return id;
  }
  Game g;
};

TEST(MarketRules, NeededRole) {
  struct Case {
    std::array<int, 5> counts;
    int role, lacking;
  };
  // An empty role comes first, the highest number winning: with roles 1 and 5 empty the answer is
  // 5. With none empty, a role held by one player is chosen, the lowest number winning:
  // {1,2,1,3,3} gives 1 and not 3. The second function answers 0 unless a role is empty.
  const Case cases[] = {
      {{0, 0, 0, 0, 0}, 5, 5}, {{2, 2, 2, 2, 2}, 2, 0}, {{1, 2, 1, 3, 3}, 1, 0},
      {{2, 1, 1, 3, 3}, 2, 0}, {{0, 2, 2, 2, 0}, 5, 5}, {{3, 3, 1, 3, 3}, 3, 0},
  };
  for (const Case& c : cases) {
    Game g;
    g.db.grid_player.create(0);
    g.db.tot_player = 0;
    for (int r = 0; r < 5; ++r)
      for (int k = 0; k < c.counts[r]; ++k) {
        int id = static_cast<int>(g.db.tot_player);
        g.db.tot_player += 1;
        g.db.grid_player.resize(43, id + 1);
        g.db.grid_player.set(PlayerCol::team, id, 4.0);
        g.db.grid_player.set(PlayerCol::ruolo, id, r + 1);
      }
    EXPECT_EQ(Ruolo_Vuoto_Avv(g, 4), c.role);
    EXPECT_EQ(Ruolo_Vuoto_Avv0(g, 4), c.lacking);
  }
}

TEST_F(Signings, SignsTheFirstFreeAgentWithinTheRoomForOneYear) {
  // Room 10,000 (cap, no wage bill); no coach: 3 per cent off the wanted salary.
  int too_weak = player(5, kNoClub, 40, 80, 9000);   // overall below 60 + 2.2 x 5
  int too_cheap = player(5, kNoClub, 90, 80, 5000);  // asks below three quarters of the room
  int tired = player(5, kNoClub, 90, 35, 9000);      // stamina not above 5 x 5 + 10
  int taken = player(5, kNoClub, 90, 80, 9000);
  g.db.grid_player.set(PlayerCol::impegnato, taken, 1.0);
  // He asks 8,730, between three quarters of the room, 7,500, and the whole 10,000.
  int signed_one = player(5, kNoClub, 90, 80, 9000);
  // Stronger, but the search stops at the first who fits, so his higher id leaves him free.
  int later = player(5, kNoClub, 95, 80, 9000);
  // The 60 is the base of the overall floor: 60 + 2.2 x 5 = 71 at category 5.
  EXPECT_EQ(Ingaggia_Avv(g, 3, 60, 1), signed_one);
  const Db& db = g.db;
  EXPECT_EQ(db.team_from_player(signed_one), 3);
  EXPECT_EQ(db.stip_from_player(signed_one), 8730);  // 9000 less 3 per cent
  EXPECT_EQ(db.scadenza_from_player(signed_one), 365);
  EXPECT_DOUBLE_EQ(db.prezzo_from_player(signed_one), 105000);
  EXPECT_EQ(db.numgioc_from_team(3), 1);
  for (int id : {too_weak, too_cheap, tired, taken, later})
    EXPECT_EQ(db.team_from_player(id), kNoClub);
  EXPECT_EQ(db.tot_news, 1);  // a salary above 2,000
  EXPECT_EQ(db.max_news, 1);
  player(5, kNoClub, 90, 80, 9000);
  g.db.grid_team.set(TeamCol::stip, 4, 10000.0);  // at the cap: 5 per cent of it, 500
  // Both centres still free ask 8,730, far above a room of 500.
  EXPECT_EQ(Ingaggia_Avv(g, 4, 60, 1), kNoPlayer);
  EXPECT_EQ(Ingaggia_Avv(g, 5, 60, 1), later);  // a second report waits for tomorrow
  EXPECT_EQ(db.tot_news, 1);
  g.db.grid_team.set(TeamCol::numgioc, 6, 14.0);
  player(5, kNoClub, 90, 80, 9000);
  EXPECT_EQ(Ingaggia_Avv(g, 6, 60, 1), kNoPlayer);  // a full roster signs nobody
}

}  // namespace
}  // namespace tarvolin

namespace tarvolin {
namespace {

// With a salary below 12 times the room the contract runs four years, below 16 times three, below
// 24 times two; at exactly 24 times it is one year, and above that there is none. So 0 against a
// room of 0 still gets a year, while 5,000 against 200 gets nothing, because 24 x 200 is 4,800.
TEST(MarketRules, ContractLengthByTheRoom) {
  struct Case {
    double room, salary, days;  // days 0: no contract
  };
  const Case cases[] = {
      {0, 0, 365},       {0, 1, 0},        {100, 0, 1460},    {100, 1200, 1095},
      {100, 1199, 1460}, {100, 1600, 730}, {100, 1599, 1095}, {100, 2400, 365},
      {100, 2399, 730},  {100, 2401, 0},   {200, 5000, 0},    {209, 5000, 730},
  };
  for (const Case& c : cases) {
    Game g;
    g.db.grid_player.create(1);
    // A marker value: a refusal must leave the old expiry in place, and 77 is no length the
    // function writes.
    g.db.grid_player.set(PlayerCol::scadenza, 0, 77.0);
    const double got = Decidi_Durata_Contratto(g, c.room, c.salary, 0, kNoPlayer);
    EXPECT_EQ(got, c.days == 0 ? kNoPlayer : 0) << c.room << " " << c.salary;
    EXPECT_EQ(g.db.scadenza_from_player(0), c.days == 0 ? 77 : c.days) << c.room << " " << c.salary;
  }
}

TEST_F(Signings, FillersSignTheFirstWithinTheRoomForAsManyYearsAsItHolds) {
  // Room 0.7 x (cap 1,430 less nothing), rounded: 1,001; no coach, 3 per cent off: the asks
  // are 240, 400 and 600 for wanted salaries of 247.42, 412.37 and 618.56.
  struct Case {
    double wanted, years;
  };
  // A new club each time, because one that has signed its centre needs another role next.
  int club = 7;
  // The years are those whose asks fit in 1,001 together, up to four: 4 x 240 = 960, 2 x 400 =
  // 800, and 1 x 600, since 1,200 would be too much.
  for (const Case& c : {Case{247.42, 4}, Case{412.37, 2}, Case{618.56, 1}}) {
    g.db.grid_team.set(TeamCol::tetto, club, 1430.0);
    const int id = player(5, kNoClub, 40, 50, c.wanted);
    Rimpingua_Avv(g, club);
    EXPECT_EQ(g.db.team_from_player(id), club) << c.wanted;
    EXPECT_EQ(g.db.scadenza_from_player(id), c.years * 365) << c.wanted;
    EXPECT_DOUBLE_EQ(g.db.prezzo_from_player(id), 101000);
    ++club;
  }
  EXPECT_EQ(g.db.tot_news, 0) << "fillers are silent";
}

TEST_F(Signings, AskIsTheWantedSalaryLessTheCoachsDiscountRounded) {
  g.db.grid_coach.set(CoachCol::mercato, 9, 50.0);
  g.db.grid_team.set(TeamCol::coach, 7, 9.0);
  const int id = player(5, kNoClub, 90, 80, 985);
  g.db.grid_team.set(TeamCol::tetto, 7, 1000.0);
  EXPECT_EQ(Ingaggia_Avv(g, 7, 60, 1), id);
  // A market skill of 50 takes a thirtieth off: 985 x 29 / 30 = 952.17, rounded to 952. Without a
  // coach it would have been 955.
  EXPECT_EQ(g.db.stip_from_player(id), 952);
}

TEST_F(Signings, ThoseHeldBackAreNeverSigned) {
  // A pending offer, an injury, a ban, another role: nobody of the family signs them.
  const int pending = player(5, kNoClub, 90, 80, 9000);
  g.db.grid_player.set(PlayerCol::impegnato, pending, 1.0);
  const int injured = player(5, kNoClub, 90, 80, 9000);
  g.db.grid_player.set(PlayerCol::inj, injured, 3.0);
  const int banned = player(5, kNoClub, 90, 80, 9000);
  g.db.grid_player.set(PlayerCol::inj, banned, static_cast<double>(kSuspended));
  const int guard = player(2, kNoClub, 90, 80, 9000);
  // The plus sign turns each lambda into a plain function pointer; without it their types differ
  // and the braced list would not compile.
  for (auto sign :
       {+[](Game& g) { Ingaggia_Avv(g, 7, 5, 1); }, +[](Game& g) { Ingaggia_Mega_Avv(g, 7); },
        +[](Game& g) { Rimpingua_Avv(g, 7); }, +[](Game& g) { Rimpingua_Avv_Scarsissimo(g, 7); }})
    sign(g);
  for (int id : {pending, injured, banned, guard}) EXPECT_EQ(g.db.team_from_player(id), kNoClub);
  // The user's club is not the computer's to sign for.
  const int free = player(5, kNoClub, 90, 80, 9000);
  EXPECT_EQ(Ingaggia_Avv(g, 50, 5, 1), kNoPlayer);
  Rimpingua_Avv(g, 50);
  EXPECT_EQ(g.db.team_from_player(free), kNoClub);
}

TEST_F(Signings, ASearchThatFoundNobodyFindsWhatHasChangedSince) {
  // Club 7's filler has a room of 0.7 x 10,000 and floors of overall 37 and stamina above 30.
  // Each free agent centre fails one test; once that changes he is signed.
  using Change = void (*)(Game&, int id);
  struct Case {
    const char* what;
    double ovr, stamina, wanted;
    // The first step puts the obstacle in place and is null where the player's own figures are
    // already the obstacle; the second removes it.
    Change before, after;
  };
  const Case cases[] = {
      {"heals", 40, 50, 1000,
       [](Game& g, int id) { g.db.grid_player.set(PlayerCol::inj, id, 3.0); },
       [](Game& g, int id) { g.db.grid_player.set(PlayerCol::inj, id, double{kAvailable}); }},
      {"asks less", 40, 50, 8000, nullptr,
       [](Game& g, int id) { g.db.grid_player.set(PlayerCol::ingaggio_voluto, id, 5000.0); }},
      {"grows stronger", 30, 50, 1000, nullptr,
       [](Game& g, int id) { g.db.grid_player.set(PlayerCol::ovr, id, 40.0); }},
      {"grows fitter", 40, 30, 1000, nullptr,
       [](Game& g, int id) { g.db.grid_player.set(PlayerCol::resistenza, id, 31.0); }},
      {"has no offer pending", 40, 50, 1000,
       [](Game& g, int id) { g.db.grid_player.set(PlayerCol::impegnato, id, 1.0); },
       [](Game& g, int id) { g.db.grid_player.set(PlayerCol::impegnato, id, 0.0); }},
      {"fits a larger room", 40, 50, 5000,  // room 4,200 for an ask of 4,850
       [](Game& g, int) { g.db.grid_team.set(TeamCol::stip, 7, 4000.0); },
       [](Game& g, int) { g.db.grid_team.set(TeamCol::stip, 7, 0.0); }},
      {"fits a higher cap", 40, 50, 7500,  // an ask of 7,275 against rooms of 7,000 and 8,400
       nullptr, [](Game& g, int) { g.db.grid_team.set(TeamCol::tetto, 7, 12000.0); }},
      {"meets a coach who bargains", 40, 50, 7500,  // his market skill takes 10 % off the ask
       [](Game& g, int) { g.db.grid_team.set(TeamCol::coach, 7, 3.0); },
       [](Game& g, int) { g.db.grid_coach.set(CoachCol::mercato, 3, 150.0); }},
      {"meets another coach", 40, 50, 7500,
       [](Game& g, int) {
         // Coach 3 has his skill from the start, so the only later change is the club's coach
         // column. It brings the ask from above the room of 7,000 down to 6,750.
         g.db.grid_coach.set(CoachCol::mercato, 3, 150.0);
         g.db.grid_team.set(TeamCol::coach, 7, 4.0);
       },
       [](Game& g, int) { g.db.grid_team.set(TeamCol::coach, 7, 3.0); }},
      {"plays in a lower category", 35, 50, 1000,  // an overall floor of 37, then of 34.8
       nullptr, [](Game& g, int) { g.db.grid_team.set(TeamCol::cat, 7, 4.0); }},
      {"is needed", 40, 50, 1000,  // the club's own centre: it needs a power forward
       [](Game& g, int) { g.db.grid_player.set(PlayerCol::team, 0, 7.0); },
       [](Game& g, int) { g.db.grid_player.set(PlayerCol::team, 0, 8.0); }},
      {"comes", 40, 50, 1000,
       [](Game& g, int id) { g.db.grid_player.set(PlayerCol::team, id, 9.0); },
       [](Game& g, int id) { g.db.grid_player.set(PlayerCol::team, id, double{kNoClub}); }},
  };
  for (const Case& c : cases) {
    SetUp();
    // Player 0, a centre of club 8. The case "is needed" moves him to club 7 and back, to switch
    // that club's need for a centre off and on.
    player(5, 8, 50, 50, 0);
    const int id = player(5, kNoClub, c.ovr, c.stamina, c.wanted);
    if (c.before) c.before(g, id);
    // Asked twice before the change, so an answer remembered from the first search would be in use
    // by now. If it outlived the change, the last check would fail.
    Rimpingua_Avv(g, 7);
    Rimpingua_Avv(g, 7);  // the same question again, nothing changed
    EXPECT_NE(g.db.team_from_player(id), 7) << c.what;
    c.after(g, id);
    Rimpingua_Avv(g, 7);
    EXPECT_EQ(g.db.team_from_player(id), 7) << c.what;
  }
}

TEST_F(Signings, TheBigSigningTakesTheDearestAffordableFreeAgent) {
  Db& db = g.db;
  // The contract length depends on age, which is the current year less the year of birth.
  db.anno_curr = 2018;
  // Room 1.1 x 10,000 = 11,000; asks 97 per cent of the wanted salaries.
  const int zero = player(5, kNoClub, 10, 80, 0);
  const int cheap = player(5, kNoClub, 10, 80, 5000);
  const int first_top = player(5, kNoClub, 10, 80, 11000);  // asks 10,670
  const int same_top = player(5, kNoClub, 10, 80, 11000);
  // Just 58 above the room of 11,000, so the dearest of all is passed over.
  const int too_dear = player(5, kNoClub, 99, 80, 11400);  // asks 11,058
  // He asks 10,961, within the room and above the eventual choice, so only his stamina rules him
  // out. The overall of 10 of those signed shows that strength is not asked for here.
  const int tired = player(5, kNoClub, 99, 35, 11300);
  db.grid_player.set(PlayerCol::born, first_top, 2018 - 29);
  // Two players ask 10,670 and the lower id wins. At 29 he gets four years; the other, at 30, gets
  // two.
  EXPECT_EQ(Ingaggia_Mega_Avv(g, 7), first_top);
  EXPECT_EQ(db.stip_from_player(first_top), 10670);
  EXPECT_EQ(db.scadenza_from_player(first_top), 4 * 365);
  EXPECT_DOUBLE_EQ(db.prezzo_from_player(first_top), 105000);
  for (int id : {zero, cheap, same_top, too_dear, tired})
    EXPECT_EQ(db.team_from_player(id), kNoClub);
  db.grid_player.set(PlayerCol::born, same_top, 2018 - 30);
  EXPECT_EQ(Ingaggia_Mega_Avv(g, 8), same_top);
  EXPECT_EQ(db.scadenza_from_player(same_top), 2 * 365);
  EXPECT_EQ(Ingaggia_Mega_Avv(g, 9), cheap);
  // Those left are the one asking 0, the one above the room and the tired one.
  EXPECT_EQ(Ingaggia_Mega_Avv(g, 10), kNoPlayer) << "an ask of 0 is never the choice";
  EXPECT_EQ(db.tot_news, 1) << "one report a day";
  db.grid_team.set(TeamCol::numgioc, 11, 14.0);
  EXPECT_EQ(Ingaggia_Mega_Avv(g, 11), kNoPlayer);
}

TEST_F(Signings, OneReportADayOfADearSigningOrOneInTheUsersChampionship) {
  struct Case {
    int club;       // clubs 0..15 play in League A, the user's (50) in League D
    double wanted;  // asks 97 per cent
    bool reported;
  };
  // 2,062 asks 2,000 and 2,063 asks 2,001.
  for (const Case& c : {Case{3, 2062, false}, Case{4, 2063, true}, Case{20, 2062, true}}) {
    // The limit is lifted for each case; otherwise the report of the second would suppress that of
    // the third.
    g.db.max_news = 0;
    const double news = g.db.tot_news;
    // The cap keeps the asks of about 2,000 inside the room and above three quarters of it, 1,575.
    g.db.grid_team.set(TeamCol::tetto, c.club, 2100.0);
    player(5, kNoClub, 90, 80, c.wanted);
    // The signing must succeed in each case, so a missing report means silence and not a failed
    // search.
    EXPECT_NE(Ingaggia_Avv(g, c.club, 5, 1), kNoPlayer);
    EXPECT_EQ(g.db.tot_news - news, c.reported ? 1 : 0) << c.club << " " << c.wanted;
  }
}

}  // namespace
}  // namespace tarvolin
