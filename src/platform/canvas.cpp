/*
 * Draws the game's picture through an SDL renderer, into a window or into an offscreen surface.
 * The drawing calls first offer their arguments to signing(): between begin_signature and
 * end_signature these are only hashed, otherwise the pixels are drawn. end_signature compares the
 * hash with that of the frame last presented, so a caller learns whether a repaint would change
 * anything. Callers work in view units; scale_, read again by begin_frame and begin_signature,
 * turns them into target pixels for row-filled shapes, layers and text. Layers are painted once
 * into textures and found again by key and pixel size.
 */
#include "platform/canvas.h"

#include <SDL.h>
#ifndef __EMSCRIPTEN__
#include <SDL_image.h>  // the browser build writes no pictures
#endif

#include <algorithm>
#include <cmath>
#include <cstring>

#include "platform/asset_paths.h"
#include "platform/bits.h"
#include "platform/text_renderer.h"

namespace tarvolin {

// ---------------------------------------------------------------- textures

namespace {
// Incremented before use, so the first texture gets 1 and 0 is left for a moved-from one. A number
// is not used twice, so signatures tell a new texture from a freed one at the same address.
uint64_t next_texture_serial = 0;
}  // namespace

// Takes over t, which the destructor frees. opaque may be true only if no pixel is translucent,
// because draw_texture then copies without blending.
Texture::Texture(SDL_Texture* t, int w, int h, bool opaque)
    : texture_(t), width_(w), height_(h), opaque_(opaque), serial_(++next_texture_serial) {}

Texture::~Texture() {
  if (texture_) SDL_DestroyTexture(texture_);
}

// The source is left empty, so its destructor frees nothing. The serial travels with the picture:
// moving a texture into a cache does not change the signatures of frames that show it.
Texture::Texture(Texture&& other) noexcept
    : texture_(std::exchange(other.texture_, nullptr)),
      width_(std::exchange(other.width_, 0)),
      height_(std::exchange(other.height_, 0)),
      opaque_(std::exchange(other.opaque_, false)),
      serial_(std::exchange(other.serial_, 0)) {}

Texture& Texture::operator=(Texture&& other) noexcept {
  // Without this test a self-move would destroy the very texture it is meant to keep.
  if (this != &other) {
    if (texture_) SDL_DestroyTexture(texture_);
    texture_ = std::exchange(other.texture_, nullptr);
    width_ = std::exchange(other.width_, 0);
    height_ = std::exchange(other.height_, 0);
    opaque_ = std::exchange(other.opaque_, false);
    serial_ = std::exchange(other.serial_, 0);
  }
  return *this;
}

// Each number enters as one whole word and the order counts: a = 1, b = 2 gives another key than a
// = 2, b = 1.
uint64_t layer_key(std::string_view name, uint64_t a, uint64_t b, uint64_t c) {
  // FNV-1a over the name's bytes, then the numbers.
  uint64_t h = 0xcbf29ce484222325ULL;
  for (unsigned char ch : name) h = (h ^ ch) * 0x100000001b3ULL;
  for (uint64_t v : {a, b, c}) h = (h ^ v) * 0x100000001b3ULL;
  return h;
}

// ---------------------------------------------------------------- set-up

struct Canvas::Scratch {
  // Kept between calls so that fill_rows reuses the memory already allocated.
  std::vector<SDL_FRect> rects;
};

namespace {

// A failed query or a resolution that is not positive gives the default DisplayDpi. The negated
// comparisons turn away NaN as well.
DisplayDpi window_dpi(SDL_Window* window) {
  float h = 0, v = 0;
  int display = SDL_GetWindowDisplayIndex(window);
  if (display < 0 || SDL_GetDisplayDPI(display, nullptr, &h, &v) != 0 || !(h > 0) || !(v > 0))
    return DisplayDpi{};
  return DisplayDpi{h, v};
}

// The view's own size when the screen has room for it, else what fits in nine tenths of its
// height.
void window_size(int* w, int* h) {
  *w = kViewWidth;
  *h = kViewHeight;
  // Only the height is tested: 800 usable rows allow 720, and a taller view is cut to that, its
  // width shrinking in proportion. If SDL cannot tell the bounds, the view's own size stands.
  SDL_Rect usable;
  if (SDL_GetDisplayUsableBounds(0, &usable) == 0 && usable.h > 0 && usable.h * 9 / 10 < *h) {
    *h = std::max(160, usable.h * 9 / 10);
    *w = *h * kViewWidth / kViewHeight;
  }
}

// Without a display SDL falls back to drivers that show nothing; a window there would run
// unseen forever. They count only when asked for by name.
bool visible_driver() {
  const char* driver = SDL_GetCurrentVideoDriver();
  if (!driver) return false;
  std::string d(driver);
  if (d != "offscreen" && d != "dummy") return true;
  // The comparison is exact, so the variable has to hold just this driver's name.
  const char* wanted = SDL_getenv("SDL_VIDEODRIVER");
  return wanted && d == wanted;
}

// std::clamp would let NaN through, and rounding NaN to an integer has no defined result. An
// infinite alpha becomes 0 too, not 1.
float clamp_alpha(float a) { return std::isfinite(a) ? std::clamp(a, 0.0f, 1.0f) : 0.0f; }

// The caller's alpha multiplies the colour's own: a colour with a = 128 drawn at 0.5 comes out at
// 64.
SDL_Color sdl_color(Color c, float alpha) {
  return SDL_Color{c.r, c.g, c.b, static_cast<Uint8>(std::lround(clamp_alpha(alpha) * c.a))};
}

// Turns a negative extent round without moving the covered area: x = 10, w = -4 becomes x = 6, w =
// 4.
void normalise(float& x, float& w) {
  if (w < 0) {
    x += w;
    w = -w;
  }
}

}  // namespace

// The canvas owns whatever is passed here: a window canvas has no surface and an offscreen one no
// window. read_scale hands the scale on to text_, so it runs once that exists.
Canvas::Canvas(Backend backend, SDL_Window* window, SDL_Renderer* renderer, SDL_Surface* surface,
               float scale)
    : backend_(backend),
      window_(window),
      renderer_(renderer),
      surface_(surface),
      scale_(scale),
      text_(std::make_unique<TextRenderer>(renderer, find_asset_dir())),
      scratch_(std::make_unique<Scratch>()) {
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
  if (window_) dpi_ = window_dpi(window_);
  read_scale();
}

Canvas::~Canvas() {
  pictures_.clear();
  text_.reset();  // its textures and fonts go before the renderer
  SDL_DestroyRenderer(renderer_);
  if (window_) {
    SDL_DestroyWindow(window_);
    // Pairs with the SDL_InitSubSystem of create_window; an offscreen canvas did not start the
    // video subsystem and leaves it alone.
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
  }
  // The software renderer draws into this surface, so the surface outlives it.
  if (surface_) SDL_FreeSurface(surface_);
}

std::unique_ptr<Canvas> Canvas::create_window(const std::string& title, std::string* error) {
  // Reads SDL_GetError at once. The failure paths below call it before they clean up, since the
  // clean-up may replace the message.
  auto fail = [error](const char* what) {
    if (error) *error = std::string(what) + ": " + SDL_GetError();
    return nullptr;
  };
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return fail("no video display");
  // Which driver SDL chose is known only after the subsystem has started, so a refusal here has to
  // stop it again.
  if (!visible_driver()) {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    if (error) *error = "no display available";
    return nullptr;
  }
  // SDL reads this hint when a texture is created, so it is set before the first one.
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
  // The close button reaches the game as a window event, and the game may ask before it quits.
  SDL_SetHint(SDL_HINT_QUIT_ON_LAST_WINDOW_CLOSE, "0");
  int w, h;
  window_size(&w, &h);
  SDL_Window* window =
      SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h,
                       SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (!window) {
    auto r = fail("cannot open a window");
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return r;
  }
  SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED);
  // A machine without a usable graphics driver still gets a window, drawn by the software
  // renderer.
  if (!renderer) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
  if (!renderer) {
    auto r = fail("cannot create a renderer");
    SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return r;
  }
  // SDL now scales view units to the window and centres them with bars, whatever its shape. The
  // scale of 1 passed below lasts only until read_scale in the constructor, unless the output size
  // cannot be read.
  SDL_RenderSetLogicalSize(renderer, kViewWidth, kViewHeight);
  return std::unique_ptr<Canvas>(new Canvas(Backend::Window, window, renderer, nullptr, 1));
}

