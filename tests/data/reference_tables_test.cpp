/*
 * Checks the fixed reference tables: skill categories, nations, injuries, championships and the
 * calendar of the first season. The fixture runs the builders on one Game, and the Car_Db calls
 * then rewrite the nation, championship and injury tables for the language set in the database.
 * Setting the language alone is not relied on to change a table; each test that switches it calls
 * the matching Car_Db afterwards.
 */
#include "data/reference_tables.h"

#include <gtest/gtest.h>

#include <set>
#include <tuple>

namespace tarvolin {
namespace {

// GoogleTest makes a new fixture for each test, so a language or cell changed in one does not
// reach the next.
class ReferenceTables : public ::testing::Test {
 protected:
  void SetUp() override {
    Cat_Db3(g);
    Nat_Db4(g);
    Inj_Db5(g);
    Chamo_Db6(g);
    Gior_Db8(g);
  }
  Game g;
};

TEST_F(ReferenceTables, CategoriesGiveTheSkillRanges) {
  ASSERT_EQ(g.db.grid_cat.height(), 16);
  ASSERT_EQ(g.db.grid_cat.width(), 4);
  // category, spread, base
  for (auto [cat, spread, base] : {std::tuple{0, 0, 0}, {1, 50, 5}, {7, 60, 28}, {8, 60, 30},
                                   {10, 56, 39}, {15, 42, 58}}) {
    EXPECT_EQ(g.db.grid_cat.num(CatCol::id, cat), cat);
    EXPECT_EQ(g.db.grid_cat.num(CatCol::coeffmax, cat), spread) << "category " << cat;
    EXPECT_EQ(g.db.grid_cat.num(CatCol::coeffmin, cat), base) << "category " << cat;
  }
  // Row 0 is all zeros and serves only as the lower neighbour of row 1. The highest skill is
  // spread plus base: category 15 gives 42 + 58 = 100, exactly the limit.
  for (int c = 1; c < 16; ++c) {
    double top = g.db.grid_cat.num(CatCol::coeffmax, c) + g.db.grid_cat.num(CatCol::coeffmin, c);
    EXPECT_LE(top, 100) << "category " << c;
    EXPECT_GT(g.db.grid_cat.num(CatCol::coeffmin, c), g.db.grid_cat.num(CatCol::coeffmin, c - 1));
  }
}

TEST_F(ReferenceTables, NationsFollowTheLanguage) {
  ASSERT_EQ(g.db.grid_nation.height(), 119);
  struct Case {
    int lang, id;
    const char* name;
  };
  const Case cases[] = {
      {0, 11, "Belgium"}, {0, 73, "Montenegro"}, {0, 37, "Filippine"}, {0, 58, "Isole Salomone"},
      {1, 73, "Montenengro"}, {1, 11, "Belgio"}, {1, 37, "Filippine"}, {1, 13, "Bosnia"},
      {2, 101, "Suezia"}, {2, 27, "Costa d'Avorio"}, {2, 58, "Isole Salomone"}, {2, 70, "Macedonia"},
      {2, 91, "Santo Tomé y Principe"}, {1, 81, "Perù"}, {0, 118, "Zimbabwe"}, {2, 118, "Zimbabue"},
  };
  // The cases share one table and go back and forth between languages, so a name left over from
  // the previous language would be caught.
  for (const Case& c : cases) {
    g.db.language = c.lang;
    Car_Db1(g);
    EXPECT_EQ(g.db.grid_nation.str(NationCol::name, c.id), c.name)
        << "nation " << c.id << " language " << c.lang;
    EXPECT_EQ(g.db.grid_nation.num(NationCol::id, c.id), c.id);
  }
}

TEST_F(ReferenceTables, InjuriesHoldTheirBounds) {
  ASSERT_EQ(g.db.grid_inj.height(), 35);
  int equal_bounds = 0;
  for (int i = 0; i < 35; ++i) {
    double lo = g.db.grid_inj.num(InjCol::imin, i), hi = g.db.grid_inj.num(InjCol::imax, i);
    EXPECT_GE(lo, 1);
    EXPECT_LE(lo, 40);
    EXPECT_GE(hi, 3);
    EXPECT_LE(hi, 100);
    EXPECT_LE(lo, hi);
    // One row alone may have equal bounds, and the count after the loop makes sure it is there.
    if (lo == hi) {
      ++equal_bounds;
      EXPECT_EQ(g.db.grid_inj.str(InjCol::name, i), "Marriage");
    }
  }
  EXPECT_EQ(equal_bounds, 1);
  EXPECT_EQ(g.db.grid_inj.num(InjCol::imin, 7), 40);
  EXPECT_EQ(g.db.grid_inj.num(InjCol::imax, 7), 100);
  g.db.language = 2;
  Car_Db3(g);
  EXPECT_EQ(g.db.grid_inj.str(InjCol::name, 21), "Intoxicación alimentaria");
  EXPECT_EQ(g.db.grid_inj.str(InjCol::name, 32), "Se Casò");
}

TEST_F(ReferenceTables, ChampionshipsMakeTheNinetyTwoClubPyramid) {
  ASSERT_EQ(g.db.grid_champ.height(), 6);
  const char* english[] = {"First Division Gr.A", "First Division Gr.B", "League D",
                           "League C", "League B", "League A"};
  int clubs = 0;
  for (int i = 0; i < 6; ++i) {
    EXPECT_EQ(g.db.grid_champ.str(ChampCol::name, i), english[i]);
    // The two groups in rows 0 and 1 share level 1; from row 2 on the level is the row number.
    EXPECT_EQ(g.db.grid_champ.num(ChampCol::livello, i), i < 2 ? 1 : i);
    clubs += static_cast<int>(g.db.grid_champ.num(ChampCol::max_team, i));
  }
  EXPECT_EQ(clubs, 92);
  g.db.language = 1;
  Car_Db2(g);
  EXPECT_EQ(g.db.grid_champ.str(ChampCol::name, 5), "Serie A");
  EXPECT_EQ(g.db.grid_champ.str(ChampCol::name, 0), "Prima Divisione Gir.A");
}

// A relabel must leave each table exactly as a fresh build in that language.
TEST_F(ReferenceTables, RelabelEqualsAFreshBuild) {
  // The last 0 repeats the language already set, so a relabel must restore the damaged cells even
  // with no change of language.
  for (int lang : {1, 2, 0, 0}) {
    g.db.language = lang;
    g.db.grid_nation.set(NationCol::name, 5, "scribble");
    // Not only names are spoilt: the numbers have to come back too.
    g.db.grid_champ.set(ChampCol::max_team, 2, 3.0);
    g.db.grid_inj.set(InjCol::imax, 4, 1.0);
    Car_Db1(g);
    Car_Db2(g);
    Car_Db3(g);
    Game fresh;
    fresh.db.language = lang;
    Nat_Db4(fresh);
    Chamo_Db6(fresh);
    Inj_Db5(fresh);
    EXPECT_EQ(g.db.grid_nation, fresh.db.grid_nation) << "language " << lang;
    EXPECT_EQ(g.db.grid_champ, fresh.db.grid_champ) << "language " << lang;
    EXPECT_EQ(g.db.grid_inj, fresh.db.grid_inj) << "language " << lang;
  }
}

TEST_F(ReferenceTables, CalendarDaysOfTheFirstSeason) {
  const GiorTable& t = g.db.grid_gior;
  ASSERT_EQ(t.height(), 47);
  auto date = [&](int row) {
    return std::tuple{t.num(GiorCol::giorno, row), t.num(GiorCol::mese, row),
                      t.num(GiorCol::anno, row)};
  };
  // Rows are not in date order: row 34 in July comes before row 0 in September.
  EXPECT_EQ(date(34), (std::tuple{12.0, 7.0, 2017.0}));  // first Universal Cup round
  EXPECT_EQ(date(0), (std::tuple{6.0, 9.0, 2017.0}));    // league round 1
  EXPECT_EQ(date(39), (std::tuple{16.0, 8.0, 2017.0}));  // Universal Cup final
  EXPECT_EQ(date(46), (std::tuple{6.0, 6.0, 2018.0}));   // last playoff day
  EXPECT_EQ(date(25), (std::tuple{20.0, 3.0, 2018.0}));  // last First Division round
  EXPECT_EQ(date(29), (std::tuple{17.0, 4.0, 2018.0}));  // league round 30
  std::set<std::tuple<double, double>> days;
  for (int r = 0; r < 47; ++r) {
    bool autumn = r <= 14 || (r >= 34 && r <= 39);
    EXPECT_EQ(t.num(GiorCol::anno, r), autumn ? 2017 : 2018) << "row " << r;
    EXPECT_FALSE(t.num(GiorCol::giorno, r) == 29 && t.num(GiorCol::mese, r) == 2);
    days.insert({t.num(GiorCol::giorno, r), t.num(GiorCol::mese, r)});
    int tipo = static_cast<int>(t.num(GiorCol::tipo, r));
    // Rows 0 to 29 give 0, 30 to 33 give 3, 34 to 39 give 5, and 40 to 46 give 1.
    int want = r < 30 ? 0 : r < 34 ? 3 : r < 40 ? 5 : 1;
    EXPECT_EQ(tipo, want) << "row " << r;
    if (r < 30) {
      EXPECT_EQ(t.num(GiorCol::giornata, r), r + 1);
    }
  }
  // The year is left out of the key, so this also rules out the same day and month in both years.
  EXPECT_EQ(days.size(), 47u);
}

}  // namespace
}  // namespace tarvolin
