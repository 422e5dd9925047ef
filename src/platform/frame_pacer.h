// The game's 60 frames a second, paced from a display's own calls (the browser's animation
// frames), whatever the display's rate: a call well before the next frame is due runs none (a
// 120 Hz display runs a frame every other call), a call runs at most one (a display slower than
// 60 slows the game rather than racing it), and a long gap (a hidden page) starts afresh.
#pragma once

#include "platform/runtime.h"

namespace tarvolin {

class FramePacer {
 public:
  static constexpr double kFrameMs = 1000.0 / kFramesPerSecond;

  // Whether the call at now_ms (any steady clock, in milliseconds) runs a frame.
  bool due(double now_ms) {
    if (!started_) {
      started_ = true;
      next_ = now_ms;
    }
    if (now_ms < next_ - kFrameMs / 4) return false;
    next_ += kFrameMs;
    if (now_ms - next_ > 5 * kFrameMs) next_ = now_ms + kFrameMs;  // far behind: no burst
    return true;
  }

 private:
  bool started_ = false;
  double next_ = 0;  // when the next frame is due
};

}  // namespace tarvolin