std::unique_ptr<Canvas> Canvas::create_offscreen(std::string* error, float scale) {
  // A scale outside the range is replaced, not clamped: 10 gives 1, not 8.
  if (!std::isfinite(scale) || scale < 0.25f || scale > 8) scale = 1;
  const int w = static_cast<int>(std::lround(kViewWidth * scale));
  const int h = static_cast<int>(std::lround(kViewHeight * scale));
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!surface) {
    if (error) *error = std::string("cannot create the offscreen surface: ") + SDL_GetError();
    return nullptr;
  }
  SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
  if (!renderer) {
    if (error) *error = std::string("cannot create the software renderer: ") + SDL_GetError();
    // No Canvas owns the surface yet, so it is freed by hand.
    SDL_FreeSurface(surface);
    return nullptr;
  }
  // At scale 1 a view unit is already one pixel and SDL needs no logical size.
  if (scale != 1) SDL_RenderSetLogicalSize(renderer, kViewWidth, kViewHeight);
  return std::unique_ptr<Canvas>(new Canvas(Backend::Offscreen, nullptr, renderer, surface, scale));
}

// The smaller ratio counts, because the logical size keeps the view's shape: an output twice as
// wide but 1.5 times as high as the view gives 1.5. A failed query keeps the last scale, and an
// offscreen canvas keeps the one it was made with.
void Canvas::read_scale() {
  if (window_) {
    int w = 0, h = 0;
    if (SDL_GetRendererOutputSize(renderer_, &w, &h) == 0 && w > 0 && h > 0)
      scale_ = std::min(static_cast<float>(w) / kViewWidth, static_cast<float>(h) / kViewHeight);
  }
  text_->set_scale(scale_);
}

