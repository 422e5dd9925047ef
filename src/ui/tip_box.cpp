#include "ui/tip_box.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <map>
#include <string>
#include <utility>

#include "core/game.h"

namespace tarvolin {

namespace {

// ---------------------------------------------------------------- colours

constexpr Color kBoxShadow{0, 0, 0, 255};
constexpr Color kBoxFill{22, 32, 54, 255};
constexpr Color kBoxEdge{214, 168, 64, 255};
constexpr Color kHeading{246, 198, 80, 255};
constexpr Color kBody{236, 240, 248, 255};

constexpr Color kMedal{36, 54, 92, 255};
constexpr Color kGold{244, 192, 70, 255};
constexpr Color kGoldDark{186, 132, 36, 255};
constexpr Color kSnow{238, 242, 250, 255};
constexpr Color kSky{124, 182, 255, 255};
constexpr Color kRed{226, 82, 70, 255};
constexpr Color kGreen{96, 200, 122, 255};
constexpr Color kOrange{236, 130, 50, 255};
constexpr Color kSilver{198, 206, 220, 255};
constexpr Color kBronze{204, 128, 74, 255};
constexpr Color kIce{112, 222, 250, 255};
constexpr Color kInk{26, 38, 64, 255};
constexpr Color kBoard{40, 112, 74, 255};
constexpr Color kLeather{150, 98, 58, 255};

// ---------------------------------------------------------------- shapes
// Pictures are painted from signed distances in a unit square (y down), so every edge is
// smooth at any side the picture is made at.

struct P {
  float x = 0, y = 0;
};
P operator+(P a, P b) { return {a.x + b.x, a.y + b.y}; }
P operator-(P a, P b) { return {a.x - b.x, a.y - b.y}; }
P operator*(P a, float k) { return {a.x * k, a.y * k}; }
float dot(P a, P b) { return a.x * b.x + a.y * b.y; }
float len(P a) { return std::sqrt(dot(a, a)); }

float circle(P p, P c, float r) { return len(p - c) - r; }
float ring(P p, P c, float r, float thick) { return std::fabs(len(p - c) - r) - thick / 2; }

// Centre, half sizes, corner radius.
float box(P p, P c, float hw, float hh, float r = 0) {
  r = std::min({r, hw, hh});
  P q{std::fabs(p.x - c.x) - (hw - r), std::fabs(p.y - c.y) - (hh - r)};
  P out{std::max(q.x, 0.0f), std::max(q.y, 0.0f)};
  return len(out) + std::min(std::max(q.x, q.y), 0.0f) - r;
}

// A stroke from a to b, `r` wide on each side, with round ends.
float stroke(P p, P a, P b, float r) {
  P pa = p - a, ba = b - a;
  float h = std::clamp(dot(pa, ba) / std::max(dot(ba, ba), 1e-9f), 0.0f, 1.0f);
  return len(pa - ba * h) - r;
}

// Any simple polygon, points in order.
float poly(P p, std::initializer_list<P> pts) {
  const P* v = pts.begin();
  const int n = static_cast<int>(pts.size());
  float d = dot(p - v[0], p - v[0]);
  float s = 1;
  for (int i = 0, j = n - 1; i < n; j = i, ++i) {
    P e = v[j] - v[i], w = p - v[i];
    P b = w - e * std::clamp(dot(w, e) / std::max(dot(e, e), 1e-9f), 0.0f, 1.0f);
    d = std::min(d, dot(b, b));
    bool c1 = p.y >= v[i].y, c2 = p.y<v[j].y, c3 = e.x * w.y> e.y * w.x;
    if ((c1 && c2 && c3) || (!c1 && !c2 && !c3)) s = -s;
  }
  return s * std::sqrt(d);
}

float cut(float a, float b) { return std::max(a, -b); }  // a without b
float both(float a, float b) { return std::max(a, b); }  // a and b
float either(float a, float b) { return std::min(a, b); }

// p seen from a frame turned by `deg` around c, so a shape drawn in it appears turned.
P turned(P p, P c, float deg) {
  const float a = -deg * 3.14159265f / 180;
  P d = p - c;
  return {c.x + d.x * std::cos(a) - d.y * std::sin(a), c.y + d.x * std::sin(a) + d.y * std::cos(a)};
}

// A square of premultiplied pixels that shapes are laid on one after another.
class Painter {
 public:
  explicit Painter(int side) : n_(side), px_(static_cast<size_t>(side) * side * 4, 0.0f) {}

