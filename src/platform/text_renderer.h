// Text for the canvas: fonts opened once per size, layouts and rendered lines kept in a small
// least-recently-used cache, so a frame that draws the same texts re-renders nothing.
#pragma once

#include <SDL.h>
#include <SDL_ttf.h>

#include <list>
#include <map>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/canvas.h"
#include "platform/text_layout.h"

namespace tarvolin {

class TextRenderer {
 public:
  TextRenderer(SDL_Renderer* renderer, std::string asset_dir);
  ~TextRenderer();
  TextRenderer(const TextRenderer&) = delete;
  TextRenderer& operator=(const TextRenderer&) = delete;

  bool fonts_ok() const { return fonts_ok_; }
  // Pixels per view unit: glyphs are rendered at the real pixel size, so text stays sharp on
  // a window larger than the view. Sizes, widths and positions stay in view units.
  void set_scale(float pixels_per_unit);
  TextSize measure(std::string_view text, const TextStyle& style);
  void draw(float x, float y, std::string_view text, const TextStyle& style);
  float line_height(float size, bool bold);

 private:
  static constexpr size_t kCacheSize = 192;

  struct Line {
    TextLine layout;
    SDL_Texture* texture = nullptr;
    int tex_w = 0, tex_h = 0;
  };
  struct Block {
    std::string key;
    std::vector<Line> lines;
    TextSize size;
    float skip = 0;
    bool rendered = false;
  };

  TTF_Font* font(int pixels, bool bold);
  Block* block(std::string_view text, const TextStyle& style);
  void render(Block& b, TTF_Font* f);
  static void release(Block& b);

  SDL_Renderer* renderer_;
  float scale_ = 1;
  std::string regular_path_, bold_path_;
  bool fonts_ok_ = false;
  bool ttf_ok_ = false;
  std::map<std::pair<int, bool>, TTF_Font*> fonts_;
  std::list<Block> lru_;  // most recently used first
  std::unordered_map<std::string, std::list<Block>::iterator> index_;
};

}  // namespace tarvolin
