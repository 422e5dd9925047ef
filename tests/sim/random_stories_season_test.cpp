// The random stories over whole seasons through the headless driver: each kind as often as its
// draws make it, and every story naming players, coaches and clubs of the world.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "career.h"
#include "platform/rounding.h"
#include "season/random_story_texts.h"
#include "test_support.h"

namespace tarvolin {
namespace {

// Expected count and variance of a sum of daily coin tosses.
struct Tally {
  // Stories recognised in the news; the other two sums come from the odds alone, so a wrong
  // classification cannot hide itself.
  int seen = 0;
  double expected = 0, variance = 0;
  // Means and variances of independent tosses add up, even when p changes from day to day. A
  // chance of 1/4000 over 1,095 days gives an expected count of about 0.27 and nearly the same
  // variance.
  void day(double p) {
    expected += p;
    variance += p * (1 - p);
  }
};

// Both word orders are kept because the story forms have a field for each, SN with the surname
// first and NS with the name first.
struct Names {
  std::vector<std::string> sn, ns;  // of every player row
};

// Returns copies, so a list taken before a day still holds the old names after the day has changed
// the table.
Names names_of(const Db& db) {
  Names n;
  for (int p = 0; p < count_of(db.tot_player); ++p) {
    n.sn.push_back(db.surname_from_player(p) + " " + db.name_from_player(p));
    n.ns.push_back(db.name_from_player(p) + " " + db.surname_from_player(p));
  }
  return n;
}

class StoryCounter {
 public:
  explicit StoryCounter(sim::Career& c) : c_(c) {}

  // The names, the coaches' clubs and the odds have to be read before play_day, which may change
  // all three; the stories are then judged against both ends of the day.
  void day() {
    const Db& db = c_.g.db;
    const Names before = names_of(db);
    std::vector<double> coach_clubs;
    for (int k = 0; k < count_of(db.tot_coach); ++k) coach_clubs.push_back(db.team_from_coach(k));
    odds(db);
    ASSERT_TRUE(c_.play_day());
    const Names after = names_of(db);
    for (int i = 0; i < count_of(db.tot_news); ++i) {
      const NewTable& t = db.grid_new;
      // The news table also holds rows of other days. The arrival mark and the full date keep each
      // story to the one day it is counted.
      if (t.num(NewCol::arrivo, i) != 1 || t.num(NewCol::giorno, i) != db.giorno_curr ||
          t.num(NewCol::mese, i) != db.mese_curr || t.num(NewCol::anno, i) != db.anno_curr)
        continue;
      classify(t.str(NewCol::title, i), t.str(NewCol::msg, i), t.num(NewCol::rif1, i),
               t.num(NewCol::rif2, i), before, after, coach_clubs);
    }
  }

  Tally deaths, ban_news, gossip, insults;

 private:
  // Today's odds of each, from the world as the day starts.
  void odds(const Db& db) {
    const int n = count_of(db.tot_player);
    // Row 0 weighs half as much as any other row, so the weights of n rows sum to 2n - 1. With 3
    // rows, row 0 has a share of 1/5 and the others 2/5 each.
    double weight = 0;
    for (int p = 0; p < n; ++p)
      if (db.team_from_player(p) != kNoClub) weight += p == 0 ? 1 : 2;
    const double club_share = weight / (2.0 * n - 1);
    int speakers = 0;
    // Coach 0 and the coach of the user's club never speak, yet the divisor below counts every
    // coach but row 0: a draw that lands on one who may not speak yields no story.
    for (int k = 1; k < count_of(db.tot_coach); ++k) {
      const double club = db.team_from_coach(k);
      speakers += club != kNoClub && club != db.squadra_id;
    }
    // Deaths take no club share, because the titles of free agents and of club players are both
    // counted.
    deaths.day(1 / 4000.0);
    ban_news.day(club_share / 2000.0);
    gossip.day(club_share / 10.0);
    insults.day(speakers / (40.0 * (db.tot_coach - 1)));
  }

  // The whole-number test comes before the value is used as a row in the name lookups.
  bool is_club(double c) const { return c >= 0 && c < c_.g.db.tot_team && c == std::floor(c); }

  void classify(const std::string& title, const std::string& body, double rif1, double rif2,
                const Names& before, const Names& after, const std::vector<double>& coach_clubs) {
    const Db& db = c_.g.db;
    const std::string date = std::to_string(to_int(db.giorno_curr)) + "/" +
                             std::to_string(to_int(db.mese_curr)) + "/" +
                             std::to_string(to_int(db.anno_curr));
    const auto ends_with = [&](const std::string& s) {
      // The size test goes first: without it the unsigned subtraction would wrap round for a title
      // shorter than the ending.
      return title.size() >= s.size() && title.compare(title.size() - s.size(), s.size(), s) == 0;
    };
    if (title == "One Free Agent died!" || ends_with(" : one died!")) {
      ++deaths.seen;
      return;
    }
    if (title.find(" : squalified ") != std::string::npos) {
      ++ban_news.seen;
      EXPECT_TRUE(is_club(rif2)) << date << " " << title;
      // rfind from position 0 can match only at the start, so this asks that the title open with
      // the club's name.
      EXPECT_EQ(title.rfind(db.name_from_team(rif2), 0), 0u) << date << " " << title;
      return;
    }
    // A negative rif1 stands for a coach, its row being the number negated; player stories carry a
    // row that is not negative.
    if (rif1 < 0 && is_club(rif2)) {
      classify_insult(title, body, -rif1, rif2, coach_clubs, date);
      return;
    }
    const int p = row_of(rif1);
    if (p < 0 || p >= count_of(db.tot_player) || !is_club(rif2)) return;
    // A gossip title with this player's names, as he stood when the day began or ends.
    const std::string club = db.name_from_team(rif2), pres = db.pres_from_team(rif2);
    for (const Names* names : {&before, &after}) {
      // The list taken in the morning may be shorter than the table the day leaves behind.
      if (p >= static_cast<int>(names->sn.size())) continue;
      for (int kind = 1; kind <= kGossipKinds; ++kind) {
        const StoryForm& f = gossip_forms(kind).en;
        const std::initializer_list<StoryField> fields = {
            {"SN", names->sn[p]}, {"NS", names->ns[p]}, {"club", club}, {"pres", pres}};
        // The title alone settles the kind, and the body is then expected to match. Returning at
        // the first hit counts a story once even when the player's names are the same in both
        // lists.
        if (fill_form(f.title, fields) != title) continue;
        ++gossip.seen;
        EXPECT_EQ(fill_form(f.body, fields), body) << date << " kind " << kind;
        return;
      }
    }
  }

