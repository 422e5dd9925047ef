/*
 * Turns a picture key into pixels by family, and draws it through textures the canvas keeps under
 * a hash. draw_picture works out the side in real pixels, hashes the key with that size, and calls
 * paint_picture only when the canvas has no texture under the hash. Two sizes that round to
 * different pixel counts therefore take two textures.
 */
#include "ui/art/sprite_book.h"

#include <algorithm>
#include <cmath>

#include "ui/art/backdrops.h"
#include "ui/art/badges.h"
#include "ui/art/faces.h"
#include "ui/art/flags.h"
#include "ui/art/icons.h"
#include "ui/art/nation_flags.h"
#include "ui/art/painter.h"
#include "ui/art/promo_art.h"
#include "ui/art/tip_pictures.h"
#include "ui/art/trophies.h"

namespace tarvolin::art {

namespace {

// A field added to PictureKey must be added here too, or pictures that differ only in it would
// share one texture.
uint64_t cache_key(const PictureKey& k, int side) {
  // FNV-1a over every field the picture depends on.
  uint64_t h = 1469598103934665603ull;
  // Takes the value byte by byte, lowest first, so neither struct padding nor the machine's byte
  // order enters the hash.
  auto add = [&h](uint64_t v) {
    for (int i = 0; i < 8; ++i) {
      h ^= (v >> (8 * i)) & 0xFF;
      h *= 1099511628211ull;
    }
  };
  add(static_cast<uint64_t>(k.family));
  add(static_cast<uint64_t>(static_cast<uint32_t>(k.number)));
  add(k.a);
  add(k.b);
  add(static_cast<uint64_t>(side));
  return h;
}

}  // namespace

std::vector<uint32_t> paint_picture(const PictureKey& key, int side) {
  Painter pt(std::clamp(side, 1, 2048));
  switch (key.family) {
    case Family::Tip:
      paint_tip_picture(pt, key.number);
      break;
    case Family::PlayerFace:
      paint_face(pt, key.number, false);
      break;
    case Family::CoachFace:
      paint_face(pt, key.number, true);
      break;
    case Family::Badge:
      paint_badge(pt, key.number,
                  {color_from_number(static_cast<double>(key.a)),
                   color_from_number(static_cast<double>(key.b))});
      break;
    case Family::Trophy:
      paint_trophy(pt, key.number);
      break;
    case Family::Icon:
      paint_icon(pt, key.number);
      break;
    case Family::Flag:
      paint_flag(pt, key.number);
      break;
    case Family::Promo:
      paint_promo_picture(pt, key.number, key.a);
      break;
    case Family::NationFlag:
      paint_nation_flag(pt, key.number);
      break;
    case Family::Glow:
      paint_glow(pt, key.a);
      break;
  }
  return pt.rgba();
}

void draw_picture(Canvas& c, const PictureKey& key, float x, float y, float side, float alpha) {
  // Written as a negated test so that NaN is turned away along with zero and negative sides.
  if (!(side > 0) || !std::isfinite(side)) return;
  // A side of 70 at a pixel scale of 1.5 is painted at 105 pixels but still drawn 70 units wide.
  const int px = std::clamp(static_cast<int>(std::lround(side * c.pixel_scale())), 1, 2048);
  const uint64_t k = cache_key(key, px);
  const Texture* t = c.cached_texture(k);
  if (t == nullptr) t = &c.keep_texture(k, c.make_texture(px, px, paint_picture(key, px)));
  c.draw_texture(*t, x, y, side, side, alpha);
}

}  // namespace tarvolin::art