bool Canvas::fonts_ok() const { return text_->fonts_ok(); }

DisplayDpi Canvas::dpi() const { return dpi_; }

// The constructor reads the window's value once and nothing here reads it again, so a value set by
// the caller stays.
void Canvas::set_dpi(double horizontal, double vertical) {
  dpi_ = DisplayDpi{horizontal, vertical};
}

// ---------------------------------------------------------------- frame

void Canvas::begin_frame(Color background) {
  // This count is also the clock by which draw_layer finds the layers drawn longest ago.
  ++frames_;
  read_scale();
  // Comes before in_frame_ is set: outside a frame, signing() marks the shown signature invalid,
  // and it stays so until present(). A frame that was begun but not presented is therefore not
  // taken for the one on screen.
  clear(background);
  in_frame_ = true;
}

void Canvas::present() {
  SDL_RenderPresent(renderer_);
  in_frame_ = false;
  // The signature last taken is assumed to describe the frame just presented. A caller that relies
  // on end_signature has to sign the same drawing before it draws and presents it.
  shown_ = drawn_;
  shown_valid_ = true;
  ++shown_count_;
}

void Canvas::clear(Color c) {
  if (signing(c)) return;
  SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
  SDL_RenderClear(renderer_);
}

namespace {

// FNV-1a over whole words.
void sign_word(uint64_t& h, uint64_t w) { h = (h ^ w) * 0x100000001b3ULL; }
// Hashes the exact bits, so 0 and -0 count as different; that costs at most a needless repaint.
void sign_value(uint64_t& h, float v) { sign_word(h, bits_of(v)); }
void sign_value(uint64_t& h, uint64_t v) { sign_word(h, v); }
void sign_value(uint64_t& h, Color c) {
  sign_word(h, uint64_t{c.r} << 24 | uint64_t{c.g} << 16 | uint64_t{c.b} << 8 | c.a);
}
// The length goes first so that the end of a text is marked and its bytes cannot run on into the
// values that follow.
void sign_value(uint64_t& h, std::string_view s) {
  sign_word(h, s.size());
  for (unsigned char ch : s) sign_word(h, ch);
}

}  // namespace

// True means the values were hashed and the caller must return without drawing. Drawing outside a
// frame makes the shown signature invalid, since the target no longer matches it. The number
// leading most calls tells the kinds apart, so a new kind needs its own; it is written uint64_t{n}
// because a plain int would be ambiguous between the overloads. The count of values closes each
// record.
template <class... V>
bool Canvas::signing(V... values) {
  if (!signing_) {
    if (!in_frame_) shown_valid_ = false;
    return false;
  }
  (sign_value(signature_, values), ...);
  sign_word(signature_, sizeof...(V));
  return true;
}

void Canvas::begin_signature() {
  read_scale();
  signing_ = true;
  signature_ = 0xcbf29ce484222325ULL;
  // The scale is part of the signature: the same calls after a resize make a different picture.
  sign_value(signature_, scale_);
}

// The signature is kept in drawn_ whatever the answer, ready for the present() that follows a
// repaint. True means the target already shows this frame.
bool Canvas::end_signature() {
  signing_ = false;
  drawn_ = signature_;
  return shown_valid_ && signature_ == shown_;
}

// The blend mode is renderer state and is set together with the colour, so a shape does not
// inherit the mode the last one left.
void Canvas::set_color(Color c, float alpha) {
  SDL_Color s = sdl_color(c, alpha);
  blend_for(s.a);
  SDL_SetRenderDrawColor(renderer_, s.r, s.g, s.b, s.a);
}

