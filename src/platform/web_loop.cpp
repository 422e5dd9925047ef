#include "platform/web_loop.h"

#include <SDL.h>
#include <emscripten.h>

#include <utility>

#include "platform/frame_pacer.h"
#include "platform/runtime.h"

namespace tarvolin {
namespace {

struct Loop {
  BrowserProgram program;
  Runtime* runtime = nullptr;
  FramePacer pacer;
};

void frame(void* arg) {
  Loop& loop = *static_cast<Loop*>(arg);
  if (!loop.pacer.due(emscripten_get_now())) return;
  if (loop.runtime == nullptr) loop.runtime = &loop.program.start();
  Runtime& rt = *loop.runtime;
  rt.step();
  if (!rt.quit_requested() && !rt.restart_requested()) return;
  const bool restart = rt.restart_requested();
  rt.finish();
  loop.program.stop();
  loop.runtime = nullptr;
  if (restart) return;
  emscripten_cancel_main_loop();
  EM_ASM({
    if (Module.tarvolinEnded) Module.tarvolinEnded();
  });
}

}  // namespace

void run_in_browser(BrowserProgram program) {
  static Loop loop;
  loop.program = std::move(program);
  // 0: at the page's animation frames; 1: main's caller never resumes.
  emscripten_set_main_loop_arg(frame, &loop, 0, 1);
  __builtin_unreachable();
}

}  // namespace tarvolin

// The browser's back key, caught by the page (web/page.js): the key the desktop's Escape is.
extern "C" EMSCRIPTEN_KEEPALIVE void tarvolin_back_key() {
  SDL_Event e{};
  e.type = SDL_KEYDOWN;
  e.key.state = SDL_PRESSED;
  e.key.keysym.scancode = SDL_SCANCODE_AC_BACK;
  e.key.keysym.sym = SDLK_AC_BACK;
  SDL_PushEvent(&e);
  e.type = SDL_KEYUP;
  e.key.state = SDL_RELEASED;
  SDL_PushEvent(&e);
}