  // The two references give the coach and his club but not the target, so every kind is filled in
  // with every club until title and body both match. A story that fits none goes uncounted and can
  // show only in the tally.
  void classify_insult(const std::string& title, const std::string& body, double coach, double club,
                       const std::vector<double>& coach_clubs, const std::string& date) {
    const Db& db = c_.g.db;
    const std::string surname = db.grid_coach.str(CoachCol::surname, coach);
    const std::string name = db.grid_coach.str(CoachCol::name, coach);
    const std::string sn = surname + " " + name, ns = name + " " + surname;
    const std::string club_name = db.name_from_team(club);
    for (int kind = 1; kind <= kInsultKinds; ++kind) {
      for (int target = 0; target < count_of(db.tot_team); ++target) {
        const std::string target_name = db.name_from_team(target);
        const StoryForm& f = insult_forms(kind).en;
        const std::initializer_list<StoryField> fields = {
            {"SN", sn}, {"NS", ns}, {"club", club_name}, {"target", target_name}};
        if (fill_form(f.title, fields) != title || fill_form(f.body, fields) != body) continue;
        ++insults.seen;
        EXPECT_NE(target, club) << date << " " << title;
        EXPECT_EQ(db.champ_from_team(target), db.champ_from_team(club)) << date << " " << title;
        // A coach may change clubs during the day, so the club he had in the morning or the one he
        // has now will do. A row that did not exist in the morning counts as having had no club.
        const double then =
            coach < static_cast<double>(coach_clubs.size()) ? coach_clubs[to_int(coach)] : kNoClub;
        EXPECT_TRUE(then == club || db.team_from_coach(coach) == club) << date << " " << title;
        EXPECT_NE(club, db.squadra_id) << date << " the user's coach never speaks";
        EXPECT_GT(coach, 0) << date;
        return;
      }
    }
  }

  sim::Career& c_;
};

// Allows four standard deviations either way. An expected 100 with a variance of 81 accepts 64 to
// 136; deaths, expected about 0.27 times in three years, pass with up to two.
void expect_tally(const Tally& t, const char* what) {
  EXPECT_NEAR(t.seen, t.expected, 4 * std::sqrt(t.variance)) << what;
}

TEST(RandomStoriesOverSeasons, EachKindAsOftenAsItsDrawsAndNamingWhoExists) {
  testing::TempDir dir;
  testing::InDir in(dir.path());
  sim::Career c(41);
  c.start("Aldo", "Verdi", 33);
  StoryCounter count(c);
  int seasons = 0;
  while (seasons < 3) {
    count.day();
    // A failed ASSERT inside day() leaves only that method, so the loop has to stop itself.
    if (::testing::Test::HasFatalFailure()) return;
    if (c.g.db.giorno_curr == 1 && c.g.db.mese_curr == 7) ++seasons;
  }
  expect_tally(count.deaths, "deaths");
  expect_tally(count.ban_news, "bans of club players");
  expect_tally(count.gossip, "gossip");
  expect_tally(count.insults, "insults");
  // For these two the tally is not enough: a small expected count could accept zero, and then no
  // text would have been compared.
  EXPECT_GT(count.gossip.seen, 0);
  EXPECT_GT(count.insults.seen, 0);
}

// Every reseed of a seeded career is the seed's own, so two runs file the same stories.
TEST(RandomStoriesOverSeasons, ASeededCareerReplaysTheSameStories) {
  testing::TempDir dir;
  testing::InDir in(dir.path());
  sim::Career a(8), b(8);
  a.start("Aldo", "Verdi", 60);
  b.start("Aldo", "Verdi", 60);
  for (int day = 0; day < 90; ++day) {
    // The careers advance in turn, so a draw from any state they shared could drive them apart.
    ASSERT_TRUE(a.play_day());
    ASSERT_TRUE(b.play_day());
  }
  // Two empty news tables would be equal too, so there must be stories to compare.
  EXPECT_GT(a.g.db.tot_news, 0);
  EXPECT_EQ(a.g.db.grid_new, b.g.db.grid_new);
  EXPECT_EQ(a.g.db.grid_player, b.g.db.grid_player);
}

}  // namespace
}  // namespace tarvolin
