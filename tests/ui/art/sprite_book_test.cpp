// The sprite book: each family's pictures are deliberate and told apart, painted once per size
// and kept as textures, and all of them on one sheet for a person to look at.
#include "ui/art/sprite_book.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <utility>
#include <vector>

#include "core/game.h"
#include "core/startup.h"
#include "data/tips.h"
#include "ui/art/badges.h"
#include "ui/art/faces.h"
#include "ui/art/flags.h"
#include "ui/art/icons.h"
#include "ui/art/match_icons.h"
#include "ui/art/nation_flags.h"
#include "ui/screen_shots.h"

namespace tarvolin::art {
namespace {

// Pixels lie row by row with alpha in the lowest byte. The row is widened before multiplying, so
// the index is computed in size_t.
uint32_t alpha_at(const std::vector<uint32_t>& px, int side, int x, int y) {
  return px[static_cast<size_t>(y) * side + x] & 0xFF;
}

TEST(TipPictures, EachTopicHasItsOwnDeliberatePicture) {
  std::set<std::vector<uint32_t>> seen;
  for (int k = 0; k < kTipCount; ++k) {
    const std::vector<uint32_t> px = paint_picture({Family::Tip, k}, 64);
    ASSERT_EQ(px.size(), 64u * 64u);
    EXPECT_EQ(alpha_at(px, 64, 32, 32), 0xFFu) << "the medal is opaque at its centre, " << k;
    EXPECT_EQ(alpha_at(px, 64, 0, 0), 0u) << "transparent outside the medal, " << k;
    // Whole pixel buffers go into the set, so two pictures count as one only when every pixel
    // agrees.
    seen.insert(px);
  }
  // Some topics may share a picture, so the bound is a minimum and not kTipCount.
  EXPECT_GE(seen.size(), 30u);
  // The three winter cups and the generic trophy are told apart.
  std::set<std::vector<uint32_t>> cups;
  for (int k : {32, 43, 44, 45}) cups.insert(paint_picture({Family::Tip, k}, 64));
  EXPECT_EQ(cups.size(), 4u);
}

TEST(Faces, EveryFaceOfEachSetIsItsOwn) {
  for (Family f : {Family::PlayerFace, Family::CoachFace}) {
    // Each family has its own number of faces; running past it would fold back onto faces already
    // seen and break the count below.
    const int n = f == Family::PlayerFace ? kPlayerFaces : kCoachFaces;
    std::set<std::vector<uint32_t>> seen;
    for (int k = 0; k < n; ++k) {
      const std::vector<uint32_t> px = paint_picture({f, k}, 40);
      EXPECT_EQ(alpha_at(px, 40, 20, 20), 0xFFu);
      seen.insert(px);
    }
    EXPECT_EQ(static_cast<int>(seen.size()), n);
  }
}

// Above 0 the ids wrap onto 1 and up, and face 0 is left to id 0. Players wrap every 103, so 104
// gives 1 and 206 gives 103; coaches wrap every 93, so 94 gives 1 and 206 gives (205 mod 93) + 1 =
// 20.
TEST(Faces, IdsFoldOntoTheFaceSets) {
  struct Case {
    long long id;
    int player, coach;
  };
  for (const Case& c : {Case{0, 0, 0}, Case{93, 93, 93}, Case{94, 94, 1}, Case{103, 103, 10},
                        Case{104, 1, 11}, Case{206, 103, 20}, Case{207, 1, 21},
                        Case{999998, player_face(999998), coach_face(999998)}}) {
    EXPECT_EQ(player_face(c.id), c.player) << c.id;
    EXPECT_EQ(coach_face(c.id), c.coach) << c.id;
    // The bounds carry the test for the large id, whose expected values come from the very
    // functions being tested.
    EXPECT_GE(player_face(c.id), 0);
    EXPECT_LE(player_face(c.id), 103);
    EXPECT_LE(coach_face(c.id), 93);
  }
}

TEST(Badges, ColoursComeFromTheClubsColourNames) {
  Game g;
  Create_Db(g);
  const BadgeColours c0 = badge_colours(g.db, 0);  // "Rosso-Viola"
  // Loose bounds on the channels: the main colour must read as red and the second must have a
  // clear share of blue, while the exact shades stay free to change.
  EXPECT_GT(c0.main.r, 150);
  EXPECT_LT(c0.main.g, 80);
  EXPECT_GT(c0.second.b, 100);
  // Several words give their first letters in capitals, three at the most, so the fourth word of
  // "Real Club de Sur" is dropped. A single word gives its first three letters, and an empty name
  // gives nothing.
  EXPECT_EQ(badge_initials("Xenia Poggiano"), "XP");
  EXPECT_EQ(badge_initials("Vallescura"), "VAL");
  EXPECT_EQ(badge_initials("Real Club de Sur"), "RCD");
  EXPECT_EQ(badge_initials(""), "");
  // Every club's badge differs from every other's and from the free agents', clubs of the same
  // colours included.
  std::set<std::vector<uint32_t>> seen;
  for (int t = 0; t < 92; ++t) {
    const BadgeColours c = badge_colours(g.db, t);
    // A picture is asked for by plain numbers, so each colour is packed into one before it goes
    // into the request.
    auto number = [](Color k) { return static_cast<uint32_t>(color_number(k.r, k.g, k.b)); };
    seen.insert(paint_picture({Family::Badge, t, number(c.main), number(c.second)}, 32));
  }
  seen.insert(paint_picture({Family::Badge, kFreeAgentsBadge}, 32));
  // 92 clubs and the free agents make 93; one badge alike would leave fewer.
  EXPECT_EQ(seen.size(), 93u);
}

TEST(Flags, ThreeFlagsEachItsOwn) {
  std::set<std::vector<uint32_t>> seen;
  for (int k = 0; k < kFlags; ++k) {
    const std::vector<uint32_t> px = paint_picture({Family::Flag, k}, 48);
    EXPECT_EQ(alpha_at(px, 48, 24, 24), 0xFFu) << "the cloth fills the middle, " << k;
    // At a side of 48 a 3:2 flag is 32 high, which leaves 8 clear rows above it, and row 2 lies
    // well inside them.
    EXPECT_EQ(alpha_at(px, 48, 24, 2), 0u) << "a 3:2 flag leaves the square's top clear, " << k;
    seen.insert(px);
  }
  EXPECT_EQ(seen.size(), 3u);
}

TEST(Flags, EveryNationHasAFlagOfItsOwn) {
  std::set<std::vector<uint32_t>> seen;
  for (int k = 0; k < kNationFlags; ++k) {
    const std::vector<uint32_t> px = paint_picture({Family::NationFlag, k}, 48);
    EXPECT_EQ(alpha_at(px, 48, 24, 24), 0xFFu) << "the cloth fills the middle, " << k;
    EXPECT_EQ(alpha_at(px, 48, 24, 2), 0u) << "a 3:2 flag leaves the square's top clear, " << k;
    seen.insert(px);
  }
  EXPECT_EQ(static_cast<int>(seen.size()), kNationFlags);
  // One number below the range and one above it must both reach the same fallback, without reading
  // outside the nations' data.
  EXPECT_EQ(paint_picture({Family::NationFlag, -1}, 48),
            paint_picture({Family::NationFlag, 500}, 48))
      << "a number that is no nation paints the one plain cloth";
}

TEST(CardIcons, EachAbilityItsOwnPicture) {
  std::set<std::vector<uint32_t>> seen;
  // Abilities are numbered from 1, so kIconAbility itself is only the base and is not painted
  // here.
  for (int k = 1; k <= kAbilities; ++k) {
    const std::vector<uint32_t> px = paint_picture({Family::Icon, kIconAbility + k}, 48);
    EXPECT_EQ(alpha_at(px, 48, 24, 24), 0xFFu) << "a medal under the symbol, " << k;
    seen.insert(px);
  }
  EXPECT_EQ(static_cast<int>(seen.size()), kAbilities);
}

// Every icon the screens name paints a picture of its own: a case of the painter that runs on
// into the next one shows up as two icons alike (the "+" once came out as the executive).
TEST(Icons, EveryNamedIconIsItsOwnPicture) {
  // The icon numbers are not one unbroken run, so the list is put together from several ranges and
  // two single icons. An icon added outside them has to be listed here to be tested.
  std::vector<int> icons;
  for (int k = kIconClose; k <= kLastIcon; ++k) icons.push_back(k);
  for (int k = kIconLogo; k <= kIconPlus; ++k) icons.push_back(k);
  // The menu's Continue (entry 0) wears the news screen's continue mark on purpose.
  for (int k = 1; k < kMenuEntryIcons; ++k) icons.push_back(kIconMenuEntry + k);
  for (int k = 1; k <= kAbilities; ++k) icons.push_back(kIconAbility + k);
  icons.push_back(kIconExecutive);
  icons.push_back(kIconStarEmpty);
  std::map<std::vector<uint32_t>, int> seen;
  for (int icon : icons) {
    // emplace leaves an existing entry alone, so when a picture has been seen before, `it` points
    // to the earlier icon and the message can name both.
    auto [it, fresh] = seen.emplace(paint_picture({Family::Icon, icon}, 48), icon);
    EXPECT_TRUE(fresh) << "icon " << icon << " paints as icon " << it->second;
  }
}

TEST(SpriteBook, APictureIsPaintedOncePerSizeAndKept) {
  auto canvas = Canvas::create_offscreen();
  ASSERT_NE(canvas, nullptr);
  canvas->clear(kBlack);
  draw_picture(*canvas, {Family::Trophy, 1001}, 10, 10, 100);
  // The same picture again, elsewhere: the pixels match those of the first.
  draw_picture(*canvas, {Family::Trophy, 1001}, 200, 10, 100);
  // Samples every seventh pixel, 15 by 15 points of the square. The offset of 190 is the distance
  // between the two drawings, 200 - 10.
  for (int y = 10; y < 110; y += 7)
    for (int x = 10; x < 110; x += 7)
      ASSERT_EQ(canvas->read_pixel(x, y), canvas->read_pixel(x + 190, y));
  // Two drawings that left the canvas black would have matched as well, so one point inside must
  // differ from the background.
  EXPECT_NE(canvas->read_pixel(60, 40), kBlack);
}

// Every family on two sheets for a person to look at: build/screens/art_faces.png (the player
// and coach faces) and build/screens/art_sheet.png (badges, tip pictures, trophies, icons).
class Sheet {
 public:
  // Making a sheet wipes the canvas, so the previous one has to be saved before the next is made.
  explicit Sheet(Canvas& c) : c_(c) { c_.clear(Color{40, 44, 52, 255}); }
  // The top-left corner of the next square of this side, rows wrapping at the view's width.
  std::pair<float, float> next(float side) {
    // Wraps before the square would pass x = 712. Squares of 52 advance by 58 from x = 8, so
    // twelve fit in a row and the thirteenth starts a new one.
    if (x_ + side > 712) new_row();
    auto at = std::make_pair(x_, y_);
    x_ += side + 6;
    // The tallest square sets the row's height, so sides can be mixed in one row without the next
    // row overlapping it.
    row_h_ = std::max(row_h_, side);
    return at;
  }
  // Also called between groups. The height starts again at 0, so a row of small squares does not
  // inherit the height of the one above.
  void new_row() {
    x_ = 8;
    y_ += row_h_ + 8;
    row_h_ = 0;
  }
  // Takes in the row still being filled, so it can be read right after the last square.
  float bottom() const { return y_ + row_h_; }

