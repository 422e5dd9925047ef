/*
 * Finds the tap area under a point, after moving the point into the coordinates the rows are
 * written in.
 */
#include "ui/kit/tap_table.h"

namespace tarvolin {

bool inside(const TapArea& a, double x, double y) {
  if (a.edge == Edge::Inclusive)
    return a.left <= x && x < a.right + 1 && a.top <= y && y < a.bottom + 1;
  // A point exactly on an edge that two strict areas share hits neither.
  return a.left < x && x < a.right && a.top < y && y < a.bottom;
}

const TapArea* hit(std::span<const TapArea> rows, When when, double x, double y, bool locked,
                   float origin_x, float origin_y) {
  const double rx = x - origin_x, ry = y - origin_y;
  for (const TapArea& a : rows) {
    if (a.when != when || (locked && !a.while_locked)) continue;
    if (inside(a, rx, ry)) return &a;
  }
  return nullptr;
}

}  // namespace tarvolin
