// The seed players as a new career builds them: every count and figure of the
// seed world recomputed from the compiled table, and the generated players
// that complete it.
#include "data/seed_players.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "core/player_generation.h"
#include "data/reference_tables.h"
#include "data/seed_clubs.h"
#include "data/seed_tsv.h"

namespace tarvolin {

// Builds one complete career and recomputes the figures of its players: first the seed rows,
// measured by championship, club, role and age, then the rows generated behind them. SeedPlayers
// holds that single Game for the whole suite, and its tests only read it through small accessors
// that take a row number. Most of them collect differences in a Figures object and report them
// together at the end. Two tests look at the raw seed data before completion, and the last one
// builds its own Game to run the player build twice.
extern const unsigned char kPlayersTsv[];
// The table and its size are passed to SeedTsv together. Both declarations stand outside the
// unnamed namespace, because names inside it could not refer to a definition in another source.
extern const std::size_t kPlayersTsv_size;

namespace {

// Number of seed rows, 1084. Rows below N come from the table and rows from N on are generated, a
// border that many loops here depend on.
constexpr int N = kSeedPlayers;
// Club number of a player without a club. It lies outside the club ids 0 to 91.
constexpr int kFree = 999;

// Championships by club id block, and the free agents as a seventh group.
enum League { LA, LB, LC, LD, GB, GA, FA, kLeagues };
// Indexed by League, so the order must follow the enum. Gr.B precedes Gr.A because its club ids,
// 64 to 77, come first.
const char* const kLeagueName[] = {
    "League A",   "League B", "League C", "League D", "First Division Gr.B", "First Division Gr.A",
    "free agents"};
// The bounds rise, so the first one that fits decides: club 40 is not below 32 but is below 48,
// hence LC. The free agents must be handled first, or 999 would fall through to GA.
League league_of_club(int team) {
  if (team == kFree) return FA;
  if (team < 16) return LA;
  if (team < 32) return LB;
  if (team < 48) return LC;
  if (team < 64) return LD;
  if (team < 78) return GB;
  return GA;
}
// For LA to GA only. The array has six entries and the index is not checked, so loops that reach
// FA have to skip it before calling this or last_club.
int first_club(League l) { return std::array<int, 6>{0, 16, 32, 48, 64, 78}[l]; }
int last_club(League l) { return std::array<int, 6>{15, 31, 47, 63, 77, 91}[l]; }

// Collects every figure that is off, so one run names them all.
class Figures {
 public:
  // Exact equality, meant for counts and whole cells. Figures with decimals go through rounds or
  // near.
  void exact(const std::string& what, double want, double got) {
    if (want != got) add(what, want, got);
  }
  // A figure given to one decimal: the data must round to it.
  void rounds(const std::string& what, double want, double got) { near(what, want, got, 0.05); }
  // Written as a negated "within tolerance", so a result that is not a number counts as a miss.
  // The extra 1e-9 lets a value on the very edge pass despite binary rounding.
  void near(const std::string& what, double want, double got, double tol) {
    if (!(std::fabs(got - want) <= tol + 1e-9)) add(what, want, got);
  }
  // For conditions without a number to show; the text alone must say which row or club failed.
  void check(const std::string& what, bool ok) {
    if (!ok) misses_.push_back(what);
  }
  std::string report() const {
    std::ostringstream out;
    for (const auto& m : misses_) out << "\n  " << m;
    return out.str();
  }
  bool ok() const { return misses_.empty(); }

 private:
  void add(const std::string& what, double want, double got) {
    // Four significant digits are shown, so a large sum appears in exponent form. The comparison
    // has already been made with the full values.
    char buf[160];
    std::snprintf(buf, sizeof buf, ": want %.4g, got %.4g (off by %+.4g)", want, got, got - want);
    misses_.push_back(what + buf);
  }
  std::vector<std::string> misses_;
};

// A macro rather than a function, so a failure is located at the test that used it. It belongs at
// the end of a test, after the last figure was added.
#define EXPECT_FIGURES(f) EXPECT_TRUE((f).ok()) << (f).report()

// Returns 0 for an empty list instead of dividing by zero.
double mean(const std::vector<double>& v) {
  double s = 0;
  for (double x : v) s += x;
  return v.empty() ? 0 : s / v.size();
}
// Takes a copy, since it has to sort. The two middle positions coincide for an odd count: 5 values
// use position 2 twice, 4 values use positions 1 and 2. An empty list gives 0.
double median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  size_t n = v.size();
  return n == 0 ? 0 : (v[(n - 1) / 2] + v[n / 2]) / 2;
}
// The list must not be empty, here and in maximum: the end iterator would be dereferenced. Callers
// leave out empty clubs and groups first.
double minimum(const std::vector<double>& v) { return *std::min_element(v.begin(), v.end()); }
double maximum(const std::vector<double>& v) { return *std::max_element(v.begin(), v.end()); }
// Divides by n, not n - 1, treating the rows as the whole population. The correlation in the
// potentials test relies on the same divisor.
double stdev(const std::vector<double>& v) {
  double m = mean(v), s = 0;
  for (double x : v) s += (x - m) * (x - m);
  return std::sqrt(s / v.size());
}

// One new career, built once for the whole suite with a fixed seed.
class SeedPlayers : public ::testing::Test {
 protected:
  // Runs once before the first test of the suite. The clubs are built before the players because
  // the club build sets numgioc to 0 and the player build then raises it for the short clubs; the
  // other way round those counts would be lost.
  static void SetUpTestSuite() {
    game_ = std::make_unique<Game>();
    Game& g = *game_;
    // The seed rows come from the table, but the rows behind them are drawn, so a fixed seed is
    // needed to make their checks repeatable.
    g.rng.seed(20170701);
    Cat_Db3(g);
    Nat_Db4(g);
    Team_Line_Db7(g);
    Player_Db11(g);
  }
  static void TearDownTestSuite() { game_.reset(); }

  static const Db& db() { return game_->db; }
  static double cell(PlayerCol c, int r) { return db().grid_player.num(c, r); }
  static int team(int r) { return static_cast<int>(cell(PlayerCol::team, r)); }
  static League league(int r) { return league_of_club(team(r)); }
  static int role(int r) { return static_cast<int>(cell(PlayerCol::ruolo, r)); }
  // Age in 2017, by year only: born 1953 gives 64 and born 2006 gives 11.
  static int age(int r) { return 2017 - static_cast<int>(cell(PlayerCol::born, r)); }
  static int ab(int r) { return static_cast<int>(cell(PlayerCol::ab, r)); }
  static double ovr(int r) { return cell(PlayerCol::ovr, r); }
  // k counts from 0 to 14 over neighbouring columns, starting at tirolibero. The bare numbers used
  // below follow that order: 2 tirooutside, 3 tiro3, 6 difesa, 7 stoppata, 9 resistenza, 10
  // elevazione, 11 tagliafuori, 12 intelligenza, 13 visione, 14 intuito. Inserting a column among
  // them would shift them all.
  static double skill(int r, int k) {
    return db().grid_player.Table::num(static_cast<int>(PlayerCol::tirolibero) + k, r);
  }
  // Plain mean of the 15 skills. It differs from ovr, which also counts the ability and is scaled.
  static double skill_mean(int r) {
    double s = 0;
    for (int k = 0; k < 15; ++k) s += skill(r, k);
    return s / 15;
  }
  static std::string surname(int r) { return db().grid_player.str(PlayerCol::surname, r); }
  static std::string name(int r) { return db().grid_player.str(PlayerCol::name, r); }
  // Seed rows only, in ascending order. Generated players are left out, so the counts compared
  // with it describe the table alone.
  static std::vector<int> rows_of(League l) {
    std::vector<int> out;
    for (int r = 0; r < N; ++r)
      if (league(r) == l) out.push_back(r);
    return out;
  }
  // Also limited to seed rows, so clubs 72 and 89 return an empty list although they have players
  // after completion. Callers test for that before taking a minimum.
  static std::vector<int> rows_of_club(int c) {
    std::vector<int> out;
    for (int r = 0; r < N; ++r)
      if (team(r) == c) out.push_back(r);
    return out;
  }
  template <class F>
  static std::vector<double> over(const std::vector<int>& rows, F f) {
    // The results keep the order of the rows given. For the range 0 to N - 1, entry r therefore
    // belongs to row r.
    std::vector<double> out;
    for (int r : rows) out.push_back(f(r));
    return out;
  }
  static std::string who(League l, const char* what) {
    return std::string(kLeagueName[l]) + " " + what;
  }