  template <class F>
  void fill(F&& sdf, Color c, float alpha = 1) {
    const float inv = 1.0f / static_cast<float>(n_);
    const float k = alpha * c.a / 255.0f;
    const float r = c.r / 255.0f, g = c.g / 255.0f, b = c.b / 255.0f;
    for (int y = 0; y < n_; ++y) {
      for (int x = 0; x < n_; ++x) {
        P p{(static_cast<float>(x) + 0.5f) * inv, (static_cast<float>(y) + 0.5f) * inv};
        float cover = std::clamp(0.5f - sdf(p) * static_cast<float>(n_), 0.0f, 1.0f) * k;
        if (cover <= 0) continue;
        float* q = &px_[(static_cast<size_t>(y) * n_ + x) * 4];
        q[0] = r * cover + q[0] * (1 - cover);
        q[1] = g * cover + q[1] * (1 - cover);
        q[2] = b * cover + q[2] * (1 - cover);
        q[3] = cover + q[3] * (1 - cover);
      }
    }
  }

  std::vector<uint32_t> rgba() const {
    std::vector<uint32_t> out(static_cast<size_t>(n_) * n_);
    for (size_t i = 0; i < out.size(); ++i) {
      const float* q = &px_[i * 4];
      const float a = q[3];
      auto channel = [&](float v) {
        float straight = a > 0 ? v / a : 0;
        return static_cast<uint32_t>(std::lround(std::clamp(straight, 0.0f, 1.0f) * 255));
      };
      const uint32_t alpha = static_cast<uint32_t>(std::lround(std::clamp(a, 0.0f, 1.0f) * 255));
      out[i] = channel(q[0]) << 24 | channel(q[1]) << 16 | channel(q[2]) << 8 | alpha;
    }
    return out;
  }