void Canvas::blend_for(uint8_t alpha) {
  // An opaque colour replaces what lies under it, exactly as a blend at full alpha would, and
  // the software renderer fills that many times faster than it blends.
  SDL_SetRenderDrawBlendMode(renderer_, alpha == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
}

// ---------------------------------------------------------------- shapes

void Canvas::fill_rect(float x, float y, float w, float h, Color c, float alpha) {
  if (signing(uint64_t{1}, x, y, w, h, c, alpha)) return;
  normalise(x, w);
  normalise(y, h);
  set_color(c, alpha);
  SDL_FRect r{x, y, w, h};
  SDL_RenderFillRectF(renderer_, &r);
}

void Canvas::outline_rect(float x, float y, float w, float h, Color c, float thickness,
                          float alpha) {
  if (signing(uint64_t{2}, x, y, w, h, c, thickness, alpha)) return;
  normalise(x, w);
  normalise(y, h);
  // At most half the shorter side: a 10 by 4 rectangle with thickness 3 gets 2, and its two side
  // pieces shrink to height 0 instead of turning negative.
  float t = std::clamp(thickness, 0.0f, std::min(w, h) / 2);
  if (!(t > 0)) return;
  // Four pieces that do not overlap, so a translucent outline has no darker corners.
  set_color(c, alpha);
  SDL_FRect parts[4] = {{x, y, w, t},
                        {x, y + h - t, w, t},
                        {x, y + t, t, h - 2 * t},
                        {x + w - t, y + t, t, h - 2 * t}};
  SDL_RenderFillRectsF(renderer_, parts, 4);
}

namespace {

// The part of one pixel row that a shape covers; with any false the row is empty and the edges
// mean nothing.
struct Span {
  float left = 0, right = 0;
  bool any = false;
};

// Half the chord at height yc, by Pythagoras: with r = 5 and yc 3 away from the centre it is 4, so
// the span runs from cx - 4 to cx + 4. A radius of 0 or less gives an empty span, which
// outline_circle relies on.
Span circle_span(float cx, float cy, float r, float yc) {
  float dy = yc - cy;
  if (!(r > 0) || std::fabs(dy) >= r) return {};
  float hw = std::sqrt(r * r - dy * dy);
  return {cx - hw, cx + hw, true};
}

Span round_rect_span(float x, float y, float w, float h, float r, float yc) {
  if (!(w > 0 && h > 0) || yc <= y || yc >= y + h) return {};
  // A negative radius, which outline_round_rect passes when the line is thicker than the corner,
  // becomes 0 and gives square corners.
  r = std::clamp(r, 0.0f, std::min(w, h) / 2);
  float dy = 0;
  if (yc < y + r) dy = y + r - yc;
  if (yc > y + h - r) dy = yc - (y + h - r);
  // dy is the distance into a corner and 0 on the straight part, where the inset is 0. With r = 5,
  // a row 1 below the top has dy = 4 and an inset of 5 - 3 = 2. The max keeps rounding from
  // putting a negative number under the root.
  float inset = r - std::sqrt(std::max(0.0f, r * r - dy * dy));
  return {x + inset, x + w - inset, true};
}

}  // namespace

// Shapes are filled as one span per pixel row of the target (the outer span less the hole's),
// with equal neighbouring rows merged: exact on the software renderer, no pixel blended twice.
template <class Outer, class Hole>
void Canvas::fill_rows(float top, float bottom, Outer outer, Hole hole, Color c, float alpha) {
  // The buffer is shared by the shapes, so outer and hole may only compute spans and must not
  // draw.
  std::vector<SDL_FRect>& rects = scratch_->rects;
  rects.clear();
  size_t row_start = 0;  // the previous row's rectangles begin here
  if (!(bottom > top) || !std::isfinite(top) || !std::isfinite(bottom)) return;
  // Rows off the target are never drawn, so they are not worked out either.
  const float s = scale_;
  top = std::max(top, -1.0f);
  bottom = std::min(bottom, kViewHeight + 1.0f);
  // From the first pixel row touched to one past the last: at scale 2, top 1.25 and bottom 3 give
  // rows 2 to 5. Row 2 starts at 1.0, so its upper edge is then cut to 1.25.
  const long first = std::lround(std::floor(top * s)), last = std::lround(std::ceil(bottom * s));
  for (long px = first; px < last; ++px) {
    float y0 = std::max(static_cast<float>(px) / s, top);
    float y1 = std::min(static_cast<float>(px + 1) / s, bottom);
    float yc = (y0 + y1) / 2;
    Span o = outer(yc);
    if (!o.any) continue;
    Span in = hole(yc);
    SDL_FRect pieces[2];
    int n = 0;
    // The hole splits the row only when it leaves something on both sides; otherwise the row is
    // filled whole.
    if (in.any && in.left > o.left && in.right < o.right) {
      pieces[n++] = {o.left, y0, in.left - o.left, y1 - y0};
      pieces[n++] = {in.right, y0, o.right - in.right, y1 - y0};
    } else {
      pieces[n++] = {o.left, y0, o.right - o.left, y1 - y0};
    }
    // How many rectangles the previous filled row made. For the first row this is 0, which cannot
    // equal n, so it starts a new group.
    const size_t prev = rects.size() - row_start;
    bool same = prev == static_cast<size_t>(n);
    for (int i = 0; same && i < n; ++i) {
      const SDL_FRect& p = rects[row_start + i];
      // The exact comparison also requires the rows to touch. A rounding difference costs only an
      // extra rectangle, since the new one starts at y0 anyway.
      same = p.x == pieces[i].x && p.w == pieces[i].w && p.y + p.h == y0;
    }
    if (same) {
      for (int i = 0; i < n; ++i) rects[row_start + i].h += y1 - y0;
    } else {
      row_start = rects.size();
      rects.insert(rects.end(), pieces, pieces + n);
    }
  }
  if (rects.empty()) return;
  set_color(c, alpha);
  SDL_RenderFillRectsF(renderer_, rects.data(), static_cast<int>(rects.size()));
}

void Canvas::fill_round_rect(float x, float y, float w, float h, float radius, Color c,
                             float alpha) {
  if (signing(uint64_t{3}, x, y, w, h, radius, c, alpha)) return;
  normalise(x, w);
  normalise(y, h);
  fill_rows(
      y, y + h, [&](float yc) { return round_rect_span(x, y, w, h, radius, yc); },
      [](float) { return Span{}; }, c, alpha);
}

void Canvas::outline_round_rect(float x, float y, float w, float h, float radius, Color c,
                                float thickness, float alpha) {
  if (signing(uint64_t{4}, x, y, w, h, radius, c, thickness, alpha)) return;
  normalise(x, w);
  normalise(y, h);
  float t = std::clamp(thickness, 0.0f, std::min(w, h) / 2);
  if (!(t > 0)) return;
  // The hole is the same shape moved in by t on each side with the radius less t, so both corners
  // share a centre and the ring stays evenly thick: radius 8 and thickness 3 give an inner radius
  // of 5.
  fill_rows(
      y, y + h, [&](float yc) { return round_rect_span(x, y, w, h, radius, yc); },
      [&](float yc) { return round_rect_span(x + t, y + t, w - 2 * t, h - 2 * t, radius - t, yc); },
      c, alpha);
}

void Canvas::fill_circle(float cx, float cy, float radius, Color c, float alpha) {
  if (signing(uint64_t{5}, cx, cy, radius, c, alpha)) return;
  if (!(radius > 0)) return;
  fill_rows(
      cy - radius, cy + radius, [&](float yc) { return circle_span(cx, cy, radius, yc); },
      [](float) { return Span{}; }, c, alpha);
}

void Canvas::outline_circle(float cx, float cy, float radius, Color c, float thickness,
                            float alpha) {
  if (signing(uint64_t{6}, cx, cy, radius, c, thickness, alpha)) return;
  if (!(radius > 0) || !(thickness > 0)) return;
  // A thickness equal to the radius or more leaves the hole no radius, and the ring becomes a full
  // disc.
  fill_rows(
      cy - radius, cy + radius, [&](float yc) { return circle_span(cx, cy, radius, yc); },
      [&](float yc) { return circle_span(cx, cy, radius - thickness, yc); }, c, alpha);
}

void Canvas::vertical_gradient(float x, float y, float w, float h, Color top, Color bottom,
                               float alpha) {
  if (signing(uint64_t{7}, x, y, w, h, top, bottom, alpha)) return;
  normalise(x, w);
  normalise(y, h);
  // Rounding an infinite or NaN row number has no defined result, so such gradients draw nothing.
  if (!(h > 0) || !(w > 0) || !std::isfinite(y) || !std::isfinite(h)) return;
  // One band per pixel row of the target whose middle lies inside, each in the colour at that
  // middle, rows of one colour in one band: as a triangle fills its pixels, so two gradients
  // that meet leave no row between them, but the software renderer fills bands far faster
  // than it shades triangles.
  const SDL_Color t = sdl_color(top, alpha), b = sdl_color(bottom, alpha);
  // The difference is taken as int, so a falling channel works too: from 200 to 100 at k = 0.5
  // gives 150.
  auto channel = [](Uint8 from, Uint8 to, float k) {
    return static_cast<Uint8>(std::lround(from + (to - from) * k));
  };
  const float s = scale_;
  const float from = std::max(y, -1.0f), to = std::min(y + h, kViewHeight + 1.0f);
  // Row px has its middle at px + 0.5, and the first row is the smallest whose middle is not above
  // the start: 1.25 at scale 2 is pixel 2.5, so row 2 is in. The end is rounded alike, so a
  // gradient starting where this one stops begins with the row left out here.
  const long first = std::lround(std::ceil(from * s - 0.5f));
  const long last = std::lround(std::ceil(to * s - 0.5f));  // the first row past the gradient
  SDL_Color band{};
  long band_first = first, band_end = first;  // rows [band_first, band_end)
  auto flush = [&] {
    if (band_end <= band_first) return;
    // Set for each band, because the alpha may change down the gradient.
    blend_for(band.a);
    SDL_SetRenderDrawColor(renderer_, band.r, band.g, band.b, band.a);
    const SDL_FRect r{x, static_cast<float>(band_first) / s, w,
                      static_cast<float>(band_end - band_first) / s};
    SDL_RenderFillRectF(renderer_, &r);
  };
  for (long px = first; px < last; ++px) {
    // Measured from the true y, not from the clipped start, so a gradient that begins above the
    // view keeps its colours.
    const float k = std::clamp(((static_cast<float>(px) + 0.5f) / s - y) / h, 0.0f, 1.0f);
    const SDL_Color c{channel(t.r, b.r, k), channel(t.g, b.g, k), channel(t.b, b.b, k),
                      channel(t.a, b.a, k)};
    // The first test keeps the first row from matching the band colour before one has been set.
    if (band_end > band_first && c.r == band.r && c.g == band.g && c.b == band.b && c.a == band.a) {
      band_end = px + 1;
      continue;
    }
    flush();
    band = c;
    band_first = px;
    band_end = px + 1;
  }
  // The last band is still waiting when the loop ends.
  flush();
}

void Canvas::line(float x1, float y1, float x2, float y2, Color c, float thickness, float alpha) {
  if (signing(uint64_t{8}, x1, y1, x2, y2, c, thickness, alpha)) return;
  float dx = x2 - x1, dy = y2 - y1;
  float len = std::sqrt(dx * dx + dy * dy);
  if (!(len > 0) || !(thickness > 0)) return;
  // Half the thickness at right angles to the line: from (0, 0) to (10, 0) with thickness 2 it is
  // (0, 1), so the corners lie at y = 1 and y = -1. The ends are cut flat at the two points.
  float nx = -dy / len * thickness / 2, ny = dx / len * thickness / 2;
  SDL_Color col = sdl_color(c, alpha);
  blend_for(col.a);
  SDL_Vertex v[4] = {{{x1 + nx, y1 + ny}, col, {0, 0}},
                     {{x2 + nx, y2 + ny}, col, {0, 0}},
                     {{x1 - nx, y1 - ny}, col, {0, 0}},
                     {{x2 - nx, y2 - ny}, col, {0, 0}}};
  // Two triangles that share the diagonal between corners 1 and 2.
  const int idx[6] = {0, 1, 2, 2, 1, 3};
  SDL_RenderGeometry(renderer_, nullptr, v, 4, idx, 6);
}

// ---------------------------------------------------------------- textures

Texture Canvas::make_texture(SDL_Surface* surface) {
  // Lets callers pass on the result of a failed SDL call unchecked. The surface stays the caller's
  // to free.
  if (!surface) return {};
  // In the target's own format: the software renderer then blends with its fast path.
  SDL_Surface* argb = surface->format->format == SDL_PIXELFORMAT_ARGB8888
                          ? nullptr
                          : SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0);
  SDL_Surface* s = argb ? argb : surface;
  SDL_Texture* t = SDL_CreateTextureFromSurface(renderer_, s);
  // If the pixels cannot be locked for reading, the texture counts as not opaque and is simply
  // blended.
  bool opaque = t != nullptr && (!SDL_MUSTLOCK(s) || SDL_LockSurface(s) == 0);
  if (opaque) {
    for (int y = 0; y < s->h && opaque; ++y) {
      // Rows lie pitch bytes apart, which may be more than the width needs.
      const auto* row = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(s->pixels) +
                                                          static_cast<size_t>(y) * s->pitch);
      for (int x = 0; x < s->w && opaque; ++x) opaque = (row[x] >> 24) == 0xFF;
    }
    if (SDL_MUSTLOCK(s)) SDL_UnlockSurface(s);
  }
  if (argb) SDL_FreeSurface(argb);
  if (!t) return {};
  SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
  return Texture(t, surface->w, surface->h, opaque);
}

