// The browser's frame loop. The page calls back at each of its animation frames; the game steps
// at 60 frames a second from them (platform/frame_pacer.h) and hands control back to the page
// after every frame, so nothing busy-waits and the page never freezes.
#pragma once

#include <functional>

namespace tarvolin {

class Runtime;

struct BrowserProgram {
  // Makes the runtime of a fresh program: at the start, and after a restart request.
  std::function<Runtime&()> start;
  // Frees what start made, after the runtime's finish().
  std::function<void()> stop;
};

// Runs the program from the page's animation frames until it requests a quit, then tells the
// page (Module.tarvolinEnded). Does not return to its caller, whose locals are never freed: what
// the program uses must outlive the call (statics).
[[noreturn]] void run_in_browser(BrowserProgram program);

}  // namespace tarvolin