 private:
  int n_;
  std::vector<float> px_;
};

// ---------------------------------------------------------------- pictures

void medal(Painter& pt) {
  pt.fill([](P p) { return circle(p, {0.5f, 0.5f}, 0.47f); }, kMedal);
  pt.fill([](P p) { return ring(p, {0.5f, 0.5f}, 0.455f, 0.018f); }, kGold, 0.55f);
}

void diamond_at(Painter& pt, P c, float s) {
  auto at = [c, s](float x, float y) { return P{c.x + x * s, c.y + y * s}; };
  pt.fill(
      [&](P p) {
        return poly(p, {at(-0.2f, -0.1f), at(-0.12f, -0.22f), at(0.12f, -0.22f), at(0.2f, -0.1f),
                        at(0, 0.24f)});
      },
      kIce);
  pt.fill(
      [&](P p) {
        return poly(p,
                    {at(-0.12f, -0.22f), at(0.12f, -0.22f), at(0.06f, -0.1f), at(-0.06f, -0.1f)});
      },
      kSnow, 0.55f);
  const float w = 0.008f * s / 0.5f + 0.002f;
  pt.fill([&](P p) { return stroke(p, at(-0.2f, -0.1f), at(0.2f, -0.1f), w); }, kInk, 0.45f);
  pt.fill([&](P p) { return stroke(p, at(-0.06f, -0.1f), at(0, 0.24f), w); }, kInk, 0.35f);
  pt.fill([&](P p) { return stroke(p, at(0.06f, -0.1f), at(0, 0.24f), w); }, kInk, 0.35f);
}

void coin_at(Painter& pt, P c, float r) {
  pt.fill([&](P p) { return circle(p, c, r); }, kGold);
  pt.fill([&](P p) { return ring(p, c, r * 0.78f, r * 0.09f); }, kGoldDark);
  // A "D" for the Denarius.
  const float t = r * 0.13f;
  pt.fill(
      [&](P p) {
        return stroke(p, {c.x - r * 0.22f, c.y - r * 0.4f}, {c.x - r * 0.22f, c.y + r * 0.4f},
                      t / 2);
      },
      kGoldDark);
  pt.fill(
      [&](P p) {
        return both(ring(p, {c.x - r * 0.12f, c.y}, r * 0.4f, t), c.x - r * 0.12f - p.x);
      },
      kGoldDark);
  pt.fill(
      [&](P p) {
        return stroke(p, {c.x - r * 0.22f, c.y - r * 0.4f}, {c.x - r * 0.12f, c.y - r * 0.4f},
                      t / 2);
      },
      kGoldDark);
  pt.fill(
      [&](P p) {
        return stroke(p, {c.x - r * 0.22f, c.y + r * 0.4f}, {c.x - r * 0.12f, c.y + r * 0.4f},
                      t / 2);
      },
      kGoldDark);
}

void star_at(Painter& pt, P c, float outer, Color col) {
  const float inner = outer * 0.44f;
  auto pt_at = [&](int k) {
    const float a = (-90.0f + 36.0f * k) * 3.14159265f / 180;
    const float r = k % 2 ? inner : outer;
    return P{c.x + r * std::cos(a), c.y + r * std::sin(a)};
  };
  pt.fill(
      [&](P p) {
        return poly(p, {pt_at(0), pt_at(1), pt_at(2), pt_at(3), pt_at(4), pt_at(5), pt_at(6),
                        pt_at(7), pt_at(8), pt_at(9)}) -
               0.008f;
      },
      col);
}

void arrow(Painter& pt, P from, P to, float w, Color col) {
  P d = to - from;
  float l = len(d);
  P u = d * (1 / l), n{-u.y, u.x};
  P base = to - u * (w * 3.2f);
  pt.fill([&](P p) { return stroke(p, from, base, w); }, col);
  pt.fill([&](P p) { return poly(p, {to, base + n * (w * 2.6f), base - n * (w * 2.6f)}); }, col);
}

void ball_at(Painter& pt, P c, float r) {
  pt.fill([&](P p) { return circle(p, c, r); }, kOrange);
  const float t = r * 0.07f;
  pt.fill(
      [&](P p) {
        return both(stroke(p, {c.x, c.y - r}, {c.x, c.y + r}, t), circle(p, c, r));
      },
      kInk, 0.8f);
  pt.fill(
      [&](P p) {
        return both(stroke(p, {c.x - r, c.y}, {c.x + r, c.y}, t), circle(p, c, r));
      },
      kInk, 0.8f);
  pt.fill(
      [&](P p) {
        return both(ring(p, {c.x - r * 1.25f, c.y}, r * 0.95f, t * 2), circle(p, c, r));
      },
      kInk, 0.8f);
  pt.fill(
      [&](P p) {
        return both(ring(p, {c.x + r * 1.25f, c.y}, r * 0.95f, t * 2), circle(p, c, r));
      },
      kInk, 0.8f);
}

void dumbbell(Painter& pt) {
  pt.fill([](P p) { return stroke(p, {0.22f, 0.5f}, {0.78f, 0.5f}, 0.03f); }, kSilver);
  for (float x : {0.31f, 0.69f})
    pt.fill([x](P p) { return box(p, {x, 0.5f}, 0.05f, 0.17f, 0.025f); }, kSnow);
  for (float x : {0.22f, 0.78f})
    pt.fill([x](P p) { return box(p, {x, 0.5f}, 0.035f, 0.11f, 0.02f); }, kSky);
}

void magnifier(Painter& pt) {
  pt.fill([](P p) { return circle(p, {0.44f, 0.44f}, 0.15f); }, kSky, 0.35f);
  pt.fill([](P p) { return ring(p, {0.44f, 0.44f}, 0.16f, 0.055f); }, kSnow);
  pt.fill([](P p) { return stroke(p, {0.56f, 0.56f}, {0.73f, 0.73f}, 0.045f); }, kGold);
  pt.fill([](P p) { return stroke(p, {0.36f, 0.37f}, {0.42f, 0.33f}, 0.014f); }, kSnow, 0.8f);
}

void tag(Painter& pt) {
  const P c{0.5f, 0.5f};
  pt.fill(
      [&](P p) {
        P q = turned(p, c, -30);
        return cut(
            poly(q,
                 {{0.25f, 0.5f}, {0.38f, 0.36f}, {0.76f, 0.36f}, {0.76f, 0.64f}, {0.38f, 0.64f}}) -
                0.015f,
            circle(q, {0.38f, 0.5f}, 0.035f));
      },
      kGold);
  pt.fill(
      [&](P p) {
        P q = turned(p, c, -30);
        return box(q, {0.6f, 0.5f}, 0.1f, 0.018f, 0.018f);
      },
      kGoldDark);
}

void megaphone(Painter& pt) {
  pt.fill([](P p) { return box(p, {0.27f, 0.5f}, 0.04f, 0.075f, 0.015f); }, kSnow);
  pt.fill(
      [](P p) {
        return poly(p, {{0.3f, 0.43f}, {0.6f, 0.3f}, {0.6f, 0.7f}, {0.3f, 0.57f}});
      },
      kSnow);
  pt.fill([](P p) { return box(p, {0.615f, 0.5f}, 0.022f, 0.22f, 0.015f); }, kSky);
  pt.fill([](P p) { return stroke(p, {0.4f, 0.58f}, {0.44f, 0.7f}, 0.028f); }, kSnow);
  for (float r : {0.1f, 0.18f})
    pt.fill([r](P p) { return both(ring(p, {0.64f, 0.5f}, r, 0.03f), 0.69f - p.x); }, kGold);
}

void bolt(Painter& pt) {
  pt.fill(
      [](P p) {
        return poly(p, {{0.57f, 0.18f},
                        {0.33f, 0.54f},
                        {0.48f, 0.54f},
                        {0.41f, 0.82f},
                        {0.68f, 0.44f},
                        {0.53f, 0.44f},
                        {0.62f, 0.18f}}) -
               0.008f;
      },
      kGold);
}

void exchange(Painter& pt) {
  coin_at(pt, {0.29f, 0.5f}, 0.15f);
  arrow(pt, {0.46f, 0.5f}, {0.6f, 0.5f}, 0.022f, kSnow);
  diamond_at(pt, {0.74f, 0.5f}, 0.55f);
}

void chart_up(Painter& pt) {
  const float h[3] = {0.12f, 0.2f, 0.3f};
  for (int i = 0; i < 3; ++i) {
    const float x = 0.32f + 0.15f * i;
    pt.fill([&](P p) { return box(p, {x, 0.74f - h[i] / 2}, 0.05f, h[i] / 2, 0.012f); }, kSnow);
  }
  arrow(pt, {0.26f, 0.5f}, {0.7f, 0.22f}, 0.025f, kGold);
}

void person(Painter& pt) {
  pt.fill([](P p) { return circle(p, {0.5f, 0.37f}, 0.115f); }, kSnow);
  pt.fill([](P p) { return both(box(p, {0.5f, 0.72f}, 0.21f, 0.2f, 0.16f), p.y - 0.76f); }, kSnow);
  pt.fill(
      [](P p) {
        return poly(
            p, {{0.47f, 0.53f}, {0.53f, 0.53f}, {0.55f, 0.68f}, {0.5f, 0.74f}, {0.45f, 0.68f}});
      },
      kRed);
}

void calendar(Painter& pt, bool check) {
  pt.fill([](P p) { return box(p, {0.5f, 0.54f}, 0.25f, 0.23f, 0.04f); }, kSnow);
  pt.fill([](P p) { return both(box(p, {0.5f, 0.54f}, 0.25f, 0.23f, 0.04f), p.y - 0.4f); }, kRed);
  for (float x : {0.39f, 0.61f})
    pt.fill([x](P p) { return stroke(p, {x, 0.26f}, {x, 0.36f}, 0.022f); }, kSilver);
  if (check) {
    pt.fill([](P p) { return stroke(p, {0.38f, 0.58f}, {0.47f, 0.67f}, 0.03f); }, kGreen);
    pt.fill([](P p) { return stroke(p, {0.47f, 0.67f}, {0.64f, 0.47f}, 0.03f); }, kGreen);
    return;
  }
  for (int r = 0; r < 2; ++r)
    for (int k = 0; k < 4; ++k) {
      P c{0.35f + 0.1f * k, 0.5f + 0.11f * r};
      pt.fill([c](P p) { return box(p, c, 0.03f, 0.03f, 0.006f); }, k == 2 && r == 1 ? kRed : kInk,
              0.8f);
    }
}

void swap_arrows(Painter& pt) {
  arrow(pt, {0.26f, 0.4f}, {0.74f, 0.4f}, 0.03f, kSnow);
  arrow(pt, {0.74f, 0.6f}, {0.26f, 0.6f}, 0.03f, kGold);
}

void fast_forward(Painter& pt) {
  for (float x : {0.27f, 0.5f})
    pt.fill(
        [x](P p) {
          return poly(p, {{x, 0.32f}, {x + 0.23f, 0.5f}, {x, 0.68f}}) - 0.01f;
        },
        kSnow);
}

void hoop(Painter& pt) {
  pt.fill([](P p) { return box(p, {0.5f, 0.5f}, 0.2f, 0.13f, 0.012f); }, kSnow, 0.22f);
  ball_at(pt, {0.5f, 0.34f}, 0.13f);
  // Plain copies of the two ends: not every compiler lets a lambda capture a structured binding.
  for (const auto& net :
       {std::pair{P{0.36f, 0.6f}, P{0.42f, 0.77f}}, std::pair{P{0.64f, 0.6f}, P{0.58f, 0.77f}},
        std::pair{P{0.46f, 0.6f}, P{0.47f, 0.77f}}, std::pair{P{0.54f, 0.6f}, P{0.53f, 0.77f}}}) {
    const P a = net.first, b = net.second;
    pt.fill([a, b](P p) { return stroke(p, a, b, 0.008f); }, kSnow);
  }
  pt.fill([](P p) { return stroke(p, {0.39f, 0.69f}, {0.61f, 0.69f}, 0.007f); }, kSnow, 0.8f);
  pt.fill([](P p) { return stroke(p, {0.34f, 0.6f}, {0.66f, 0.6f}, 0.022f); }, kRed);
}

void shield(Painter& pt) {
  pt.fill(
      [](P p) {
        return poly(p, {{0.29f, 0.29f},
                        {0.5f, 0.22f},
                        {0.71f, 0.29f},
                        {0.69f, 0.52f},
                        {0.5f, 0.78f},
                        {0.31f, 0.52f}}) -
               0.012f;
      },
      kSky);
  pt.fill(
      [](P p) {
        return poly(p, {{0.5f, 0.22f}, {0.71f, 0.29f}, {0.69f, 0.52f}, {0.5f, 0.78f}}) - 0.012f;
      },
      kInk, 0.25f);
  pt.fill([](P p) { return stroke(p, {0.39f, 0.44f}, {0.5f, 0.55f}, 0.03f); }, kSnow);
  pt.fill([](P p) { return stroke(p, {0.5f, 0.55f}, {0.61f, 0.44f}, 0.03f); }, kSnow);
}

void stopwatch(Painter& pt) {
  pt.fill([](P p) { return box(p, {0.5f, 0.25f}, 0.05f, 0.03f, 0.01f); }, kSilver);
  pt.fill([](P p) { return stroke(p, {0.5f, 0.27f}, {0.5f, 0.33f}, 0.02f); }, kSilver);
  pt.fill([](P p) { return stroke(p, {0.68f, 0.33f}, {0.72f, 0.29f}, 0.02f); }, kSilver);
  pt.fill([](P p) { return circle(p, {0.5f, 0.56f}, 0.24f); }, kSnow);
  pt.fill([](P p) { return circle(p, {0.5f, 0.56f}, 0.195f); }, kInk);
  for (int k = 0; k < 12; ++k) {
    const float a = k * 30 * 3.14159265f / 180;
    P o{0.5f + 0.17f * std::sin(a), 0.56f - 0.17f * std::cos(a)};
    P i{0.5f + 0.145f * std::sin(a), 0.56f - 0.145f * std::cos(a)};
    pt.fill([o, i](P p) { return stroke(p, o, i, 0.007f); }, kSnow, 0.8f);
  }
  pt.fill([](P p) { return stroke(p, {0.5f, 0.56f}, {0.5f, 0.43f}, 0.014f); }, kSnow);
  pt.fill([](P p) { return stroke(p, {0.5f, 0.56f}, {0.6f, 0.62f}, 0.014f); }, kRed);
  pt.fill([](P p) { return circle(p, {0.5f, 0.56f}, 0.022f); }, kRed);
}

void pause_sign(Painter& pt) {
  pt.fill([](P p) { return ring(p, {0.5f, 0.5f}, 0.27f, 0.03f); }, kSnow, 0.5f);
  for (float x : {0.43f, 0.57f})
    pt.fill([x](P p) { return box(p, {x, 0.5f}, 0.04f, 0.14f, 0.02f); }, kSnow);
}

void target(Painter& pt) {
  pt.fill([](P p) { return circle(p, {0.5f, 0.5f}, 0.28f); }, kRed);
  pt.fill([](P p) { return circle(p, {0.5f, 0.5f}, 0.2f); }, kSnow);
  pt.fill([](P p) { return circle(p, {0.5f, 0.5f}, 0.12f); }, kRed);
  pt.fill([](P p) { return circle(p, {0.5f, 0.5f}, 0.045f); }, kSnow);
  arrow(pt, {0.78f, 0.22f}, {0.53f, 0.47f}, 0.018f, kGold);
}

void tactic_board(Painter& pt) {
  pt.fill([](P p) { return box(p, {0.5f, 0.5f}, 0.28f, 0.21f, 0.03f); }, kSnow);
  pt.fill([](P p) { return box(p, {0.5f, 0.5f}, 0.255f, 0.185f, 0.02f); }, kBoard);
  pt.fill([](P p) { return stroke(p, {0.31f, 0.38f}, {0.39f, 0.46f}, 0.014f); }, kSnow);
  pt.fill([](P p) { return stroke(p, {0.39f, 0.38f}, {0.31f, 0.46f}, 0.014f); }, kSnow);
  pt.fill([](P p) { return ring(p, {0.64f, 0.6f}, 0.045f, 0.022f); }, kGold);
  arrow(pt, {0.4f, 0.52f}, {0.57f, 0.6f}, 0.012f, kSnow);
}

void whistle(Painter& pt) {
  pt.fill([](P p) { return ring(p, {0.3f, 0.36f}, 0.06f, 0.022f); }, kGold);
  pt.fill([](P p) { return stroke(p, {0.34f, 0.41f}, {0.38f, 0.45f}, 0.014f); }, kGold);
  pt.fill(
      [](P p) {
        return either(circle(p, {0.45f, 0.57f}, 0.17f),
                      box(p, {0.6f, 0.45f}, 0.15f, 0.055f, 0.02f));
      },
      kSilver);
  pt.fill([](P p) { return box(p, {0.72f, 0.45f}, 0.03f, 0.055f, 0.01f); }, kSnow);
  pt.fill([](P p) { return circle(p, {0.45f, 0.57f}, 0.06f); }, kInk, 0.75f);
  pt.fill([](P p) { return stroke(p, {0.36f, 0.5f}, {0.4f, 0.46f}, 0.012f); }, kSnow, 0.7f);
}

void substitution(Painter& pt) {
  arrow(pt, {0.38f, 0.74f}, {0.38f, 0.26f}, 0.035f, kGreen);
  arrow(pt, {0.62f, 0.26f}, {0.62f, 0.74f}, 0.035f, kRed);
}

void floppy(Painter& pt) {
  pt.fill(
      [](P p) {
        return cut(box(p, {0.5f, 0.5f}, 0.25f, 0.25f, 0.03f),
                   poly(p, {{0.68f, 0.24f}, {0.76f, 0.24f}, {0.76f, 0.32f}}));
      },
      kSky);
  pt.fill([](P p) { return box(p, {0.49f, 0.33f}, 0.13f, 0.08f, 0.01f); }, kSilver);
  pt.fill([](P p) { return box(p, {0.54f, 0.33f}, 0.03f, 0.055f, 0.006f); }, kInk);
  pt.fill([](P p) { return box(p, {0.5f, 0.62f}, 0.18f, 0.1f, 0.015f); }, kSnow);
  for (float y : {0.59f, 0.65f})
    pt.fill([y](P p) { return stroke(p, {0.38f, y}, {0.62f, y}, 0.006f); }, kSky, 0.8f);
}

void level_badge(Painter& pt) {
  star_at(pt, {0.5f, 0.36f}, 0.16f, kGold);
  for (float y : {0.58f, 0.7f}) {
    pt.fill([y](P p) { return stroke(p, {0.36f, y + 0.06f}, {0.5f, y - 0.03f}, 0.028f); }, kSnow);
    pt.fill([y](P p) { return stroke(p, {0.5f, y - 0.03f}, {0.64f, y + 0.06f}, 0.028f); }, kSnow);
  }
}

void briefcase(Painter& pt) {
  pt.fill([](P p) { return both(ring(p, {0.5f, 0.36f}, 0.08f, 0.03f), p.y - 0.38f); }, kLeather);
  pt.fill([](P p) { return box(p, {0.5f, 0.56f}, 0.26f, 0.18f, 0.04f); }, kLeather);
  pt.fill([](P p) { return box(p, {0.5f, 0.5f}, 0.26f, 0.012f); }, kInk, 0.4f);
  pt.fill([](P p) { return box(p, {0.5f, 0.52f}, 0.04f, 0.035f, 0.008f); }, kGold);
}

void envelope(Painter& pt) {
  pt.fill([](P p) { return box(p, {0.5f, 0.52f}, 0.26f, 0.18f, 0.02f); }, kSnow);
  pt.fill([](P p) { return stroke(p, {0.26f, 0.36f}, {0.5f, 0.55f}, 0.012f); }, kSky);
  pt.fill([](P p) { return stroke(p, {0.74f, 0.36f}, {0.5f, 0.55f}, 0.012f); }, kSky);
  pt.fill([](P p) { return circle(p, {0.5f, 0.55f}, 0.055f); }, kRed);
}

void coin_stack(Painter& pt) {
  for (int k = 0; k < 4; ++k) {
    const float y = 0.7f - 0.075f * k;
    pt.fill([y](P p) { return box(p, {0.4f, y}, 0.15f, 0.04f, 0.04f); }, kGold);
    pt.fill([y](P p) { return box(p, {0.4f, y + 0.02f}, 0.15f, 0.012f); }, kGoldDark, 0.7f);
  }
  coin_at(pt, {0.64f, 0.5f}, 0.15f);
}

void podium(Painter& pt) {
  pt.fill([](P p) { return box(p, {0.5f, 0.62f}, 0.09f, 0.14f, 0.01f); }, kGold);
  pt.fill([](P p) { return box(p, {0.32f, 0.68f}, 0.09f, 0.08f, 0.01f); }, kSilver);
  pt.fill([](P p) { return box(p, {0.68f, 0.7f}, 0.09f, 0.06f, 0.01f); }, kBronze);
  star_at(pt, {0.5f, 0.35f}, 0.1f, kSnow);
}

void infinity(Painter& pt) {
  pt.fill(
      [](P p) {
        return either(ring(p, {0.37f, 0.5f}, 0.12f, 0.05f), ring(p, {0.63f, 0.5f}, 0.12f, 0.05f));
      },
      kGold);
}

// The cups are told apart by their metal and the mark on the bowl.
void trophy(Painter& pt, int cup) {
  const Color metal = cup == 1002 ? kSilver : cup == 1003 ? kBronze : kGold;
  for (float x : {0.29f, 0.71f})
    pt.fill(
        [x](P p) {
          return both(ring(p, {x, 0.37f}, 0.075f, 0.03f), x < 0.5f ? p.x - x : x - p.x);
        },
        metal);
  pt.fill(
      [](P p) {
        return either(both(circle(p, {0.5f, 0.3f}, 0.21f), 0.3f - p.y),
                      box(p, {0.5f, 0.275f}, 0.21f, 0.025f));
      },
      metal);
  pt.fill([](P p) { return box(p, {0.5f, 0.58f}, 0.035f, 0.08f); }, metal);
  pt.fill([](P p) { return box(p, {0.5f, 0.68f}, 0.12f, 0.035f, 0.01f); }, metal);
  pt.fill([](P p) { return box(p, {0.5f, 0.75f}, 0.17f, 0.035f, 0.01f); }, kLeather);
  pt.fill([](P p) { return stroke(p, {0.36f, 0.3f}, {0.39f, 0.42f}, 0.012f); }, kSnow, 0.45f);
  if (cup == 1001) {
    star_at(pt, {0.5f, 0.37f}, 0.075f, kSnow);
  } else if (cup == 1002) {
    pt.fill(
        [](P p) {
          return poly(
              p, {{0.41f, 0.44f}, {0.49f, 0.32f}, {0.53f, 0.37f}, {0.56f, 0.34f}, {0.61f, 0.44f}});
        },
        kInk, 0.7f);
  } else if (cup == 1003) {
    pt.fill(
        [](P p) {
          return either(circle(p, {0.5f, 0.4f}, 0.045f),
                        poly(p, {{0.455f, 0.39f}, {0.5f, 0.29f}, {0.545f, 0.39f}}));
        },
        kRed);
    pt.fill([](P p) { return circle(p, {0.5f, 0.41f}, 0.02f); }, kGold);
  }
}

void scissors(Painter& pt) {
  pt.fill([](P p) { return stroke(p, {0.42f, 0.62f}, {0.66f, 0.24f}, 0.025f); }, kSilver);
  pt.fill([](P p) { return stroke(p, {0.58f, 0.62f}, {0.34f, 0.24f}, 0.025f); }, kSnow);
  pt.fill([](P p) { return ring(p, {0.38f, 0.7f}, 0.075f, 0.032f); }, kRed);
  pt.fill([](P p) { return ring(p, {0.62f, 0.7f}, 0.075f, 0.032f); }, kRed);
  pt.fill([](P p) { return circle(p, {0.5f, 0.49f}, 0.02f); }, kInk);
}

void plus_sign(Painter& pt) {
  pt.fill([](P p) { return circle(p, {0.5f, 0.5f}, 0.26f); }, kGreen);
  pt.fill(
      [](P p) {
        return either(box(p, {0.5f, 0.5f}, 0.15f, 0.04f, 0.02f),
                      box(p, {0.5f, 0.5f}, 0.04f, 0.15f, 0.02f));
      },
      kSnow);
}

void contract(Painter& pt) {
  pt.fill([](P p) { return box(p, {0.46f, 0.5f}, 0.19f, 0.26f, 0.02f); }, kSnow);
  for (int k = 0; k < 5; ++k) {
    const float y = 0.34f + 0.07f * k;
    const float right = k == 4 ? 0.46f : 0.56f;
    pt.fill([y, right](P p) { return stroke(p, {0.35f, y}, {right, y}, 0.008f); }, kSky);
  }
  pt.fill([](P p) { return stroke(p, {0.5f, 0.72f}, {0.74f, 0.42f}, 0.028f); }, kGold);
  pt.fill([](P p) { return poly(p, {{0.47f, 0.77f}, {0.48f, 0.69f}, {0.53f, 0.73f}}); }, kInk);
}

void info(Painter& pt) {
  pt.fill([](P p) { return circle(p, {0.5f, 0.5f}, 0.26f); }, kSky);
  pt.fill([](P p) { return circle(p, {0.5f, 0.37f}, 0.04f); }, kSnow);
  pt.fill([](P p) { return box(p, {0.5f, 0.58f}, 0.035f, 0.12f, 0.015f); }, kSnow);
}

void paint_picture(Painter& pt, int k) {
  medal(pt);
  switch (k) {
    case 0:
    case 37:
      dumbbell(pt);
      break;
    case 1:
      magnifier(pt);
      break;
    case 2:
      star_at(pt, {0.5f, 0.52f}, 0.28f, kGold);
      break;
    case 3:
      tag(pt);
      break;
    case 4:
      megaphone(pt);
      break;
    case 5:
      bolt(pt);
      break;
    case 6:
      exchange(pt);
      break;
    case 7:
    case 23:
      diamond_at(pt, {0.5f, 0.5f}, 1.1f);
      break;
    case 8:
      chart_up(pt);
      break;
    case 9:
      person(pt);
      break;
    case 10:
      calendar(pt, false);
      break;
    case 11:
      calendar(pt, true);
      break;
    case 12:
      swap_arrows(pt);
      break;
    case 13:
      fast_forward(pt);
      break;
    case 14:
      hoop(pt);
      break;
    case 15:
      shield(pt);
      break;
    case 16:
      stopwatch(pt);
      break;
    case 17:
      pause_sign(pt);
      break;
    case 18:
      target(pt);
      break;
    case 19:
      tactic_board(pt);
      break;
    case 20:
      whistle(pt);
      break;
    case 21:
      substitution(pt);
      break;
    case 22:
    case 25:
      floppy(pt);
      break;
    case 24:
      level_badge(pt);
      break;
    case 26:
      briefcase(pt);
      break;
    case 27:
      envelope(pt);
      break;
    case 28:
      coin_stack(pt);
      break;
    case 29:
      podium(pt);
      break;
    case 30:
      infinity(pt);
      break;
    case 31:
      coin_at(pt, {0.5f, 0.5f}, 0.25f);
      break;
    case 32:
      trophy(pt, 0);
      break;
    case 33:
      scissors(pt);
      break;
    case 34:
      plus_sign(pt);
      break;
    case 35:
      contract(pt);
      break;
    case 36:
      info(pt);
      break;
    default:
      if (int cup = tip_cup_code(k))
        trophy(pt, cup);
      else
        ball_at(pt, {0.5f, 0.5f}, 0.25f);
      break;
  }
}

// ---------------------------------------------------------------- the box

constexpr float kPad = 40;         // text inset from the box edge
constexpr float kPictureGap = 30;  // space around the picture
constexpr float kMinTextSize = 22;

TextStyle heading_style(float size, float width) {
  return {size * 1.12f, true, kHeading, 1, HAlign::Center, VAlign::Top, width};
}
TextStyle body_style(float size, float width) {
  return {size, false, kBody, 1, HAlign::Center, VAlign::Top, width};
}

}  // namespace

TipBoxRect tip_box_rect(int place, const TipChoice& choice) {
  if (place != kTipPlaceList) return {40, 40, 1000, 470};
  if (choice.rule) return {40, 330, 1000, 900};
  return {40, 360, 1000, 520};
}

const std::vector<uint32_t>& tip_picture_pixels(int picture, int side) {
  static std::map<std::pair<int, int>, std::vector<uint32_t>> made;
  side = std::clamp(side, 1, 1024);
  auto [it, fresh] = made.try_emplace({picture, side});
  if (fresh) {
    Painter pt(side);
    paint_picture(pt, picture);
    it->second = pt.rgba();
  }
  return it->second;
}

void draw_tip_picture(Canvas& canvas, int picture, float x, float y, float side) {
  const int px = std::max(1, static_cast<int>(std::lround(side)));
  Texture t = canvas.make_texture(px, px, tip_picture_pixels(picture, px));
  canvas.draw_texture(t, x, y, side, side);
}

TipBoxLayout tip_box_layout(Canvas& canvas, const Game& g, int place, const TipChoice& choice) {
  TipBoxLayout l;
  l.box = tip_box_rect(place, choice);
  const TipBoxRect& b = l.box;
  l.text = {b.x + kPad, b.y + kPad, b.w - 2 * kPad, b.h - 2 * kPad};
  if (choice.picture) {
    l.picture = {b.x + b.w - kPictureGap - kTipPictureSide, b.y + (b.h - kTipPictureSide) / 2,
                 kTipPictureSide, kTipPictureSide};
    l.text.w = l.picture.x - kPictureGap - l.text.x;
  }
  const std::string_view heading = tip_heading(g.db.language);
  const std::string& body = tip_text(g.db, choice.index);
  // The largest size from the box's own down at which heading, empty line and tip fit.
  for (float size = choice.rule ? 34.0f : 40.0f;; size -= 2) {
    l.text_size = size;
    l.heading_h = canvas.measure_text(heading, heading_style(size, l.text.w)).height;
    l.gap = canvas.line_height(size);
    l.body_h = canvas.measure_text(body, body_style(size, l.text.w)).height;
    if (l.heading_h + l.gap + l.body_h <= l.text.h || size - 2 < kMinTextSize) break;
  }
  return l;
}

void Suggerimenti_Continua(Canvas& canvas, const Game& g, int place, int rule) {
  const TipChoice choice = tip_choice(g.db, place, rule);
  if (!choice.drawn()) return;
  const std::string& body = tip_text(g.db, choice.index);
  if (body.empty()) return;

  const TipBoxLayout l = tip_box_layout(canvas, g, place, choice);
  const TipBoxRect& b = l.box;
  canvas.fill_round_rect(b.x + 6, b.y + 10, b.w, b.h, 30, kBoxShadow, 0.45f);
  canvas.fill_round_rect(b.x, b.y, b.w, b.h, 30, kBoxFill, 0.97f);
  canvas.outline_round_rect(b.x, b.y, b.w, b.h, 30, kBoxEdge, 4);
  canvas.outline_round_rect(b.x + 10, b.y + 10, b.w - 20, b.h - 20, 22, kBoxEdge, 1.5f, 0.35f);
  if (choice.picture) draw_tip_picture(canvas, choice.index, l.picture.x, l.picture.y, l.picture.w);

  const float total = l.heading_h + l.gap + l.body_h;
  const float cx = l.text.x + l.text.w / 2;
  const float top = l.text.y + std::max(0.0f, (l.text.h - total) / 2);
  canvas.draw_text(cx, top, tip_heading(g.db.language), heading_style(l.text_size, l.text.w));
  canvas.draw_text(cx, top + l.heading_h + l.gap, body, body_style(l.text_size, l.text.w));
}

}  // namespace tarvolin
