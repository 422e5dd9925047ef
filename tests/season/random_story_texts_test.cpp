// The texts of the random stories: every kind in every language, the names each form puts in
// and in which order, and room for them on the news screen's row and in its message.
#include "season/random_story_texts.h"

#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "data/name_lists.h"
#include "platform/canvas.h"
#include "platform/text_layout.h"
#include "season/career_fixture.h"

namespace tarvolin {
namespace {

using Keys = std::vector<std::string>;

// The {keys} of a form in the order they stand.
Keys keys_of(std::string_view form) {
  Keys keys;
  for (size_t open = form.find('{'); open != std::string_view::npos;
       open = form.find('{', open + 1)) {
    const size_t close = form.find('}', open);
    if (close == std::string_view::npos) break;
    keys.emplace_back(form.substr(open + 1, close - open - 1));
  }
  return keys;
}

const char* kLanguages[3] = {"English", "Italian", "Spanish"};

// What each gossip kind names, in order: the title, the English body, the Italian and Spanish
// bodies (which speak of the management where the English one names the president).
struct GossipNames {
  std::vector<int> kinds;
  Keys title, en, it_es;
};

std::vector<GossipNames> gossip_table() {
  const std::string S = "SN", N = "NS", C = "club", P = "pres";
  std::vector<int> k23 = {23, 24, 27, 28};
  for (int k = 46; k <= 65; ++k)
    if (k != 51) k23.push_back(k);
  return {
      {{1}, {C, S}, {S, C}, {S, C}},
      {{2, 3, 16, 21}, {S}, {S, C, P, C}, {S, C, C}},
      {{4, 5, 10}, {S}, {S, C, C}, {S, C, C}},
      {{6, 7, 8, 12, 17, 18, 19}, {S}, {S, C}, {S, C}},
      {{9, 11, 13, 14}, {C, S}, {S, C, C}, {S, C, C}},
      {{15}, {C}, {S, C, C, P}, {S, C, C}},
      {{20, 29, 30, 41, 43, 44, 45}, {N}, {S, C, P, C}, {S, C, C}},
      {{22, 31}, {N}, {N, C, P, C}, {N, C, C}},
      {k23, {N}, {S, C}, {S, C}},
      {{25, 42}, {N}, {S, C, C}, {S, C, C}},
      {{26}, {C, N}, {S, C}, {S, C, C}},
      {{32, 33, 34, 37, 38, 39, 40}, {N}, {N, C}, {N, C}},
      {{35}, {C}, {N, C, P, C}, {N, C, C}},
      {{36}, {C}, {N, C, C}, {N, C, C}},
      {{51}, {N}, {S, C, P}, {S, C}},
  };
}

TEST(StoryTexts, EveryGossipKindNamesWhatItsFormSaysInEachLanguage) {
  std::set<int> seen;
  for (const GossipNames& row : gossip_table()) {
    for (int kind : row.kinds) {
      seen.insert(kind);
      for (int lang = 0; lang < 3; ++lang) {
        SCOPED_TRACE(std::string(kLanguages[lang]) + " kind " + std::to_string(kind));
        const StoryForm& f = gossip_forms(kind).in(lang);
        EXPECT_EQ(keys_of(f.title), row.title);
        EXPECT_EQ(keys_of(f.body), lang == 0 ? row.en : row.it_es);
      }
    }
  }
  // Kind 66 tells a different story in each language.
  const StoryForms& k66 = gossip_forms(66);
  EXPECT_EQ(keys_of(k66.en.title), Keys{"club"});
  EXPECT_EQ(keys_of(k66.it.title), Keys{"club"});
  EXPECT_EQ(keys_of(k66.es.title), Keys{"NS"});
  EXPECT_EQ(keys_of(k66.en.body), (Keys{"SN", "club", "club", "pres"}));
  EXPECT_EQ(keys_of(k66.it.body), (Keys{"NS", "club", "club"}));
  EXPECT_EQ(keys_of(k66.es.body), (Keys{"SN", "club"}));
  seen.insert(66);
  EXPECT_EQ(seen.size(), 66u);
  EXPECT_EQ(*seen.begin(), 1);
  EXPECT_EQ(*seen.rbegin(), kGossipKinds);
}

TEST(StoryTexts, EveryInsultNamesTheCoachAndTheTargetInTheSameOrderInEachLanguage) {
  // Title: the coach, then the target; body: the coach's club, the coach, the target.
  const Keys title_n = {"NS", "target"}, title_s = {"SN", "target"};
  const Keys body_s = {"club", "SN", "target"}, body_n = {"club", "NS", "target"};
  const Keys titles[4] = {title_n, title_s, title_s, title_n};
  const Keys bodies[4] = {body_s, body_s, body_s, body_n};
  for (int kind = 1; kind <= kInsultKinds; ++kind) {
    for (int lang = 0; lang < 3; ++lang) {
      SCOPED_TRACE(std::string(kLanguages[lang]) + " kind " + std::to_string(kind));
      const StoryForm& f = insult_forms(kind).in(lang);
      EXPECT_EQ(keys_of(f.title), titles[kind - 1]);
      EXPECT_EQ(keys_of(f.body), bodies[kind - 1]);
      // "Coach: target ...": the colon comes after the coach's name.
      EXPECT_EQ(std::string_view(f.title).substr(4, 2), ": ");
    }
  }
}

// No two stories of a language alike, none empty, and no key but those the routines fill.
TEST(StoryTexts, EveryStoryIsItsOwnAndUsesOnlyKnownNames) {
  const std::set<std::string> known = {"SN", "NS", "club", "pres", "target"};
  for (int lang = 0; lang < 3; ++lang) {
    std::set<std::string> titles, bodies;
    const auto check = [&](const StoryForm& f, const std::string& what) {
      SCOPED_TRACE(std::string(kLanguages[lang]) + " " + what);
      EXPECT_GT(std::string_view(f.title).size(), 10u);
      EXPECT_GT(std::string_view(f.body).size(), 80u);
      EXPECT_TRUE(titles.insert(f.title).second) << f.title;
      EXPECT_TRUE(bodies.insert(f.body).second) << f.body;
      for (const Keys& keys : {keys_of(f.title), keys_of(f.body)})
        for (const std::string& k : keys) EXPECT_TRUE(known.count(k)) << k;
      // A "#" starts a paragraph; none starts or ends the text or doubles up.
      const std::string body = f.body;
      EXPECT_NE(body.front(), '#');
      EXPECT_NE(body.back(), '#');
      EXPECT_EQ(body.find("##"), std::string::npos);
    };
    for (int k = 1; k <= kGossipKinds; ++k)
      check(gossip_forms(k).in(lang), "gossip " + std::to_string(k));
    for (int k = 1; k <= kInsultKinds; ++k)
      check(insult_forms(k).in(lang), "insult " + std::to_string(k));
  }
}

TEST(StoryTexts, FillingPutsEachNameInPlace) {
  EXPECT_EQ(fill_form("{a} and {b}, {a}!", {{"a", "X"}, {"b", "{a}"}}), "X and {a}, X!");
  EXPECT_EQ(fill_form("{unknown} {a", {{"a", "X"}}), "{unknown} {a");
  EXPECT_EQ(fill_form("", {}), "");
  EXPECT_EQ(ban_years(1, 0), "1 years");
  EXPECT_EQ(ban_years(1, 1), "un anno");
  EXPECT_EQ(ban_years(2, 1), "2 anni");
  EXPECT_STREQ(ban_reason(3, 2), ban_reason(4, 2));
}

// The news screen lists a story by its title, in rows 160 high that take taps in their upper
// 120, beside the row's picture; its message shows the body in small type, 640 wide, from 130
// under the dialog's top down to the link pictures at 554. Sizes in the view's units of a
// 720-wide screen.
constexpr float kRowTitleSize = 28, kRowTitleWidth = 540, kRowTitleHeight = 120;
constexpr float kMessageSize = 24, kMessageWidth = 640, kMessageHeight = 554 - 130;

class StoryFit : public testing::CareerTest {
 protected:
  static void SetUpTestSuite() {
    CareerTest::SetUpTestSuite();
    canvas_ = Canvas::create_offscreen().release();
  }
  static void TearDownTestSuite() {
    delete canvas_;
    canvas_ = nullptr;
    CareerTest::TearDownTestSuite();
  }
  void SetUp() override {
    CareerTest::SetUp();
    ASSERT_NE(canvas_, nullptr);
    ASSERT_TRUE(canvas_->fonts_ok());
  }

