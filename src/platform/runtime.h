// The frame loop that carries every screen: objects, rooms, timers, taps, keys and drawing.
//
// One frame (step_frame):
//   1. input: what was fed since the last frame is latched (Input::latch);
//   2. timers: every object's alarms count down and fire, objects in creation order;
//   3. events: a press, then a release, offered nearest object first until one consumes it;
//      then on_back() if the back key went down, then on_key_held() for every held key, to
//      every object in creation order; then the window's close button, offered in creation
//      order until an object keeps the program running, else a quit is requested;
//   4. update: every object, in creation order;
//   5. draw (when drawing is on): every object, farthest first, then the frame is shown; a
//      frame that would come out as the one on show is neither drawn nor shown again;
//   6. a requested room change happens;
//   7. destroyed objects are freed.
//
// Objects may create and destroy objects (themselves too) in any handler. An object created
// during a frame runs on_create() at once, is drawn in that frame's draw pass if it was created
// before the pass began, and takes part in timers, events and updates from the next frame on.
// A destroyed object is skipped by every pass from that moment and freed at the end of the
// frame.
//
// Rooms are the game's screens, with fixed numbers. goto_room(n) takes effect at the end of
// the frame (or of the next frame, when called between frames): every object that is not
// persistent is destroyed with its closing step, then the room's builder runs. Objects created
// by those closing steps belong to the new room.
#pragma once

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "platform/input.h"
#include "platform/object.h"
#include "platform/view.h"

namespace tarvolin {

class Canvas;

inline constexpr int kNoRoom = 0;
inline constexpr int kFramesPerSecond = 60;

class Runtime {
 public:
  // canvas may be null: then nothing is ever drawn (a headless run).
  explicit Runtime(Canvas* canvas = nullptr);
  ~Runtime();
  Runtime(const Runtime&) = delete;
  Runtime& operator=(const Runtime&) = delete;

  // --- objects ---
  template <class T, class... Args>
  T* create(Args&&... args) {
    auto owned = std::make_unique<T>(std::forward<Args>(args)...);
    T* obj = owned.get();
    adopt(std::move(owned));
    return obj;
  }
  // Runs the closing step (unless skipped) at once; a second destroy does nothing.
  void destroy(Object* obj, Closing closing = Closing::Run);
  // Destroys every object that is neither persistent nor in keep.
  void destroy_all_except(std::initializer_list<const Object*> keep,
                          Closing closing = Closing::Run);

  // The first live object of type T (in creation order), or null.
  template <class T>
  T* find() const {
    for (const auto& o : objects_)
      if (o->alive_)
        if (T* t = dynamic_cast<T*>(o.get())) return t;
    return nullptr;
  }
  template <class T>
  int count() const {
    int n = 0;
    for (const auto& o : objects_)
      if (o->alive_ && dynamic_cast<T*>(o.get())) ++n;
    return n;
  }
  template <class T>
  std::vector<T*> find_all() const {
    std::vector<T*> all;
    for (const auto& o : objects_)
      if (o->alive_)
        if (T* t = dynamic_cast<T*>(o.get())) all.push_back(t);
    return all;
  }
  template <class T>
  void destroy_all(Closing closing = Closing::Run) {
    for (T* t : find_all<T>()) destroy(t, closing);
  }
  int object_count() const;  // live objects

  // --- rooms ---
  using RoomBuilder = std::function<void(Runtime&)>;
  void register_room(int room, RoomBuilder builder);
  // False, and nothing happens, for a room number that has no builder.
  bool goto_room(int room);
  int current_room() const { return room_; }

  // --- frames ---
  // Runs exactly one frame, without waiting.
  void step_frame();
  // One frame of the real loop, without waiting: the window's SDL events, then step_frame. An
  // outer loop (the desktop's run(), the browser's animation frames) calls it once per frame and
  // does the waiting between frames, and calls finish() when a quit or restart is requested.
  void step();
  // The desktop's loop: step() at 60 frames per second, waiting whenever a frame is early,
  // until a quit or restart request; then finish().
  void run();
  // Work for the moment the loop has stopped, when no object draws or runs any more: what
  // frees the tables at quit goes here, so nothing still on the screen reads a freed table.
  void at_stop(std::function<void()> work);
  // Runs the work registered with at_stop, once, in order. run() ends with it; a caller that
  // steps frames itself (the headless driver, tests) calls it when it stops.
  void finish();
  uint64_t frame() const { return frame_; }
  void set_drawing(bool on) { drawing_ = on; }
  bool drawing() const { return drawing_ && canvas_ != nullptr; }

  void request_quit() { quit_ = true; }
  void request_restart() { restart_ = true; }
  bool quit_requested() const { return quit_; }
  bool restart_requested() const { return restart_; }

  // --- input ---
  Input& input() { return input_; }
  const Input& input() const { return input_; }
  void inject_move(double x, double y) { input_.feed_move(x, y); }
  void inject_press(double x, double y) { input_.feed_press(x, y); }
  void inject_release(double x, double y) { input_.feed_release(x, y); }
  void inject_key_down(Key k) { input_.feed_key_down(k); }
  void inject_key_up(Key k) { input_.feed_key_up(k); }
  void inject_key_repeat(Key k) { input_.feed_key_repeat(k); }
  void inject_text(std::string_view text) { input_.feed_text(text); }
  void inject_close() { input_.feed_close(); }
  void inject_touch(int index, double x, double y) { input_.feed_touch(index, x, y); }
  void inject_touch_up(int index) { input_.feed_touch_up(index); }

  // --- display ---
  Canvas* canvas() const { return canvas_; }
  int view_width() const;
  int view_height() const;
  DisplayDpi display_dpi() const;

 private:
  void adopt(std::unique_ptr<Object> obj);
  bool active(const Object* o) const { return o->alive_ && o->active_from_ <= frame_; }
  void run_timers();
  void dispatch_events();
  void draw_frame();
  void change_room();
  void sweep();
  void pump_sdl_events();

  Canvas* canvas_;
  Input input_;
  std::vector<std::unique_ptr<Object>> objects_;
  std::vector<Object*> order_;  // reused between passes so a frame allocates nothing
  uint64_t next_serial_ = 0;
  uint64_t frame_ = 0;
  bool has_dead_ = false;
  bool drawing_ = true;
  bool quit_ = false;
  bool restart_ = false;
  std::vector<int64_t> fingers_;  // SDL finger ids by touch index; -1 marks a free index
  std::map<int, RoomBuilder> rooms_;
  std::vector<std::function<void()>> stop_work_;
  int room_ = kNoRoom;
  int pending_room_ = kNoRoom;
};

}  // namespace tarvolin
