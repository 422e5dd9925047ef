// The seed coaches against every figure they must hold, and the routine that
// builds them.
#include "data/seed_coaches.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <map>
#include <numeric>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "seed_checks.h"

namespace tarvolin {
namespace {

using seed_checks::chars;
using seed_checks::words;

// Builds the 92 seed coaches with Coach_Db10 and recomputes their figures from the table: the
// cells of a row first, then ranges and averages per block of clubs, and finally properties of the
// whole set. The fixture runs the build for each test in a new Game, without touching the
// generator. Coach r belongs to club r, which is why kLeagues can describe a championship by its
// rows. ranks and two_places serve the rank comparison and the messages. The last test starts from
// a used table instead and expects the build to replace it.
struct League {
  const char* name;
  int first, last;
  // Lowest and highest single skill cell in the block, over all five skills of all its coaches.
  int skill_lo, skill_hi;
  // Lowest, mean and highest overall of the block, an overall being the mean of a coach's five
  // skills.
  double ovr_lo, ovr_mean, ovr_hi;
  int level_lo, level_hi;
};

const League kLeagues[] = {
    {"League A", 0, 15, 64, 99, 77.8, 85.8, 94.0, 57, 71},
    {"League B", 16, 31, 36, 99, 55.4, 70.8, 93.6, 31, 71},
    {"League C", 32, 47, 32, 78, 40.0, 51.4, 70.0, 20, 46},
    {"League D", 48, 63, 24, 68, 27.8, 43.2, 56.8, 12, 22},
    {"First Division Gr.B", 64, 77, 12, 85, 20.0, 27.6, 37.8, 1, 12},
    {"First Division Gr.A", 78, 91, 14, 55, 18.0, 25.9, 36.0, 1, 11},
};

// The five skills whose mean is the overall. skills returns its values in this order, and the
// column sums below are indexed by it.
const CoachCol kSkills[] = {CoachCol::att, CoachCol::dif, CoachCol::lg, CoachCol::lv,
                            CoachCol::mercato};

// For messages only: the comparisons use the unrounded values. 85.8125 is printed as 85.81.
std::string two_places(double v) {
  std::ostringstream out;
  out.setf(std::ios::fixed);
  out.precision(2);
  out << v;
  return out.str();
}

class SeedCoaches : public ::testing::Test {
 protected:
  void SetUp() override { Coach_Db10(g); }
  const CoachTable& coach() const { return g.db.grid_coach; }
  // Copies the five skills of row r, so callers can sort or scan them without touching the table.
  std::vector<double> skills(int r) const {
    std::vector<double> s;
    for (CoachCol c : kSkills) s.push_back(coach().num(c, r));
    return s;
  }
  Game g;
};

TEST_F(SeedCoaches, EveryRowAfterTheSeed) {
  // Fatal, because the loop below and its column reads rely on this size.
  ASSERT_EQ(coach().width(), 16);
  ASSERT_EQ(coach().height(), 92);
  EXPECT_EQ(g.db.tot_coach, 92);
  for (int r = 0; r < 92; ++r) {
    EXPECT_EQ(coach().num(CoachCol::id, r), r);
    EXPECT_EQ(coach().num(CoachCol::team, r), r) << "coach " << r << " coaches club " << r;
    EXPECT_EQ(coach().num(CoachCol::cat, r), 0);
    EXPECT_EQ(coach().num(CoachCol::ingaggio_voluto, r), 0);
    EXPECT_EQ(coach().num(CoachCol::stip, r), 0);
    EXPECT_EQ(coach().num(CoachCol::esperienza, r), 0);
    // The one column here whose starting value is -1 instead of 0.
    EXPECT_EQ(coach().num(CoachCol::ranking_pos, r), -1);
    auto s = skills(r);
    for (double v : s) EXPECT_EQ(v, std::floor(v)) << "coach " << r << ": whole skills";
    double mean = std::accumulate(s.begin(), s.end(), 0.0) / 5;
    // The skills are whole, so the mean falls on fifths: a sum of 427 gives 85.4. A stored value
    // rounded to 85 would fail, while the comparison still forgives the last bits of the division.
    EXPECT_DOUBLE_EQ(coach().num(CoachCol::ab, r), mean) << "coach " << r << ": unrounded overall";
    double level = coach().num(CoachCol::level, r);
    EXPECT_EQ(level, std::floor(level));
    // 1 and 71 are the lowest and highest level found in kLeagues.
    EXPECT_GE(level, 1);
    EXPECT_LE(level, 71);
  }
}

TEST_F(SeedCoaches, ShapeByChampionship) {
  for (const League& l : kLeagues) {
    // The minima start far above and the maxima far below possible values, so the first coach of
    // the block replaces them.
    double lo = 1e9, hi = -1e9, olo = 1e9, ohi = -1e9, sum = 0, lvlo = 1e9, lvhi = -1e9;
    std::vector<double> gaps, column_sums(5, 0.0);
    const int n = l.last - l.first + 1;
    for (int r = l.first; r <= l.last; ++r) {
      auto s = skills(r);
      for (int k = 0; k < 5; ++k) column_sums[k] += s[k];
      lo = std::min(lo, *std::min_element(s.begin(), s.end()));
      hi = std::max(hi, *std::max_element(s.begin(), s.end()));
      // Gap between a coach's best and worst skill. One value is kept per coach for the median
      // below.
      gaps.push_back(*std::max_element(s.begin(), s.end()) - *std::min_element(s.begin(), s.end()));
      double o = coach().num(CoachCol::ab, r);
      olo = std::min(olo, o);
      ohi = std::max(ohi, o);
      sum += o;
      lvlo = std::min(lvlo, coach().num(CoachCol::level, r));
      lvhi = std::max(lvhi, coach().num(CoachCol::level, r));
    }
    const std::string L = l.name;
    EXPECT_EQ(lo, l.skill_lo) << L << " lowest skill: want " << l.skill_lo << ", got " << lo;
    EXPECT_EQ(hi, l.skill_hi) << L << " highest skill: want " << l.skill_hi << ", got " << hi;
    // Fifths such as 77.8 have no exact binary form, so a tiny tolerance replaces equality.
    EXPECT_NEAR(olo, l.ovr_lo, 1e-9)
        << L << " lowest overall: want " << l.ovr_lo << ", got " << olo;
    EXPECT_NEAR(ohi, l.ovr_hi, 1e-9)
        << L << " highest overall: want " << l.ovr_hi << ", got " << ohi;
    // The wanted mean is written with one decimal, so half a tenth is allowed to either side.
    EXPECT_NEAR(sum / n, l.ovr_mean, 0.05)
        << L << " mean overall: want " << two_places(l.ovr_mean) << ", got " << two_places(sum / n);
    EXPECT_EQ(lvlo, l.level_lo) << L << " lowest level: want " << l.level_lo << ", got " << lvlo;
    EXPECT_EQ(lvhi, l.level_hi) << L << " highest level: want " << l.level_hi << ", got " << lvhi;
    auto [cmin, cmax] = std::minmax_element(column_sums.begin(), column_sums.end());
    // Dividing the difference of two sums by n gives the difference of the two column means. For
    // 16 coaches the sums may lie at most 128 apart.
    EXPECT_LE((*cmax - *cmin) / n, 8) << L << " skill column means spread: want at most 8, got "
                                      << two_places((*cmax - *cmin) / n);
    std::sort(gaps.begin(), gaps.end());
    // The gaps must be sorted first. The blocks have 16 or 14 coaches, so the median is the mean
    // of the two middle gaps, for example positions 7 and 8 of 16.
    double median = n % 2 ? gaps[n / 2] : (gaps[n / 2 - 1] + gaps[n / 2]) / 2;
    EXPECT_GE(median, 9) << L << " median skill gap: want 9..20, got " << median;
    EXPECT_LE(median, 20) << L << " median skill gap: want 9..20, got " << median;
  }
}

TEST_F(SeedCoaches, FractionalOveralls) {
  int fractional = 0;
  for (int r = 0; r < 92; ++r) {
    double o = coach().num(CoachCol::ab, r);
    // Adds 1 when the overall is away from the nearest whole number: 85.8 counts, 86.0 does not.
    // The other 42 coaches have a skill sum divisible by five.
    fractional += std::fabs(o - std::round(o)) > 1e-9;
  }
  EXPECT_EQ(fractional, 50) << "coaches whose overall is not whole: want 50, got " << fractional;
}

TEST_F(SeedCoaches, TheDefenceSpecialist) {
  // The widest gap of the seed: 61 points, a First Division Gr.B coach whose
  // defence of 85 stands above every other skill of his group.
  int widest = 0, who = -1;
  for (int r = 0; r < 92; ++r) {
    auto s = skills(r);
    int gap = static_cast<int>(*std::max_element(s.begin(), s.end()) -
                               *std::min_element(s.begin(), s.end()));
    // The strict comparison keeps the first coach if two share the widest gap.
    if (gap > widest) widest = gap, who = r;
  }
  EXPECT_EQ(widest, 61) << "widest skill gap";
  // Fatal, since who is still -1 if no gap was found and is used as a row below. With 85 as his
  // highest skill, a gap of 61 puts his lowest at 24.
  ASSERT_GE(who, 64);
  ASSERT_LE(who, 77);
  EXPECT_EQ(coach().num(CoachCol::dif, who), 85);
  for (int r = 64; r <= 77; ++r) {
    for (CoachCol c : kSkills) {
      if (r == who && c == CoachCol::dif) continue;
      EXPECT_LT(coach().num(c, r), 85) << "coach " << r << " column " << static_cast<int>(c);
    }
  }
}

// Gives each value its position in ascending order, counted from 0, with equal values sharing the
// average of their positions. {10, 20, 20, 30} becomes {0, 1.5, 1.5, 3}. Without the sharing, the
// result would depend on how the sort happens to place ties.
std::vector<double> ranks(const std::vector<double>& v) {
  std::vector<int> idx(v.size());
  std::iota(idx.begin(), idx.end(), 0);
  std::sort(idx.begin(), idx.end(), [&](int a, int b) { return v[a] < v[b]; });
  std::vector<double> r(v.size());
  // Takes one run of equal values per round, i being its first position and j its last, and then
  // jumps behind it.
  for (size_t i = 0; i < idx.size();) {
    size_t j = i;
    while (j + 1 < idx.size() && v[idx[j + 1]] == v[idx[i]]) ++j;
    for (size_t k = i; k <= j; ++k) r[idx[k]] = (i + j) / 2.0;
    i = j + 1;
  }
  return r;
}

// Rank correlation: the ordinary correlation formula applied to the ranks of the two columns. It
// measures whether a better coach has a higher level, not whether the two grow in proportion.
TEST_F(SeedCoaches, LevelFollowsOverall) {
  std::vector<double> ovr, lev;
  for (int r = 0; r < 92; ++r) {
    ovr.push_back(coach().num(CoachCol::ab, r));
    lev.push_back(coach().num(CoachCol::level, r));
  }
  auto a = ranks(ovr), b = ranks(lev);
  // Sharing ranks keeps their sum, so both means are 45.5 whatever the ties.
  double ma = std::accumulate(a.begin(), a.end(), 0.0) / 92;
  double mb = std::accumulate(b.begin(), b.end(), 0.0) / 92;
  double num = 0, da = 0, db = 0;
  for (int i = 0; i < 92; ++i) {
    num += (a[i] - ma) * (b[i] - mb);
    da += (a[i] - ma) * (a[i] - ma);
    db += (b[i] - mb) * (b[i] - mb);
  }
  // If one column held a single value, the division would be 0 / 0 and the comparison below would
  // fail.
  double rho = num / std::sqrt(da * db);
  EXPECT_GE(rho, 0.95) << "rank agreement of overall and level: want at least 0.95, got " << rho;
}

TEST_F(SeedCoaches, Names) {
  std::map<std::string, int> surnames, names;
  int two_word_surnames = 0, two_word_names = 0;
  int s_lo = 99, s_hi = 0, n_lo = 99, n_hi = 0;
  // Accepts one or more words of letters with a capital first. A doubled space fails, because
  // words then returns an empty word.
  auto form = [](const std::string& t) {
    for (const std::string& w : words(t))
      if (w.empty() || !std::isupper(static_cast<unsigned char>(w[0])) ||
          !std::all_of(w.begin(), w.end(), [](unsigned char c) { return std::isalpha(c); }))
        return false;
    return true;
  };
  for (int r = 0; r < 92; ++r) {
    // Fatal, so the text reads below only happen on text cells.
    ASSERT_TRUE(coach().at(CoachCol::surname, r).is_text());
    ASSERT_TRUE(coach().at(CoachCol::name, r).is_text());
    std::string s = coach().str(CoachCol::surname, r), n = coach().str(CoachCol::name, r);
    EXPECT_TRUE(form(s)) << "coach " << r << " surname \"" << s << "\"";
    EXPECT_TRUE(form(n)) << "coach " << r << " first name \"" << n << "\"";
    ++surnames[s];
    ++names[n];
    two_word_surnames += words(s).size() == 2;
    two_word_names += words(n).size() == 2;
    s_lo = std::min(s_lo, chars(s)), s_hi = std::max(s_hi, chars(s));
    n_lo = std::min(n_lo, chars(n)), n_hi = std::max(n_hi, chars(n));
  }
  EXPECT_EQ(s_lo, 4) << "shortest surname";
  EXPECT_EQ(s_hi, 13) << "longest surname";
  EXPECT_EQ(n_lo, 3) << "shortest first name";
  EXPECT_EQ(n_hi, 10) << "longest first name";
  EXPECT_EQ(two_word_surnames, 1) << "surnames of two words";
  EXPECT_EQ(two_word_names, 1) << "first names of two words";
  // 91 different surnames over 92 coaches leave room for exactly one pair.
  EXPECT_EQ(surnames.size(), 91u) << "different surnames (exactly one shared by two coaches)";
  int shared_names = 0;
  // Counts names held by at least two coaches, not the coaches holding them.
  for (auto [n, k] : names) shared_names += k > 1;
  EXPECT_GE(shared_names, 2) << "first names that several coaches share";
}

TEST(CoachDb10, BuildsAFreshTableOverAnEarlierCareer) {
  // A table left by an earlier career, with an appended coach and stale values.
  Game g;
  // Leaves three rows too many and wrong values in row 3. A build that only overwrote some cells
  // would keep the 40 in esperienza, a column that ordinary seeding must show as 0.
  g.db.tot_coach = 95;
  g.db.grid_coach.create(95);
  g.db.grid_coach.set(CoachCol::ab, 3, 12.0);
  g.db.grid_coach.set(CoachCol::esperienza, 3, 40.0);
  g.db.grid_coach.set(CoachCol::team, 3, kNoClub);
  Coach_Db10(g);
  EXPECT_EQ(g.db.grid_coach.height(), 92);
  EXPECT_EQ(g.db.tot_coach, 92) << "the count follows the table";
  EXPECT_EQ(g.db.grid_coach.num(CoachCol::team, 3), 3);
  EXPECT_EQ(g.db.grid_coach.num(CoachCol::esperienza, 3), 0);
  // Row 3 lies in League A, where the lowest overall is 77.8, so 12 can only be the stale value.
  EXPECT_NE(g.db.grid_coach.num(CoachCol::ab, 3), 12.0);
}

}  // namespace
}  // namespace tarvolin
