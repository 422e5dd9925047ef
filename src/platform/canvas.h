// Drawing in view units over an SDL renderer, one API for two backends (for both, opaque fills
// and copies replace what is under them rather than blend, and gradients are filled row by
// row: the software renderer does both many times faster):
//   - window: an SDL window with an accelerated renderer (software when that fails), showing
//     the view letterboxed in a resizable window;
//   - offscreen: SDL's software renderer on a surface of the view's size (times a scale, for
//     tests of a larger screen); needs no display, can be read back pixel by pixel and written
//     as a PNG.
// Every primitive takes a per-draw alpha (0..1) that multiplies the colour's own. Shapes, text
// and cached pictures are made at the target's real pixel size, so a window larger than the
// view is as sharp as the view itself.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/color.h"
#include "platform/view.h"

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;
struct SDL_Window;

namespace tarvolin {

class TextRenderer;

// A picture held by the renderer, for sprites drawn once and reused (faces, badges). It must
// not outlive the canvas that made it.
class Texture {
 public:
  Texture() = default;
  ~Texture();
  Texture(Texture&& other) noexcept;
  Texture& operator=(Texture&& other) noexcept;
  Texture(const Texture&) = delete;
  Texture& operator=(const Texture&) = delete;

  bool valid() const { return texture_ != nullptr; }
  int width() const { return width_; }
  int height() const { return height_; }

 private:
  friend class Canvas;
  Texture(SDL_Texture* t, int w, int h, bool opaque);
  SDL_Texture* texture_ = nullptr;
  int width_ = 0, height_ = 0;
  bool opaque_ = false;  // every pixel opaque: drawn at full alpha it is copied, not blended
  uint64_t serial_ = 0;  // one of its own for every picture made: what a frame's signature names
};

// A layer's key: a name for what it shows and up to three numbers it is painted from (a size, a
// colour, a flag).
uint64_t layer_key(std::string_view name, uint64_t a = 0, uint64_t b = 0, uint64_t c = 0);

enum class HAlign { Left, Center, Right };
enum class VAlign { Top, Middle, Bottom };

// (x, y) given to draw_text is the anchor that the alignment names: the left edge, centre or
// right edge of each line, and the top, middle or bottom of the whole block.
struct TextStyle {
  float size = 40;  // font size in view units
  bool bold = false;
  Color color = kWhite;
  float alpha = 1;
  HAlign halign = HAlign::Left;
  VAlign valign = VAlign::Top;
  float wrap_width = 0;  // 0: lines break only at "#"
};

struct TextSize {
  float width = 0;
  float height = 0;
};

class Canvas {
 public:
  enum class Backend { Window, Offscreen };

  // Null, with a reason in *error, when no window can be opened (no display, no renderer).
  static std::unique_ptr<Canvas> create_window(const std::string& title, std::string* error);
  // Null only when SDL cannot make the surface or its renderer. The surface has `scale` pixels
  // per view unit (1: the view's own size).
  static std::unique_ptr<Canvas> create_offscreen(std::string* error = nullptr, float scale = 1);
  ~Canvas();
  Canvas(const Canvas&) = delete;
  Canvas& operator=(const Canvas&) = delete;

  Backend backend() const { return backend_; }
  bool is_window() const { return backend_ == Backend::Window; }
  // True when both shipped fonts were found; without them text draws nothing.
  bool fonts_ok() const;
  // The window of the window backend (null offscreen), for the system message window.
  SDL_Window* window() const { return window_; }

  // Window: what the display reports (120 each when it reports nothing). Offscreen: what
  // set_dpi said, 120 by default.
  DisplayDpi dpi() const;
  void set_dpi(double horizontal, double vertical);

  // Pixels per view unit of the target: 1 offscreen by default; in the window, how much the
  // letterboxed view is enlarged (read again at every frame, so a resize counts at once).
  float pixel_scale() const { return scale_; }

  // The frame: the runtime clears before drawing and shows the result afterwards.
  void begin_frame(Color background = kBlack);
  void present();
  void clear(Color c);

  // A frame that would come out as the one on show need not be drawn or shown again. Between
  // begin_signature() and end_signature() nothing is drawn: every drawing call only adds what
  // it was asked to the frame's signature. end_signature() is true when that matches the last
  // frame drawn and nothing else has drawn on the target since.
  void begin_signature();
  bool end_signature();
  // The target lost what it showed (a window uncovered or resized): the next frame is drawn.
  void invalidate() { shown_valid_ = false; }
  // How many frames have been drawn and shown.
  uint64_t frames_shown() const { return shown_count_; }

