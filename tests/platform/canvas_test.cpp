// The offscreen backend, read back pixel by pixel: colours, alpha, shapes, textures, text.
#include "platform/canvas.h"

#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "test_support.h"

namespace tarvolin {
namespace {

// One offscreen canvas serves the whole suite, because SetUpTestSuite creates it once and
// TearDownTestSuite deletes it. SetUp wipes its pixels to black before each test, so ink left by
// an earlier test cannot satisfy a later check. Only the pixels are reset: a test that changes
// another setting, such as the DPI, must put it back itself.
class CanvasTest : public ::testing::Test {
 protected:
  // release() takes the canvas out of its unique_ptr, so the raw static pointer owns it until
  // TearDownTestSuite deletes it.
  static void SetUpTestSuite() { canvas_ = Canvas::create_offscreen().release(); }
  static void TearDownTestSuite() {
    delete canvas_;
    canvas_ = nullptr;
  }
  void SetUp() override {
    // A fatal failure in SetUp keeps the test body from running, so c() is not reached with a null
    // canvas.
    ASSERT_NE(canvas_, nullptr);
    canvas_->clear(kBlack);
  }

  Canvas& c() { return *canvas_; }
  // One channel above 100 is enough, so coloured shapes count too, while the faint pixels of a
  // smoothed edge on black do not.
  bool ink(int x, int y) {
    Color p = c().read_pixel(x, y);
    return p.r > 100 || p.g > 100 || p.b > 100;
  }
  // Rows [y0, y1) and columns [x0, x1) scanned for ink; the first and last inked row / column.
  struct Box {
    // The start values lose to the first inked pixel in min and max. If nothing is inked, right
    // stays -1, which is what empty() looks for. All four bounds are inclusive.
    int left = 1 << 30, top = 1 << 30, right = -1, bottom = -1;
    bool empty() const { return right < 0; }
  };
  Box ink_box(int x0, int y0, int x1, int y1) {
    Box b;
    for (int y = y0; y < y1; ++y)
      for (int x = x0; x < x1; ++x)
        if (ink(x, y)) {
          b.left = std::min(b.left, x);
          b.right = std::max(b.right, x);
          b.top = std::min(b.top, y);
          b.bottom = std::max(b.bottom, y);
        }
    return b;
  }

