/*
 * Draws and measures text through SDL_ttf, keeping recent results in a cache. measure and draw
 * both ask block() for the laid-out text, with sizes in view units (pixels divided by scale_);
 * textures are made only when a block is first drawn. Glyphs are rendered white and tinted at each
 * draw, so one block serves every colour, opacity and alignment. Without usable fonts, sizes are
 * zero and nothing is drawn.
 */
#include "platform/text_renderer.h"

#include <algorithm>
#include <cmath>
#include <filesystem>

namespace tarvolin {

namespace {

int font_pixels(float size) {
  if (!std::isfinite(size)) return 1;
  return static_cast<int>(std::clamp(std::lround(size), 1L, 1000L));
}

}  // namespace

TextRenderer::TextRenderer(SDL_Renderer* renderer, std::string asset_dir) : renderer_(renderer) {
  ttf_ok_ = TTF_Init() == 0;
  if (!asset_dir.empty()) {
    namespace fs = std::filesystem;
    regular_path_ = (fs::path(asset_dir) / "fonts" / "DejaVuSans.ttf").string();
    bold_path_ = (fs::path(asset_dir) / "fonts" / "DejaVuSans-Bold.ttf").string();
    std::error_code ec;
    fonts_ok_ =
        ttf_ok_ && fs::is_regular_file(regular_path_, ec) && fs::is_regular_file(bold_path_, ec);
  }
}

// Textures go first and fonts before TTF_Quit, since a font cannot be closed after the library
// shuts down. The SDL_Renderer must still exist here, as destroying it frees its textures too.
TextRenderer::~TextRenderer() {
  for (Block& b : lru_) release(b);
  for (auto& [key, f] : fonts_)
    if (f) TTF_CloseFont(f);
  if (ttf_ok_) TTF_Quit();
}

// A zero, negative or non-finite scale is ignored, because scale_ is a divisor throughout. Blocks
// made at the old scale stay cached under their own keys until they are evicted.
void TextRenderer::set_scale(float pixels_per_unit) {
  if (std::isfinite(pixels_per_unit) && pixels_per_unit > 0) scale_ = pixels_per_unit;
}

TTF_Font* TextRenderer::font(int pixels, bool bold) {
  if (!fonts_ok_) return nullptr;
  auto key = std::make_pair(pixels, bold);
  auto it = fonts_.find(key);
  if (it != fonts_.end()) return it->second;
  // A font that fails to open stays null in the map, so it is not retried every frame.
  TTF_Font* f = TTF_OpenFont((bold ? bold_path_ : regular_path_).c_str(), pixels);
  fonts_[key] = f;
  return f;
}

void TextRenderer::release(Block& b) {
  for (Line& l : b.lines) {
    if (l.texture) SDL_DestroyTexture(l.texture);
    l.texture = nullptr;
  }
  b.rendered = false;
}

// Finds or lays out a block and moves it to the front of lru_. The pointer is good only until a
// later call, which may evict the block.
TextRenderer::Block* TextRenderer::block(std::string_view text, const TextStyle& style) {
  const int px = font_pixels(style.size * scale_);
  TTF_Font* f = font(px, style.bold);
  if (!f) return nullptr;
  const float wrap = std::isfinite(style.wrap_width) ? std::max(0.0f, style.wrap_width) : 0.0f;
  // Holds everything the layout depends on. The text comes last, so no character in it can be
  // mistaken for another field.
  std::string key = std::to_string(px) + (style.bold ? "b" : "r") + std::to_string(wrap) + "@" +
                    std::to_string(scale_) + "|";
  key.append(text);

  auto found = index_.find(key);
  if (found != index_.end()) {
    // splice moves the node without invalidating its iterator, so index_ needs no update.
    lru_.splice(lru_.begin(), lru_, found->second);
    return &lru_.front();
  }

  Block b;
  // With scale_ 2, size 12 opens a 24 pixel font; a line skip of 28 pixels is then kept as 14
  // units.
  b.key = key;
  // Measured in pixels, kept in view units.
  b.skip = static_cast<float>(TTF_FontLineSkip(f)) / scale_;
  auto measure = [f, this](std::string_view piece) {
    if (piece.empty()) return 0.0f;
    std::string s(piece);
    int w = 0, h = 0;
    if (TTF_SizeUTF8(f, s.c_str(), &w, &h) != 0) return 0.0f;
    return static_cast<float>(w) / scale_;
  };
  for (TextLine& l : layout_text(text, wrap, measure)) {
    b.size.width = std::max(b.size.width, l.width);
    b.lines.push_back(Line{std::move(l)});
  }
  b.size.height = b.skip * static_cast<float>(b.lines.size());

  lru_.push_front(std::move(b));
  index_[lru_.front().key] = lru_.begin();
  while (lru_.size() > kCacheSize) {
    release(lru_.back());
    // Erased before pop_back, while the key in the block still exists.
    index_.erase(lru_.back().key);
    lru_.pop_back();
  }
  return &lru_.front();
}

void TextRenderer::render(Block& b, TTF_Font* f) {
  for (Line& l : b.lines) {
    if (l.layout.text.empty()) continue;  // SDL_ttf refuses to render an empty line
    SDL_Surface* s =
        TTF_RenderUTF8_Blended(f, l.layout.text.c_str(), SDL_Color{255, 255, 255, 255});
    if (!s) continue;
    l.texture = SDL_CreateTextureFromSurface(renderer_, s);
    l.tex_w = s->w;
    l.tex_h = s->h;
    SDL_FreeSurface(s);
    if (l.texture) SDL_SetTextureBlendMode(l.texture, SDL_BLENDMODE_BLEND);
  }
  // Set even if a line failed to render: that line is skipped by draw and not retried while the
  // block stays cached.
  b.rendered = true;
}

TextSize TextRenderer::measure(std::string_view text, const TextStyle& style) {
  Block* b = block(text, style);
  return b ? b->size : TextSize{};
}

float TextRenderer::line_height(float size, bool bold) {
  TTF_Font* f = font(font_pixels(size * scale_), bold);
  return f ? static_cast<float>(TTF_FontLineSkip(f)) / scale_ : 0.0f;
}

void TextRenderer::draw(float x, float y, std::string_view text, const TextStyle& style) {
  Block* b = block(text, style);
  if (!b) return;
  if (!b->rendered) render(*b, font(font_pixels(style.size * scale_), style.bold));

  const float alpha = std::clamp(std::isfinite(style.alpha) ? style.alpha : 0.0f, 0.0f, 1.0f);
  // The two opacities multiply: style.alpha 0.5 with color.a 255 gives 127.5, rounded to 128.
  const auto a = static_cast<Uint8>(std::lround(alpha * style.color.a));
  if (a == 0) return;
  float top = y;
  // y is the top unless valign says otherwise: three lines of 14 units centred on y start at y -
  // 21.
  if (style.valign == VAlign::Middle) top -= b->size.height / 2;
  if (style.valign == VAlign::Bottom) top -= b->size.height;

  for (size_t i = 0; i < b->lines.size(); ++i) {
    const Line& l = b->lines[i];
    if (!l.texture) continue;
    float left = x;
    // Each line is shifted by its own width, not the block's, so short lines are centred or
    // right-aligned separately.
    if (style.halign == HAlign::Center) left -= l.layout.width / 2;
    if (style.halign == HAlign::Right) left -= l.layout.width;
    // On whole pixels, one texture pixel to one screen pixel: the glyphs stay sharp.
    const float line_top = top + b->skip * static_cast<float>(i);
    // With scale_ 1.5, a left of 10.3 is 15.45 pixels, rounds to 15 and becomes 10 units.
    SDL_FRect dst{std::round(left * scale_) / scale_, std::round(line_top * scale_) / scale_,
                  static_cast<float>(l.tex_w) / scale_, static_cast<float>(l.tex_h) / scale_};
    // Set at every draw, because the cached texture keeps the tint of its last use.
    SDL_SetTextureColorMod(l.texture, style.color.r, style.color.g, style.color.b);
    SDL_SetTextureAlphaMod(l.texture, a);
    SDL_RenderCopyF(renderer_, l.texture, nullptr, &dst);
  }
}

}  // namespace tarvolin