  float width(const std::string& s) const {
    return canvas_->measure_text(s, TextStyle{kMessageSize}).width;
  }
  // The widest of the texts.
  std::string widest(const std::vector<std::string>& texts) const {
    std::string best;
    for (const std::string& t : texts)
      if (width(t) > width(best)) best = t;
    return best;
  }
  std::vector<std::string> column(const Table& t, int col, int rows) const {
    std::vector<std::string> out;
    for (int r = 0; r < rows; ++r) out.push_back(t.str(col, r));
    return out;
  }

  int lines(const std::string& text, float size, float wrap) const {
    const TextStyle style{size};
    return static_cast<int>(layout_text(text, wrap, [&](std::string_view s) {
                              return canvas_->measure_text(s, style).width;
                            }).size());
  }
  // The title fits its row and the body the message, at the sizes the screen draws them.
  void expect_fits(const std::string& title, const std::string& body, const std::string& what) {
    SCOPED_TRACE(what);
    EXPECT_EQ(title.find('{'), std::string::npos) << title;
    EXPECT_EQ(body.find('{'), std::string::npos) << body;
    const int title_lines = lines(title, kRowTitleSize, kRowTitleWidth);
    EXPECT_LE(title_lines * canvas_->line_height(kRowTitleSize), kRowTitleHeight)
        << title_lines << " lines: " << title;
    const int body_lines = lines(body, kMessageSize, kMessageWidth);
    EXPECT_LE(body_lines * canvas_->line_height(kMessageSize), kMessageHeight)
        << body_lines << " lines: " << body;
  }

