// Fans and the mid-season review: the July and August stories of the user's club, and every
// board's verdict on 24 December by objective and place.
#include "season/fans.h"

#include <gtest/gtest.h>

#include <set>

#include "club_world.h"

namespace tarvolin {
namespace {

// Checks two sources of club news and confidence. Tifoseria picks its stories at random, so the
// helper repeats the same day many times and compares the set of titles seen, while Meta_Stagione
// is checked case by case from a club's objective, place and confidence. Club 90 is the user's;
// the other clubs show what the review does to computer boards. Confidence, the coach's experience
// and the news count are read straight from the database after each call.
class Fans : public testing::ClubWorld {
 protected:
  // The titles filed by the fans on the 8th of a month, over many days of draws.
  std::set<std::string> titles_over_draws(double month, double year, double players) {
    std::set<std::string> titles;
    // The exact set is compared, so a title that never came up in the 60 draws would fail just
    // like an unexpected one.
    for (int draw = 0; draw < 60; ++draw) {
      // Emptying the news makes row 0 the story of this draw.
      g.db.tot_news = 0;
      set_date(8, month);
      // The year is written after set_date, which is given only a day and a month here.
      g.db.anno_curr = year;
      set_team(TeamCol::numgioc, 90, players);
      Tifoseria(g);
      if (g.db.tot_news == 0) {
        // An empty title records a day without a story, so a result holding only the empty title
        // means that all 60 draws were silent.
        titles.insert("");
        continue;
      }
      EXPECT_EQ(g.db.tot_news, 1);
      EXPECT_EQ(g.db.grid_new.num(NewCol::giorno, 0), 9) << "dated the day after";
      EXPECT_EQ(rif1(0), -90);
      titles.insert(news_title(0));
    }
    return titles;
  }
};

TEST_F(Fans, InJulyTheyComplainOfASquadTooSmallOrTooLarge) {
  // 9 and 15 are the edges of an acceptable squad; one player fewer or more brings the complaints.
  // The empty title stays in those sets because a story does not come on every draw.
  EXPECT_EQ(titles_over_draws(7, 2017, 9), std::set<std::string>{""});
  EXPECT_EQ(titles_over_draws(7, 2017, 15), std::set<std::string>{""});
  EXPECT_EQ(titles_over_draws(7, 2017, 8),
            (std::set<std::string>{"", "Fans asked new players to Club90!",
                                   "Fans of Club90 scared because the few players"}));
  EXPECT_EQ(titles_over_draws(7, 2017, 16),
            (std::set<std::string>{"", "Fans ask Club90 some trades!",
                                   "Sur90 Name90 called by fans for some trades",
                                   "Club90: Many players in team??"}));
}

TEST_F(Fans, InAugustTheBoardSpeaksAndThePressOnlyInTheFirstSeason) {
  // Twelve players lie within the limits, so no squad complaint mixes with these stories.
  EXPECT_EQ(titles_over_draws(8, 2017, 12),
            (std::set<std::string>{"", "CEO ask hard work", "Local papers hope in new Coach Club90",
                                   "Executive Board Reunion"}));
  EXPECT_EQ(titles_over_draws(8, 2018, 12),
            (std::set<std::string>{"", "CEO ask hard work", "Executive Board Reunion"}));
  EXPECT_EQ(titles_over_draws(9, 2017, 8), std::set<std::string>{""}) << "July and August only";
  // Eight players drew complaints in July above, so the silence here can only come from the
  // missing coach.
  without_coach(90);
  EXPECT_EQ(titles_over_draws(7, 2017, 8), std::set<std::string>{""}) << "no coach, no news";
}

TEST_F(Fans, TheStoriesNameTheClubTheCoachAndThePresident) {
  // Draws until the wanted story turns up; if it never does, the assertion after the loop ends the
  // test.
  for (int draw = 0; draw < 60; ++draw) {
    g.db.tot_news = 0;
    set_date(8, 8);
    Tifoseria(g);
    if (g.db.tot_news == 1 && news_title(0) == "CEO ask hard work") break;
  }
  ASSERT_EQ(news_title(0), "CEO ask hard work");
  EXPECT_EQ(news_text(0),
            "CEO of Club90, with imminent championship start, asked hard work to Coach Sur90 "
            "Name90.#Especially President Pres90 declared that he will confirm Sur90 Name90 only "
            "if he will reach the goals");
}

TEST_F(Fans, TheMidSeasonReviewByObjectiveAndPlace) {
  struct Case {
    int club;  // its championship: 20 League B, 50 League D, 80 First Division
    double objective, place, confidence;
    double after, experience;
    bool news;
  };
  // The limits depend on the championship: with objective 1, place 5 costs club 80 a point but not
  // club 20, which loses one from place 6. The bounds are tested before the step, and the step is
  // a full point: 1 stays 1 but 1.99 becomes 0.99, and 10 stays 10 but 9.5 becomes 10.5. A club
  // already at 10 earns its coach no experience and files no news.
  const Case cases[] = {
      {80, 1, 5, 5, 4, 0, false},       {20, 1, 5, 5, 5, 0, false},
      {20, 1, 6, 5, 4, 0, false},       {20, 1, 6, 1, 1, 0, false},
      {20, 1, 6, 1.99, 0.99, 0, false}, {80, 2, 9, 5, 4, 0, false},
      {50, 2, 10, 5, 4, 0, false},      {50, 2, 9, 5, 5, 0, false},
      {80, 3, 12, 5, 4, 0, false},      {20, 3, 12, 5, 5, 0, false},
      {20, 3, 13, 5, 4, 0, false},      {20, 3, 1, 5, 6, 4, false},
      {20, 3, 1, 10, 10, 0, false},     {20, 4, 16, 5, 4, 0, false},
      {20, 4, 2, 5, 6, 5, true},        {80, 4, 1, 5, 6, 5, true},
      {20, 4, 2, 10, 10, 0, false},     {20, 4, 3, 5, 5, 0, false},
      {20, 5, 6, 5, 6, 6, false},       {80, 5, 6, 5, 5, 0, false},
      {80, 5, 5, 9.5, 10.5, 6, false},  {20, 0, 16, 5, 5, 0, false},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE("club " + std::to_string(k.club) + " objective " + std::to_string(k.objective) +
                 " place " + std::to_string(k.place) + " confidence " +
                 std::to_string(k.confidence));
    SetUp();
    for (int t = 0; t < 92; ++t) set_team(TeamCol::pos, t, 8.0);  // nobody else moves
    set_team(TeamCol::obb, k.club, k.objective);
    // The place must be written after the loop, which sets every club to 8.
    set_team(TeamCol::pos, k.club, k.place);
    set_team(TeamCol::fiducia, k.club, k.confidence);
    Meta_Stagione(g);
    // Compared with a tolerance because 1.99 less 1 is not exactly 0.99 in floating point.
    EXPECT_DOUBLE_EQ(g.db.fiducia_from_team(k.club), k.after);
    EXPECT_EQ(g.db.grid_coach.num(CoachCol::esperienza, k.club), k.experience);
    ASSERT_EQ(g.db.tot_news, k.news ? 1 : 0);
  }
}

TEST_F(Fans, TheSurpriseOfAModestClubAtTheTop) {
  set_team(TeamCol::obb, 20, 4.0);
  set_team(TeamCol::pos, 20, 2.0);
  without_coach(20);
  Meta_Stagione(g);
  EXPECT_EQ(g.db.fiducia_from_team(20), 6) << "a club without a coach is still reviewed";
  ASSERT_EQ(g.db.tot_news, 1);
  EXPECT_EQ(news_title(0), "The amazing Club20 magnifies its fans!");
  EXPECT_EQ(news_text(0),
            "Amazing results of Club20 are still keeping on. They were started with poor "
            "ambitions and now they are 2^ in League B.#Its fans and entire League are wondering "
            "if this period is gonna end, or if is this one the real perfect season for Club20.");
  EXPECT_EQ(rif1(0), 999999);
  // The review is dated the same day, unlike the fans' stories, which carry the next day's date.
  EXPECT_EQ(g.db.grid_new.num(NewCol::giorno, 0), g.db.giorno_curr);
}

TEST_F(Fans, TheUsersCoachEarnsHisReviewAsARewardCard) {
  set_team(TeamCol::obb, 90, 5.0);
  set_team(TeamCol::pos, 90, 1.0);
  Meta_Stagione(g);
  // The six points that objective 5 earns wait on the card, so the coach's row is still unchanged
  // here.
  EXPECT_EQ(g.db.grid_coach.num(CoachCol::esperienza, 90), 0);
  ASSERT_EQ(g.reward_cards.size(), 1u);
  EXPECT_EQ(g.reward_cards[0].qta, 6);
}

}  // namespace
}  // namespace tarvolin