  // Shared by the tests of the suite, so a test that changed it would affect those after it.
  static std::unique_ptr<Game> game_;
};
std::unique_ptr<Game> SeedPlayers::game_;

// Rows of the layout named one by one.
const std::vector<int> kFreeAgentRows = [] {
  // 13 single rows and the ranges 428-458 and 541-583, 13 + 31 + 43 = 87. The list is ascending,
  // as it is compared directly with the result of rows_of.
  std::vector<int> v = {0, 233, 234, 235, 263, 289, 290, 304, 310, 331, 399, 425, 426};
  for (int r = 428; r <= 458; ++r) v.push_back(r);
  for (int r = 541; r <= 583; ++r) v.push_back(r);
  return v;
}();
// Both ends are included, and the list is empty when a is greater than b.
std::vector<int> range_rows(int a, int b) {
  std::vector<int> v;
  for (int r = a; r <= b; ++r) v.push_back(r);
  return v;
}
// The free agents fall into three groups of 14, 30 and 43 rows, again 87. Row 428 belongs to this
// first group although it touches the range of the second.
const std::vector<int> kGroup1 = {0,   233, 234, 235, 263, 289, 290,
                                  304, 310, 331, 399, 425, 426, 428};
const std::vector<int> kGroup2 = range_rows(429, 458);
const std::vector<int> kGroup3 = range_rows(541, 583);
// Rows 521-536 are 16 and rows 584-1083 are 500, which gives the 516 uniform rows counted further
// down.
bool is_uniform(int r) { return (r >= 521 && r <= 536) || r >= 584; }

TEST(SeedPlayerData, NamesEveryColumnOnceAndHoldsOneLinePerPlayer) {
  SeedTsv tsv(kPlayersTsv, kPlayersTsv_size);
  const std::vector<std::string> want = {
      "id",          "surname",    "name",       "born",        "team",         "ruolo",
      "altezza",     "peso",       "nation",     "ovr",         "tirolibero",   "tiroinside",
      "tirooutside", "tiro3",      "palleggio",  "passaggio",   "difesa",       "stoppata",
      "velocita",    "resistenza", "elevazione", "tagliafuori", "intelligenza", "visione",
      "intuito",     "cond",       "ab",         "potenziale",  "valore_reale", "ingaggio_voluto",
      "impegnato",   "stato",      "prezzo",     "stip",        "scadenza",     "futuro",
      "futurst",     "futursc",    "pres",       "dur_pre",     "inj",          "dd_inj",
      "numero"};
  // Compares names and order at once, so a column that moved fails as well as one that is missing.
  EXPECT_EQ(tsv.header(), want);
  EXPECT_EQ(tsv.rows(), N);
}

TEST_F(SeedPlayers, EveryRowHoldsItsCellsWithinTheirDomains) {
  // The table as it was read, before completion: money and overall are still 0 here. The shared
  // career holds the same rows after rating and pricing.
  const PlayerTable& seed = seed_players();
  // Fatal, because the loop reads N rows and columns by position.
  ASSERT_EQ(seed.height(), N);
  ASSERT_EQ(seed.width(), 43);
  Figures f;
  int below5 = 0, no_ability = 0;
  std::set<int> nations;
  for (int r = 0; r < N; ++r) {
    auto n = [&](PlayerCol c) { return seed.num(c, r); };
    // Requires a whole number between a and b, both included. With a equal to b it demands one
    // fixed value, as for the condition of 100 and the cells of 0 and 999 below.
    auto in = [&](PlayerCol c, double a, double b, const char* what) {
      double x = n(c);
      f.check("row " + std::to_string(r) + " " + what + " " + std::to_string(x),
              x >= a && x <= b && x == std::floor(x));
    };
    f.exact("row " + std::to_string(r) + " id", r, n(PlayerCol::id));
    f.check("row " + std::to_string(r) + " names are texts",
            seed.at(PlayerCol::surname, r).is_text() && seed.at(PlayerCol::name, r).is_text() &&
                !seed.str(PlayerCol::surname, r).empty() && !seed.str(PlayerCol::name, r).empty());
    in(PlayerCol::born, 1953, 2006, "born");
    double t = n(PlayerCol::team);
    // A club id from 0 to 91 or the free-agent number; the values between them are refused.
    f.check("row " + std::to_string(r) + " club", t == kFree || (t >= 0 && t <= 91));
    in(PlayerCol::ruolo, 1, 5, "role");
    in(PlayerCol::altezza, 158, 237, "height");
    in(PlayerCol::peso, 60, 150, "weight");
    in(PlayerCol::nation, 1, 115, "nation");
    in(PlayerCol::cond, 100, 100, "condition");
    in(PlayerCol::ab, 0, 7, "ability");
    in(PlayerCol::potenziale, 22, 100, "potential");
    // Columns the table leaves at 0. The player build fills the overall, the value and the wanted
    // salary, and for players with a club the price and the salary too.
    for (PlayerCol c :
         {PlayerCol::ovr, PlayerCol::valore_reale, PlayerCol::ingaggio_voluto, PlayerCol::impegnato,
          PlayerCol::stato, PlayerCol::prezzo, PlayerCol::stip, PlayerCol::futurst,
          PlayerCol::futursc, PlayerCol::dur_pre, PlayerCol::dd_inj})
      in(c, 0, 0, "zero cell");
    for (PlayerCol c : {PlayerCol::futuro, PlayerCol::pres, PlayerCol::inj})
      in(c, 999, 999, "999 cell");
    for (int k = 0; k < 15; ++k) {
      double x = seed.Table::num(static_cast<int>(PlayerCol::tirolibero) + k, r);
      f.check("row " + std::to_string(r) + " skill " + std::to_string(k),
              x >= 4 && x <= 99 && x == std::floor(x));
      // Cells may go down to 4, and exactly one does: the three-point skill of a centre, which the
      // role profile test finds again.
      if (x < 5) ++below5;
    }
    // A contract of 0 days is accepted only for a free agent.
    double d = n(PlayerCol::scadenza);
    f.check("row " + std::to_string(r) + " contract days",
            d == 365 || d == 730 || d == 1095 || (t == kFree && d == 0));
    // The type is tested before the number is read, and the order of the conditions guarantees
    // that.
    f.check("row " + std::to_string(r) + " shirt is a number 0..99",
            !seed.at(PlayerCol::numero, r).is_text() && n(PlayerCol::numero) >= 0 &&
                n(PlayerCol::numero) <= 99);
    if (n(PlayerCol::ab) == 0) ++no_ability;
    nations.insert(static_cast<int>(n(PlayerCol::nation)));
  }
  f.exact("skill cells below 5", 1, below5);
  // 899 of 1084 rows, which leaves 185 players with an ability.
  f.exact("rows without ability", 899, no_ability);
  f.exact("different nations", 60, nations.size());
  EXPECT_FIGURES(f);
}

TEST_F(SeedPlayers, ClubsHoldTheirRosterSizes) {
  // Indexed by club id. The zeros stand for clubs 72 and 89, which get players only from the
  // completion.
  const int sizes[92] = {14, 11, 13, 13, 16, 16, 14, 15, 15, 15, 15, 13, 13, 15, 18, 15, 11, 12, 13,
                         12, 11, 11, 13, 14, 12, 15, 11, 12, 15, 11, 8,  11, 14, 8,  9,  11, 10, 11,
                         9,  12, 12, 10, 12, 10, 12, 11, 13, 11, 9,  9,  8,  10, 10, 11, 10, 13, 11,
                         2,  9,  10, 12, 12, 9,  10, 10, 11, 11, 12, 10, 11, 10, 11, 0,  11, 10, 10,
                         11, 2,  9,  4,  10, 10, 11, 10, 11, 4,  9,  9,  10, 0,  10, 7};
  Figures f;
  for (int c = 0; c < 92; ++c)
    f.exact("seed players of club " + std::to_string(c), sizes[c], rows_of_club(c).size());
  // Adds up to 1084, so each seed row falls into one group. The first entry, 231, is also the sum
  // of the first 16 club sizes.
  const int per_league[] = {231, 192, 175, 155, 130, 114, 87};
  for (int l = 0; l < kLeagues; ++l)
    f.exact(who(League(l), "rows"), per_league[l], rows_of(League(l)).size());
  f.check("the free agents are the listed rows", rows_of(FA) == kFreeAgentRows);
  EXPECT_FIGURES(f);
}

TEST_F(SeedPlayers, RowsStandInTheirRuns) {
  Figures f;
  // rows 1..18: the strongest players of League A and one of League B
  const int top[19] = {kFree, 5, 5, 10, 9, 25, 13, 7, 8, 5, 8, 0, 7, 2, 11, 9, 5, 5, 8};
  for (int r = 0; r < 19; ++r) f.exact("club of row " + std::to_string(r), top[r], team(r));
  for (int r = 19; r <= 232; ++r)
    f.check("row " + std::to_string(r) + " in League A", league(r) == LA);
  // Rows within the League B stretch that are held to a particular club. Some belong to League C
  // clubs, such as row 283 in club 33, so the loop after it has to step over them.
  const std::map<int, int> early = {{283, 33}, {284, 33}, {291, 34}, {296, 34},
                                    {355, 35}, {358, 35}, {384, 35}, {309, 31},
                                    {311, 31}, {330, 24}, {385, 30}, {386, 30}};
  for (const auto& [r, c] : early) f.exact("club of row " + std::to_string(r), c, team(r));
  for (int r = 236; r <= 473; ++r) {
    if (early.count(r) || team(r) == kFree) continue;
    f.check("row " + std::to_string(r) + " in League B", league(r) == LB);
  }
  f.exact("club of row 497", 70, team(497));
  // Row 497 belongs to club 70 of Gr.B and was compared on its own just above.
  for (int r = 474; r <= 540; ++r)
    if (r != 497) f.check("row " + std::to_string(r) + " in League C", league(r) == LC);

  // maximal runs of one club (or of free agents)
  std::vector<std::pair<int, int>> runs;  // club, first row
  // A run starts where the club differs from that of the row before. The test for row 0 comes
  // first, so row -1 is not read. Neighbouring free agents form one run, for example rows 428 to
  // 458.
  for (int r = 0; r < N; ++r)
    if (r == 0 || team(r) != team(r - 1)) runs.push_back({team(r), r});
  f.exact("runs", 173, runs.size());
  std::map<int, int> runs_of;
  for (auto [c, r] : runs) runs_of[c]++;
  f.exact("free-agent runs", 11, runs_of[kFree]);
  int single = 0, split = 0, most = 0;
  for (auto [c, n] : runs_of) {
    // Free agents are counted apart. 41 and 49 make 90 clubs, the 92 without the two that have no
    // seed rows.
    if (c == kFree) continue;
    (n == 1 ? single : split)++;
    most = std::max(most, n);
  }
  f.exact("clubs in one run", 41, single);
  f.exact("clubs split over several runs", 49, split);
  f.exact("most runs of one club", 5, most);

  // Lists the clubs of the runs that begin inside the range. A run that began earlier and reaches
  // into it is not seen, which is why the starts of rows 584 and 1024 are tested at the end.
  auto run_clubs = [&](int first, int last) {
    std::vector<int> out;
    for (auto [c, r] : runs)
      if (r >= first && r <= last) out.push_back(c);
    return out;
  };
  // Clubs 32 to 47 without club 35, in rising order.
  std::vector<int> second = {32, 33, 34};
  for (int c = 36; c <= 47; ++c) second.push_back(c);
  f.check("second runs of League C", run_clubs(584, 677) == second);
  // Clubs a to b in order, leaving out one; -1 leaves out none. Clubs 72 and 89 are skipped this
  // way because they have no runs.
  auto block = [](int a, int b, int skip) {
    std::vector<int> v;
    for (int c = a; c <= b; ++c)
      if (c != skip) v.push_back(c);
    return v;
  };
  f.check("League D, one run per club", run_clubs(678, 809) == block(48, 63, -1));
  f.check("Gr.B, one run per club", run_clubs(810, 926) == block(64, 77, 72));
  f.check("Gr.A, one run per club", run_clubs(927, 1023) == block(78, 91, 89));
  f.check("the last runs", run_clubs(1024, 1083) == std::vector<int>{44, 52, 54, 60, 61, 63, 70, 71,
                                                                     76, 85, 84, 78, 88});
  f.check("rows 1024 and 584 start runs", team(1023) != team(1024) && team(583) != team(584));
  EXPECT_FIGURES(f);
}

TEST_F(SeedPlayers, RolesByChampionshipAndClub) {
  Figures f;
  // One line per championship, roles 1 to 5 across. A line adds up to the rows of its
  // championship: 43 + 51 + 48 + 44 + 45 = 231.
  const int want[kLeagues][5] = {{43, 51, 48, 44, 45}, {33, 47, 43, 33, 36}, {38, 32, 43, 33, 29},
                                 {30, 35, 38, 29, 23}, {30, 21, 39, 24, 16}, {18, 23, 37, 19, 17},
                                 {19, 9, 16, 22, 21}};
  for (int l = 0; l < kLeagues; ++l)
    for (int k = 1; k <= 5; ++k) {
      auto rows = rows_of(League(l));
      f.exact(who(League(l), "role ") + std::to_string(k), want[l][k - 1],
              std::count_if(rows.begin(), rows.end(), [&](int r) { return role(r) == k; }));
    }
  // Clubs too small to cover the five roles, or listed in full; they are compared as sorted lists
  // and skip the role-by-role test.
  const std::map<int, std::vector<int>> short_roles = {{57, {3, 4}},
                                                       {77, {1, 3}},
                                                       {79, {2, 3, 3, 5}},
                                                       {85, {1, 3, 3, 4}},
                                                       {91, {1, 1, 2, 3, 3, 4, 5}}};
  // The single role that a club of normal size lacks: club 48 has nobody of role 5.
  const std::map<int, int> missing = {{48, 5}, {52, 5}, {59, 5}, {74, 5}, {75, 2}, {88, 4}};
  for (int c = 0; c < 92; ++c) {
    auto rows = rows_of_club(c);
    if (rows.empty()) continue;
    std::vector<int> roles;
    for (int r : rows) roles.push_back(role(r));
    // The literal lists are ascending, so the roles must be sorted before they can be equal.
    std::sort(roles.begin(), roles.end());
    if (short_roles.count(c)) {
      f.check("roles of short club " + std::to_string(c), roles == short_roles.at(c));
      continue;
    }
    for (int k = 1; k <= 5; ++k) {
      bool has = std::count(roles.begin(), roles.end(), k) > 0;
      bool gap = missing.count(c) && missing.at(c) == k;
      // The two must differ: a role is present unless it is the listed gap. The test fails when an
      // unlisted role is absent and also when a listed gap has been filled.
      f.check("club " + std::to_string(c) + " role " + std::to_string(k), has != gap);
    }
  }
  // The lines add up to 14, 30 and 43, the sizes of the three groups.
  const int groups[3][5] = {{3, 1, 2, 4, 4}, {10, 3, 4, 5, 8}, {6, 5, 10, 13, 9}};
  const std::vector<int>* g[3] = {&kGroup1, &kGroup2, &kGroup3};
  for (int i = 0; i < 3; ++i)
    for (int k = 1; k <= 5; ++k)
      f.exact("free-agent group " + std::to_string(i + 1) + " role " + std::to_string(k),
              groups[i][k - 1],
              std::count_if(g[i]->begin(), g[i]->end(), [&](int r) { return role(r) == k; }));
  EXPECT_FIGURES(f);
}

TEST_F(SeedPlayers, RowsTheStoriesAndStarTeamsNameByIdHoldTheirProfiles) {
  Figures f;
  struct Row {
    int id, club, role, age, ability;
    double ovr;
  };
  // Age is compared in 2017 terms, and the overall is the rated one after completion, which is why
  // it is held to one decimal instead of exactly.
  for (Row w :
       {Row{9, 5, 2, 27, 3, 91.9}, Row{83, 4, 1, 34, 2, 79.9}, Row{11, 0, 5, 27, 1, 84.8}}) {
    std::string n = "row " + std::to_string(w.id);
    f.exact(n + " club", w.club, team(w.id));
    f.exact(n + " role", w.role, role(w.id));
    f.exact(n + " age", w.age, age(w.id));
    f.exact(n + " ability", w.ability, ab(w.id));
    f.rounds(n + " overall", w.ovr, ovr(w.id));
  }
  // Describes a fixed list of rows by its totals: how many come from which club, how many play
  // which role, and the ends and mean of age and overall. Replacing one row by another of equal
  // strength would still change some of them.
  struct Set {
    const char* name;
    std::vector<int> rows;
    std::map<int, int> clubs;
    int roles[5];
    int age_lo, age_hi;
    double lo, hi, mean;
  };
  // The parts of an entry must agree with its list. For the first, the ten rows are split by club
  // as 4 + 6 * 1 and by role as 2 + 3 + 2 + 1 + 2.
  const Set sets[] = {
      {"club 7",
       {2, 3, 4, 5, 20, 21, 23, 24, 34, 43},
       {{0, 4}, {1, 1}, {5, 1}, {8, 1}, {9, 1}, {10, 1}, {25, 1}},
       {2, 3, 2, 1, 2},
       18,
       35,
       76.6,
       95.4,
       85.6},
      {"mode 1",
       {6, 8, 9, 13, 14, 15, 16, 17, 18, 69},
       {{5, 3}, {8, 2}, {2, 1}, {3, 1}, {9, 1}, {11, 1}, {13, 1}},
       {2, 3, 0, 3, 2},
       21,
       30,
       75.8,
       95.4,
       90.2},
      {"mode 2",
       {9, 14, 28, 31, 32, 52, 54, 55, 56, 57, 69, 84, 86, 88, 91, 94, 98, 99, 100, 101, 103},
       {{5, 5}, {6, 5}, {2, 3}, {0, 2}, {1, 2}, {3, 2}, {4, 1}, {11, 1}},
       {2, 9, 4, 1, 5},
       16,
       34,
       69.9,
       93.9,
       78.7},
      {"mode 3",
       {29, 30, 33, 83, 85, 89, 90, 92, 93, 96, 97, 102},
       {{5, 5}, {0, 2}, {4, 2}, {1, 1}, {6, 1}, {7, 1}},
       {1, 3, 3, 3, 2},
       18,
       34,
       68.6,
       87.9,
       77.0},
  };
  for (const Set& s : sets) {
    std::map<int, int> clubs;
    int roles[5] = {};
    std::vector<double> o, a;
    for (int r : s.rows) {
      clubs[team(r)]++;
      roles[role(r) - 1]++;
      o.push_back(ovr(r));
      a.push_back(age(r));
      // Row 5 is the one exception, as it plays for club 25.
      f.check(std::string(s.name) + " row " + std::to_string(r) + " plays in League A",
              league(r) == LA || r == 5);
    }
    f.check(std::string(s.name) + " clubs of the rows", clubs == s.clubs);
    for (int k = 0; k < 5; ++k)
      f.exact(std::string(s.name) + " role " + std::to_string(k + 1), s.roles[k], roles[k]);
    f.exact(std::string(s.name) + " youngest", s.age_lo, minimum(a));
    f.exact(std::string(s.name) + " oldest", s.age_hi, maximum(a));
    f.rounds(std::string(s.name) + " lowest overall", s.lo, minimum(o));
    f.rounds(std::string(s.name) + " highest overall", s.hi, maximum(o));
    f.rounds(std::string(s.name) + " mean overall", s.mean, mean(o));
  }
  f.exact("row 5 in League B", LB, league(5));
  EXPECT_FIGURES(f);
}

TEST_F(SeedPlayers, ContractDays) {
  Figures f;
  // The columns follow days, from 1095 down to 0. The last one is filled for free agents alone: 45
  // + 6 + 5 + 31 = 87.
  const int want[kLeagues][4] = {{134, 73, 24, 0}, {135, 39, 18, 0}, {174, 1, 0, 0}, {155, 0, 0, 0},
                                 {130, 0, 0, 0},   {114, 0, 0, 0},   {45, 6, 5, 31}};
  const double days[4] = {1095, 730, 365, 0};
  for (int l = 0; l < kLeagues; ++l) {
    auto rows = rows_of(League(l));
    for (int i = 0; i < 4; ++i)
      f.exact(who(League(l), "contracts of ") + std::to_string(int(days[i])), want[l][i],
              std::count_if(rows.begin(), rows.end(),
                            [&](int r) { return cell(PlayerCol::scadenza, r) == days[i]; }));
  }
  for (int c = 0; c < 32; ++c) {
    auto rows = rows_of_club(c);
    bool longc = false, shortc = false;
    // The conditional picks which of the two flags is set. Anything other than 1095 days counts as
    // short, and a club of League A or B must have both kinds.
    for (int r : rows) (cell(PlayerCol::scadenza, r) == 1095 ? longc : shortc) = true;
    f.check("club " + std::to_string(c) + " mixes contract lengths", longc && shortc);
  }
  // The table above allows a single such contract in League C, so this names its club.
  for (int r : rows_of(LC))
    if (cell(PlayerCol::scadenza, r) == 730)
      f.exact("the 730-day contract of League C", 34, team(r));
  // The three lines add up, column by column, to the free-agent line above: 10 + 0 + 35 = 45
  // contracts of 1095 days.
  const int groups[3][4] = {{10, 3, 1, 0}, {0, 0, 0, 30}, {35, 3, 4, 1}};
  const std::vector<int>* g[3] = {&kGroup1, &kGroup2, &kGroup3};
  for (int i = 0; i < 3; ++i)
    for (int k = 0; k < 4; ++k)
      f.exact("free-agent group " + std::to_string(i + 1) + " contracts of " +
                  std::to_string(int(days[k])),
              groups[i][k], std::count_if(g[i]->begin(), g[i]->end(), [&](int r) {
                return cell(PlayerCol::scadenza, r) == days[k];
              }));
  EXPECT_FIGURES(f);
}

TEST_F(SeedPlayers, StrengthByChampionship) {
  Figures f;
  struct Want {
    double roster_lo, roster_hi, roster_mean, skill, skill_lo, skill_hi, o, o_lo, o_hi, o_med;
    // Rows per band of overall, from 90 upward first, down to below 50. For League A 13 + 50 + 147
    // + 21 gives its 231 rows.
    int bands[6];
  };
  const Want want[kLeagues] = {
      {11, 18, 14.4, 73.9, 61.5, 89.5, 77.7, 64.1, 95.4, 76.5, {13, 50, 147, 21, 0, 0}},
      {8, 15, 12.0, 71.5, 62.7, 86.2, 75.0, 65.4, 90.0, 74.9, {1, 20, 146, 25, 0, 0}},
      {8, 14, 10.9, 69.3, 58.9, 76.0, 72.5, 61.5, 80.9, 72.7, {0, 1, 135, 39, 0, 0}},
      {2, 13, 9.7, 64.5, 50.6, 72.9, 67.4, 52.8, 76.0, 68.0, {0, 0, 54, 87, 14, 0}},
      {2, 12, 10.0, 54.0, 41.6, 69.7, 56.5, 43.4, 74.6, 56.2, {0, 0, 5, 17, 96, 12}},
      {4, 11, 8.8, 53.7, 43.8, 64.3, 56.1, 45.7, 67.1, 55.8, {0, 0, 0, 19, 84, 11}},
      {0, 0, 0, 74.6, 56.9, 92.1, 79.0, 61.5, 98.1, 78.7, {8, 25, 43, 11, 0, 0}},
  };
  for (int l = 0; l < kLeagues; ++l) {
    const Want& w = want[l];
    auto rows = rows_of(League(l));
    auto sk = over(rows, skill_mean);
    auto o = over(rows, ovr);
    f.rounds(who(League(l), "skill mean"), w.skill, mean(sk));
    f.rounds(who(League(l), "lowest skill mean"), w.skill_lo, minimum(sk));
    f.rounds(who(League(l), "highest skill mean"), w.skill_hi, maximum(sk));
    f.rounds(who(League(l), "mean overall"), w.o, mean(o));
    f.rounds(who(League(l), "lowest overall"), w.o_lo, minimum(o));
    f.rounds(who(League(l), "highest overall"), w.o_hi, maximum(o));
    f.rounds(who(League(l), "median overall"), w.o_med, median(o));
    const double edges[] = {90, 80, 70, 60, 50, 0};
    for (int b = 0; b < 6; ++b) {
      // The bands include their lower edge and exclude the upper one, so 80.0 counts in the band
      // from 80 and not in the one from 70. The top band is closed by 1000, a value out of reach.
      double top = b == 0 ? 1000 : edges[b - 1];
      f.exact(
          who(League(l), "rows with overall from ") + std::to_string(int(edges[b])), w.bands[b],
          std::count_if(o.begin(), o.end(), [&](double x) { return x >= edges[b] && x < top; }));
    }
    // Free agents have no rosters, and first_club has no entry for them, so the loop must not go
    // on.
    if (l == FA) continue;
    std::vector<double> sizes;
    // Clubs without seed rows are left out of the mean. Gr.B therefore has 130 rows over 13 clubs,
    // which is 10.0, and not over 14.
    for (int c = first_club(League(l)); c <= last_club(League(l)); ++c)
      if (!rows_of_club(c).empty()) sizes.push_back(rows_of_club(c).size());
    f.exact(who(League(l), "smallest roster"), w.roster_lo, minimum(sizes));
    f.exact(who(League(l), "largest roster"), w.roster_hi, maximum(sizes));
    f.rounds(who(League(l), "mean roster"), w.roster_mean, mean(sizes));
  }
  f.rounds("all rows: skill mean", 66.9, mean(over(range_rows(0, N - 1), skill_mean)));
  f.rounds("all rows: mean overall", 70.2, mean(over(range_rows(0, N - 1), ovr)));
  // the best of the world and the cap
  f.rounds("best overall (row 431)", 98.1, ovr(431));
  // The rating adds 2 to the skill mean of a player with an ability and then divides by 0.9584:
  // 94.07 / 0.9584 is about 98.15, in line with the overall above.
  f.near("its rating mean", 94.07, skill_mean(431) + 2, 0.005);
  for (int r = 0; r < N; ++r)
    f.check("overall below 100 on row " + std::to_string(r), ovr(r) < 100);
  EXPECT_FIGURES(f);
}

TEST_F(SeedPlayers, StrengthByClub) {
  Figures f;
  // Indexed by club id. The zeros at clubs 72 and 89 are placeholders that are not compared, since
  // clubs without rows are passed over.
  const int means[92] = {81, 79, 79, 81, 79, 79, 77, 77, 79, 78, 76, 77, 77, 76, 75, 75, 77, 75, 75,
                         75, 75, 75, 74, 73, 75, 75, 76, 74, 74, 75, 75, 75, 74, 74, 74, 72, 73, 71,
                         71, 75, 74, 72, 72, 73, 71, 75, 72, 70, 69, 71, 67, 71, 71, 69, 69, 67, 67,
                         74, 67, 68, 66, 63, 61, 64, 53, 55, 55, 58, 54, 53, 59, 61, 0,  55, 55, 53,
                         63, 61, 57, 55, 55, 57, 54, 55, 62, 62, 57, 56, 53, 0,  54, 53};
  // Filled only for clubs that have seed rows. Later code asks count before indexing, as [] would
  // add a club with a value of 0.
  std::map<int, double> club_mean, best, worst;
  for (int c = 0; c < 92; ++c) {
    auto rows = rows_of_club(c);
    if (rows.empty()) continue;
    auto o = over(rows, ovr);
    club_mean[c] = mean(o);
    best[c] = maximum(o);
    worst[c] = minimum(o);
    // Rounds halves upward: 78.5 becomes 79.
    f.exact("rounded mean overall of club " + std::to_string(c), means[c],
            std::floor(mean(o) + 0.5));
  }
  struct Spread {
    double best_lo, best_hi, worst_lo, worst_hi, gap, largest;
    int largest_club, with80, with90;
  };
  // One line per championship from League A to Gr.A. In the first, the mean gap between best and
  // worst player is 22.0, and the widest one, 29.0, belongs to club 9.
  const Spread spread[6] = {{82.3, 95.4, 64.1, 72.3, 22.0, 29.0, 9, 16, 9},
                            {77.8, 90.0, 65.4, 71.8, 15.2, 24.6, 25, 13, 1},
                            {75.5, 80.9, 61.5, 71.0, 11.1, 14.5, 46, 1, 0},
                            {66.8, 76.0, 52.8, 73.7, 12.5, 21.9, 63, 0, 0},
                            {58.2, 74.6, 43.4, 58.1, 14.8, 31.2, 70, 0, 0},
                            {57.5, 67.1, 45.7, 60.0, 11.3, 17.7, 78, 0, 0}};
  for (int l = 0; l < 6; ++l) {
    const Spread& s = spread[l];
    std::vector<double> b, w, gap;
    int largest = -1, with80 = 0, with90 = 0;
    for (int c = first_club(League(l)); c <= last_club(League(l)); ++c) {
      if (!best.count(c)) continue;
      b.push_back(best[c]);
      w.push_back(worst[c]);
      gap.push_back(best[c] - worst[c]);
      // The first club is taken without comparison, because best[-1] has no meaning. On a tie the
      // lower club id stays.
      if (largest < 0 || best[c] - worst[c] > best[largest] - worst[largest]) largest = c;
      with80 += best[c] >= 80;
      with90 += best[c] >= 90;
    }
    League lg = League(l);
    f.rounds(who(lg, "lowest best player of a club"), s.best_lo, minimum(b));
    f.rounds(who(lg, "highest best player of a club"), s.best_hi, maximum(b));
    f.rounds(who(lg, "lowest worst player of a club"), s.worst_lo, minimum(w));
    f.rounds(who(lg, "highest worst player of a club"), s.worst_hi, maximum(w));
    f.rounds(who(lg, "mean gap best-worst"), s.gap, mean(gap));
    f.rounds(who(lg, "largest gap"), s.largest, maximum(gap));
    f.exact(who(lg, "club with the largest gap"), s.largest_club, largest);
    f.exact(who(lg, "clubs with a player of 80 or more"), s.with80, with80);
    f.exact(who(lg, "clubs with a player of 90 or more"), s.with90, with90);
  }
  // Mean of the five highest overalls of a club. The list must hold at least five; it is used for
  // League A only, where the smallest roster has 11.
  auto top5 = [&](int c) {
    auto o = over(rows_of_club(c), ovr);
    // Sorting through reverse iterators puts the highest value first.
    std::sort(o.rbegin(), o.rend());
    return (o[0] + o[1] + o[2] + o[3] + o[4]) / 5;
  };
  f.rounds("best five of club 5", 92.4, top5(5));
  f.rounds("best five of club 14", 78.8, top5(14));
  for (int c = 0; c < 16; ++c) {
    f.check("club 5 has the best five of League A", top5(c) <= top5(5));
    f.check("club 14 has the weakest five of League A", top5(c) >= top5(14));
  }
  const std::map<int, double> named = {{15, 74.6}, {16, 76.9}, {76, 63.2}, {85, 62.3}, {62, 60.7}};
  for (auto [c, m] : named) f.rounds("mean overall of club " + std::to_string(c), m, club_mean[c]);
  // The comparisons include equality, so the named club passes against itself. League C has no
  // named club here.
  for (auto [c, m] : club_mean) {
    League l = league_of_club(c);
    if (l == LA) f.check("club 15 is the weakest of League A", m >= club_mean[15]);
    if (l == LB) f.check("club 16 is the strongest of League B", m <= club_mean[16]);
    if (l == LD) f.check("club 62 is the weakest of League D", m >= club_mean[62]);
    if (l == GB) f.check("club 76 is the strongest of Gr.B", m <= club_mean[76]);
    if (l == GA) f.check("club 85 is the strongest of Gr.A", m <= club_mean[85]);
  }
  EXPECT_FIGURES(f);
}

TEST_F(SeedPlayers, TheStrongestRows) {
  Figures f;
  std::vector<int> all = range_rows(0, N - 1);
  auto by_ovr = all;
  // The stable sort leaves equal overalls in row order, so the lists cut from it below do not vary
  // between runs.
  std::stable_sort(by_ovr.begin(), by_ovr.end(), [](int a, int b) { return ovr(a) > ovr(b); });
  f.rounds("row 0, a free agent", 92.9, ovr(0));
  auto block = over(range_rows(1, 18), ovr);
  f.rounds("rows 1-18 lowest", 84.8, minimum(block));
  f.rounds("rows 1-18 highest", 95.4, maximum(block));
  f.rounds("rows 1-18 mean", 91.4, mean(block));
  std::vector<int> with_club;
  // Takes over the order of by_ovr, so the front of this list is the best player who has a club.
  for (int r : by_ovr)
    if (team(r) != kFree) with_club.push_back(r);
  f.exact("row 4 or 8 is the best with a club", 1, with_club[0] == 4 || with_club[0] == 8);
  f.rounds("rows 4 and 8", 95.4, ovr(4));
  f.rounds("row 8", 95.4, ovr(8));
  // Compared as a set, because rows 4 and 8 have overalls so close that their order is left open.
  f.check("rows 4 and 8 lead the players with a club",
          std::set<int>{with_club[0], with_club[1]} == std::set<int>{4, 8});
  // Rows 1 to 18 are strong but not simply the top 18: three of them fall outside the best 20 with
  // a club.
  f.exact("rows 1-18 among the 20 best with a club", 15,
          std::count_if(with_club.begin(), with_club.begin() + 20,
                        [](int r) { return r >= 1 && r <= 18; }));
  // A set of the ten best rows for the lookups below. Six are free agents, so only four have a
  // club.
  std::set<int> ten(by_ovr.begin(), by_ovr.begin() + 10);
  for (int r : {431, 435, 430, 432, 438, 453})
    f.check("row " + std::to_string(r) + " among the ten best", ten.count(r));
  f.exact("free agents among the ten best", 6,
          std::count_if(ten.begin(), ten.end(), [](int r) { return team(r) == kFree; }));
  // A chain of strict comparisons: two equal overalls would fail it.
  f.check("the six free agents in order", ovr(431) > ovr(435) && ovr(435) > ovr(430) &&
                                              ovr(430) > ovr(432) && ovr(432) > ovr(438) &&
                                              ovr(438) > ovr(453));
  f.rounds("row 453", 94.7, ovr(453));
  auto by_skill = all;
  std::stable_sort(by_skill.begin(), by_skill.end(),
                   [](int a, int b) { return skill_mean(a) > skill_mean(b); });
  // Ranks by plain skill mean, so the bonus for an ability plays no part. Rows 0 to 18 must all be
  // found within the first 63.
  std::set<int> top63(by_skill.begin(), by_skill.begin() + 63);
  for (int r = 0; r < 19; ++r)
    f.check("row " + std::to_string(r) + " among the 63 best skill means", top63.count(r));
  EXPECT_FIGURES(f);
}

TEST_F(SeedPlayers, FreeAgentGroups) {
  Figures f;
  struct Group {
    const std::vector<int>* rows;
    int age_lo, age_hi;
    double o, o_lo, o_hi;
    // A nation99 of -1 means that the group has no figure for it and the test is skipped.
    int abilities, pot_lo, pot_hi, nation99;
  };
  // The second group covers ages 11 to 20 and averages 82.2, more than the older first group with
  // 75.0: the strong free agents are mostly the young ones.
  const Group groups[3] = {{&kGroup1, 21, 35, 75.0, 67.1, 92.9, 2, 40, 99, -1},
                           {&kGroup2, 11, 20, 82.2, 61.5, 98.1, 29, 50, 100, 25},
                           {&kGroup3, 11, 57, 78.0, 68.2, 84.5, 17, 78, 99, 43}};
  for (int i = 0; i < 3; ++i) {
    const Group& g = groups[i];
    std::string n = "free-agent group " + std::to_string(i + 1);
    auto a = over(*g.rows, [](int r) { return double(age(r)); });
    auto o = over(*g.rows, ovr);
    auto p = over(*g.rows, [](int r) { return cell(PlayerCol::potenziale, r); });
    f.exact(n + " youngest", g.age_lo, minimum(a));
    f.exact(n + " oldest", g.age_hi, maximum(a));
    f.rounds(n + " mean overall", g.o, mean(o));
    f.rounds(n + " lowest overall", g.o_lo, minimum(o));
    f.rounds(n + " highest overall", g.o_hi, maximum(o));
    f.exact(n + " abilities", g.abilities,
            std::count_if(g.rows->begin(), g.rows->end(), [](int r) { return ab(r) != 0; }));
    f.exact(n + " lowest potential", g.pot_lo, minimum(p));
    f.exact(n + " highest potential", g.pot_hi, maximum(p));
    if (g.nation99 >= 0)
      f.exact(n + " nation 99", g.nation99,
              std::count_if(g.rows->begin(), g.rows->end(),
                            [](int r) { return cell(PlayerCol::nation, r) == 99; }));
  }
  // 42 of the 43 rows. The remaining one is the player of 57 who sets the upper age of the group.
  f.exact("group 3 prospects aged 11-20", 42,
          std::count_if(kGroup3.begin(), kGroup3.end(), [](int r) { return age(r) <= 20; }));
  f.exact("group 3 potentials of 99", 19, std::count_if(kGroup3.begin(), kGroup3.end(), [](int r) {
            return cell(PlayerCol::potenziale, r) == 99;
          }));
  // The same statement as the ages 11 to 20, taken from the birth years: 2017 - 2006 = 11 and 2017
  // - 1997 = 20.
  f.check("group 2 born 1997-2006",
          minimum(over(kGroup2, [](int r) { return cell(PlayerCol::born, r); })) == 1997 &&
              maximum(over(kGroup2, [](int r) { return cell(PlayerCol::born, r); })) == 2006);
  auto fa = rows_of(FA);
  f.rounds("free agents median overall", 78.7, median(over(fa, ovr)));
  f.exact("free agents of 80 or more", 33,
          std::count_if(fa.begin(), fa.end(), [](int r) { return ovr(r) >= 80; }));
  const double by_role[5] = {79.2, 82.9, 82.7, 78.8, 74.4};
  for (int k = 1; k <= 5; ++k) {
    std::vector<int> rr;
    for (int r : fa)
      if (role(r) == k) rr.push_back(r);
    f.rounds("free agents of role " + std::to_string(k) + " mean overall", by_role[k - 1],
             mean(over(rr, ovr)));
  }
  std::vector<int> young_fa, young_club;
  // The conditional chooses the list that receives the row, so both lists come from one pass.
  for (int r = 0; r < N; ++r)
    if (age(r) <= 21) (team(r) == kFree ? young_fa : young_club).push_back(r);
  f.exact("free agents of 21 or younger", 74, young_fa.size());
  f.exact("players with a club of 21 or younger", 149, young_club.size());
  f.rounds("their mean overall (free agents)", 79.4, mean(over(young_fa, ovr)));
  f.rounds("their mean overall (with a club)", 67.0, mean(over(young_club, ovr)));
  EXPECT_FIGURES(f);
}

TEST_F(SeedPlayers, UniformRows) {
  Figures f;
  int count = 0, abilities = 0;
  std::vector<int> odd_potential;
  for (int r = 0; r < N; ++r) {
    // Five equalities between skills, so a tied row has at most ten different values among its 15.
    // The repeats are 3 of 2, 5 of 4, 10 of 9, and both 13 and 14 of 12.
    bool tied = skill(r, 3) == skill(r, 2) && skill(r, 5) == skill(r, 4) &&
                skill(r, 10) == skill(r, 9) && skill(r, 13) == skill(r, 12) &&
                skill(r, 14) == skill(r, 12);
    if (!is_uniform(r)) {
      // A row outside the uniform ranges must break at least one of the five equalities, so the
      // ranges mark exactly the rows that repeat.
      f.check("row " + std::to_string(r) + " has free skills", !tied);
      continue;
    }
    ++count;
    f.check("row " + std::to_string(r) + " repeats its skills", tied);
    f.exact("row " + std::to_string(r) + " contract", 1095, cell(PlayerCol::scadenza, r));
    // Collected as rows rather than counted, because the one exception is examined below.
    if (cell(PlayerCol::potenziale, r) != 75) odd_potential.push_back(r);
    abilities += ab(r) != 0;
  }
  f.exact("uniform rows", 516, count);
  f.exact("uniform rows with an ability", 24, abilities);
  f.exact("uniform rows with a potential other than 75", 1, odd_potential.size());
  // The row is read only when there is exactly one. Otherwise the count above has already been
  // recorded as a miss.
  if (odd_potential.size() == 1) {
    f.exact("its potential", 30, cell(PlayerCol::potenziale, odd_potential[0]));
    f.exact("its championship", LC, league(odd_potential[0]));
  }
  EXPECT_FIGURES(f);
}

TEST_F(SeedPlayers, SkillProfileOfEachRole) {
  Figures f;
  // One line per role: the 15 skills in column order, then the mean over all of them as the last
  // number. For role 5, skills 7 and 11 stand highest and skill 3 lowest.
  const double profile[5][16] = {{73.7, 70.2, 72.7, 72.2, 73.7, 74.1, 66.0, 49.2, 72.6, 73.1, 70.0,
                                  56.6, 66.9, 67.7, 66.4, 68.4},
                                 {75.1, 71.6, 75.5, 75.3, 66.9, 66.1, 66.7, 54.1, 70.3, 71.6, 69.3,
                                  62.1, 66.3, 65.4, 65.7, 68.1},
                                 {70.1, 70.8, 69.5, 68.6, 63.3, 62.8, 66.7, 60.7, 68.1, 70.6, 69.5,
                                  66.2, 64.6, 63.6, 64.2, 66.6},
                                 {66.0, 72.2, 62.8, 58.5, 59.8, 59.8, 70.2, 70.9, 64.1, 71.1, 69.9,
                                  74.8, 67.4, 65.2, 66.1, 66.6},
                                 {61.1, 72.6, 57.6, 49.3, 57.2, 57.9, 72.0, 75.2, 60.2, 71.0, 68.5,
                                  76.5, 66.6, 62.6, 63.7, 64.8}};
  const double row_spread[5] = {9.3, 8.2, 7.1, 8.2, 10.4};
  for (int k = 1; k <= 5; ++k) {
    std::vector<int> rows;
    for (int r = 0; r < N; ++r)
      if (role(r) == k) rows.push_back(r);
    // A mean of a single skill may be off by 0.3, whereas the overall mean of the role is held to
    // its printed decimal.
    for (int s = 0; s < 15; ++s)
      f.near("role " + std::to_string(k) + " skill " + std::to_string(s), profile[k - 1][s],
             mean(over(rows, [&](int r) { return skill(r, s); })), 0.3);
    f.rounds("role " + std::to_string(k) + " skill mean", profile[k - 1][15],
             mean(over(rows, skill_mean)));
    f.near("role " + std::to_string(k) + " spread within a row", row_spread[k - 1],
           mean(over(rows,
                     [](int r) {
                       // The spread is taken across the 15 skills of one player and then averaged
                       // over the role. It shows how uneven the players are in themselves, not how
                       // they differ from each other.
                       std::vector<double> v;
                       for (int s = 0; s < 15; ++s) v.push_back(skill(r, s));
                       return stdev(v);
                     })),
           0.15);
  }
  // roles within a championship: the two ends held to a tenth, centres lowest everywhere
  auto role_mean = [&](League l, int k) {
    // Skill mean of one role within one championship. Each championship has seed players of all
    // five roles, so the list is not empty.
    std::vector<int> rr;
    for (int r : rows_of(l))
      if (role(r) == k) rr.push_back(r);
    return mean(over(rr, skill_mean));
  };
  f.rounds("League A playmakers", 76.0, role_mean(LA, 1));
  f.rounds("League A centres", 71.8, role_mean(LA, 5));
  f.rounds("League D playmakers", 67.1, role_mean(LD, 1));
  f.rounds("League D centres", 59.8, role_mean(LD, 5));
  for (int l = 0; l < kLeagues; ++l)
    for (int k = 1; k <= 4; ++k)
      f.check(who(League(l), "centres are the lowest role"),
              role_mean(League(l), 5) < role_mean(League(l), k));
  int below20 = 0, at99 = 0;
  for (int r = 0; r < N; ++r) {
    f.check("stamina of row " + std::to_string(r), skill(r, 9) >= 39);
    for (int s = 0; s < 15; ++s) {
      if (skill(r, s) == 99) ++at99;
      // Weak cells are rare and tied to a kind of player: only a free agent of at most 20 may have
      // one.
      if (skill(r, s) < 20) {
        ++below20;
        f.check("low cell of row " + std::to_string(r) + " in a young free agent",
                team(r) == kFree && age(r) <= 20);
      }
    }
  }
  f.exact("skill cells below 20", 5, below20);
  f.exact("skill cells of 99", 41, at99);
  int three4 = 0, ft15 = 0, pm_low = 0;
  for (int r = 0; r < N; ++r) {
    // A comparison adds 1 when it holds. Two centres' cells and three cells of one playmaker, 15,
    // 19 and 12, make up the five cells below 20.
    three4 += role(r) == 5 && skill(r, 3) == 4;
    ft15 += role(r) == 5 && skill(r, 0) == 15;
    pm_low += role(r) == 1 && skill(r, 7) == 15 && skill(r, 10) == 19 && skill(r, 11) == 12;
  }
  f.check("the five low cells", three4 == 1 && ft15 == 1 && pm_low == 1);
  EXPECT_FIGURES(f);
}

TEST_F(SeedPlayers, MoneyValues) {
  Figures f;
  struct Money {
    // Mean, lowest and highest of three amounts: wanted salary and value per player, and payroll
    // per club. The payroll figures of the free agents are 0 and are not used.
    double wanted, wanted_lo, wanted_hi, value, value_lo, value_hi, pay, pay_lo, pay_hi;
  };
  const Money want[kLeagues] = {{7500, 3337, 16361, 178623, 63726, 464980, 108276, 87595, 136242},
                                {6374, 3605, 12946, 144418, 70194, 347004, 76483, 50527, 97871},
                                {5536, 2820, 8447, 120736, 51633, 203499, 60555, 45869, 83017},
                                {4193, 1532, 6590, 85830, 24092, 149198, 40623, 11614, 54430},
                                {2142, 700, 6098, 37701, 9049, 135406, 21421, 5467, 36014},
                                {2036, 860, 4004, 34929, 11708, 80039, 17854, 7429, 32790},
                                {8137, 2820, 18302, 199064, 51633, 534932, 0, 0, 0}};
  for (int l = 0; l < kLeagues; ++l) {
    const Money& m = want[l];
    auto rows = rows_of(League(l));
    auto w = over(rows, [](int r) { return cell(PlayerCol::ingaggio_voluto, r); });
    auto v = over(rows, [](int r) { return cell(PlayerCol::valore_reale, r); });
    League lg = League(l);
    // Means within half a per cent; the ends follow from the extreme rows.
    f.near(who(lg, "mean wanted salary"), m.wanted, mean(w), m.wanted * 0.005);
    // The tolerance is relative: 0.5 per cent of 3337 is about 17, of 464980 about 2325. One fixed
    // amount could not suit both.
    f.near(who(lg, "lowest wanted salary"), m.wanted_lo, minimum(w), m.wanted_lo * 0.005);
    f.near(who(lg, "highest wanted salary"), m.wanted_hi, maximum(w), m.wanted_hi * 0.005);
    f.near(who(lg, "mean value"), m.value, mean(v), m.value * 0.005);
    f.near(who(lg, "lowest value"), m.value_lo, minimum(v), m.value_lo * 0.005);
    f.near(who(lg, "highest value"), m.value_hi, maximum(v), m.value_hi * 0.005);
    // Free agents have no clubs to add up, so each of them is tested for a salary of 0 instead and
    // the payroll part is skipped.
    if (l == FA) {
      for (int r : rows)
        f.check("free agent " + std::to_string(r) + " without salary",
                cell(PlayerCol::stip, r) == 0);
      continue;
    }
    std::vector<double> pay;
    for (int c = first_club(lg); c <= last_club(lg); ++c) {
      auto cr = rows_of_club(c);
      if (cr.empty()) continue;
      // Opens a new total for this club, and the loop adds to the last entry. Clubs without rows
      // add no entry, which would otherwise make the lowest payroll 0.
      pay.push_back(0);
      for (int r : cr) pay.back() += cell(PlayerCol::stip, r);
    }
    f.near(who(lg, "mean payroll"), m.pay, mean(pay), m.pay * 0.005);
    f.near(who(lg, "lowest payroll"), m.pay_lo, minimum(pay), m.pay_lo * 0.005);
    f.near(who(lg, "highest payroll"), m.pay_hi, maximum(pay), m.pay_hi * 0.005);
  }
  EXPECT_FIGURES(f);
}

TEST_F(SeedPlayers, Ages) {
  Figures f;
  // Players per birth year, 1084 in all. A year not listed here must have none.
  const std::map<int, int> born = {
      {1953, 1},  {1960, 1},  {1977, 2},  {1978, 2},  {1979, 5},  {1980, 9},  {1981, 4},
      {1982, 20}, {1983, 18}, {1984, 29}, {1985, 56}, {1986, 52}, {1987, 55}, {1988, 79},
      {1989, 95}, {1990, 91}, {1991, 76}, {1992, 86}, {1993, 66}, {1994, 63}, {1995, 51},
      {1996, 36}, {1997, 51}, {1998, 32}, {1999, 40}, {2000, 22}, {2001, 9},  {2002, 7},
      {2003, 10}, {2004, 5},  {2005, 6},  {2006, 5}};
  std::map<int, int> got;
  for (int r = 0; r < N; ++r) got[static_cast<int>(cell(PlayerCol::born, r))]++;
  // The range is wider than the years listed, so a stray year just outside them is noticed too.
  for (int y = 1950; y <= 2010; ++y)
    f.exact("rows born " + std::to_string(y), born.count(y) ? born.at(y) : 0, got[y]);
  struct Want {
    double mean;
    int lo, hi, bands[5];
  };
  const Want want[kLeagues] = {
      {27.0, 16, 64, {15, 47, 109, 52, 8}}, {26.9, 17, 38, {8, 50, 81, 45, 8}},
      {26.3, 16, 39, {14, 50, 65, 37, 9}},  {26.7, 17, 40, {10, 41, 57, 37, 10}},
      {26.4, 18, 37, {7, 32, 63, 24, 4}},   {25.1, 17, 40, {15, 37, 48, 11, 3}},
      {18.2, 11, 57, {67, 10, 4, 4, 2}}};
  // Bands of five years with open ends: up to 19 is band 0, 20-24 band 1, 25-29 band 2, 30-34 band
  // 3, and 35 or more band 4.
  auto band = [](int a) { return a <= 19 ? 0 : a <= 24 ? 1 : a <= 29 ? 2 : a <= 34 ? 3 : 4; };
  for (int l = 0; l < kLeagues; ++l) {
    auto a = over(rows_of(League(l)), [](int r) { return double(age(r)); });
    f.rounds(who(League(l), "mean age"), want[l].mean, mean(a));
    f.exact(who(League(l), "youngest"), want[l].lo, minimum(a));
    f.exact(who(League(l), "oldest"), want[l].hi, maximum(a));
    int bands[5] = {};
    for (double x : a) bands[band(int(x))]++;
    for (int b = 0; b < 5; ++b)
      f.exact(who(League(l), "age band ") + std::to_string(b), want[l].bands[b], bands[b]);
  }
  auto all = over(range_rows(0, N - 1), [](int r) { return double(age(r)); });
  // The birth years above are exact and give 25.85, so the mean is held a hair
  // looser than its rounding.
  f.near("mean age", 25.9, mean(all), 0.06);
  // With 1084 rows the median is the mean of the two middle ages, and it is still expected to be a
  // whole number.
  f.exact("median age", 26, median(all));
  std::vector<double> club, fa;
  for (int r = 0; r < N; ++r) (team(r) == kFree ? fa : club).push_back(age(r));
  f.rounds("mean age with a club", 26.5, mean(club));
  f.exact("median age with a club", 27, median(club));
  // Half of the free agents are 17 or younger, against a median of 27 for players with a club. The
  // mean over all rows mixes two very different groups.
  f.exact("median age of the free agents", 17, median(fa));
  f.exact("free agents of 17 or younger", 46,
          std::count_if(fa.begin(), fa.end(), [](double a) { return a <= 17; }));
  f.exact("players with a club aged 16", 5, std::count(club.begin(), club.end(), 16.0));
  // A wanted count of 0, so the youngest player with a club is 16.
  f.exact("players with a club under 16", 0,
          std::count_if(club.begin(), club.end(), [](double a) { return a < 16; }));
  f.exact("players with a club aged 40", 2, std::count(club.begin(), club.end(), 40.0));
  f.exact("rows older than 36", 20,
          std::count_if(all.begin(), all.end(), [](double a) { return a > 36; }));
  f.exact("rows of 35 or older with a club", 42,
          std::count_if(club.begin(), club.end(), [](double a) { return a >= 35; }));
  // Age 57 means born in 1960, a year that the list above gives to one player.
  f.exact("the free agent of 57 stands in rows 541-583", 1,
          std::count_if(kGroup3.begin(), kGroup3.end(), [](int r) { return age(r) == 57; }));
  EXPECT_FIGURES(f);
}

TEST_F(SeedPlayers, HeightsAndWeights) {
  Figures f;
  struct Body {
    double h, h_lo, h_hi, h_sd, w, w_lo, w_hi;
    // Height limits of generated players of the role. Seed players may lie outside them, and the
    // ones that do are listed below.
    int gen_lo, gen_hi;
  };
  // One line per role. Where a line's shortest and tallest lie within its last two numbers, that
  // role adds nothing to the outside lists; only roles 1 and 5 do.
  const Body want[5] = {{187.9, 158, 203, 6.2, 83.9, 60, 105, 174, 208},
                        {193.8, 180, 208, 4.1, 89.1, 76, 122, 177, 212},
                        {199.6, 188, 211, 3.9, 95.4, 77, 115, 181, 215},
                        {205.0, 187, 217, 3.6, 104.2, 84, 122, 184, 219},
                        {209.7, 200, 237, 5.5, 109.6, 88, 150, 188, 222}};
  // Multisets, because the same height occurs twice in both lists: 173 and 224.
  std::multiset<double> outside_low, outside_high;
  for (int k = 1; k <= 5; ++k) {
    std::vector<int> rows;
    for (int r = 0; r < N; ++r)
      if (role(r) == k) rows.push_back(r);
    auto h = over(rows, [](int r) { return cell(PlayerCol::altezza, r); });
    auto w = over(rows, [](int r) { return cell(PlayerCol::peso, r); });
    const Body& b = want[k - 1];
    std::string n = "role " + std::to_string(k);
    f.rounds(n + " mean height", b.h, mean(h));
    f.exact(n + " shortest", b.h_lo, minimum(h));
    f.exact(n + " tallest", b.h_hi, maximum(h));
    f.near(n + " height spread", b.h_sd, stdev(h), 0.15);
    f.rounds(n + " mean weight", b.w, mean(w));
    f.exact(n + " lightest", b.w_lo, minimum(w));
    f.exact(n + " heaviest", b.w_hi, maximum(w));
    for (double x : h) {
      // Each height is compared with the limits of its own role, so 224 is outside for role 5,
      // where the limit is 222.
      if (x < b.gen_lo) outside_low.insert(x);
      if (x > b.gen_hi) outside_high.insert(x);
    }
  }
  f.check("playmakers below the generated heights",
          outside_low == std::multiset<double>{158, 173, 173});
  f.check("centres above the generated heights",
          outside_high == std::multiset<double>{224, 224, 232, 236, 237});
  std::vector<int> tall;
  // The three tallest players, 232, 236 and 237, must all be young free agents. That agrees with
  // 224 as the tallest player with a club.
  for (int r = 0; r < N; ++r)
    if (cell(PlayerCol::altezza, r) >= 232) tall.push_back(r);
  for (int r : tall)
    f.check("row " + std::to_string(r) + " is a young free agent",
            team(r) == kFree && age(r) <= 20);
  double club_top = 0;
  for (int r = 0; r < N; ++r)
    if (team(r) != kFree) club_top = std::max(club_top, cell(PlayerCol::altezza, r));
  f.exact("tallest player with a club", 224, club_top);
  auto all = range_rows(0, N - 1);
  f.rounds("mean height", 198.9,
           mean(over(all, [](int r) { return cell(PlayerCol::altezza, r); })));
  f.rounds("mean weight", 96.0, mean(over(all, [](int r) { return cell(PlayerCol::peso, r); })));
  // Weight minus height above one metre: 200 cm and 97 kg give -3. It measures build independently
  // of size.
  auto diff = over(
      all, [](int r) { return cell(PlayerCol::peso, r) - (cell(PlayerCol::altezza, r) - 100); });
  f.rounds("weight against height - 100", -2.9, mean(diff));
  std::multiset<double> far;
  // Collects both directions. The seven rows split into five that are 20 to 25 kg lighter and two
  // that are 21 and 34 kg heavier.
  for (double d : diff)
    if (std::fabs(d) > 19) far.insert(d);
  f.exact("rows more than 19 kg off", 7, far.size());
  f.exact("rows 20-25 kg lighter", 5,
          std::count_if(far.begin(), far.end(), [](double d) { return d <= -20 && d >= -25; }));
  f.check("the two heavy rows", far.count(21) == 1 && far.count(34) == 1);
  const std::map<League, double> by_league = {{LA, 199.7}, {GB, 197.2}, {GA, 197.7}, {FA, 203.0}};
  for (auto [l, h] : by_league)
    f.rounds(who(l, "mean height"), h,
             mean(over(rows_of(l), [](int r) { return cell(PlayerCol::altezza, r); })));
  std::vector<int> fa_c;
  for (int r : rows_of(FA))
    if (role(r) == 5) fa_c.push_back(r);
  f.exact("free-agent centres", 21, fa_c.size());
  f.rounds("their mean height", 215.6,
           mean(over(fa_c, [](int r) { return cell(PlayerCol::altezza, r); })));
  EXPECT_FIGURES(f);
}

TEST_F(SeedPlayers, Nations) {
  Figures f;
  // Rows per nation id. Together with the 19 ids added below this makes 60 nations and 1084 rows.
  std::map<int, int> want = {
      {99, 362}, {93, 64}, {39, 59}, {88, 57}, {60, 48}, {108, 46}, {47, 43}, {98, 42}, {67, 39},
      {42, 38},  {29, 25}, {64, 20}, {82, 17}, {59, 16}, {73, 13},  {15, 12}, {76, 12}, {112, 12},
      {11, 11},  {85, 11}, {96, 10}, {19, 9},  {70, 8},  {110, 8},  {34, 7},  {5, 6},   {6, 6},
      {24, 6},   {78, 6},  {84, 6},  {87, 6},  {92, 6},  {18, 5},   {38, 5},  {41, 5},  {71, 5},
      {14, 4},   {44, 4},  {1, 2},   {13, 2},  {102, 2}};
  for (int id : {7, 12, 20, 22, 23, 27, 31, 40, 45, 56, 57, 66, 74, 83, 101, 105, 111, 113, 115})
    want[id] = 1;
  std::map<int, int> got;
  for (int r = 0; r < N; ++r) got[static_cast<int>(cell(PlayerCol::nation, r))]++;
  // Goes through the ids 0 to 118, beyond the highest id that occurs, so a row under an unlisted
  // id fails with its number.
  for (int id = 0; id < 119; ++id)
    f.exact("rows of nation " + std::to_string(id), want.count(id) ? want[id] : 0, got[id]);
  const int n99[kLeagues] = {60, 64, 55, 43, 36, 28, 76};
  // For the six championships only; the free agents leave the loop before this list is indexed.
  // The entries are the ids that follow 99 by number of players, most frequent first.
  const std::vector<std::vector<int>> after99 = {{93, 88, 98, 47}, {108, 93, 88}, {39, 29},
                                                 {39, 88, 67},     {42, 60, 64},  {93, 88, 15}};
  for (int l = 0; l < kLeagues; ++l) {
    std::map<int, int> h;
    for (int r : rows_of(League(l))) h[static_cast<int>(cell(PlayerCol::nation, r))]++;
    f.exact(who(League(l), "rows of nation 99"), n99[l], h[99]);
    if (l == FA) continue;
    std::vector<std::pair<int, int>> order;
    for (auto [id, n] : h)
      if (id != 99) order.push_back({-n, id});
    std::sort(order.begin(), order.end());
    const auto& lead = after99[l];
    for (size_t i = 0; i < lead.size(); ++i)
      f.exact(who(League(l), "nation after 99, place ") + std::to_string(i + 1), lead[i],
              order[i].second);
    // The last listed nation must have more players than the next one, so the list does not depend
    // on how a tie is ordered. For League A this compares places 4 and 5.
    f.check(who(League(l), "leading nations are strictly ahead"),
            -order[lead.size() - 1].first > -order[lead.size()].first);
  }
  int most = 0;
  for (int c = 0; c < 92; ++c) {
    auto rows = rows_of_club(c);
    int n = std::count_if(rows.begin(), rows.end(),
                          [](int r) { return cell(PlayerCol::nation, r) == 99; });
    most = std::max(most, n);
    // Five clubs that have no player of nation 99, although it is the most frequent one.
    if (c == 57 || c == 60 || c == 77 || c == 86 || c == 90)
      f.exact("nation 99 in club " + std::to_string(c), 0, n);
  }
  f.exact("most players of nation 99 in a club", 7, most);
  EXPECT_FIGURES(f);
}

TEST_F(SeedPlayers, SpecialAbilities) {
  Figures f;
  // Abilities 1 to 7 across. The lines add up to 63, 39, 16, 8, 7, 4 and 48, which is 185 players
  // and matches the 899 without one.
  const int by_league[kLeagues][7] = {{9, 15, 13, 8, 7, 4, 7}, {8, 8, 11, 3, 4, 4, 1},
                                      {5, 3, 1, 3, 1, 1, 2},   {2, 1, 0, 1, 4, 0, 0},
                                      {1, 1, 1, 0, 2, 2, 0},   {1, 2, 0, 0, 1, 0, 0},
                                      {9, 10, 2, 5, 6, 6, 10}};
  // The same 185 players by role. Ability 1 is mostly held by role 5, with 25 of its 35 owners,
  // and ability 5 by role 1, with 23 of 25.
  const int by_role[5][7] = {{0, 7, 2, 1, 23, 0, 6},
                             {1, 17, 14, 6, 1, 0, 6},
                             {1, 10, 10, 5, 1, 3, 5},
                             {8, 5, 2, 3, 0, 4, 2},
                             {25, 1, 0, 5, 0, 10, 1}};
  int league_got[kLeagues][7] = {}, role_got[5][7] = {};
  for (int r = 0; r < N; ++r)
    if (ab(r)) {
      // Abilities count from 1 and the arrays from 0. Players with ability 0 are kept out, as they
      // would index -1.
      league_got[league(r)][ab(r) - 1]++;
      role_got[role(r) - 1][ab(r) - 1]++;
    }
  for (int l = 0; l < kLeagues; ++l)
    for (int c = 0; c < 7; ++c)
      f.exact(who(League(l), "ability ") + std::to_string(c + 1), by_league[l][c],
              league_got[l][c]);
  for (int k = 0; k < 5; ++k)
    for (int c = 0; c < 7; ++c)
      f.exact("role " + std::to_string(k + 1) + " ability " + std::to_string(c + 1), by_role[k][c],
              role_got[k][c]);
  // Clubs that have seed players but none with an ability. Clubs without seed players are not
  // counted.
  const int without[6] = {0, 0, 5, 9, 7, 10};
  for (int l = 0; l < 6; ++l) {
    int none = 0;
    for (int c = first_club(League(l)); c <= last_club(League(l)); ++c) {
      auto rows = rows_of_club(c);
      if (rows.empty()) continue;
      int n = std::count_if(rows.begin(), rows.end(), [](int r) { return ab(r) != 0; });
      none += n == 0;
      // Applies to Leagues A and B alone.
      if (l < 2)
        f.check("club " + std::to_string(c) + " holds at most 7, 13 and 15 exactly 7",
                (c == 13 || c == 15) ? n == 7 : n < 7);
    }
    f.exact(who(League(l), "clubs without an ability"), without[l], none);
  }
  // the generator's conditions, met by all but one free-agent playmaker
  auto fits = [](int r) {
    auto s = [&](int k) { return skill(r, k); };
    switch (ab(r)) {
      case 1:
        return s(11) >= 60 && s(10) >= 35;
      case 2:
        return s(2) >= 65 && s(1) >= 45;
      case 3:
        return s(3) >= 70;
      case 4:
        return s(6) >= 60;
      case 5:
        return s(13) >= 35 && s(12) >= 35;
      case 6:
        return s(14) >= 35 && s(12) >= 35 && s(6) >= 55;
      case 7:
        return s(14) >= 35 && s(12) >= 35 && s(13) >= 35;
    }
    return true;
  };
  std::vector<int> odd;
  for (int r = 0; r < N; ++r)
    if (!fits(r)) odd.push_back(r);
  f.exact("abilities outside the generator's conditions", 1, odd.size());
  // The one exception has 60 in skill 2, five short of the minimum for its ability.
  if (odd.size() == 1) {
    int r = odd[0];
    f.check("it is a free-agent playmaker's SNIPER with an outside shot of 60",
            team(r) == kFree && role(r) == 1 && ab(r) == 2 && skill(r, 2) == 60);
  }
  EXPECT_FIGURES(f);
}

TEST_F(SeedPlayers, Potentials) {
  Figures f;
  struct Want {
    int rows, at75;
    double lo, hi, mean;
  };
  const Want want[kLeagues] = {
      {231, 6, 22, 99, 71.7}, {192, 9, 40, 99, 81.5}, {175, 127, 30, 88, 72.9}, {155, 155, 0, 0, 0},
      {130, 129, 62, 62, 62}, {114, 114, 0, 0, 0},    {87, 2, 40, 100, 87.7}};
  for (int l = 0; l < kLeagues; ++l) {
    // The value 75 is so common that it is counted apart. The range and mean describe the
    // remaining potentials, which it would otherwise drown out in the lower championships.
    std::vector<double> others;
    int at75 = 0;
    for (int r : rows_of(League(l))) {
      double p = cell(PlayerCol::potenziale, r);
      if (p == 75)
        ++at75;
      else
        others.push_back(p);
    }
    f.exact(who(League(l), "potentials of 75"), want[l].at75, at75);
    // In League D and Gr.A all potentials are 75, so there is nothing left to take a minimum of.
    if (others.empty()) continue;
    f.exact(who(League(l), "lowest other potential"), want[l].lo, minimum(others));
    f.exact(who(League(l), "highest other potential"), want[l].hi, maximum(others));
    f.rounds(who(League(l), "mean of the other potentials"), want[l].mean, mean(others));
  }
  for (int c : {40, 42, 43, 44, 46})
    for (int r : rows_of_club(c))
      f.exact("potential in club " + std::to_string(c), 75, cell(PlayerCol::potenziale, r));
  // Gr.B has 129 rows at 75 among its 130, so this loop reaches the single other one and names its
  // club.
  for (int r : rows_of(GB))
    if (cell(PlayerCol::potenziale, r) != 75)
      f.exact("the Gr.B potential of 62 is club 70's", 70, team(r));
  std::map<int, int> values;
  int n99 = 0, fa99 = 0, n100 = 0;
  for (int r = 0; r < N; ++r) {
    int p = static_cast<int>(cell(PlayerCol::potenziale, r));
    values[p]++;
    n99 += p == 99;
    fa99 += p == 99 && team(r) == kFree;
    n100 += p == 100;
    if (p == 100) f.check("the potential of 100 is a free agent's", team(r) == kFree);
  }
  // The number of distinct values, 62, is taken from the keys of the map.
  f.exact("different potentials", 62, values.size());
  f.exact("potentials of 75", 542, values[75]);
  f.exact("potentials of 99", 44, n99);
  f.exact("free agents with 99", 24, fa99);
  f.exact("potentials of 100", 1, n100);
  // The grades as the card shows them; A- (71-80) also holds the 542 rows at 75.
  const int grades[][3] = {{0, 20, 0},   {21, 30, 6},   {31, 40, 12},  {41, 50, 22}, {51, 60, 32},
                           {61, 70, 95}, {71, 80, 684}, {81, 90, 139}, {91, 100, 94}};
  for (auto [a, b, n] : grades) {
    int got = 0;
    for (auto [p, k] : values)
      if (p >= a && p <= b) got += k;
    f.exact("potentials " + std::to_string(a) + "-" + std::to_string(b), n, got);
  }
  // Potential by age. These means and the championship means above cannot all
  // hold at once (233 points apart over the seed): the championships keep their
  // rounding and the age bands stay within a quarter point.
  struct Age {
    int lo, hi;
    double mean, tol;
  };
  // The bands join without a gap, so a player belongs to one of them. The first, up to 15 years,
  // is held more tightly than the others.
  for (Age a : {Age{0, 15, 92.5, 0.05}, Age{16, 19, 79.5, 0.25}, Age{20, 24, 75.8, 0.25},
                Age{25, 29, 75.5, 0.25}, Age{30, 34, 73.5, 0.25}, Age{35, 99, 75.6, 0.25}}) {
    std::vector<double> p;
    for (int r = 0; r < N; ++r)
      if (age(r) >= a.lo && age(r) <= a.hi) p.push_back(cell(PlayerCol::potenziale, r));
    f.near("mean potential aged " + std::to_string(a.lo) + "-" + std::to_string(a.hi), a.mean,
           mean(p), a.tol);
  }
  int young = 0, young90 = 0, low_not75 = 0;
  for (int r = 0; r < N; ++r) {
    double p = cell(PlayerCol::potenziale, r);
    if (age(r) <= 15) {
      ++young;
      young90 += p >= 90;
    }
    // Players whose skill mean is below 50 must have a potential of 75. Between 50 and 60 a single
    // exception is allowed, counted in the next line.
    if (skill_mean(r) < 50) f.exact("potential of a row below 50", 75, p);
    if (skill_mean(r) < 60 && p != 75) ++low_not75;
  }
  f.exact("rows of 15 or younger", 33, young);
  f.exact("of them with potential 90 or more", 26, young90);
  f.exact("rows below 60 without potential 75", 1, low_not75);
  auto all = range_rows(0, N - 1);
  auto p = over(all, [](int r) { return cell(PlayerCol::potenziale, r); });
  auto s = over(all, skill_mean);
  double mp = mean(p), ms = mean(s), cov = 0;
  // Works because p and s were both made from the rows 0 to N - 1 in order, so entry r of either
  // is the same player.
  for (int r = 0; r < N; ++r) cov += (p[r] - mp) * (s[r] - ms);
  // Covariance divided by both spreads, with N as the divisor in each. A value near 0.1 says that
  // potential hardly follows present skill.
  f.near("correlation of potential and skill mean", 0.1, cov / N / stdev(p) / stdev(s), 0.05);
  EXPECT_FIGURES(f);
}

// One capital followed by small letters, plain ASCII only. A second capital is allowed in third
// place after Mc, De or Di, so "McAbc" would pass and "AbCde" would not. Spaces, dashes and
// apostrophes are refused, so callers split the text first.
bool plain_word(const std::string& w) {
  if (w.empty() || w[0] < 'A' || w[0] > 'Z') return false;
  for (size_t i = 1; i < w.size(); ++i) {
    bool prefix_cap = i == 2 && w[i] >= 'A' && w[i] <= 'Z' &&
                      (w.rfind("Mc", 0) == 0 || w.rfind("De", 0) == 0 || w.rfind("Di", 0) == 0);
    if (!(w[i] >= 'a' && w[i] <= 'z') && !prefix_cap) return false;
  }
  return true;
}

TEST_F(SeedPlayers, NameTexts) {
  Figures f;
  std::map<int, int> sur_len, name_len;
  int mc = 0, de_sur = 0, di_sur = 0, de_name = 0, two_word = 0, particle = 0, five_five = 0,
      hyphen = 0, apostrophe = 0, junior = 0;
  std::map<std::string, int> surnames, names;
  std::set<std::string> full;
  for (int r = 0; r < N; ++r) {
    std::string s = surname(r), n = name(r);
    // Lengths are taken before the name is taken apart, so a space, a dash or the suffix Jr is
    // counted in them.
    sur_len[s.size()]++;
    name_len[n.size()]++;
    surnames[s]++;
    names[n]++;
    // The tab keeps the border between the two parts: without it "Ab" + "cd" and "Abc" + "d" would
    // look the same.
    f.check("row " + std::to_string(r) + " full name is unique", full.insert(s + "\t" + n).second);
    f.check("row " + std::to_string(r) + " surname not repaired by the daily pass",
            s != "Pertlunor");
    // surname forms
    if (s.find(' ') != std::string::npos) {
      ++two_word;
      // Splits at the first space. A third word would leave a space in b, which the test below
      // refuses.
      std::string a = s.substr(0, s.find(' ')), b = s.substr(s.find(' ') + 1);
      f.check("two-word surname " + s,
              plain_word(a) && plain_word(b) && b.find(' ') == std::string::npos);
      // A first part of two letters counts as a particle. The nine two-word surnames divide into
      // six of these and three with two words of five letters.
      if (a.size() == 2) ++particle;
      if (a.size() == 5 && b.size() == 5) ++five_five;
    } else if (s.find('-') != std::string::npos) {
      ++hyphen;
      std::string a = s.substr(0, s.find('-')), b = s.substr(s.find('-') + 1);
      f.check("hyphenated surname " + s,
              a.size() == 4 && b.size() == 4 && plain_word(a) && plain_word(b));
    } else if (s.find('\'') != std::string::npos) {
      // The apostrophe must be the second character, with a capital before it and a plain word of
      // five letters after it.
      ++apostrophe;
      f.check("apostrophe surname " + s, s.size() == 7 && s[1] == '\'' && s[0] >= 'A' &&
                                             s[0] <= 'Z' && plain_word(s.substr(2)));
    } else {
      f.check("surname " + s, plain_word(s));
    }
    // Looks for a capital in third place. The form with an apostrophe has one there as well and is
    // kept out, since it is counted on its own.
    if (s.size() > 2 && s[2] >= 'A' && s[2] <= 'Z' && s[1] != '\'' && s[2] != ' ') {
      mc += s.rfind("Mc", 0) == 0;
      de_sur += s.rfind("De", 0) == 0;
      di_sur += s.rfind("Di", 0) == 0;
    }
    // first-name forms
    if (n.size() > 3 && n.compare(n.size() - 3, 3, " Jr") == 0) {
      ++junior;
      n = n.substr(0, n.size() - 3);
    }
    f.check("first name " + n, plain_word(n) && n.find(' ') == std::string::npos);
    if (n.size() > 2 && n[2] >= 'A' && n[2] <= 'Z') de_name += n.rfind("De", 0) == 0;
  }
  // The lengths add up to 1084, as do those of the first names, so no name falls outside the
  // listed lengths.
  const std::map<int, int> want_sur = {{2, 3},   {3, 6},  {4, 81},  {5, 191}, {6, 252}, {7, 206},
                                       {8, 153}, {9, 81}, {10, 60}, {11, 32}, {12, 16}, {13, 3}};
  const std::map<int, int> want_name = {{2, 1},   {3, 60}, {4, 215}, {5, 329}, {6, 269},
                                        {7, 133}, {8, 54}, {9, 20},  {10, 3}};
  for (int k = 1; k <= 20; ++k) {
    f.exact("surnames of length " + std::to_string(k), want_sur.count(k) ? want_sur.at(k) : 0,
            sur_len[k]);
    f.exact("first names of length " + std::to_string(k), want_name.count(k) ? want_name.at(k) : 0,
            name_len[k]);
  }
  f.exact("surnames with Mc", 14, mc);
  f.exact("surnames with De and a capital", 1, de_sur);
  f.exact("surnames with Di and a capital", 1, di_sur);
  f.exact("first names with De and a capital", 6, de_name);
  f.exact("two-word surnames", 9, two_word);
  f.exact("of them a particle and a word", 6, particle);
  f.exact("of them two five-letter words", 3, five_five);
  f.exact("hyphenated surnames", 1, hyphen);
  f.exact("surnames with an apostrophe", 1, apostrophe);
  f.exact("first names with Jr", 1, junior);
  // repetition
  f.exact("different surnames", 996, surnames.size());
  std::map<int, int> shares;
  for (auto& [s, k] : surnames)
    if (k > 1) shares[k]++;
  f.check("surnames shared by 2, 3, 4, 5 and 6 rows",
          shares == std::map<int, int>{{2, 48}, {3, 8}, {4, 5}, {5, 1}, {6, 1}});
  f.exact("different first names", 538, names.size());
  int top = 0;
  for (auto& [n, k] : names) top = std::max(top, k);
  f.exact("most frequent first name", 13, top);
  int same_club = 0, cross_label = 0;
  size_t longest = 0;
  std::map<std::string, std::vector<int>> by_surname;
  for (int r = 0; r < N; ++r) {
    by_surname[surname(r)].push_back(r);
    // The surname plus three characters. The longest surname has 13, which gives the 16 expected
    // below.
    longest = std::max(longest, surname(r).size() + 3);
  }
  for (auto& [s, rows] : by_surname)
    for (size_t i = 0; i < rows.size(); ++i)
      for (size_t j = i + 1; j < rows.size(); ++j) {
        // j starts behind i, so a pair is looked at once and no row is paired with itself. Six
        // rows with one surname give 15 pairs.
        int a = rows[i], b = rows[j];
        bool initial = name(a)[0] == name(b)[0];
        // Two players of one club with the same surname must differ in the initial. Free agents
        // count as one club here, as they share the number 999.
        if (team(a) == team(b)) {
          ++same_club;
          f.check(
              "rows " + std::to_string(a) + " and " + std::to_string(b) + " differ in the initial",
              !initial);
        } else if (initial) {
          ++cross_label;
        }
      }
  f.exact("pairs sharing a surname within a club", 7, same_club);
  f.exact("pairs of clubs sharing a list label", 6, cross_label);
  f.exact("longest list label", 16, longest);
  EXPECT_FIGURES(f);
}

TEST_F(SeedPlayers, ShirtNumbers) {
  Figures f;
  std::map<int, int> worn;
  for (int r = 0; r < N; ++r) worn[static_cast<int>(cell(PlayerCol::numero, r))]++;
  // 88 numbers in use and the 12 unused ones listed below make up the range 0 to 99.
  f.exact("different numbers", 88, worn.size());
  f.exact("rows wearing 0", 20, worn[0]);
  f.exact("rows wearing 11", 41, worn[11]);
  for (int n : {8, 9}) f.exact("rows wearing " + std::to_string(n), 39, worn[n]);
  for (int n : {6, 7}) f.exact("rows wearing " + std::to_string(n), 38, worn[n]);
  // The named numbers were compared above. The rest must stay below 38, the lowest count among the
  // most worn ones; 0 is left out as it has its own count.
  for (auto [n, k] : worn)
    if (n != 0 && n != 6 && n != 7 && n != 8 && n != 9 && n != 11)
      f.check("number " + std::to_string(n) + " below the most worn", k < 38);
  int high = 0;
  // Adds the rows, not the numbers: a number from 50 up contributes as many as wear it.
  for (auto [n, k] : worn) high += n >= 50 ? k : 0;
  f.exact("rows wearing 50 or more", 182, high);
  // Uses count, not [], so asking for an unused number does not add it to the map.
  for (int n : {57, 63, 64, 71, 72, 73, 75, 76, 81, 84, 96, 98})
    f.exact("rows wearing " + std::to_string(n), 0, worn.count(n));
  int dup_clubs = 0;
  for (int c = 0; c < 92; ++c) {
    std::map<int, int> m;
    for (int r : rows_of_club(c)) m[static_cast<int>(cell(PlayerCol::numero, r))]++;
    int most = 0;
    // Highest number of times one shirt number occurs in this club. It stays 0 for a club without
    // seed rows, which then passes and is not counted as having a duplicate.
    for (auto [n, k] : m) most = std::max(most, k);
    f.check("club " + std::to_string(c) + " wears a number at most three times", most <= 3);
    dup_clubs += most >= 2;
  }
  f.exact("clubs with a number worn twice", 45, dup_clubs);
  std::set<int> fa;
  for (int r : rows_of(FA)) fa.insert(static_cast<int>(cell(PlayerCol::numero, r)));
  f.exact("numbers of the free agents", 42, fa.size());
  EXPECT_FIGURES(f);
}

// ---- the completion: ratings, the young players of the short clubs, the generated free agents

TEST_F(SeedPlayers, SeedRowsAreRatedAndPriced) {
  const PlayerTable& seed = seed_players();
  for (int r = 0; r < N; ++r) {
    // The rating rule worked out again: a skill mean of 70 with an ability gives 72, and 72 /
    // 0.9584 is about 75.1. The clamp is applied before the division.
    double m = std::clamp(skill_mean(r) + (ab(r) ? 2 : 0), 5.0, 100.0);
    ASSERT_NEAR(ovr(r), m / 0.9584, 1e-9) << "row " << r;
    ASSERT_GT(cell(PlayerCol::ingaggio_voluto, r), 0) << "row " << r;
    ASSERT_GT(cell(PlayerCol::valore_reale, r), 0) << "row " << r;
    // The value and the wanted salary exist for everyone, but only a player with a club is paid
    // and priced. A free agent has 0 in both cells.
    if (team(r) == kFree) {
      ASSERT_EQ(cell(PlayerCol::stip, r), 0) << "row " << r;
      ASSERT_EQ(cell(PlayerCol::prezzo, r), 0) << "row " << r;
    } else {
      ASSERT_EQ(cell(PlayerCol::stip, r), cell(PlayerCol::ingaggio_voluto, r)) << "row " << r;
      ASSERT_EQ(cell(PlayerCol::prezzo, r), cell(PlayerCol::valore_reale, r)) << "row " << r;
    }
    // every other cell is the seed's own
    for (PlayerCol c : {PlayerCol::surname, PlayerCol::name, PlayerCol::born, PlayerCol::team,
                        PlayerCol::ruolo, PlayerCol::potenziale, PlayerCol::scadenza,
                        PlayerCol::numero, PlayerCol::cond, PlayerCol::ab})
      ASSERT_EQ(db().grid_player.at(c, r), seed.at(c, r)) << "row " << r << " column " << int(c);
  }
  // a seed shirt number is a number and shows without a leading zero
  for (int r = 0; r < N; ++r)
    if (cell(PlayerCol::numero, r) == 0) {
      EXPECT_EQ(db().numero_from_player(r), "0");
    }
}

TEST_F(SeedPlayers, CompletionAppendsTheGeneratedPlayers) {
  // 1084 seed rows, 55 young players for the short clubs and 146 free agents. The statistics table
  // must grow by the same number, since the two are read by the same row.
  ASSERT_EQ(db().tot_player, 1285);
  ASSERT_EQ(db().tot_stat, 1285);
  ASSERT_EQ(db().grid_player.height(), 1285);
  ASSERT_EQ(db().grid_stat.height(), 1285);
  ASSERT_EQ(db().grid_stat.width(), 15);
  for (int r = 0; r < 1285; ++r) {
    for (int c = 0; c < 15; ++c) ASSERT_EQ(db().grid_stat.Table::num(c, r), 0) << "stat row " << r;
    // The loop runs over seed and generated rows alike, so the generator must leave the same
    // starting values as the table.
    EXPECT_EQ(cell(PlayerCol::futuro, r), 999) << r;
    EXPECT_EQ(cell(PlayerCol::pres, r), 999) << r;
    EXPECT_EQ(cell(PlayerCol::inj, r), 999) << r;
    EXPECT_EQ(cell(PlayerCol::id, r), r);
  }
  // young players of the short clubs, club by club in id order
  struct Block {
    // total is the number of seed and generated players together, for example 2 + 8 for club 57
    // and 7 + 5 for club 91.
    int club, first, count, total;
  };
  // The blocks follow each other without a gap: 1084 + 8 = 1092, and so on up to row 1138, where
  // the free agents take over.
  const Block blocks[] = {{57, 1084, 8, 10}, {72, 1092, 10, 10}, {77, 1102, 9, 11},
                          {79, 1111, 8, 12}, {85, 1119, 5, 9},   {89, 1124, 10, 10},
                          {91, 1134, 5, 12}};
  for (const Block& b : blocks) {
    for (int i = 0; i < b.count; ++i) {
      int r = b.first + i;
      EXPECT_EQ(team(r), b.club) << "row " << r;
      // The first five of a block take the roles 1 to 5 in order. Later ones may have any role.
      if (i < 5) {
        EXPECT_EQ(role(r), i + 1) << "row " << r;
      }
      EXPECT_GE(age(r), 12) << "row " << r;
      EXPECT_LE(age(r), 19) << "row " << r;
      double d = cell(PlayerCol::scadenza, r);
      // Generated players may also have 1460 days, a length that the seed rows do not use.
      EXPECT_TRUE(d == 365 || d == 730 || d == 1095 || d == 1460) << "row " << r << " days " << d;
      EXPECT_EQ(cell(PlayerCol::stip, r), cell(PlayerCol::ingaggio_voluto, r)) << "row " << r;
      EXPECT_EQ(cell(PlayerCol::prezzo, r), cell(PlayerCol::valore_reale, r)) << "row " << r;
    }
    int players = 0;
    for (int r = 0; r < 1285; ++r) players += team(r) == b.club;
    EXPECT_EQ(players, b.total) << "club " << b.club;
    // numgioc holds only the generated players: 8 for club 57, although it has 10. It must not be
    // read as a roster size at this stage.
    EXPECT_EQ(db().numgioc_from_team(b.club), b.count) << "club " << b.club;
  }
  int counted = 0;
  for (int c = 0; c < 92; ++c) counted += db().numgioc_from_team(c) != 0;
  EXPECT_EQ(counted, 7) << "only the short clubs count their generated players";
  // the four groups of generated free agents
  for (int r = 1139; r < 1285; ++r) {
    EXPECT_EQ(team(r), kFree) << "row " << r;
    EXPECT_EQ(cell(PlayerCol::scadenza, r), 0) << "row " << r;
    EXPECT_EQ(cell(PlayerCol::stip, r), 0) << "row " << r;
    EXPECT_EQ(cell(PlayerCol::prezzo, r), 0) << "row " << r;
    EXPECT_GT(cell(PlayerCol::valore_reale, r), 0) << "row " << r;
    // A generated shirt number is a text, whereas a seed row holds a number.
    EXPECT_TRUE(db().grid_player.at(PlayerCol::numero, r).is_text()) << "row " << r;
    // Two flags describe four groups: 1139-1213 ordinary, 1214-1268 young, 1269-1276 weak,
    // 1277-1284 weak and young.
    bool young = (r >= 1214 && r < 1269) || r >= 1277;
    bool weak = r >= 1269;
    if (young) {
      EXPECT_GE(age(r), 12) << "row " << r;
      EXPECT_LE(age(r), 19) << "row " << r;
    } else {
      EXPECT_GE(age(r), 15) << "row " << r;
      EXPECT_LE(age(r), 36) << "row " << r;
    }
    if (weak) {
      EXPECT_EQ(skill(r, 9), 25) << "stamina of weak row " << r;
    }
    // The weak group of adults has all skills from 5 to 15 except stamina, which is fixed at 25
    // and was tested above.
    if (weak && !young) {
      for (int k = 0; k < 15; ++k) {
        if (k != 9) {
          EXPECT_TRUE(skill(r, k) >= 5 && skill(r, k) <= 15) << "row " << r;
        }
      }
      EXPECT_EQ(ab(r), 0) << "row " << r;
    }
  }
}

TEST_F(SeedPlayers, ShortClubsFieldEveryRole) {
  // The two clubs without seed rows, so whatever they field was generated.
  for (int c : {72, 89}) {
    std::set<int> roles;
    for (int r = 0; r < 1285; ++r)
      if (team(r) == c) {
        EXPECT_GE(r, N) << "club " << c << " fields only generated players";
        roles.insert(role(r));
      }
    // A set keeps one entry per role, so a size of 5 means that all roles are covered, however
    // many players share one.
    EXPECT_EQ(roles.size(), 5u) << "club " << c;
  }
}

TEST(PlayerDb11, ASecondCareerStartsFromTheSeedAgain) {
  Game g;
  g.rng.seed(3);
  Cat_Db3(g);
  Nat_Db4(g);
  Team_Line_Db7(g);
  Player_Db11(g);
  // the first career moves on: more players, another club count
  Creazione_Giocatore(g, 3, 0, 0, 0, 0, 0);
  // Moves row 9 from club 5 to club 10, a change that the second build has to undo.
  g.db.grid_player.set(PlayerCol::team, 9, 10.0);
  Player_Db11(g);
  EXPECT_EQ(g.db.tot_player, 1285);
  EXPECT_EQ(g.db.tot_stat, 1285);
  EXPECT_EQ(g.db.grid_player.height(), 1285);
  EXPECT_EQ(g.db.team_from_player(9), 5);
  // The club build is not repeated, so the player build itself must have cleared the counts left
  // by the first career.
  EXPECT_EQ(g.db.numgioc_from_team(3), 0);
  // 8 and not 16: the second completion starts counting from zero.
  EXPECT_EQ(g.db.numgioc_from_team(57), 8);
  EXPECT_EQ(g.db.numgioc_from_team(91), 5);
}

}  // namespace
}  // namespace tarvolin