  static inline Canvas* canvas_ = nullptr;
};

// With the widest names of the world: its players and the names new players are drawn from,
// its clubs and presidents, its computer coaches.
TEST_F(StoryFit, EveryStoryFitsTheNewsRowAndTheMessage) {
  const Db& db = g.db;
  std::vector<std::string> surnames = family_names(), names = given_names();
  for (int p = 0; p < count_of(db.tot_player); ++p) {
    surnames.push_back(db.surname_from_player(p));
    names.push_back(db.name_from_player(p));
  }
  const int clubs = count_of(db.tot_team), coaches = count_of(db.tot_coach) - 1;  // not the user
  const std::string surname = widest(surnames), name = widest(names);
  const std::string sn = surname + " " + name, ns = name + " " + surname;
  const std::string club = widest(column(db.grid_team, static_cast<int>(TeamCol::name), clubs));
  const std::string pres = widest(column(db.grid_team, static_cast<int>(TeamCol::pres), clubs));
  const std::string coach =
      widest(column(db.grid_coach, static_cast<int>(CoachCol::surname), coaches)) + " " +
      widest(column(db.grid_coach, static_cast<int>(CoachCol::name), coaches));
  std::vector<std::string> others;  // every club but the widest, for the target
  for (int t = 0; t < clubs; ++t)
    if (db.name_from_team(t) != club) others.push_back(db.name_from_team(t));
  const std::string target = widest(others);

  for (int lang = 0; lang < 3; ++lang) {
    const std::string in = std::string(" in ") + kLanguages[lang];
    for (int k = 1; k <= kGossipKinds; ++k) {
      const StoryForm& f = gossip_forms(k).in(lang);
      const auto fill = [&](const char* form) {
        return fill_form(form, {{"SN", sn}, {"NS", ns}, {"club", club}, {"pres", pres}});
      };
      expect_fits(fill(f.title), fill(f.body), "gossip " + std::to_string(k) + in);
    }
    for (int k = 1; k <= kInsultKinds; ++k) {
      const StoryForm& f = insult_forms(k).in(lang);
      const auto fill = [&](const char* form) {
        return fill_form(form, {{"SN", coach}, {"NS", coach}, {"club", club}, {"target", target}});
      };
      expect_fits(fill(f.title), fill(f.body), "insult " + std::to_string(k) + in);
    }
    std::vector<std::string> reasons;
    for (int r = 1; r <= 3; ++r) reasons.push_back(ban_reason(r, lang));
    const std::string reason = widest(reasons), years = ban_years(2, lang);
    const std::vector<std::pair<const StoryForm*, std::string>> fixed = {
        {&death_forms(true).in(lang), "death"},
        {&death_forms(false).in(lang), "death of a free agent"},
        {&ban_forms().in(lang), "ban"},
        {&withdrawn_offer_forms(true).in(lang), "offer withdrawn after a death"},
        {&withdrawn_offer_forms(false).in(lang), "offer withdrawn after a ban"}};
    for (const auto& [f, what] : fixed) {
      const auto fill = [&](const char* form) {
        return fill_form(form, {{"SN", sn},
                                {"surname", surname},
                                {"club", club},
                                {"years", years},
                                {"days", "1085"},
                                {"reason", reason}});
      };
      expect_fits(fill(f->title), fill(f->body), what + in);
    }
  }
}

}  // namespace
}  // namespace tarvolin