Texture Canvas::make_texture(int w, int h, const std::vector<uint32_t>& rgba) {
  // The product is formed in size_t so that large sizes do not overflow int. Each element is one
  // pixel with red in the top byte and alpha in the lowest: opaque red is 0xFF0000FF.
  if (w <= 0 || h <= 0 || rgba.size() < static_cast<size_t>(w) * static_cast<size_t>(h)) return {};
  // SDL only reads the pixels here; the texture gets its own copy.
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint32_t*>(rgba.data()), w, h, 32,
                                                      w * 4, SDL_PIXELFORMAT_RGBA8888);
  Texture t = make_texture(s);
  if (s) SDL_FreeSurface(s);
  return t;
}

void Canvas::draw_texture(const Texture& t, float x, float y, float w, float h, float alpha) {
  // The serial stands for the pixels in the signature. An empty texture draws nothing and is not
  // signed.
  if (!t.valid() || signing(uint64_t{9}, t.serial_, x, y, w, h, alpha)) return;
  const auto a = static_cast<Uint8>(std::lround(clamp_alpha(alpha) * 255));
  SDL_SetTextureAlphaMod(t.texture_, a);
  // An opaque picture at full alpha covers what is under it: a copy, not a blend.
  SDL_SetTextureBlendMode(t.texture_,
                          t.opaque_ && a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
  SDL_FRect dst{x, y, w, h};
  SDL_RenderCopyF(renderer_, t.texture_, nullptr, &dst);
}

// The pointer must not be held across a keep_texture call, which may empty the cache.
const Texture* Canvas::cached_texture(uint64_t key) const {
  auto it = pictures_.find(key);
  return it == pictures_.end() ? nullptr : &it->second;
}

const Texture& Canvas::keep_texture(uint64_t key, Texture t) {
  // A bound on what a long session can keep; everything is made again on demand.
  if (pictures_.size() >= 2048) pictures_.clear();
  return pictures_[key] = std::move(t);
}

// paint runs only when no picture is kept for this key and size, and not at all during a
// signature. It draws in view units with its origin at the layer's corner, and whatever changes
// its picture has to change the key.
void Canvas::draw_layer(uint64_t key, float x, float y, float w, float h,
                        const std::function<void(Canvas&)>& paint, float alpha) {
  if (!(w > 0) || !(h > 0) || !std::isfinite(w) || !std::isfinite(h)) return;
  // A layer's key names what it shows: the key stands for its picture in a signature.
  if (signing(uint64_t{10}, key, x, y, w, h, alpha)) return;
  // The size in target pixels: a width of 100 at scale 1.5 gives 150. After a resize the key below
  // differs, so the layer is painted afresh at the new size instead of being stretched.
  const int pw = std::clamp(static_cast<int>(std::lround(w * scale_)), 1, 8192);
  const int ph = std::clamp(static_cast<int>(std::lround(h * scale_)), 1, 8192);
  // The layer's own key at this pixel size.
  const uint64_t k = (key ^ (static_cast<uint64_t>(pw) << 20 ^ static_cast<uint64_t>(ph) << 40)) *
                     0x9E3779B97F4A7C15ULL;
  auto it = layers_.find(k);
  if (it == layers_.end()) {
    Texture t = paint_layer(pw, ph, paint);
    if (!t.valid()) {
      // No picture could be made: the layer is drawn straight, its origin moved to (x, y).
      const SDL_Rect at{static_cast<int>(std::lround(x)), static_cast<int>(std::lround(y)),
                        static_cast<int>(std::lround(w)), static_cast<int>(std::lround(h))};
      SDL_RenderSetViewport(renderer_, &at);
      paint(*this);
      SDL_RenderSetViewport(renderer_, nullptr);
      return;
    }
    // Up to 64 MB of layers: the ones drawn longest ago go first.
    constexpr size_t kBudget = size_t{64} << 20;
    const size_t bytes = static_cast<size_t>(pw) * ph * 4;
    // A layer of 800 by 600 pixels takes 1,920,000 bytes, so 34 of them fit. One larger than the
    // whole budget empties the cache and is kept all the same.
    while (!layers_.empty() && layer_bytes_ + bytes > kBudget) {
      auto oldest = layers_.begin();
      for (auto j = layers_.begin(); j != layers_.end(); ++j)
        if (j->second.used < oldest->second.used) oldest = j;
      layer_bytes_ -= oldest->second.bytes;
      layers_.erase(oldest);
    }
    layer_bytes_ += bytes;
    it = layers_.emplace(k, Layer{std::move(t), frames_, bytes}).first;
  }
  // Layers drawn in the current frame carry the highest number and are the last to be dropped.
  it->second.used = frames_;
  draw_texture(it->second.texture, x, y, w, h, alpha);
}

// Paints into a temporary target and reads the pixels back, because their colours have to be
// corrected before make_texture builds the lasting texture. An empty result tells draw_layer to
// paint directly.
Texture Canvas::paint_layer(int pw, int ph, const std::function<void(Canvas&)>& paint) {
  SDL_Texture* target =
      SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, pw, ph);
  if (target == nullptr) return {};
  SDL_Texture* before = SDL_GetRenderTarget(renderer_);
  std::vector<uint32_t> px(static_cast<size_t>(pw) * ph);
  bool ok = SDL_SetRenderTarget(renderer_, target) == 0;
  if (ok) {
    // The target counts in pixels: the layer's units are scaled as the view's are.
    SDL_RenderSetScale(renderer_, scale_, scale_);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 0);
    SDL_RenderClear(renderer_);
    paint(*this);
    ok = SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ARGB8888, px.data(), pw * 4) == 0;
  }
  // Put back whether or not the painting worked, and before the target is destroyed.
  SDL_SetRenderTarget(renderer_, before);
  SDL_DestroyTexture(target);
  if (!ok) return {};
  // Painted over transparent black, the colours came out multiplied by their alpha: they are
  // divided back, so the picture blends as a straight one.
  for (uint32_t& p : px) {
    // Full alpha needs no division and zero alpha would divide by zero, so both are dealt with
    // first.
    const uint32_t a = p >> 24;
    if (a == 0xFF) continue;
    if (a == 0) {
      p = 0;
      continue;
    }
    // Rounded division: full red at alpha 128 was stored as 128, and (128 * 255 + 64) / 128 gives
    // 255 again. The limit catches a channel that rounding left just above its alpha.
    auto back = [a](uint32_t c) { return std::min<uint32_t>(255, (c * 255 + a / 2) / a); };
    p = a << 24 | back(p >> 16 & 0xFF) << 16 | back(p >> 8 & 0xFF) << 8 | back(p & 0xFF);
  }
  // The surface only points into px, which therefore has to live until make_texture has copied it.
  SDL_Surface* s =
      SDL_CreateRGBSurfaceWithFormatFrom(px.data(), pw, ph, 32, pw * 4, SDL_PIXELFORMAT_ARGB8888);
  Texture t = make_texture(s);
  if (s) SDL_FreeSurface(s);
  return t;
}

