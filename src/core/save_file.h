// The single save slot "save.ini": every saved field of db and twelve tables.
#pragma once

#include <functional>
#include <string>

#include "core/game.h"
#include "platform/text_file.h"

namespace tarvolin {

// Money, diamonds and the handicap are written times this factor under keys
// that do not say what they hold. A power of two: x * f / f is x exactly.
constexpr double kDisguiseFactor = 4096;

// Writes the slot. A file that cannot be written is reported, and the old slot
// stays whole. Changes no field; parked tables are present again afterwards.
FileStatus save_game(Game& g, int room, const std::string& path = "save.ini");

struct LoadResult {
  enum class Kind { no_save, damaged, loaded };
  Kind kind = Kind::no_save;
  int room = 0;  // the screen to open when loaded
};

// Reads the slot into db. The whole file is read and checked before anything
// of db changes: a missing slot or a damaged one (truncated, a table text that
// does not parse, counts or ids out of range, an unknown language or screen)
// changes nothing and shows a message in the current language. On success the
// caller opens the screen and relabels the reference tables on the next frame.
LoadResult load_game(Game& g, const std::string& path = "save.ini",
                     const std::function<bool(int)>& room_exists = {});

}  // namespace tarvolin
