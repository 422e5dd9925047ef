#include "ui/art/icons.h"

#include "ui/art/hub_icons.h"
#include "ui/art/motifs.h"
#include "ui/art/palette.h"

namespace tarvolin::art {

namespace {

constexpr Color kCloseRed{204, 60, 50, 255};
constexpr Color kCloseDark{120, 28, 24, 255};

float shift_arrow(P p) {
  return poly(p, {{0.5f, 0.16f},
                  {0.84f, 0.52f},
                  {0.64f, 0.52f},
                  {0.64f, 0.74f},
                  {0.36f, 0.74f},
                  {0.36f, 0.52f},
                  {0.16f, 0.52f}});
}

}  // namespace

void paint_icon(Painter& pt, int icon) {
  switch (icon) {
    case kIconClose:
      pt.fill([](P p) { return circle(p, {0.5f, 0.5f}, 0.46f); }, kCloseDark);
      pt.fill([](P p) { return circle(p, {0.5f, 0.5f}, 0.41f); }, kCloseRed);
      pt.fill([](P p) { return ring(p, {0.5f, 0.5f}, 0.41f, 0.03f); }, kSnow, 0.5f);
      pt.fill([](P p) { return stroke(p, {0.33f, 0.33f}, {0.67f, 0.67f}, 0.055f); }, kSnow);
      pt.fill([](P p) { return stroke(p, {0.67f, 0.33f}, {0.33f, 0.67f}, 0.055f); }, kSnow);
      break;
    case kIconShiftOff:
      pt.fill([](P p) { return std::fabs(shift_arrow(p)) - 0.025f; }, kSnow);
      break;
    case kIconShiftOne:
      pt.fill(shift_arrow, kSnow);
      break;
    case kIconShiftLock:
      pt.fill(shift_arrow, kSky);
      pt.fill([](P p) { return box(p, {0.5f, 0.86f}, 0.14f, 0.04f, 0.015f); }, kSky);
      break;
    case kIconBackspace:
      pt.fill(
          [](P p) {
            return std::fabs(poly(p, {{0.1f, 0.5f},
                                      {0.32f, 0.24f},
                                      {0.9f, 0.24f},
                                      {0.9f, 0.76f},
                                      {0.32f, 0.76f}})) -
                   0.025f;
          },
          kSnow);
      pt.fill([](P p) { return stroke(p, {0.46f, 0.38f}, {0.7f, 0.62f}, 0.03f); }, kSnow);
      pt.fill([](P p) { return stroke(p, {0.7f, 0.38f}, {0.46f, 0.62f}, 0.03f); }, kSnow);
      break;
    case kIconBall:
      ball_at(pt, {0.5f, 0.5f}, 0.46f);
      break;
    default:
      paint_hub_icon(pt, icon);
      break;
  }
}

}  // namespace tarvolin::art
