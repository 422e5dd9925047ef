// The one shape painter every picture of the game is made with: shapes as signed distances in
// a unit square (y down), laid one over another on a square of pixels, so every edge is smooth
// at whatever pixel size the picture is made.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <vector>

#include "platform/color.h"

namespace tarvolin::art {

struct P {
  float x = 0, y = 0;
};
inline P operator+(P a, P b) { return {a.x + b.x, a.y + b.y}; }
inline P operator-(P a, P b) { return {a.x - b.x, a.y - b.y}; }
inline P operator*(P a, float k) { return {a.x * k, a.y * k}; }
inline float dot(P a, P b) { return a.x * b.x + a.y * b.y; }
inline float len(P a) { return std::sqrt(dot(a, a)); }

inline float circle(P p, P c, float r) { return len(p - c) - r; }
inline float ring(P p, P c, float r, float thick) { return std::fabs(len(p - c) - r) - thick / 2; }

// Centre, half sizes, corner radius.
inline float box(P p, P c, float hw, float hh, float r = 0) {
  r = std::min({r, hw, hh});
  P q{std::fabs(p.x - c.x) - (hw - r), std::fabs(p.y - c.y) - (hh - r)};
  P out{std::max(q.x, 0.0f), std::max(q.y, 0.0f)};
  return len(out) + std::min(std::max(q.x, q.y), 0.0f) - r;
}

// A stroke from a to b, `r` wide on each side, with round ends.
inline float stroke(P p, P a, P b, float r) {
  P pa = p - a, ba = b - a;
  float h = std::clamp(dot(pa, ba) / std::max(dot(ba, ba), 1e-9f), 0.0f, 1.0f);
  return len(pa - ba * h) - r;
}

// Any simple polygon, points in order.
inline float poly(P p, const P* v, int n) {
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
inline float poly(P p, std::initializer_list<P> pts) {
  return poly(p, pts.begin(), static_cast<int>(pts.size()));
}

inline float cut(float a, float b) { return std::max(a, -b); }  // a without b
inline float both(float a, float b) { return std::max(a, b); }  // a and b
inline float either(float a, float b) { return std::min(a, b); }

// p seen from a frame turned by `deg` around c, so a shape drawn in it appears turned.
inline P turned(P p, P c, float deg) {
  const float a = -deg * 3.14159265f / 180;
  P d = p - c;
  return {c.x + d.x * std::cos(a) - d.y * std::sin(a), c.y + d.x * std::sin(a) + d.y * std::cos(a)};
}

// A square of premultiplied pixels that shapes are laid on one after another.
class Painter {
 public:
  int side() const { return n_; }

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

// A line of width w along a shape's edge.
template <class F>
void outline(Painter& pt, F&& sdf, float w, Color c, float alpha = 1) {
  pt.fill([&](P p) { return std::fabs(sdf(p)) - w / 2; }, c, alpha);
}

}  // namespace tarvolin::art
