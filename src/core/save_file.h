// The single save slot "save.ini": every saved field of db and twelve tables,
// as core/save_layout.h describes them.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/game.h"
#include "core/rooms.h"
#include "core/save_layout.h"
#include "platform/text_file.h"

namespace tarvolin {

// Writes the slot. A file that cannot be written, or anything but a regular
// file at the slot's name, is reported, and the old slot stays whole; so is a
// state the loader would refuse (save_fault) or a screen it cannot reopen
// (kBadText). Changes no field; parked tables are present again afterwards.
FileStatus save_game(Game& g, int room, const std::string& path = "save.ini");
// The same, but the file is handed to the writer (platform/later_writes.h) and not waited for:
// the autosave at each day's end. Its checks are made at once as above; a write that fails on
// the disk is told at the next hand-over, or to has_unsaved_progress.
FileStatus save_game_later(Game& g, int room, const std::string& path = "save.ini");

// What would keep this state from loading once saved: empty when every saved key and table
// keeps its rule and the rules across tables hold, else the first fault, in words. Loading
// checks a save by it and saving checks the career before it writes.
std::string save_fault(Db& db);

// The value of every saved key as a save writes it now (the modal lock left out): two states
// with the same values and the same tables save alike.
std::vector<std::string> saved_key_values(Db& db);

struct LoadResult {
  enum class Kind { no_save, damaged, loaded };
  Kind kind = Kind::no_save;
  int room = 0;  // the screen to open when loaded
};

// Reads the slot into db. The whole file is read and checked before anything
// of db changes: every key the game writes must be there, well formed and
// within its rule (dates real days, ids within their tables or the game's
// sentinels, counts within their tables, codes within their sets), and every
// table whole, with its layout's width and every cell within its column's rule.
// A missing slot (no file, no room or room 0) or a damaged one changes nothing
// and shows its message in the current language. On success the caller opens
// the screen and relabels the reference tables on the next frame.
LoadResult load_game(Game& g, const std::string& path = "save.ini",
                     const std::function<bool(int)>& room_exists = is_saved_room);

}  // namespace tarvolin