// ---------------------------------------------------------------- text

void Canvas::draw_text(float x, float y, std::string_view text, const TextStyle& style) {
  // Each style field that affects the look has to be listed here; with one left out, a changed
  // text would sign the same and not be repainted.
  if (signing(
          uint64_t{11}, x, y, text, style.size, uint64_t{style.bold}, style.color, style.alpha,
          uint64_t{static_cast<uint8_t>(style.halign)} << 8 | static_cast<uint8_t>(style.valign),
          style.wrap_width))
    return;
  text_->draw(x, y, text, style);
}

// Measuring draws nothing, so it works during a signature as well and leaves the shown one valid.
TextSize Canvas::measure_text(std::string_view text, const TextStyle& style) {
  return text_->measure(text, style);
}

float Canvas::line_height(float size, bool bold) { return text_->line_height(size, bold); }

// ---------------------------------------------------------------- read-back

Color Canvas::read_pixel(int x, int y) {
  // Takes target pixels, not view units: at scale 2 the view point (10, 20) is pixel (20, 40). A
  // window canvas has no surface and gives transparent black, as does a point outside.
  if (!surface_ || x < 0 || y < 0 || x >= surface_->w || y >= surface_->h) return Color{0, 0, 0, 0};
  // SDL queues drawing commands; until they are flushed the surface may lack the latest shapes.
  SDL_RenderFlush(renderer_);
  if (SDL_MUSTLOCK(surface_) && SDL_LockSurface(surface_) != 0) return Color{0, 0, 0, 0};
  const auto* row = static_cast<const uint8_t*>(surface_->pixels) + y * surface_->pitch;
  uint32_t pixel;
  std::memcpy(&pixel, row + x * 4, sizeof pixel);
  if (SDL_MUSTLOCK(surface_)) SDL_UnlockSurface(surface_);
  Color c;
  SDL_GetRGBA(pixel, surface_->format, &c.r, &c.g, &c.b, &c.a);
  return c;
}

bool Canvas::save_png(const std::string& path) {
#ifdef __EMSCRIPTEN__
  (void)path;
  return false;
#else
  // Only an offscreen canvas has a surface to save; for a window the answer is false.
  if (!surface_) return false;
  SDL_RenderFlush(renderer_);
  return IMG_SavePNG(surface_, path.c_str()) == 0;
#endif
}

}  // namespace tarvolin