  static Canvas* canvas_;
};
Canvas* CanvasTest::canvas_ = nullptr;

TEST(ColorNumbers, DecodeInBlueGreenRedOrder) {
  struct Case {
    double number;
    Color color;
  };
  // Red sits in the low byte: 65535 is 0x00FFFF, so red and green are 255 and blue is 0. NaN and
  // 1e300 have no integer value to take bytes from and must come out black.
  for (const Case& k :
       {Case{65535, {255, 255, 0, 255}}, Case{16777215, kWhite}, Case{255, {255, 0, 0, 255}},
        Case{16711680, {0, 0, 255, 255}}, Case{0x123456, {0x56, 0x34, 0x12, 255}},
        Case{0.0 / 0.0, kBlack}, Case{1e300, kBlack}})
    EXPECT_EQ(color_from_number(k.number), k.color) << k.number;
  EXPECT_EQ(color_number(255, 255, 0), 65535);
  EXPECT_EQ(color_number(255, 255, 255), kNumberWhite);
  EXPECT_EQ(color_number(0x56, 0x34, 0x12), 0x123456);
  // Unclamped, 300 would carry into the green byte. Held to 255, 0 and 0, the parts give exactly
  // 255.
  EXPECT_EQ(color_number(300, -4, 0), 255);  // parts held in 0..255
}

TEST_F(CanvasTest, FilledRectCoversItsAreaOnly) {
  c().fill_rect(100, 200, 50, 40, color_from_number(65535));
  EXPECT_EQ(c().read_pixel(100, 200), (Color{255, 255, 0, 255}));
  // The far edges are exclusive: 100 + 50 - 1 = 149 and 200 + 40 - 1 = 239 are the last filled
  // column and row.
  EXPECT_EQ(c().read_pixel(149, 239), (Color{255, 255, 0, 255}));
  EXPECT_EQ(c().read_pixel(150, 220), kBlack);
  EXPECT_EQ(c().read_pixel(120, 199), kBlack);
  EXPECT_EQ(c().read_pixel(-1, 5), (Color{0, 0, 0, 0}));  // outside the view
}

TEST_F(CanvasTest, AlphaBlendsOverWhatIsThere) {
  c().fill_rect(0, 0, 100, 100, Color{0, 0, 255, 255});
  c().fill_rect(0, 0, 100, 100, Color{255, 0, 0, 255}, 0.5f);
  Color p = c().read_pixel(50, 50);
  // Half of red over blue gives 127.5 in both channels, and the tolerance absorbs the rounding
  // either way.
  EXPECT_NEAR(p.r, 128, 2);
  EXPECT_NEAR(p.b, 127, 2);
  // The colour's own alpha and the draw's multiply: 0.5 x 0.5.
  c().fill_rect(200, 0, 100, 100, Color{255, 255, 255, 128}, 0.5f);
  // 128/255 x 0.5 is about 0.25, and a quarter of 255 over black is 64.
  EXPECT_NEAR(c().read_pixel(250, 50).g, 64, 2);
}

TEST_F(CanvasTest, ShapesLandWhereTheyShould) {
  const Color w = kWhite;
  c().fill_circle(200, 200, 50, w);
  EXPECT_TRUE(ink(200, 200));
  EXPECT_TRUE(ink(200, 155));
  // 40 pixels off the centre on both axes is a distance of about 56.6, beyond the radius of 50.
  EXPECT_FALSE(ink(160, 160));  // inside the square, outside the circle

  c().outline_circle(500, 200, 50, w, 6);
  EXPECT_FALSE(ink(500, 200));
  // This pixel is 47 above the centre, so the stroke has to reach inwards from the radius of 50.
  EXPECT_TRUE(ink(500, 153));

  c().fill_round_rect(100, 400, 200, 100, 30, w);
  EXPECT_TRUE(ink(200, 450));
  EXPECT_TRUE(ink(102, 450));
  // The corner's arc is centred on (130, 430). This pixel lies 28 away on both axes, about 39.6 in
  // all, outside the radius of 30.
  EXPECT_FALSE(ink(102, 402));  // the rounded corner

  c().outline_rect(400, 400, 200, 100, w, 4);
  EXPECT_TRUE(ink(401, 450));
  EXPECT_FALSE(ink(500, 450));

  c().outline_round_rect(700, 400, 200, 100, 30, w, 4);
  EXPECT_TRUE(ink(702, 450));
  EXPECT_FALSE(ink(800, 450));
  EXPECT_FALSE(ink(701, 401));

  c().line(100, 700, 300, 700, w, 6);
  EXPECT_TRUE(ink(200, 700));
  EXPECT_FALSE(ink(200, 710));

  c().vertical_gradient(0, 800, 100, 200, Color{255, 0, 0, 255}, Color{0, 0, 255, 255});
  Color top = c().read_pixel(50, 801), mid = c().read_pixel(50, 900),
        bottom = c().read_pixel(50, 998);
  EXPECT_GT(top.r, 240);
  EXPECT_GT(bottom.b, 240);
  // Row 900 is halfway down the 200 rows, so both end colours contribute about half.
  EXPECT_NEAR(mid.r, 128, 12);
  EXPECT_NEAR(mid.b, 128, 12);
}

TEST_F(CanvasTest, TexturesDrawScaledWithAlpha) {
  // The packed value runs red, green, blue, alpha from the high byte, so this is opaque green.
  // Read in the reverse order it would be a fully transparent magenta.
  Texture t = c().make_texture(2, 2, std::vector<uint32_t>(4, 0x00FF00FFu));
  ASSERT_TRUE(t.valid());
  EXPECT_EQ(t.width(), 2);
  c().draw_texture(t, 10, 10, 40, 40);
  EXPECT_EQ(c().read_pixel(45, 45), (Color{0, 255, 0, 255}));
  EXPECT_EQ(c().read_pixel(55, 45), kBlack);
  c().draw_texture(t, 100, 10, 40, 40, 0.5f);
  EXPECT_NEAR(c().read_pixel(120, 30).g, 128, 2);
  // A 4 x 4 texture needs 16 pixels; with three, the result must be an invalid texture.
  EXPECT_FALSE(c().make_texture(4, 4, std::vector<uint32_t>(3)).valid());  // too few pixels
}

TEST_F(CanvasTest, TextLinesBreakAtHashesAndStack) {
  ASSERT_TRUE(c().fonts_ok());
  TextStyle s;
  s.size = 40;
  const float lh = c().line_height(40);
  ASSERT_GT(lh, 30);
  TextSize size = c().measure_text("HHHH#HHHH", s);
  EXPECT_FLOAT_EQ(size.height, 2 * lh);

  c().draw_text(100, 100, "HHHH#HHHH", s);
  // The block's top is at y = 100, so the second line starts one line height below it. The scans
  // begin at 90 to catch ink that strays above or to the left.
  const int split = 100 + static_cast<int>(lh);
  Box first = ink_box(90, 90, 400, split);
  Box second = ink_box(90, split, 400, split + static_cast<int>(lh));
  ASSERT_FALSE(first.empty());
  ASSERT_FALSE(second.empty());
  EXPECT_GT(second.top, first.bottom);
  // Both lines hold the same letters, so the gap between their tops is the line pitch itself.
  EXPECT_NEAR(second.top - first.top, lh, 1);
  EXPECT_NEAR(first.left, second.left, 1);
  EXPECT_TRUE(
      ink_box(90, split + static_cast<int>(lh), 400, split + 2 * static_cast<int>(lh)).empty());
}

TEST_F(CanvasTest, WrappedTextStaysWithinItsWidth) {
  TextStyle s;
  s.size = 36;
  s.wrap_width = 300;
  const char* text = "A basketball club needs a coach who reads the game well";
  TextSize size = c().measure_text(text, s);
  EXPECT_LE(size.width, 300);
  EXPECT_GE(size.height, 3 * c().line_height(36));
  c().draw_text(100, 100, text, s);
  // The scan is wider than the 100 to 400 column on both sides, so text that overflows is seen and
  // not cut off by the scan.
  Box b = ink_box(0, 80, 600, 100 + static_cast<int>(size.height) + 10);
  ASSERT_FALSE(b.empty());
  EXPECT_GE(b.left, 100);
  EXPECT_LT(b.right, 400);
}

TEST_F(CanvasTest, AlignmentAnchorsTheBlock) {
  TextStyle s;
  s.size = 50;
  s.bold = true;
  s.halign = HAlign::Center;
  s.valign = VAlign::Middle;
  c().draw_text(360, 500, "CENTRED", s);
  Box b = ink_box(60, 400, 660, 600);
  ASSERT_FALSE(b.empty());
  EXPECT_NEAR((b.left + b.right) / 2.0, 360, 3);
  // The vertical tolerance is looser because the anchor centres the line's full height, which
  // capitals do not fill evenly.
  EXPECT_NEAR((b.top + b.bottom) / 2.0, 500, 8);

  s.halign = HAlign::Right;
  s.valign = VAlign::Bottom;
  c().draw_text(700, 900, "RIGHT", s);
  Box r = ink_box(400, 780, 720, 920);
  ASSERT_FALSE(r.empty());
  EXPECT_NEAR(r.right, 700, 4);
  // Bottom alignment puts the block's lower edge at 900, and the room kept for descenders leaves
  // the capitals above it.
  EXPECT_LT(r.bottom, 900);
}

TEST_F(CanvasTest, SavesAPngThatLoadsBack) {
  testing::TempDir dir;
  c().fill_rect(10, 10, 20, 20, Color{255, 0, 0, 255});
  const std::string path = dir.file("frame.png");
  ASSERT_TRUE(c().save_png(path));
  SDL_Surface* img = IMG_Load(path.c_str());
  ASSERT_NE(img, nullptr) << IMG_GetError();
  EXPECT_EQ(img->w, kViewWidth);
  EXPECT_EQ(img->h, kViewHeight);
  SDL_FreeSurface(img);
  EXPECT_FALSE(c().save_png(dir.file("no/such/folder/frame.png")));
}

// On a target twice the view's size text is rendered at twice the pixels, not enlarged: the
// same text covers about four times the pixels, and its edges stay as sharp (the share of
// half-inked pixels does not grow, as it would for an enlarged bitmap).
TEST_F(CanvasTest, TextIsSharpOnALargerTarget) {
  std::unique_ptr<Canvas> big = Canvas::create_offscreen(nullptr, 2);
  ASSERT_NE(big, nullptr);
  EXPECT_FLOAT_EQ(big->pixel_scale(), 2);
  TextStyle s;
  s.size = 30;
  // Counts pixels with red above 20, smoothed edges included, and puts those that are also below
  // 235 in soft. It takes its area in target pixels.
  auto count = [](Canvas& cv, int w, int h, int* soft) {
    int inked = 0;
    *soft = 0;
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) {
        Color p = cv.read_pixel(x, y);
        if (p.r > 20) ++inked;
        if (p.r > 20 && p.r < 235) ++*soft;
      }
    return inked;
  };
  c().draw_text(10, 10, "Sharp text", s);
  big->clear(kBlack);
  big->draw_text(10, 10, "Sharp text", s);
  EXPECT_NEAR(big->measure_text("Sharp text", s).width, c().measure_text("Sharp text", s).width, 3);
  int soft1 = 0, soft2 = 0;
  const int ink1 = count(c(), 220, 60, &soft1);
  // Drawing and measuring use view units but read_pixel addresses target pixels, so the 220 x 60
  // area becomes 440 x 120 here.
  const int ink2 = count(*big, 440, 120, &soft2);
  EXPECT_NEAR(static_cast<double>(ink2) / ink1, 4, 1);
  EXPECT_LT(static_cast<double>(soft2) / ink2, static_cast<double>(soft1) / ink1 + 0.05);
  // A shape's edge is worked out per pixel row of the target too.
  big->clear(kBlack);
  big->fill_circle(100, 100, 50, kWhite);
  EXPECT_EQ(big->read_pixel(200, 3), (Color{0, 0, 0, 255}));
  EXPECT_EQ(big->read_pixel(200, 200).r, 255);
  // The circle's top, 100 - 50 = 50 in view units, is target row 100, so row 101 lies just inside
  // it.
  EXPECT_EQ(big->read_pixel(200, 101).r, 255) << "an odd pixel row is filled too";
}

// A layer looks as its composition drawn straight, within two steps of rounding (a glyph's blend
// onto the layer's picture rounds its own way; where it is translucent, the alpha divided back
// too); it is painted once and drawn from then on, also on a target of twice the pixels.
TEST(CanvasLayers, ALayerIsItsCompositionPaintedOnce) {
  // The gradient fills the whole 300 x 200 layer, so nothing beneath shows through. The
  // translucent composition leaves gaps and must keep its alpha.
  const auto opaque = [](Canvas& cv) {
    cv.vertical_gradient(0, 0, 300, 200, Color{20, 40, 90, 255}, Color{200, 120, 10, 255});
    cv.outline_circle(150, 100, 80, kWhite, 4, 0.3f);
    cv.fill_round_rect(20, 20, 120, 60, 18, Color{250, 250, 250, 255}, 0.5f);
    TextStyle s;
    s.size = 28;
    cv.draw_text(30, 120, "Layer", s);
  };
  // The offset lets one composition be painted at the layer's own origin and also straight onto
  // the other canvas at (400, 300).
  const auto translucent = [](Canvas& cv, float x, float y) {
    cv.fill_circle(x + 60, y + 60, 50, Color{255, 120, 0, 255}, 0.4f);
    cv.fill_round_rect(x + 30, y + 30, 120, 40, 10, Color{40, 200, 90, 255}, 0.7f);
    TextStyle s;
    s.size = 26;
    s.color = Color{250, 250, 120, 255};
    cv.draw_text(x + 20, y + 80, "Glass", s);
  };
  for (float scale : {1.0f, 2.0f}) {
    std::unique_ptr<Canvas> a = Canvas::create_offscreen(nullptr, scale);
    std::unique_ptr<Canvas> b = Canvas::create_offscreen(nullptr, scale);
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    int painted = 0;
    for (int frame = 0; frame < 3; ++frame) {
      a->begin_frame(Color{30, 30, 60, 255});
      b->begin_frame(Color{30, 30, 60, 255});
      a->draw_layer(1, 0, 0, 300, 200, [&](Canvas& cv) {
        ++painted;
        opaque(cv);
      });
      opaque(*b);
      a->draw_layer(2, 400, 300, 200, 150, [&](Canvas& cv) { translucent(cv, 0, 0); });
      translucent(*b, 400, 300);
    }
    // Three frames drew the layer, yet its painter may run only in the first; later frames must
    // reuse the stored picture.
    EXPECT_EQ(painted, 1) << scale;
    int worst_opaque = 0, worst_glass = 0;
    const int s = static_cast<int>(scale);
    for (int y = 0; y < 200 * s; y += 3)
      for (int x = 0; x < 300 * s; x += 3) {
        const Color p = a->read_pixel(x, y), q = b->read_pixel(x, y);
        worst_opaque =
            std::max({worst_opaque, std::abs(p.r - q.r), std::abs(p.g - q.g), std::abs(p.b - q.b)});
      }
    // These bounds are the second layer's rectangle, 400 to 600 by 300 to 450, in target pixels.
    for (int y = 300 * s; y < 450 * s; y += 2)
      for (int x = 400 * s; x < 600 * s; x += 2) {
        const Color p = a->read_pixel(x, y), q = b->read_pixel(x, y);
        worst_glass =
            std::max({worst_glass, std::abs(p.r - q.r), std::abs(p.g - q.g), std::abs(p.b - q.b)});
      }
    EXPECT_LE(worst_opaque, 2) << scale;
    EXPECT_LE(worst_glass, 3) << scale;
  }
}

// Two gradients that meet, wherever the seam falls within a pixel row, leave no row between
// them, on a target of the view's pixels and of twice as many; each row takes the colour at its
// middle.
TEST(CanvasGradients, GradientsThatMeetLeaveNoRowBetween) {
  for (float scale : {1.0f, 2.0f}) {
    std::unique_ptr<Canvas> cv = Canvas::create_offscreen(nullptr, scale);
    ASSERT_NE(cv, nullptr);
    // The quarter steps place the seam on a row boundary and inside a row: 400.5 splits a row at
    // scale 1 but is the boundary 801 at scale 2.
    for (float seam : {400.0f, 400.25f, 400.5f, 400.75f}) {
      cv->clear(kBlack);
      cv->vertical_gradient(0, 100.3f, 720, seam - 100.3f, kWhite, Color{200, 200, 200, 255});
      cv->vertical_gradient(0, seam, 720, 300, Color{200, 200, 200, 255},
                            Color{100, 100, 100, 255});
      // The rows from 101 to 699 lie inside the two gradients for every seam. Their darkest colour
      // is 100, so a row left black fails the check.
      for (int y = static_cast<int>(101 * scale); y < static_cast<int>(699 * scale); ++y)
        ASSERT_GE(cv->read_pixel(300, y).r, 99) << "row " << y << ", seam " << seam;
    }
    cv->clear(kBlack);
    cv->vertical_gradient(0, 0, 720, 1000, Color{0, 0, 0, 255}, Color{250, 0, 0, 255});
    // Row 500 has its middle at 500.5, and 250 x 500.5 / 1000 is about 125.
    EXPECT_NEAR(cv->read_pixel(10, static_cast<int>(500 * scale)).r, 125, 1);
    EXPECT_LE(cv->read_pixel(10, 0).r, 1);
  }
}

TEST_F(CanvasTest, DpiIsConfigurableOffscreen) {
  EXPECT_DOUBLE_EQ(c().dpi().horizontal, 120);
  c().set_dpi(240, 240);
  EXPECT_DOUBLE_EQ(c().dpi().vertical, 240);
  // The canvas is shared by the suite, so the default of 120 is put back for the tests that
  // follow.
  c().set_dpi(120, 120);
}

}  // namespace
}  // namespace tarvolin