  void fill_rect(float x, float y, float w, float h, Color c, float alpha = 1);
  void outline_rect(float x, float y, float w, float h, Color c, float thickness = 1,
                    float alpha = 1);
  void fill_round_rect(float x, float y, float w, float h, float radius, Color c, float alpha = 1);
  void outline_round_rect(float x, float y, float w, float h, float radius, Color c,
                          float thickness = 1, float alpha = 1);
  // Top colour at y, bottom colour at y + h.
  void vertical_gradient(float x, float y, float w, float h, Color top, Color bottom,
                         float alpha = 1);
  void line(float x1, float y1, float x2, float y2, Color c, float thickness = 1, float alpha = 1);
  void fill_circle(float cx, float cy, float radius, Color c, float alpha = 1);
  void outline_circle(float cx, float cy, float radius, Color c, float thickness = 1,
                      float alpha = 1);

  // From an SDL surface of any format (converted to RGBA); invalid on failure.
  Texture make_texture(SDL_Surface* surface);
  // From w x h pixels, row by row, each 0xRRGGBBAA.
  Texture make_texture(int w, int h, const std::vector<uint32_t>& rgba);
  void draw_texture(const Texture& t, float x, float y, float w, float h, float alpha = 1);
  void draw_texture(const Texture& t, float x, float y, float alpha = 1) {
    draw_texture(t, x, y, static_cast<float>(t.width()), static_cast<float>(t.height()), alpha);
  }

  // Pictures made once and drawn many times, kept as long as the canvas (the art's cache). A
  // key names a picture at one pixel size; null when none was kept under it.
  const Texture* cached_texture(uint64_t key) const;
  const Texture& keep_texture(uint64_t key, Texture t);

  // A composition that does not change from frame to frame (a backdrop, a panel with its
  // texts): `paint` draws it once, with this canvas, in the layer's own units (its top-left at
  // 0, 0), into a picture of the target's pixel size kept under `key`; every later call with
  // that key draws the picture at (x, y). The key names what the layer shows; the pixel size
  // is added to it here. Translucent parts stay translucent, in whole steps of alpha: a very
  // faint light is better a picture of the sprite book. Layers not drawn for a while go when
  // the ones kept pass a memory bound.
  void draw_layer(uint64_t key, float x, float y, float w, float h,
                  const std::function<void(Canvas&)>& paint, float alpha = 1);

  void draw_text(float x, float y, std::string_view text, const TextStyle& style);
  TextSize measure_text(std::string_view text, const TextStyle& style);
  // Height of one line of text at this size (what a "#" moves down by).
  float line_height(float size, bool bold = false);

  // Offscreen only: the pixel at (x, y) of the surface (in pixels: view units times the
  // scale) as drawn so far; transparent black outside it or in the window backend.
  Color read_pixel(int x, int y);
  // Offscreen only: writes the view as a PNG; false when it could not be written (always in the
  // browser build, which has no SDL2_image).
  bool save_png(const std::string& path);

 private:
  struct Scratch;
  Canvas(Backend backend, SDL_Window* window, SDL_Renderer* renderer, SDL_Surface* surface,
         float scale);
  // Every drawing call starts here: while a signature is taken it adds its arguments and is
  // true (the call then draws nothing); a call outside the runtime's frame leaves the picture
  // on show no longer the last frame's.
  template <class... V>
  bool signing(V... values);
  void set_color(Color c, float alpha);
  void blend_for(uint8_t alpha);
  void read_scale();
  template <class Outer, class Hole>
  void fill_rows(float top, float bottom, Outer outer, Hole hole, Color c, float alpha);

  Backend backend_;
  SDL_Window* window_;
  SDL_Renderer* renderer_;
  SDL_Surface* surface_;  // the offscreen target
  DisplayDpi dpi_;
  float scale_ = 1;
  std::unique_ptr<TextRenderer> text_;
  // Reused by every shape, so drawing allocates nothing once warmed up.
  std::unique_ptr<Scratch> scratch_;
  std::unordered_map<uint64_t, Texture> pictures_;
  struct Layer {
    Texture texture;
    uint64_t used = 0;  // the frame it was last drawn in
    size_t bytes = 0;
  };
  Texture paint_layer(int pw, int ph, const std::function<void(Canvas&)>& paint);
  std::unordered_map<uint64_t, Layer> layers_;
  size_t layer_bytes_ = 0;
  uint64_t frames_ = 0;
  // The signature being taken, the one of the frame on show, and whether drawing is inside a
  // frame of the runtime or the target shows that frame still.
  bool signing_ = false, in_frame_ = false, shown_valid_ = false;
  uint64_t signature_ = 0, shown_ = 0, drawn_ = 0, shown_count_ = 0;
};

}  // namespace tarvolin
