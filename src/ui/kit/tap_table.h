// Tap areas written once, as data, in the order they are tested; the handler is one switch on
// the id of the area hit, and drawing walks the same rows for the labels.
#pragma once

#include <cstdint>
#include <span>

#include "ui/kit/texts.h"

namespace tarvolin {

enum class When : uint8_t { Press, Release };
// Strict: left < x < right (the hit test of every screen). Inclusive: the dialogs' bounds, "x to
// x+239", whole units from left to right included: left <= x < right + 1, so neighbouring areas
// (239 and 240) meet without a gap even for a pointer between two units.
enum class Edge : uint8_t { Strict, Inclusive };

struct TapArea {
  int id = 0;
  float left = 0, top = 0, right = 0, bottom = 0;
  When when = When::Press;
  Edge edge = Edge::Strict;
  bool while_locked = false;  // acts while db.pause is up: only where the screen says so
  const Text3* label = nullptr;
};

bool inside(const TapArea& a, double x, double y);

// The first row, in table order, that acts on this edge and holds (x, y) (given relative to
// the origin the rows are written from); null when none does or the lock forbids it.
const TapArea* hit(std::span<const TapArea> rows, When when, double x, double y, bool locked,
                   float origin_x = 0, float origin_y = 0);

// A named table, for the check that walks every table of the screens.
struct ScreenTable {
  const char* name;
  std::span<const TapArea> rows;
  float width, height;  // what the rows must lie in: the view, or the dialog's box
};

}  // namespace tarvolin