 private:
  Canvas& c_;
  float x_ = 8, y_ = 8, row_h_ = 0;
};

TEST(MatchIcons, EachIsItsOwnPictureAndNoneIsEmpty) {
  std::set<std::vector<uint32_t>> seen;
  for (int icon = kFirstMatchIcon; icon <= kLastMatchIcon; ++icon) {
    const std::vector<uint32_t> px = paint_picture({Family::Icon, icon}, 48);
    int opaque = 0;
    for (uint32_t p : px) opaque += (p & 0xFF) == 0xFF;
    // More than 230 of the 2304 pixels must be fully opaque, which an empty or barely drawn icon
    // would not reach.
    EXPECT_GT(opaque, 48 * 48 / 10) << icon;
    EXPECT_EQ(alpha_at(px, 48, 0, 0), 0u) << "transparent in its corner, " << icon;
    seen.insert(px);
  }
  EXPECT_EQ(static_cast<int>(seen.size()), kLastMatchIcon - kFirstMatchIcon + 1);
  EXPECT_NE(paint_picture({Family::Icon, kFirstMatchIcon}, 48),
            paint_picture({Family::Icon, kIconBall}, 48));
  // On the light and on the dark ground the match screens put them on.
  auto canvas = Canvas::create_offscreen();
  ASSERT_NE(canvas, nullptr);
  canvas->clear(Color{248, 246, 240, 255});
  // The dark band covers y from 160 to 320. Icons of side 72 drawn at y = 40 stay on the light
  // ground, and those at y = 200 lie wholly inside the band.
  canvas->fill_rect(0, 160, kViewWidth, 160, Color{28, 40, 66, 255});
  for (int icon = kFirstMatchIcon; icon <= kLastMatchIcon; ++icon)
    for (float y : {40.0f, 200.0f})
      draw_picture(*canvas, {Family::Icon, icon}, 10 + 78.0f * (icon - kFirstMatchIcon), y, 72);
  ASSERT_TRUE(canvas->save_png(tarvolin::testing::screen_shot_path("art_match_icons")));
}

TEST(SpriteBook, SheetsOfEveryFamily) {
  auto canvas = Canvas::create_offscreen();
  ASSERT_NE(canvas, nullptr);
  Canvas& c = *canvas;
  {
    // The inner block ends with the faces saved, before the next Sheet clears the same canvas for
    // the badges.
    Sheet s(c);
    for (int k = 0; k < kPlayerFaces; ++k) {
      auto [x, y] = s.next(52);
      draw_picture(c, {Family::PlayerFace, k}, x, y, 52);
    }
    s.new_row();
    for (int k = 0; k < kCoachFaces; ++k) {
      auto [x, y] = s.next(52);
      draw_picture(c, {Family::CoachFace, k}, x, y, 52);
    }
    EXPECT_LT(s.bottom(), 1280.0f) << "the sheet fits the view";
    ASSERT_TRUE(c.save_png(tarvolin::testing::screen_shot_path("art_faces")));
  }
  Game g;
  Create_Db(g);
  Sheet s(c);
  // Runs one past the last club, 91, so 93 badges are drawn.
  for (int t = 0; t <= 92; ++t) {
    auto [x, y] = s.next(60);
    draw_badge(c, g.db, t, x, y, 60);
  }
  s.new_row();
  for (int k = 0; k < kTipCount; ++k) {
    auto [x, y] = s.next(60);
    draw_picture(c, {Family::Tip, k}, x, y, 60);
  }
  s.new_row();
  for (int cup : {1000, 1001, 1002, 1003}) {
    auto [x, y] = s.next(70);
    draw_picture(c, {Family::Trophy, cup}, x, y, 70);
  }
  // No new row is started here: flags and icons follow the trophies, all in squares of 70.
  for (int k = 0; k < kFlags; ++k) {
    auto [x, y] = s.next(70);
    draw_picture(c, {Family::Flag, k}, x, y, 70);
  }
  for (int icon = 0; icon <= kLastIcon; ++icon) {
    auto [x, y] = s.next(70);
    // A grey ground of 70 shows where an icon of 64 is transparent; the inset of 3 centres it.
    c.fill_rect(x, y, 70, 70, Color{70, 74, 84, 255});
    draw_picture(c, {Family::Icon, icon}, x + 3, y + 3, 64);
  }
  EXPECT_LT(s.bottom(), 1280.0f) << "the sheet fits the view";
  ASSERT_TRUE(c.save_png(tarvolin::testing::screen_shot_path("art_sheet")));
  // The nations' flags and the cards' icons.
  Sheet cards(c);
  for (int k = 0; k < kNationFlags; ++k) {
    auto [x, y] = cards.next(64);
    draw_picture(c, {Family::NationFlag, k}, x, y, 64);
  }
  cards.new_row();
  // int{} gives every element the same type, without which the list in the loop could not be
  // deduced.
  for (int icon :
       {kIconAbility + 1, kIconAbility + 2, kIconAbility + 3, kIconAbility + 4, kIconAbility + 5,
        kIconAbility + 6, kIconAbility + 7, int{kIconClock}, int{kIconStarEmpty}}) {
    auto [x, y] = cards.next(70);
    c.fill_rect(x, y, 70, 70, Color{70, 74, 84, 255});
    draw_picture(c, {Family::Icon, icon}, x + 3, y + 3, 64);
  }
  EXPECT_LT(cards.bottom(), 1280.0f) << "the sheet fits the view";
  ASSERT_TRUE(c.save_png(tarvolin::testing::screen_shot_path("art_flags")));
}

}  // namespace
}  // namespace tarvolin::art
