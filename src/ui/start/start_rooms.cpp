/*
 * Ties each start screen to its room and launches the program into the first one. Entering a room
 * creates its screen anew, while the Game passed in is shared by them all.
 */
#include "ui/start/start_rooms.h"

#include "core/rooms.h"
#include "core/startup.h"
#include "ui/start/choose_champ_menu.h"
#include "ui/start/choose_team_menu.h"
#include "ui/start/loading.h"
#include "ui/start/main_menu.h"
#include "ui/start/nuovo_coach.h"
#include "ui/start/startup.h"
#include "ui/state_object.h"

namespace tarvolin {

namespace {

// The callback keeps a reference to g, so the Game must outlive the rooms registered here.
template <class Screen>
void room_of(Runtime& rt, Game& g, Room room) {
  rt.register_room(room, [&g](Runtime& r) { r.create<Screen>(g); });
}

}  // namespace

void register_start_rooms(Runtime& rt, Game& g) {
  room_of<startup>(rt, g, kRoomStartup);
  room_of<main_menu>(rt, g, kRoomMainMenu);
  room_of<nuovo_coach>(rt, g, kRoomNewCoach);
  room_of<loading>(rt, g, kRoomLoading);
  room_of<choose_champ_menu>(rt, g, kRoomChampionshipChoice);
  room_of<choose_team_menu>(rt, g, kRoomTeamChoice);
}

void open_game(Runtime& rt, Game& g) {
  rt.create<StateObject>(g);
  Create_Db(g);
  register_start_rooms(rt, g);
  rt.goto_room(kRoomStartup);
}

}  // namespace tarvolin
