/*
 * Draws a club's badge in two layers: a picture with the shield, pattern and emblem, and text for
 * the initials on top. draw_badge turns away ids that are no club, gets the two colours from
 * badge_colours and puts them in the picture key, so a club whose colours change asks for a
 * different picture. paint_badge builds the artwork from shape functions that are negative inside
 * and positive outside, and later fills cover earlier ones, so the order of the fills is the
 * stacking order.
 */
#include "ui/art/badges.h"

#include <algorithm>
#include <cstdlib>
#include <string_view>
#include <vector>

#include "ui/art/motifs.h"
#include "ui/art/palette.h"
#include "ui/art/sprite_book.h"

namespace tarvolin::art {

namespace {

struct Named {
  std::string_view name;
  Color colour;
};
constexpr Named kColourNames[] = {
    {"Giallo", {250, 204, 40, 255}},   {"Verde", {30, 140, 70, 255}},
    {"Rosso", {200, 32, 40, 255}},     {"Nero", {28, 28, 32, 255}},
    {"Blu", {26, 58, 160, 255}},       {"Bianco", {244, 244, 246, 255}},
    {"Azzurro", {40, 130, 220, 255}},  {"Arancio", {240, 120, 30, 255}},
    {"Celeste", {120, 190, 240, 255}}, {"Viola", {110, 50, 150, 255}},
    {"Oro", {212, 168, 48, 255}},      {"Argento", {178, 186, 196, 255}},
    {"Marrone", {110, 66, 36, 255}},   {"Porpora", {128, 24, 80, 255}},
    {"Fucsia", {220, 40, 140, 255}},   {"Grigio", {120, 124, 132, 255}},
    {"Rosa", {240, 150, 180, 255}},    {"Amaranto", {150, 20, 50, 255}},
};

// The match is exact, with no trimming or case folding, so "rosso" or "Rosso " finds nothing.
// `*out` is written only on a match, and callers must test the result before reading it.
bool colour_named(std::string_view name, Color* out) {
  for (const Named& n : kColourNames)
    if (n.name == name) {
      *out = n.colour;
      return true;
    }
  return false;
}

// The shield's outline, with a rounded point.
float shield(P p) {
  // Taking 0.012 off the distance pushes the edge outwards and rounds the corners. paint_badge
  // grows or shrinks the shield the same way, by adding to or subtracting from this value.
  return poly(p, {{0.18f, 0.12f},
                  {0.5f, 0.07f},
                  {0.82f, 0.12f},
                  {0.82f, 0.5f},
                  {0.77f, 0.66f},
                  {0.66f, 0.8f},
                  {0.5f, 0.92f},
                  {0.34f, 0.8f},
                  {0.23f, 0.66f},
                  {0.18f, 0.5f}}) -
         0.012f;
}

// Perceived brightness from 0 to 255, with green weighing most and blue least.
float luminance(Color c) { return 0.299f * c.r + 0.587f * c.g + 0.114f * c.b; }

// Splits the club number: the remainder picks the pattern, the quotient the emblem. Club 13 gets
// pattern 5 and emblem 1, club 91 pattern 3 and emblem 11. With twelve emblems this covers 96
// numbers; with 7 patterns it would cover only 84 and pairs would repeat among the 92 clubs.
constexpr int kPatterns = 8;
constexpr P kEmblemAt{0.5f, 0.775f};

// The part of the shield in the second colour.
float pattern(int k, P p) {
  switch (k) {
    case 0:  // a diagonal band
      // 0.7071 is 1/√2, which turns x - y into the true distance from the diagonal, so the band
      // reaches 0.1 to either side of it.
      return std::fabs((p.x - p.y) * 0.7071f) - 0.1f;
    case 1:  // vertical stripes
      return std::min({std::fabs(p.x - 0.34f), std::fabs(p.x - 0.5f), std::fabs(p.x - 0.66f)}) -
             0.045f;
    case 2:  // a chevron
      // y grows downwards, so the centre line has its tip at (0.5, 0.42) and falls away to both
      // sides, reaching y 0.58 at x 0.3.
      return std::fabs(p.y - 0.42f - std::fabs(p.x - 0.5f) * 0.8f) - 0.07f;
    case 3:  // halves
      return p.x - 0.5f;
    case 4:  // a chief across the top
      return p.y - 0.3f;
    case 5:  // hoops
      return std::min(std::fabs(p.y - 0.3f), std::fabs(p.y - 0.62f)) - 0.055f;
    case 6: {  // quarters: the top left and the bottom right
      // d is the distance to the nearer dividing line. The product is positive where both offsets
      // have the same sign, which is the top left and the bottom right, and there the distance is
      // negated to count as inside.
      const float d = std::min(std::fabs(p.x - 0.5f), std::fabs(p.y - 0.47f));
      return (p.x - 0.5f) * (p.y - 0.47f) > 0 ? -d : d;
    }
    default:  // a cross
      return std::min(std::fabs(p.x - 0.5f), std::fabs(p.y - 0.47f)) - 0.07f;
  }
}

// The emblem, light on its dark disc.
void emblem(Painter& pt, int k) {
  const P c = kEmblemAt;
  // Emblem shapes are given as offsets from the emblem's centre, so moving kEmblemAt moves them
  // all together.
  auto at = [c](float x, float y) { return P{c.x + x, c.y + y}; };
  const float t = 0.012f;
  switch (k % 12) {
    case 0:
      star_at(pt, c, 0.058f, kSnow);
      break;
    case 1:
      ball_at(pt, c, 0.052f);
      break;
    case 2:  // a crown
      pt.fill(
          [&](P p) {
            return poly(
                p, {at(-0.05f, 0.035f), at(-0.055f, -0.035f), at(-0.025f, 0.0f), at(0, -0.045f),
                    at(0.025f, 0.0f), at(0.055f, -0.035f), at(0.05f, 0.035f)});
          },
          kGold);
      break;
    case 3:  // a tower
      pt.fill(
          [&](P p) {
            // The two small boxes bite into the top edge, at offset -0.048, and leave three
            // battlements standing.
            return cut(box(p, c, 0.035f, 0.048f),
                       either(box(p, at(-0.012f, -0.045f), 0.007f, 0.012f),
                              box(p, at(0.012f, -0.045f), 0.007f, 0.012f)));
          },
          kSnow);
      break;
    case 4:  // waves
      for (float dy : {-0.018f, 0.018f})
        pt.fill(
            [&, dy](P p) {
              // The sine repeats about every 0.057, so the 0.11 wide strip shows roughly two
              // crests. The second condition trims the ends so the wave stays on the disc.
              const float x = p.x - c.x;
              return both(std::fabs(p.y - c.y - dy - 0.012f * std::sin(x * 110)) - t * 0.6f,
                          std::fabs(x) - 0.055f);
            },
            kSky);
      break;
    case 5:  // a bolt
      pt.fill(
          [&](P p) {
            return poly(p, {at(0.012f, -0.055f), at(-0.03f, 0.008f), at(-0.002f, 0.008f),
                            at(-0.014f, 0.055f), at(0.03f, -0.01f), at(0.004f, -0.01f)});
          },
          kGold);
      break;
    case 6:
      diamond_at(pt, at(0, -0.004f), 0.24f);
      break;
    case 7:  // a crescent
      // The circle taken away sits up and to the right, so the crescent is thickest at the lower
      // left.
      pt.fill([&](P p) { return cut(circle(p, c, 0.05f), circle(p, at(0.022f, -0.012f), 0.042f)); },
              kSnow);
      break;
    case 8:  // a peak
      pt.fill(
          [&](P p) {
            return poly(p, {at(-0.058f, 0.04f), at(0, -0.045f), at(0.058f, 0.04f)});
          },
          kSnow);
      break;
    case 9:  // an arrow up
      arrow(pt, at(0, 0.05f), at(0, -0.055f), 0.011f, kGold);
      break;
    case 10:  // three dots
      for (float dx : {-0.032f, 0.0f, 0.032f})
        pt.fill([&, dx](P p) { return circle(p, at(dx, 0), 0.013f); }, kSnow);
      break;
    default:  // a ring
      pt.fill([&](P p) { return ring(p, c, 0.035f, 0.014f); }, kSnow);
      break;
  }
}

}  // namespace

// Starts from the card colour and white, then replaces each with the named colour when its name is
// known. The text is split at the first dash: without one the whole text names the main colour and
// the second stays white, and "A-B-C" looks up "B-C" as the second. For "Rosso-Amaranto" the
// brightness differs by about 21 and the channels by 72 in total, so the pair counts as alike, and
// Rosso's brightness of 83 makes the second white.
BadgeColours badge_colours(const Db& db, int club) {
  const Color card = color_from_number(db.grid_team.num(TeamCol::coloresfondo, club));
  // A local copy that must outlive the string views cut from it below.
  const std::string names = db.grid_team.str(TeamCol::col_sociali, club);
  const size_t dash = names.find('-');
  BadgeColours out{card, kWhite};
  Color c;
  if (colour_named(std::string_view(names).substr(0, dash), &c)) out.main = c;
  if (dash != std::string::npos && colour_named(std::string_view(names).substr(dash + 1), &c))
    out.second = c;
  // Two colours too alike would hide the pattern: the second becomes white or black.
  if (std::abs(luminance(out.main) - luminance(out.second)) < 40 &&
      std::abs(out.main.r - out.second.r) + std::abs(out.main.g - out.second.g) +
              std::abs(out.main.b - out.second.b) <
          120)
    out.second = luminance(out.main) > 128 ? Color{28, 28, 32, 255} : kWhite;
  return out;
}

std::string badge_initials(const std::string& name) {
  std::string out;
  // Appends one whole UTF-8 character and returns its length in bytes. Continuation bytes have the
  // form 10xxxxxx, so an accented letter is never cut in half.
  auto take_char = [&](size_t at) {
    size_t n = 1;
    while (at + n < name.size() && (static_cast<unsigned char>(name[at + n]) & 0xC0) == 0x80) ++n;
    out.append(name, at, n);
    return n;
  };
  // Byte positions where words begin; runs of spaces give no empty words.
  std::vector<size_t> starts;
  for (size_t i = 0; i < name.size(); ++i)
    if (name[i] != ' ' && (i == 0 || name[i - 1] == ' ')) starts.push_back(i);
  if (starts.size() >= 2) {
    for (size_t k = 0; k < starts.size() && k < 3; ++k) take_char(starts[k]);
  } else {
    // A single word gives up to three characters, so "Torino" becomes "TOR". A name that is empty
    // or all spaces starts at its end and gives an empty string.
    size_t at = starts.empty() ? name.size() : starts[0];
    for (int k = 0; k < 3 && at < name.size(); ++k) at += take_char(at);
  }
  // Only ASCII letters are raised. Bytes of longer UTF-8 characters fall outside a to z and pass
  // through unchanged, so an accented small letter stays small.
  for (char& ch : out)
    if (ch >= 'a' && ch <= 'z') ch = static_cast<char>(ch - 'a' + 'A');
  return out;
}

// For the free agents' badge the colours are ignored and no pattern or emblem is drawn.
void paint_badge(Painter& pt, int club, BadgeColours colours) {
  const Color edge{24, 26, 34, 255};
  if (club == kFreeAgentsBadge) {
    pt.fill([](P p) { return shield(p) - 0.03f; }, edge);
    pt.fill(shield, Color{132, 138, 150, 255});
    pt.fill([](P p) { return both(shield(p) + 0.05f, -(shield(p) + 0.08f)); }, kSnow, 0.8f);
    // A player with no club: a lone figure.
    pt.fill([](P p) { return circle(p, {0.5f, 0.36f}, 0.075f); }, kSnow);
    pt.fill(
        [](P p) {
          // Keeping only what lies above y 0.66 gives the rounded box a flat bottom, so it reads
          // as shoulders.
          return both(box(p, {0.5f, 0.62f}, 0.15f, 0.15f, 0.12f), p.y - 0.66f);
        },
        kSnow);
    return;
  }
  const Color a = colours.main, b = colours.second;
  pt.fill([](P p) { return shield(p) - 0.03f; }, edge);
  pt.fill(shield, a);
  // A pattern and a small emblem of the club's own: no two clubs share both, so every badge
  // is told apart even where two clubs wear the same colours.
  pt.fill([club](P p) { return both(shield(p), pattern(club % kPatterns, p)); }, b);
  // A ring behind the initials, so they read on any pattern, and a disc for the emblem.
  pt.fill([](P p) { return circle(p, {0.5f, 0.47f}, 0.2f); }, edge, 0.55f);
  pt.fill([](P p) { return circle(p, kEmblemAt, 0.085f); }, edge, 0.7f);
  emblem(pt, club / kPatterns);
  // Inside where the shield's distance lies between -0.055 and -0.035, which leaves a thin inner
  // line following the outline.
  pt.fill([](P p) { return both(shield(p) + 0.035f, -(shield(p) + 0.055f)); }, kSnow, 0.85f);
}

void draw_badge(Canvas& c, const Db& db, double club, float x, float y, float side, float alpha) {
  // The range is tested while the id is still a double, before the cast to int. NaN fails the
  // first comparison and so gets the free agents' badge.
  const bool real =
      club >= 0 && club < db.tot_team && club < db.grid_team.height() && club != kFreeAgentsBadge;
  if (!real) {
    draw_picture(c, {Family::Badge, kFreeAgentsBadge}, x, y, side, alpha);
    return;
  }
  const int id = static_cast<int>(club);
  const BadgeColours colours = badge_colours(db, id);
  auto number = [](Color k) { return static_cast<uint32_t>(color_number(k.r, k.g, k.b)); };
  const PictureKey key{Family::Badge, id, number(colours.main), number(colours.second)};
  draw_picture(c, key, x, y, side, alpha);
  TextStyle style;
  style.size = side * 0.21f;
  style.bold = true;
  style.color = kWhite;
  style.alpha = alpha;
  style.halign = HAlign::Center;
  style.valign = VAlign::Middle;
  // The text is centred at 0.5 and 0.47 of the side, the centre of the dark circle in paint_badge;
  // the two must move together.
  c.draw_text(x + side * 0.5f, y + side * 0.47f, badge_initials(db.name_from_team(club)), style);
}

}  // namespace tarvolin::art
