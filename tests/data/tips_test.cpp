// The tips: which one a screen shows on a date or schedule tab, and the texts themselves.
#include "data/tips.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "core/game.h"

namespace tarvolin {
namespace {

constexpr int kUserClub = 7;

// Sets just what the choice of a tip is tested on: the date, the user's club and that club's
// championship. The date is stored unchecked, so the damaged dates of the table get through to
// tip_choice.
Db db_on(int day, int month, int champ = 0) {
  Db db;
  db.giorno_curr = day;
  db.mese_curr = month;
  db.grid_team.create(92);
  db.squadra_id = kUserClub;
  db.grid_team.set(TeamCol::champ, kUserClub, champ);
  return db;
}

// A place of 0 is the list and 1 the other-courts panel; a rule of -1 means that no schedule tab
// is open, otherwise it is the tab's number. The expected value starts with the tip's index.
struct ChoiceCase {
  const char* what;
  int day, month, champ, place, rule;
  TipChoice expected;
};

TEST(TipChoice, FollowsDatePlaceAndTab) {
  const TipChoice none{};
  // The list cases fit day plus month, the month counting for 6 at most: 15 March gives 18, 30
  // June 36, 1 July 7 and 31 December 37. The courts cases give the day itself. On the playoff tab
  // championships 5 down to 2 give 38 to 41, and both First Divisions share 42. The cup tab pairs
  // the championships: 5 and 4 give 43, 3 and 2 give 44, 1 and 0 give 45.
  const ChoiceCase cases[] = {
      {"list, 1 July", 1, 7, 0, 0, -1, {7, true, false}},
      {"list, 15 March", 15, 3, 0, 0, -1, {18, true, false}},
      {"list, 1 January", 1, 1, 0, 0, -1, {2, true, false}},
      {"list, 31 December", 31, 12, 0, 0, -1, {37, true, false}},
      {"list, 30 June", 30, 6, 0, 0, -1, {36, true, false}},
      {"courts, 1 July", 1, 7, 0, 1, -1, {1, true, false}},
      {"courts, 31 March", 31, 3, 0, 1, -1, {31, true, false}},
      {"courts ignore the tab", 12, 2, 5, 1, 2, {12, true, false}},
      {"playoff tab, League A", 1, 5, 5, 0, 1, {38, false, true}},
      {"playoff tab, League B", 1, 5, 4, 0, 1, {39, false, true}},
      {"playoff tab, League C", 1, 5, 3, 0, 1, {40, false, true}},
      {"playoff tab, League D", 1, 5, 2, 0, 1, {41, false, true}},
      {"playoff tab, First Division A", 1, 5, 0, 0, 1, {42, false, true}},
      {"playoff tab, First Division B", 1, 5, 1, 0, 1, {42, false, true}},
      {"cup tab, League A", 1, 5, 5, 0, 2, {43, true, true}},
      {"cup tab, League B", 1, 5, 4, 0, 2, {43, true, true}},
      {"cup tab, League C", 1, 5, 3, 0, 2, {44, true, true}},
      {"cup tab, League D", 1, 5, 2, 0, 2, {44, true, true}},
      {"cup tab, First Division A", 1, 5, 0, 0, 2, {45, true, true}},
      {"cup tab, First Division B", 1, 5, 1, 0, 2, {45, true, true}},
      {"league tab", 1, 5, 4, 0, 0, none},
      {"Universal Cup tab", 1, 5, 4, 0, 3, none},
      {"unknown tab", 1, 5, 4, 0, 9, none},
      {"a championship outside the six", 1, 5, 6, 0, 1, none},
      {"a damaged date, list", 0, 7, 0, 0, -1, none},
      {"a damaged date, courts", 40, 7, 0, 1, -1, none},
      {"a damaged month", 5, 0, 0, 0, -1, none},
  };
  for (const ChoiceCase& c : cases) {
    const Db db = db_on(c.day, c.month, c.champ);
    EXPECT_EQ(tip_choice(db, c.place, c.rule), c.expected) << c.what;
  }
}

TEST(TipChoice, OverAYearEachPlaceShowsItsOwnRange) {
  // Entry 0 is a filler so that the month is the index, and February has 29 days so that the leap
  // day is tried too.
  const int days_in[13] = {0, 31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  std::set<int> list, courts;
  for (int month = 1; month <= 12; ++month)
    for (int day = 1; day <= days_in[month]; ++day) {
      const Db db = db_on(day, month);
      const TipChoice l = tip_choice(db, kTipPlaceList, -1);
      const TipChoice c = tip_choice(db, kTipPlaceCourts, -1);
      ASSERT_TRUE(l.drawn() && c.drawn()) << day << "/" << month;
      list.insert(l.index);
      courts.insert(c.index);
      if (c.index == 1) {
        EXPECT_EQ(day, 1);
      }
    }
  // The sets are sorted, so the first and last entries are the lowest and highest tip. With 36
  // different tips between 2 and 37 there is no gap; the same holds for 31 tips between 1 and 31.
  EXPECT_EQ(*list.begin(), 2);
  EXPECT_EQ(*list.rbegin(), 37);
  EXPECT_EQ(list.size(), 36u);
  EXPECT_EQ(*courts.begin(), 1);
  EXPECT_EQ(*courts.rbegin(), 31);
  EXPECT_EQ(courts.size(), 31u);
  EXPECT_EQ(list.count(0) + courts.count(0), 0u) << "tip 0 is shown nowhere";
  EXPECT_EQ(list.count(1), 0u) << "tip 1 only on the other-courts panel";
  for (int k = 32; k <= 37; ++k) EXPECT_EQ(courts.count(k), 0u) << k;
}

// Each test gets its own Game with the tips freshly filled, so a test may change the lists or the
// language without touching the others.
class TipTexts : public ::testing::Test {
 protected:
  void SetUp() override { Crea_Suggerimenti(g_); }
  const std::vector<std::string>& lang(int l) const {
    return l == 0 ? g_.db.suggerimenti0 : l == 1 ? g_.db.suggerimenti1 : g_.db.suggerimenti2;
  }
  Game g_;
};

TEST_F(TipTexts, FortySixTipsInEachLanguageAndWellFormed) {
  for (int l = 0; l < 3; ++l) {
    // Stops the test on a wrong size, because the loop below indexes up to kTipCount and would
    // read past a shorter list.
    ASSERT_EQ(lang(l).size(), static_cast<size_t>(kTipCount)) << "language " << l;
    for (int k = 0; k < kTipCount; ++k) {
      const std::string& t = lang(l)[k];
      SCOPED_TRACE("language " + std::to_string(l) + ", tip " + std::to_string(k));
      // Must stop here on an empty tip: front() and back() are undefined on an empty string.
      ASSERT_FALSE(t.empty());
      EXPECT_NE(t.front(), ' ');
      EXPECT_NE(t.back(), ' ');
      EXPECT_NE(t.front(), '#');
      EXPECT_NE(t.back(), '#');
      // No blank hanging at a line break, no literal "#", no tabs or newlines of our own.
      EXPECT_EQ(t.find(" #"), std::string::npos);
      EXPECT_EQ(t.find("# "), std::string::npos);
      // One # is a line break and two start a new paragraph, so three in a row have no use.
      EXPECT_EQ(t.find("###"), std::string::npos);
      EXPECT_EQ(t.find('\\'), std::string::npos);
      EXPECT_EQ(t.find_first_of("\t\n\r"), std::string::npos);
      EXPECT_EQ(t.find("  "), std::string::npos);
    }
  }
}

TEST_F(TipTexts, EachLanguageHasItsOwnText) {
  for (int k = 0; k < kTipCount; ++k) {
    EXPECT_NE(lang(0)[k], lang(1)[k]) << k;
    EXPECT_NE(lang(0)[k], lang(2)[k]) << k;
    EXPECT_NE(lang(1)[k], lang(2)[k]) << k;
  }
  // A set drops equal strings, so it keeps kTipCount entries only if no tip occurs twice in the
  // language.
  for (int l = 0; l < 3; ++l)
    EXPECT_EQ(std::set<std::string>(lang(l).begin(), lang(l).end()).size(),
              static_cast<size_t>(kTipCount))
        << "two tips of language " << l << " are the same";
}

TEST_F(TipTexts, RuleTipsAreParagraphsOfDashLines) {
  for (int l = 0; l < 3; ++l)
    for (int k = 0; k < kTipCount; ++k) {
      const std::string& t = lang(l)[k];
      const bool rule = k >= kFirstRuleTip && k <= kLastRuleTip;
      SCOPED_TRACE("language " + std::to_string(l) + ", tip " + std::to_string(k));
      if (!rule) {
        EXPECT_EQ(t.find("##"), std::string::npos);
        // The size is in bytes, so an accented letter in UTF-8 counts as two or more towards the
        // limit.
        EXPECT_LT(t.size(), 240u) << "a tip of the day must fit beside its picture";
        continue;
      }
      EXPECT_NE(t.find("##- "), std::string::npos) << "an opening sentence, then the rules";
      EXPECT_NE(t.substr(0, 2), "- ");
    }
}

// A tip that names a menu entry names it as the menu shows it in that language.
TEST_F(TipTexts, MenuEntriesCarryTheirRealNames) {
  // Indexed by language like lang(): English, Italian, Spanish. An entry renamed in the menu has
  // to be renamed here and in the tips.
  const std::vector<std::vector<std::string>> entries = {
      {"Continue", "News", "Roster", "Trades", "Training", "Schedule", "Ranking", "Competitions",
       "Search", "Coach Ranking", "Favorite Players", "Enable Simulation", "Enable Autosave",
       "Save/Exit"},
      {"Continua", "News", "Team", "Scambi", "Training", "Calendario", "Classifica", "Competizioni",
       "Ricerca", "Coach Ranking", "Giocatori Preferiti", "Attiva Simulazione", "Attiva Autosave",
       "Salva/Esci"},
      {"Continuar", "Novedades", "Equipo", "Cambios", "Entrenamiento", "Calendario", "Clasifica",
       "Competiciones", "Busqueda", "Coach Ranking", "Jugadores Favoritos", "Activa Simulacion",
       "Activa Autosave", "Salvar/Salir"}};
  // The blanks around the arrow are no-break spaces, which keep the menu's name, the arrow and the
  // entry from being split over two lines. Spanish writes the word with an accent.
  const std::string menu[3] = {"Menu\u00A0->\u00A0", "Menu\u00A0->\u00A0", "Menú\u00A0->\u00A0"};
  int found = 0;
  for (int l = 0; l < 3; ++l)
    for (int k = 0; k < kTipCount; ++k) {
      const std::string& t = lang(l)[k];
      // Counts every arrow, then those that follow the full menu prefix. An arrow typed with plain
      // blanks, or after another word, adds to the first count only and makes the comparison below
      // fail.
      int arrows = 0, named_arrows = 0;
      for (size_t at = t.find("->"); at != std::string::npos; at = t.find("->", at + 1)) ++arrows;
      for (size_t at = t.find(menu[l]); at != std::string::npos; at = t.find(menu[l], at + 1)) {
        const std::string rest = t.substr(at + menu[l].size());
        bool named = false;
        // rfind with position 0 looks at the start of the text only, so this asks whether the rest
        // begins with the entry.
        for (const std::string& e : entries[l]) named = named || rest.rfind(e, 0) == 0;
        EXPECT_TRUE(named) << "language " << l << ", tip " << k << ": " << rest;
        ++named_arrows;
      }
      // Every arrow follows the menu and leads to an entry, held together on one line.
      EXPECT_EQ(arrows, named_arrows) << "language " << l << ", tip " << k;
      found += named_arrows;
    }
  // Without a minimum, tips that held no arrow at all would pass the loop above.
  EXPECT_GE(found, 3 * 10);
  // The tips that point to a menu entry do so in every language.
  for (int k : {0, 1, 2, 9, 12, 13, 22, 29, 37})
    for (int l = 0; l < 3; ++l) EXPECT_NE(lang(l)[k].find(menu[l]), std::string::npos) << k;
}

TEST_F(TipTexts, RuleTipsStateTheRulesOfTheirLeague) {
  const auto& en = lang(0);
  // Who goes up and down, and the numbers a user plans by.
  EXPECT_NE(en[38].find("1st v 8th"), std::string::npos);
  EXPECT_NE(en[38].find("The 16th goes down"), std::string::npos);
  EXPECT_NE(en[39].find("three go down to League C"), std::string::npos);
  EXPECT_NE(en[41].find("12th v 13th"), std::string::npos);
  EXPECT_NE(en[41].find("14th, 15th and 16th"), std::string::npos);
  EXPECT_NE(en[42].find("2nd and the 3rd"), std::string::npos);
  EXPECT_NE(en[43].find("League A and League B"), std::string::npos);
  EXPECT_NE(en[44].find("League C and League D"), std::string::npos);
  EXPECT_NE(en[45].find("First Division"), std::string::npos);
  // Prize c belongs to cup tip 43 + c, so tip 44 must hold 150,000. The figure is written with a
  // comma in all three languages.
  const char* prize[3] = {"200,000", "150,000", "50,000"};
  for (int l = 0; l < 3; ++l)
    for (int c = 0; c < 3; ++c) {
      const std::string& t = lang(l)[43 + c];
      EXPECT_NE(t.find(prize[c]), std::string::npos) << l << " " << c;
    }
}

TEST_F(TipTexts, FillingAgainReplacesAndReadsInTheLanguage) {
  // Makes the list one too long: a second fill that appended, or that wrote over the old entries
  // in place, would not end at kTipCount.
  g_.db.suggerimenti1.push_back("stray");
  Crea_Suggerimenti(g_);
  EXPECT_EQ(g_.db.suggerimenti1.size(), static_cast<size_t>(kTipCount));

  // The fill writes all three lists at once; the language is looked up at each read, so changing
  // it needs no new fill.
  g_.db.language = 1;
  EXPECT_EQ(tip_text(g_.db, 5), g_.db.suggerimenti1[5]);
  g_.db.language = 2;
  EXPECT_EQ(tip_text(g_.db, 45), g_.db.suggerimenti2[45]);
  g_.db.language = 7;  // unknown: English
  EXPECT_EQ(tip_text(g_.db, 0), g_.db.suggerimenti0[0]);
  EXPECT_EQ(tip_text(g_.db, -1), "");
  EXPECT_EQ(tip_text(g_.db, kTipCount), "");
  // Index 3 is below kTipCount but the lists of a new Db are empty, so a check against the
  // constant alone would not be enough.
  EXPECT_EQ(tip_text(Db{}, 3), "") << "tips never filled";
}

TEST(TipHeadings, InEachLanguageAndCupsOfTheCupTips) {
  EXPECT_EQ(tip_heading(0), "DO YOU KNOW THAT...?");
  EXPECT_EQ(tip_heading(1), "LO SAPEVI CHE...?");
  EXPECT_EQ(tip_heading(2), "SABIAS QUE...?");
  EXPECT_EQ(tip_heading(-3), "DO YOU KNOW THAT...?");
  EXPECT_EQ(tip_cup_code(43), 1001);
  EXPECT_EQ(tip_cup_code(44), 1002);
  EXPECT_EQ(tip_cup_code(45), 1003);
  // Tips 43 to 45 map to 1001 to 1003 in order. Tip 42, just below them, and tip 32 belong to no
  // cup and give 0.
  EXPECT_EQ(tip_cup_code(42), 0);
  EXPECT_EQ(tip_cup_code(32), 0);
}

}  // namespace
}  // namespace tarvolin
