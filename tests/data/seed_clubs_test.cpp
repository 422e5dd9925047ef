// The seed clubs against every figure they must hold, and the routine that
// builds them: its category draw and its empty line-ups.
#include "data/seed_clubs.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <iterator>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "seed_checks.h"

namespace tarvolin {
namespace {

using seed_checks::chars;
using seed_checks::histogram;
using seed_checks::want_got;
using seed_checks::words;

struct League {
  int champ;
  const char* name;
  // Both ends are inclusive: 0 to 15 is 16 clubs, and the pairs text must then hold 16 items.
  int first, last;    // rows
  // The text is compared as an unordered collection per league, so it does not say which club owns
  // which pair. The literals are joined by the compiler, and the space at the end of a piece keeps
  // two neighbouring pairs apart.
  const char* pairs;  // finances in thousands / fame, richest first
};

// The blocks cover rows 0 to 91 without a gap: four leagues of 16 and two groups of 14. The group
// with champ 1 stands before the one with champ 0, so champ falls from 5 to 0 as the rows rise.
const League kLeagues[] = {
    {5, "League A", 0, 15,
     "2600/19 2580/19 2550/19 2150/18 2100/17 2000/18 1990/18 1970/15 1960/17 1930/14 1900/16 "
     "1800/19 1800/15 1790/17 1690/12 1490/15"},
    {4, "League B", 16, 31,
     "1990/16 1900/18 1890/13 1880/16 1870/18 1750/19 1680/14 1530/15 1500/11 1480/14 1390/8 "
     "1310/11 1310/10 1300/13 1300/12 1250/11"},
    {3, "League C", 32, 47,
     "1490/14 1390/12 1330/11 1320/14 1250/11 1200/13 1150/8 1100/12 1090/14 999/12 999/11 "
     "990/10 900/7 895/6 890/10 885/9"},
    {2, "League D", 48, 63,
     "1700/6 1000/13 885/6 880/9 810/6 800/5 800/3 720/8 700/1 500/5 400/8 399/9 366/4 360/3 "
     "329/6 279/10"},
    {1, "First Division Gr.B", 64, 77,
     "218/2 209/3 199/3 189/7 179/6 179/5 159/4 159/3 149/3 149/2 149/2 149/1 148/3 138/2"},
    {0, "First Division Gr.A", 78, 91,
     "189/5 169/3 168/5 168/3 167/4 165/4 161/1 159/8 158/8 152/6 149/3 139.5/4 138/2 138/1"},
};

// Categories each league must hold after any draw, in the order they are dealt.
const std::map<int, std::vector<std::pair<int, int>>> kPasses = {
    {5, {{3, 15}, {3, 14}, {6, 13}, {4, 12}}}, {4, {{3, 12}, {5, 11}, {5, 10}, {3, 9}}},
    {3, {{3, 9}, {5, 8}, {5, 7}, {3, 6}}},     {2, {{4, 6}, {4, 5}, {4, 4}, {4, 3}}},
    {0, {{1, 4}, {5, 3}, {5, 2}, {3, 1}}},     {1, {{1, 4}, {5, 3}, {5, 2}, {3, 1}}},
};

// Splits at whitespace, then at the slash, and scales only the first half: "2600/19" becomes
// {2600000, 19} and "139.5/4" becomes {139500, 4}. A multiset is needed because equal pairs occur,
// such as 149/2 twice in Gr.B. An item must hold a slash, since the position is used unchecked.
std::multiset<std::pair<double, double>> parse_pairs(const std::string& text) {
  std::multiset<std::pair<double, double>> out;
  std::string item;
  std::istringstream in(text);
  while (in >> item) {
    auto slash = item.find('/');
    out.insert({std::stod(item.substr(0, slash)) * 1000, std::stod(item.substr(slash + 1))});
  }
  return out;
}

class SeedClubs : public ::testing::Test {
 protected:
  // The generator is seeded before the build because the category draw inside Team_Line_Db7 uses
  // it. With the seed fixed, a failure repeats on the next run.
  void SetUp() override {
    g.rng.seed(17);
    Team_Line_Db7(g);
  }
  const TeamTable& team() const { return g.db.grid_team; }
  std::string name(int r) const { return team().str(TeamCol::name, r); }
  Game g;
};

TEST_F(SeedClubs, LeagueBlocks) {
  // Fatal on purpose of the loops below: they index rows up to 91, so they must not run on a table
  // of another size.
  ASSERT_EQ(team().width(), 34);
  ASSERT_EQ(team().height(), 92) << "seed clubs";
  for (const League& l : kLeagues)
    for (int r = l.first; r <= l.last; ++r)
      EXPECT_EQ(team().num(TeamCol::champ, r), l.champ) << "club " << r << " belongs to " << l.name;
}

// Compares the sums of a league first, for a quick measure of how far off it is, then the pairs
// themselves, which name the entries at fault. Two errors that cancel in a sum still show up in
// the pairs.
TEST_F(SeedClubs, FinancesAndFamePairsByLeague) {
  int half_thousands = 0;
  for (const League& l : kLeagues) {
    auto want = parse_pairs(l.pairs);
    std::multiset<std::pair<double, double>> got;
    double want_fin = 0, got_fin = 0, want_fame = 0, got_fame = 0;
    for (auto [f, fame] : want) want_fin += f, want_fame += fame;
    for (int r = l.first; r <= l.last; ++r) {
      double f = team().num(TeamCol::finanze, r), fame = team().num(TeamCol::fama, r);
      got.insert({f, fame});
      got_fin += f;
      got_fame += fame;
      // Counts amounts that are not a multiple of 1000: 139500 / 1000 is 139.5, floored to 139,
      // giving 139000, which differs. 2600000 comes back unchanged and is not counted.
      if (f != std::floor(f / 1000) * 1000) ++half_thousands;
      EXPECT_GE(fame, 1) << "club " << r;
      EXPECT_LE(fame, 19) << "club " << r;
    }
    // Exact comparison of doubles works here because the amounts are whole numbers far below the
    // limit up to which a double holds integers exactly.
    EXPECT_EQ(want_fin, got_fin) << want_got(std::string(l.name) + " finances sum", want_fin,
                                             got_fin);
    EXPECT_EQ(want_fame, got_fame)
        << want_got(std::string(l.name) + " fame sum", want_fame, got_fame);
    std::vector<std::pair<double, double>> missing, extra;
    // set_difference needs both ranges sorted alike, which multiset iteration provides. It
    // respects multiplicity: if 149000/2 is wanted twice and found once, it is listed as missing
    // once.
    std::set_difference(want.begin(), want.end(), got.begin(), got.end(),
                        std::back_inserter(missing));
    std::set_difference(got.begin(), got.end(), want.begin(), want.end(),
                        std::back_inserter(extra));
    std::string msg;
    for (auto [f, fame] : missing)
      msg += " missing " + string_thousands(f) + "/" + string_thousands(fame);
    for (auto [f, fame] : extra)
      msg += " extra " + string_thousands(f) + "/" + string_thousands(fame);
    EXPECT_TRUE(msg.empty()) << l.name << " finance/fame pairs:" << msg;
  }
  EXPECT_EQ(half_thousands, 1) << "finances that are not whole thousands (only 139,500)";
}

// Gathers lengths, word counts and three-letter beginnings in one pass over the rows, then
// compares the totals after the loop.
TEST_F(SeedClubs, ClubNames) {
  std::set<std::string> seen;
  std::map<int, int> by_words;
  std::map<std::string, int> codes;
  int shortest = 99, longest = 0, two_letter_first = 0, abbreviations = 0;
  for (int r = 0; r < 92; ++r) {
    const std::string n = name(r);
    // insert reports false in its second part when the name is already in the set, so the later of
    // two equal names is the one reported.
    EXPECT_TRUE(seen.insert(n).second) << "club name used twice: " << n;
    shortest = std::min(shortest, chars(n));
    longest = std::max(longest, chars(n));
    auto w = words(n);
    ++by_words[static_cast<int>(w.size())];
    for (const std::string& word : w) {
      // The empty test matters because all_of is true for an empty range; words yields an empty
      // word for a doubled space, and that must fail. The unsigned char parameters keep isalpha
      // and isupper within the values they accept.
      bool letters = !word.empty() && std::all_of(word.begin(), word.end(),
                                                  [](unsigned char c) { return std::isalpha(c); });
      EXPECT_TRUE(letters && std::isupper(static_cast<unsigned char>(word[0])))
          << "club " << r << " \"" << n << "\": every word is letters with a capital first";
      // A one-letter word is upper case too, so the length test keeps it from passing as an
      // abbreviation.
      if (word.size() > 1 &&
          std::all_of(word.begin(), word.end(), [](unsigned char c) { return std::isupper(c); }))
        ++abbreviations;
    }
    if (w[0].size() == 2) ++two_letter_first;
    // Groups the names by their first three bytes. A club whose beginning is unique stays at 1 and
    // is left out of the groups counted below.
    ++codes[n.substr(0, 3)];
  }
  EXPECT_EQ(shortest, 5) << "shortest club name";
  EXPECT_EQ(longest, 22) << "longest club name";
  // The three counts add up to the 92 clubs: 15 + 69 + 8.
  EXPECT_EQ(by_words, (std::map<int, int>{{1, 15}, {2, 69}, {3, 8}}))
      << "club names by words:" << histogram(by_words);
  EXPECT_GT(abbreviations, 0) << "upper-case abbreviations among the words";
  EXPECT_EQ(two_letter_first, 3) << "names beginning with a two-letter word";
  int shared = 0;
  std::string groups;
  for (auto [code, n] : codes) {
    if (n > 1) {
      ++shared;
      groups += " \"" + code + "\" x" + std::to_string(n);
      EXPECT_LE(n, 3) << "short code \"" << code << "\"";
    }
  }
  EXPECT_EQ(shared, 9) << "short codes shared by two or three clubs:" << groups;
}

TEST_F(SeedClubs, PresidentNames) {
  std::set<std::string> seen;
  int shortest = 99, longest = 0;
  for (int r = 0; r < 92; ++r) {
    const std::string p = team().str(TeamCol::pres, r);
    EXPECT_TRUE(seen.insert(p).second) << "president named twice: " << p;
    shortest = std::min(shortest, chars(p));
    longest = std::max(longest, chars(p));
    auto w = words(p);
    // Fatal, so the first president without exactly two words ends the test. The lengths compared
    // at the end include the space between the two words.
    ASSERT_EQ(w.size(), 2u) << "club " << r << " president \"" << p << "\": first name, surname";
    for (const std::string& word : w)
      EXPECT_TRUE(
          !word.empty() && std::isupper(static_cast<unsigned char>(word[0])) &&
          std::all_of(word.begin(), word.end(), [](unsigned char c) { return std::isalpha(c); }))
          << "club " << r << " president \"" << p << "\"";
  }
  EXPECT_EQ(shortest, 9) << "shortest president name";
  EXPECT_EQ(longest, 20) << "longest president name";
}

TEST_F(SeedClubs, ColourTexts) {
  // The counts add up to 183: two words for 91 clubs and one word for the single-colour club.
  const std::map<std::string, int> want_words = {
      {"Giallo", 29}, {"Verde", 25},   {"Rosso", 22},  {"Nero", 18},   {"Bianco", 15},
      {"Blu", 15},    {"Arancio", 9},  {"Azzurro", 9}, {"Celeste", 8}, {"Oro", 7},
      {"Viola", 7},   {"Argento", 5},  {"Marrone", 4}, {"Fucsia", 3},  {"Porpora", 3},
      {"Grigio", 2},  {"Amaranto", 1}, {"Rosa", 1}};
  std::map<std::string, int> texts, got_words;
  int single = 0;
  for (int r = 0; r < 92; ++r) {
    const std::string c = team().str(TeamCol::col_sociali, r);
    ++texts[c];
    // Splits at the first dash, so "Rosso-Blu" would add one to Rosso and one to Blu. A text
    // without a dash takes the branch below and leaves through continue, since substr has no
    // position to work with.
    auto dash = c.find('-');
    if (dash == std::string::npos) {
      ++single;
      EXPECT_EQ(c, "Amaranto") << "club " << r << ": the one single colour";
      ++got_words[c];
      continue;
    }
    std::string a = c.substr(0, dash), b = c.substr(dash + 1);
    EXPECT_NE(a, b) << "club " << r << " \"" << c << "\": two different words";
    ++got_words[a];
    ++got_words[b];
  }
  EXPECT_EQ(single, 1) << "clubs with one colour word";
  // Reading got_words[word] adds a zero entry for a colour that was not seen. The size comparison
  // after this loop therefore reacts to colours beyond the wanted ones, while an absent colour
  // fails here on its count.
  for (auto [word, n] : want_words)
    EXPECT_EQ(got_words[word], n) << want_got("clubs whose colours hold " + word, n,
                                              got_words[word]);
  EXPECT_EQ(got_words.size(), want_words.size()) << "colour words used:" << histogram(got_words);
  // The order of the two words counts: a text and its reverse are two different texts.
  EXPECT_EQ(texts.size(), 65u) << "different colour texts";
  int top = 0;
  for (auto [t, n] : texts) top = std::max(top, n);
  EXPECT_EQ(top, 4) << "clubs sharing the commonest colour text";
}

TEST_F(SeedClubs, BackdropPalette) {
  // The 16 counts add up to 92, one backdrop per club. Keys are doubles because cells are read as
  // doubles; whole values compare exactly.
  const std::map<double, int> want = {{255, 13},    {4235519, 12}, {65535, 10},   {32768, 8},
                                      {128, 8},     {12632256, 7}, {16711680, 7}, {16776960, 5},
                                      {8421376, 5}, {16711935, 4}, {65280, 4},    {8388608, 2},
                                      {8388736, 2}, {16777215, 2}, {32896, 2},    {4210752, 1}};
  std::map<double, int> got;
  for (int r = 0; r < 92; ++r) ++got[team().num(TeamCol::coloresfondo, r)];
  for (auto [colour, n] : want)
    EXPECT_EQ(got[colour], n) << want_got("clubs on backdrop " + string_thousands(colour), n,
                                          got[colour]);
  EXPECT_EQ(got.size(), want.size()) << "backdrop colours:" << histogram(got);
}

TEST_F(SeedClubs, EveryOtherColumnAfterTheSeed) {
  // These 22 columns must be zero directly after the club build. numgioc is among them because no
  // players exist yet; building the players later raises it for some clubs.
  const TeamCol zero[] = {
      TeamCol::spare8,     TeamCol::pti,        TeamCol::wins,    TeamCol::loses,
      TeamCol::point_diff, TeamCol::budget,     TeamCol::numgioc, TeamCol::tetto,
      TeamCol::stip,       TeamCol::spare18,    TeamCol::crisi,   TeamCol::obb,
      TeamCol::playoff,    TeamCol::ptiplayoff, TeamCol::spare26, TeamCol::spare27,
      TeamCol::spare28,    TeamCol::blocco,     TeamCol::turno,   TeamCol::spare31,
      TeamCol::diritto,    TeamCol::pos};
  for (int r = 0; r < 92; ++r) {
    EXPECT_EQ(team().num(TeamCol::id, r), r);
    // Club r points at coach r, and the coach build sets the opposite link to the same number, so
    // the two tables must keep the same row order.
    EXPECT_EQ(team().num(TeamCol::coach, r), r) << "club " << r << " starts with seed coach " << r;
    EXPECT_EQ(team().num(TeamCol::sponsor, r), kNoClub) << "club " << r;
    EXPECT_EQ(team().num(TeamCol::fiducia, r), 5) << "club " << r;
    EXPECT_TRUE(team().at(TeamCol::name, r).is_text());
    EXPECT_TRUE(team().at(TeamCol::pres, r).is_text());
    EXPECT_TRUE(team().at(TeamCol::col_sociali, r).is_text());
    for (TeamCol c : zero)
      EXPECT_EQ(team().num(c, r), 0) << "club " << r << " column " << static_cast<int>(c);
  }
}

TEST_F(SeedClubs, LineupsStartEmpty) {
  const LineupTable& l = g.db.grid_lineup;
  ASSERT_EQ(l.width(), 11);
  ASSERT_EQ(l.height(), 92);
  for (int r = 0; r < 92; ++r) {
    EXPECT_EQ(l.num(LineupCol::spare0, r), 0);
    // Columns 1 to 10 hold players and column 0 does not, hence the separate test above. The
    // qualified call reaches the base class version that takes a plain column number.
    for (int c = 1; c <= 10; ++c) EXPECT_EQ(l.Table::num(c, r), kNoPlayer) << "club " << r;
  }
}

// Counts the clubs of one championship per category. A club that was dealt nothing would appear
// under category 0 and make the comparison with the wanted map fail.
std::map<int, int> categories_of(const Db& db, int champ) {
  std::map<int, int> h;
  for (int r = 0; r < 92; ++r)
    if (db.champ_from_team(r) == champ) ++h[static_cast<int>(db.cat_from_team(r))];
  return h;
}

TEST(CategoryDraw, EveryStartDealsEachLeagueItsCategories) {
  for (uint64_t seed : {1u, 2u, 99u, 2017u}) {
    Game g;
    g.rng.seed(seed);
    Team_Line_Db7(g);
    for (const auto& [champ, passes] : kPasses) {
      std::map<int, int> want;
      // Turns the passes into category totals. League A gives 15:3, 14:3, 13:6 and 12:4, which is
      // its 16 clubs; the order of the passes is lost here and is tested separately.
      for (auto [n, cat] : passes) want[cat] += n;
      EXPECT_EQ(categories_of(g.db, champ), want)
          << "seed " << seed << " league " << champ << ":" << histogram(categories_of(g.db, champ));
    }
  }
}

TEST(CategoryDraw, FollowsTheScriptedOrderOfLeaguesAndPasses) {
  // One draw per club, aimed at the clubs of each league in the order the
  // leagues draw (A, B, C, D, group A, group B): each lands on the next open club.
  const int league_rows[][2] = {{0, 15}, {16, 31}, {32, 47}, {48, 63}, {78, 91}, {64, 77}};
  std::vector<double> units;
  // Rejected first: a League B club, then the out-of-range 92.
  units.push_back(20.25 / 92);
  // 0.9999 * 92 is 91.99, which rounds to 92, one past the last row, so the draw must be repeated.
  units.push_back(0.9999);
  // Adding a quarter keeps the scaled value near r, well away from the half where rounding would
  // move to the next club.
  for (auto [first, last] : league_rows)
    for (int r = first; r <= last; ++r) units.push_back((r + 0.25) / 92);
  Game g;
  g.rng.script(units);
  Team_Line_Db7(g);
  // The script holds 94 values: two rejected and 92 accepted. A remainder would mean that some
  // clubs were dealt without a draw of their own.
  EXPECT_EQ(g.rng.scripted_left(), 0u) << "one accepted draw per club";
  const std::pair<int, int> order[] = {{5, 0}, {4, 16}, {3, 32}, {2, 48}, {0, 78}, {1, 64}};
  for (auto [champ, first] : order) {
    // Walks the block in step with the passes. In League A rows 0-2 get 15, rows 3-5 get 14, rows
    // 6-11 get 13 and rows 12-15 get 12.
    int r = first;
    for (auto [n, cat] : kPasses.at(champ))
      for (int k = 0; k < n; ++k, ++r)
        EXPECT_EQ(g.db.cat_from_team(r), cat) << "club " << r << " of league " << champ;
  }
}

TEST(CategoryDraw, ADealAlreadyMadeIsDrawnAgain) {
  // Club 5 twice: the second draw is rejected and club 3 takes the next 15.
  Game g;
  // Only three draws are scripted, so only clubs 5 and 3 have a known category afterwards.
  g.rng.script({5.25 / 92, 5.25 / 92, 3.25 / 92});
  Team_Line_Db7(g);
  EXPECT_EQ(g.db.cat_from_team(5), 15);
  EXPECT_EQ(g.db.cat_from_team(3), 15);
}

TEST(CategoryDraw, ClubZeroHasHalfTheWeight) {
  // Over many starts club 0 gets 15 about one start in ten and 12 one in two;
  // every other League A club gets 15 about one in five.
  const int starts = 1000;
  // Club 0 weighs 0.5 against 1 for the other 15. It misses the three places of category 15 with
  // chance 30/31 * 28/29 * 26/27, about 0.900, which leaves 0.100. The remaining 2.9 places over
  // 15 clubs give 0.193 for another club.
  int zero15 = 0, zero12 = 0, other15 = 0;
  Game g;
  for (int s = 0; s < starts; ++s) {
    // One Game is reused for all starts, so the build must deal afresh over the previous
    // categories. The seeds 1000 to 1999 make the measured shares repeatable.
    g.rng.seed(1000 + s);
    Team_Line_Db7(g);
    zero15 += g.db.cat_from_team(0) == 15;
    zero12 += g.db.cat_from_team(0) == 12;
    for (int r = 1; r < 16; ++r) other15 += g.db.cat_from_team(r) == 15;
  }
  EXPECT_NEAR(zero15 / double(starts), 0.100, 0.03);
  EXPECT_NEAR(zero12 / double(starts), 0.488, 0.05);
  EXPECT_NEAR(other15 / double(starts * 15), 0.193, 0.015);
}

TEST(CategoryDraw, ACountThatReachesNoClubCannotHangTheDraw) {
  // With no club in reach nothing can be dealt; the start goes on.
  Game g;
  // Set before the build, which must still create all 92 rows and return, leaving the categories
  // at 0.
  g.db.tot_team = 0;
  Team_Line_Db7(g);
  EXPECT_EQ(g.db.grid_team.height(), 92);
  EXPECT_EQ(g.db.cat_from_team(40), 0);
}

}  // namespace
}  // namespace tarvolin
