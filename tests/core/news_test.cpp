/*
 * Follows news items from filing to removal. Crea_News writes an item at row tot_news and raises
 * that count; Archivia drops the items that are due, closes the gaps and cuts the grid to the
 * count. The count, not the grid's height, says which rows are live, and several tests lower it by
 * hand to leave stale rows behind. The last test covers fill_text, which puts names into message
 * texts.
 */
#include "core/news.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tarvolin {
namespace {

class News : public ::testing::Test {
 protected:
  void SetUp() override { g.db.grid_new.create(0); }  // as the new-career load leaves it

  void today(double d, double m, double y) {
    g.db.giorno_curr = d;
    g.db.mese_curr = m;
    g.db.anno_curr = y;
  }
  // The date passed is the item's own and need not be today, which the ageing tests rely on.
  void file(const std::string& title, double d, double m, double y) {
    Crea_News(g, title, "body of " + title, d, m, y, kLinkNoPlayer, kLinkNoClub);
  }
  // Reads only the counted rows, so a row left past tot_news doesn't appear.
  std::vector<std::string> titles() const {
    std::vector<std::string> out;
    for (int i = 0; i < g.db.tot_news; ++i) out.push_back(g.db.grid_new.str(NewCol::title, i));
    return out;
  }

  Game g;
};

TEST_F(News, CreaNewsStoresEveryColumn) {
  file("first", 1, 7, 2017);
  Crea_News(g, "Coach joins", "Line one#Line two", 3, 7, 2017, coach_link(12), 41);
  const NewTable& t = g.db.grid_new;
  EXPECT_EQ(g.db.tot_news, 2);
  EXPECT_EQ(t.height(), 2);
  EXPECT_EQ(t.width(), 11);
  EXPECT_EQ(t.num(NewCol::id, 1), 1);
  EXPECT_EQ(t.str(NewCol::title, 1), "Coach joins");
  EXPECT_TRUE(t.at(NewCol::msg, 1).is_text());
  EXPECT_EQ(t.str(NewCol::msg, 1), "Line one#Line two");
  EXPECT_EQ(t.num(NewCol::giorno, 1), 3);
  EXPECT_EQ(t.num(NewCol::mese, 1), 7);
  EXPECT_EQ(t.num(NewCol::anno, 1), 2017);
  EXPECT_EQ(t.num(NewCol::arrivo, 1), 1);
  EXPECT_EQ(t.num(NewCol::archiviata, 1), 0);
  EXPECT_EQ(t.num(NewCol::letta, 1), 0);
  // A coach is stored as his negated id, so 12 becomes -12 and can't be mistaken for a positive
  // code.
  EXPECT_EQ(t.num(NewCol::rif1, 1), -12);
  EXPECT_EQ(t.num(NewCol::rif2, 1), 41);
  EXPECT_EQ(t.str(NewCol::title, 0), "first");
}

TEST(NewsLinks, CodesOfTheLinks) {
  EXPECT_EQ(coach_link(999), kLinkNoCoach);
  EXPECT_EQ(coach_link(3), -3);
  EXPECT_EQ(kLinkUniversalCup, 1000000);
  EXPECT_EQ(kLinkParadisoCup, 1000001);
  EXPECT_EQ(kLinkPurgatorioCup, 1000002);
  EXPECT_EQ(kLinkInfernoCup, 1000003);
  EXPECT_EQ(kLinkNoPlayer, 999999);
  EXPECT_EQ(kLinkFreeAgents, 999);
  EXPECT_EQ(kLinkNoClub, -1);
}

TEST_F(News, FilingReusesARowLeftPastTheCount) {
  file("a", 1, 7, 2017);
  file("b", 1, 7, 2017);
  // Marks the row that is about to be reused as read; the new item must start unread, so filing
  // has to overwrite this column too.
  g.db.grid_new.set(NewCol::letta, 1, 1.0);
  g.db.tot_news = 1;  // the season start keeps only what it wants
  file("c", 2, 7, 2017);
  EXPECT_EQ(titles(), (std::vector<std::string>{"a", "c"}));
  EXPECT_EQ(g.db.grid_new.num(NewCol::id, 1), 1);
  EXPECT_EQ(g.db.grid_new.num(NewCol::letta, 1), 0);
}

// Here no fixture has created grid_new, so Crea_News has to build it with its columns before
// writing row 0.
TEST(NewsBeforeACareer, FilingMakesTheTable) {
  Game g;
  Crea_News(g, "t", "m", 1, 7, 2017, 5, 6);
  EXPECT_EQ(g.db.grid_new.width(), 11);
  EXPECT_EQ(g.db.grid_new.str(NewCol::title, 0), "t");
}

struct Date {
  int d, m, y;
};

struct AgeingCase {
  const char* what;
  Date filed_on;
  Date dated;
  Date removed_on;
};

// Takes the date by value and returns the day after. From 31 December 2017 the day becomes 32,
// past 31, so it turns to 1; the month becomes 13 and turns to 1, and the year becomes 2018.
Date next_day(Date x) {
  static const int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  int len = days[x.m - 1] + (x.m == 2 && x.y % 4 == 0 ? 1 : 0);
  if (++x.d > len) {
    x.d = 1;
    if (++x.m > 12) x.m = 1, ++x.y;
  }
  return x;
}

// Filed once, then aged once a day as the daily tick does, until it is gone.
TEST_F(News, ArchiviaAgesFromTheItemsOwnDate) {
  // Within its month an item goes once it is three days old: the 5th goes on the 8th. The 2nd of a
  // month clears whatever is left, so 31 January lasts only until 2 February, and the 1st only one
  // day.
  const AgeingCase cases[] = {
      {"the 5th", {5, 3, 2018}, {5, 3, 2018}, {8, 3, 2018}},
      {"the 20th", {20, 3, 2018}, {20, 3, 2018}, {23, 3, 2018}},
      {"31 January", {31, 1, 2018}, {31, 1, 2018}, {2, 2, 2018}},
      {"28 February", {28, 2, 2018}, {28, 2, 2018}, {2, 3, 2018}},
      {"the 1st", {1, 3, 2018}, {1, 3, 2018}, {2, 3, 2018}},
      {"dated tomorrow", {8, 3, 2018}, {9, 3, 2018}, {12, 3, 2018}},
      {"30 December", {30, 12, 2017}, {30, 12, 2017}, {2, 1, 2018}},
  };
  for (const AgeingCase& c : cases) {
    g.db.tot_news = 0;
    today(c.filed_on.d, c.filed_on.m, c.filed_on.y);
    file(c.what, c.dated.d, c.dated.m, c.dated.y);
    Date day = c.filed_on;
    // The limit of 40 days ends the loop even if an item is never removed; the count check below
    // then fails.
    for (int n = 0; n < 40 && g.db.tot_news > 0; ++n) {
      day = next_day(day);
      today(day.d, day.m, day.y);
      Archivia(g);
    }
    EXPECT_EQ(g.db.tot_news, 0) << c.what;
    EXPECT_EQ(day.d, c.removed_on.d) << c.what;
    EXPECT_EQ(day.m, c.removed_on.m) << c.what;
    EXPECT_EQ(day.y, c.removed_on.y) << c.what;
  }
}

TEST_F(News, OnTheSecondEverythingGoesWhateverItsDate) {
  today(1, 4, 2018);
  file("march", 30, 3, 2018);
  file("today", 1, 4, 2018);
  file("tomorrow", 2, 4, 2018);
  file("next week", 8, 4, 2018);
  file("last year", 1, 4, 2017);
  today(2, 4, 2018);
  Archivia(g);
  EXPECT_EQ(g.db.tot_news, 0);
  EXPECT_EQ(g.db.grid_new.height(), 0);
  // With the grid emptied, numbering starts again from row 0.
  file("fresh", 2, 4, 2018);
  EXPECT_EQ(titles(), (std::vector<std::string>{"fresh"}));
  EXPECT_EQ(g.db.grid_new.num(NewCol::id, 0), 0);
}

TEST_F(News, RemovalKeepsTheOrderOfWhatStays) {
  today(10, 5, 2018);
  // On the 10th, items dated the 9th, 8th and 10th stay, while those of the 3rd, 7th and 1st are
  // three or more days old. The removed rows lie between kept ones, so D moves from row 3 to row 1
  // and F from row 5 to row 2.
  Crea_News(g, "A", "a", 9, 5, 2018, 11, 1);
  file("old1", 3, 5, 2018);
  file("old2", 7, 5, 2018);
  Crea_News(g, "D", "d", 8, 5, 2018, coach_link(4), kLinkFreeAgents);
  file("old3", 1, 5, 2018);
  Crea_News(g, "F", "f", 10, 5, 2018, kLinkInfernoCup, 7);
  file("april", 28, 4, 2018);  // an earlier month waits for the 2nd
  g.db.grid_new.set(NewCol::letta, 3, 1.0);
  Archivia(g);

  EXPECT_EQ(titles(), (std::vector<std::string>{"A", "D", "F", "april"}));
  const NewTable& t = g.db.grid_new;
  EXPECT_EQ(t.height(), 4);
  // A moved item keeps everything, its filing index too.
  EXPECT_EQ(t.num(NewCol::id, 1), 3);
  EXPECT_EQ(t.str(NewCol::msg, 1), "d");
  EXPECT_EQ(t.num(NewCol::giorno, 1), 8);
  EXPECT_EQ(t.num(NewCol::letta, 1), 1);
  EXPECT_EQ(t.num(NewCol::rif1, 1), -4);
  EXPECT_EQ(t.num(NewCol::rif2, 1), kLinkFreeAgents);
  EXPECT_EQ(t.num(NewCol::rif1, 2), kLinkInfernoCup);
  EXPECT_EQ(t.num(NewCol::archiviata, 2), 0);

  // The new id is the row at filing, 4, though the april item just before it still carries 6.
  file("G", 10, 5, 2018);
  EXPECT_EQ(t.num(NewCol::id, 4), 4);
  EXPECT_EQ(titles().back(), "G");
}

TEST_F(News, RowsPastTheCountAreNotAged) {
  today(20, 5, 2018);
  file("kept", 20, 5, 2018);
  file("beyond", 1, 5, 2018);
  // The uncounted row is old enough to go by its date, yet it is the cut to the count that removes
  // it.
  g.db.tot_news = 1;
  Archivia(g);
  EXPECT_EQ(titles(), (std::vector<std::string>{"kept"}));
  EXPECT_EQ(g.db.grid_new.height(), 1);
}

TEST(NewsTexts, MarksAreFilledInOnePass) {
  EXPECT_EQ(fill_text("{club} fired Coach {coach}!", {{"club", "Olmia"}, {"coach", "Rossi"}}),
            "Olmia fired Coach Rossi!");
  EXPECT_EQ(fill_text("{a}{a} {b}", {{"a", "x"}, {"b", ""}}), "xx ");
  // A typed name holding a mark stays as typed; unknown marks and a lone brace stay too.
  EXPECT_EQ(fill_text("{first} {last}", {{"first", "{last}"}, {"last", "Verdi"}}), "{last} Verdi");
  EXPECT_EQ(fill_text("{what} and { or {", {{"club", "Olmia"}}), "{what} and { or {");
  // The first brace opens no known mark and is copied as it is; the scan still finds {club} right
  // after it, and the last brace is left over.
  EXPECT_EQ(fill_text("a { {club}}", {{"club", "Olmia"}}), "a { Olmia}");
  EXPECT_EQ(fill_text("", {{"club", "Olmia"}}), "");
}

}  // namespace
}  // namespace tarvolin
