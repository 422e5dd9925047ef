// The game: one window, the runtime's frame loop, and a fresh runtime and state
// object when the game asks to restart (its way back to the main menu). In a browser the
// page's animation frames drive the same frames (platform/web_loop.h).
#include <cstdio>
#include <memory>
#include <string>

#include "core/game.h"
#include "platform/canvas.h"
#include "platform/later_writes.h"
#include "platform/runtime.h"
#include "ui/hub/hub_screens.h"
#include "ui/match/match_rooms.h"
#include "ui/runtime_screens.h"
#include "ui/start/start_rooms.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>

#include "platform/json_text.h"
#include "platform/web_loop.h"
#include "platform/web_system_services.h"
#include "ui/dialogs/message.h"
#else
#include "platform/sdl_system_services.h"
#endif

namespace {

// One program from its start to a quit or restart request: the game made first, the runtime
// after it and freed before it, so nothing of the runtime outlives the career.
struct Program {
  Program(tarvolin::Canvas* canvas, tarvolin::SystemServices* services)
      : game(std::make_unique<tarvolin::Game>()), runtime(canvas), screens(runtime) {
    game->sys = services;
    game->screens = &screens;
    tarvolin::open_game(runtime, *game);
    tarvolin::register_hub_rooms(runtime, *game);
    tarvolin::register_match_rooms(runtime, *game);
  }
  std::unique_ptr<tarvolin::Game> game;
  tarvolin::Runtime runtime;
  tarvolin::RuntimeScreens screens;
};

#ifdef __EMSCRIPTEN__
Program* running = nullptr;  // the program the page's frames drive
#endif

}  // namespace

#ifdef __EMSCRIPTEN__
// What the page's tests and benchmark read of the running program, as JSON: the screen showing,
// whether a dialog holds it and the messages open, the frames run, the career's date (and
// whether a day is under way: the hub's yellow date), the coach's coins and the club's budget.
extern "C" EMSCRIPTEN_KEEPALIVE const char* tarvolin_state() {
  static std::string json;
  if (running == nullptr) return "{}";
  const tarvolin::Db& db = running->game->db;
  char buf[256];
  std::snprintf(buf, sizeof buf,
                "{\"room\":%d,\"dialog\":%s,\"frame\":%llu,\"day\":%.0f,\"month\":%.0f,"
                "\"year\":%.0f,\"dayUnderWay\":%s,\"coins\":%.17g,\"budget\":%.17g,"
                "\"messages\":[",
                running->runtime.current_room(), db.pause != 0 ? "true" : "false",
                static_cast<unsigned long long>(running->runtime.frame()), db.giorno_curr,
                db.mese_curr, db.anno_curr,
                running->game->hub_menu.coloredelladata == tarvolin::kDateYellow ? "true" : "false",
                db.soldi, db.budget_from_team(db.squadra_id));
  json = buf;
  const char* comma = "";
  for (const tarvolin::message* m : running->runtime.find_all<tarvolin::message>()) {
    json += comma;
    json += '"' + tarvolin::escape_json(m->text) + '"';
    comma = ",";
  }
  json += "]}";
  return json.c_str();
}
#endif

int main() {
  std::string error;
  auto canvas = tarvolin::Canvas::create_window("Tarvolin", &error);
  if (!canvas) {
    std::fprintf(stderr, "tarvolin: cannot start without a display (%s)\n", error.c_str());
    return 1;
  }
  if (!canvas->fonts_ok())
    std::fprintf(stderr, "tarvolin: the fonts were not found; texts will not show\n");
#ifdef __EMSCRIPTEN__
  // main never returns to its caller: what the page's frames use lives in statics.
  static const std::unique_ptr<tarvolin::Canvas> page_canvas = std::move(canvas);
  static tarvolin::WebSystemServices services(page_canvas->window());
  static std::unique_ptr<Program> program;
  tarvolin::run_in_browser({[]() -> tarvolin::Runtime& {
                              program = std::make_unique<Program>(page_canvas.get(), &services);
                              running = program.get();
                              return program->runtime;
                            },
                            [] {
                              running = nullptr;
                              program.reset();
                            }});
#else
  tarvolin::SdlSystemServices services(canvas->window());
  for (;;) {
    Program program(canvas.get(), &services);
    program.runtime.run();
    if (!program.runtime.restart_requested()) break;
  }
  tarvolin::wait_for_all_writes();  // the last autosave lands before the program ends
  return 0;
#endif
}
