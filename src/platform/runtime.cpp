/*
 * Drives the program one frame at a time over a list of owned objects. Passes walk that list by
 * index up to a count taken beforehand, because handlers may append to it, and destruction only
 * clears a flag until sweep() frees the memory, so pointers held by a running pass stay valid.
 * Input reaches the frame through input_, fed by SDL events or by injection and latched once per
 * frame. Room changes wait in pending_room_ until the passes are over.
 */
#include "platform/runtime.h"

#include <SDL.h>

#include <algorithm>

#include "platform/canvas.h"
#include "platform/view.h"

namespace tarvolin {

Runtime::Runtime(Canvas* canvas) : canvas_(canvas) {}

Runtime::~Runtime() {
  // Closing steps do not run at teardown: there is no frame left for them to act in.
  std::vector<std::unique_ptr<Object>> doomed;
  // Swapped out first, so a destructor that searches or counts objects sees an empty list.
  doomed.swap(objects_);
  doomed.clear();
}

void Runtime::adopt(std::unique_ptr<Object> obj) {
  Object* o = obj.get();
  o->runtime_ = this;
  o->serial_ = next_serial_++;
  // Created during frame 8, an object gets 9 and sits out the rest of frame 8; created between
  // frames 8 and 9, it also gets 9 and joins in the very next frame.
  o->active_from_ = frame_ + 1;
  objects_.push_back(std::move(obj));
  // Runs last, when the object is already owned and numbered, so on_create() may itself create or
  // destroy objects.
  o->on_create();
}

void Runtime::destroy(Object* obj, Closing closing) {
  if (obj == nullptr || obj->runtime_ != this || !obj->alive_) return;
  // Cleared before the closing step: if on_destroy() destroys the same object again, the guard
  // above returns at once and the step cannot recurse.
  obj->alive_ = false;
  has_dead_ = true;
  if (closing == Closing::Run) obj->on_destroy();
  obj->on_removed();
}

void Runtime::destroy_all_except(std::initializer_list<const Object*> keep, Closing closing) {
  // By index and up to the present count: closing steps may create objects, which survive.
  const size_t n = objects_.size();
  for (size_t i = 0; i < n; ++i) {
    Object* o = objects_[i].get();
    if (!o->alive_ || o->persistent_) continue;
    if (std::find(keep.begin(), keep.end(), o) != keep.end()) continue;
    destroy(o, closing);
  }
}

int Runtime::object_count() const {
  return static_cast<int>(
      std::count_if(objects_.begin(), objects_.end(), [](const auto& o) { return o->alive_; }));
}

void Runtime::register_room(int room, RoomBuilder builder) {
  // kNoRoom marks "no change pending" in pending_room_, so it cannot be a room of its own.
  if (room == kNoRoom) return;
  rooms_[room] = std::move(builder);
}

bool Runtime::goto_room(int room) {
  if (rooms_.find(room) == rooms_.end()) return false;
  // A second request in the same frame replaces the first.
  pending_room_ = room;
  return true;
}

void Runtime::step_frame() {
  // Frees what was destroyed between frames, before any pass walks the list.
  sweep();
  ++frame_;
  input_.latch();
  run_timers();
  dispatch_events();
  const size_t n = objects_.size();
  for (size_t i = 0; i < n; ++i) {
    Object* o = objects_[i].get();
    if (active(o)) o->update();
  }
  if (drawing()) draw_frame();
  change_room();
  sweep();
}

void Runtime::run_timers() {
  for (auto& o : objects_) o->fresh_ = 0;
  const size_t n = objects_.size();
  for (size_t i = 0; i < n; ++i) {
    Object* o = objects_[i].get();
    if (active(o)) o->run_timers();
  }
}

void Runtime::dispatch_events() {
  auto offer_tap = [this](bool (Input::*edge)() const, bool (Object::*handler)(double, double),
                          void (Input::*consume)()) {
    if (!(input_.*edge)()) return;
    order_.clear();
    for (auto& o : objects_)
      if (active(o.get())) order_.push_back(o.get());
    // Lowest depth first, the newest first among equals. Depth 5 serial 3, depth 5 serial 9 and
    // depth 2 serial 1 are offered as serials 1, 9, 3. The list is rebuilt for the release, so it
    // reflects what the press handlers destroyed.
    std::sort(order_.begin(), order_.end(), [](const Object* a, const Object* b) {
      return a->depth_ != b->depth_ ? a->depth_ < b->depth_ : a->serial_ > b->serial_;
    });
    for (Object* o : order_) {
      if (!(input_.*edge)()) break;  // a handler consumed it by hand
      // An earlier handler in this pass may have destroyed it; its memory lasts until sweep().
      if (!o->alive_) continue;
      if ((o->*handler)(input_.x(), input_.y())) {
        (input_.*consume)();
        break;
      }
    }
  };
  offer_tap(&Input::pressed, &Object::on_press, &Input::consume_press);
  offer_tap(&Input::released, &Object::on_release, &Input::consume_release);

  const size_t n = objects_.size();
  if (input_.key_pressed(Key::Back)) {
    for (size_t i = 0; i < n; ++i) {
      Object* o = objects_[i].get();
      if (active(o)) o->on_back();
    }
  }
  for (int k = 0; k < kKeyCount; ++k) {
    Key key = static_cast<Key>(k);
    if (!input_.key_held(key)) continue;
    for (size_t i = 0; i < n; ++i) {
      Object* o = objects_[i].get();
      if (active(o)) o->on_key_held(key);
    }
  }
}

// Sorts in exactly the reverse of the tap order, so what is painted last, on top, is offered a tap
// first. Liveness alone counts here, not active(), which lets an object created earlier in the
// frame show at once.
void Runtime::draw_frame() {
  order_.clear();
  for (auto& o : objects_)
    if (o->alive_) order_.push_back(o.get());
  std::sort(order_.begin(), order_.end(), [](const Object* a, const Object* b) {
    return a->depth_ != b->depth_ ? a->depth_ > b->depth_ : a->serial_ < b->serial_;
  });
  canvas_->begin_frame();
  for (Object* o : order_)
    if (o->alive_) o->draw(*canvas_);
  canvas_->present();
}

void Runtime::change_room() {
  if (pending_room_ == kNoRoom) return;
  const int room = pending_room_;
  // Cleared before closing steps and the builder run, so a goto_room() made by either is kept for
  // the end of the next frame.
  pending_room_ = kNoRoom;
  // Counted before the closing steps: what they create lies past n and survives into the new room.
  const size_t n = objects_.size();
  for (size_t i = 0; i < n; ++i) {
    Object* o = objects_[i].get();
    if (o->alive_ && !o->persistent_) destroy(o, Closing::Run);
  }
  room_ = room;
  auto it = rooms_.find(room);
  if (it != rooms_.end() && it->second) it->second(*this);
}

void Runtime::sweep() {
  if (!has_dead_) return;
  has_dead_ = false;
  // Moved out first: a destructor that touches the runtime then finds a consistent list.
  std::vector<std::unique_ptr<Object>> dead;
  // Stable, because creation order is the order of the timer, key and update passes.
  auto keep_end = std::stable_partition(objects_.begin(), objects_.end(),
                                        [](const auto& o) { return o->alive_; });
  std::move(keep_end, objects_.end(), std::back_inserter(dead));
  objects_.erase(keep_end, objects_.end());
}

int Runtime::view_width() const { return kViewWidth; }
int Runtime::view_height() const { return kViewHeight; }

DisplayDpi Runtime::display_dpi() const { return canvas_ ? canvas_->dpi() : DisplayDpi{}; }

namespace {

bool key_from_sdl(SDL_Keycode code, Key* key) {
  if (code == SDLK_ESCAPE || code == SDLK_AC_BACK) {
    *key = Key::Back;
    return true;
  }
  // SDLK_d is 3 past SDLK_a and becomes Key::A + 3, so the letters in Key must stay consecutive
  // and in order.
  if (code >= SDLK_a && code <= SDLK_z) {
    *key = static_cast<Key>(static_cast<int>(Key::A) + (code - SDLK_a));
    return true;
  }
  return false;
}

}  // namespace

void Runtime::pump_sdl_events() {
  SDL_Event ev;
  while (SDL_PollEvent(&ev)) {
    switch (ev.type) {
      case SDL_QUIT:
        request_quit();
        break;
      // With the renderer's logical size set, SDL already reports mouse positions in view units.
      case SDL_MOUSEMOTION:
        input_.feed_move(ev.motion.x, ev.motion.y);
        break;
      case SDL_MOUSEBUTTONDOWN:
        if (ev.button.button == SDL_BUTTON_LEFT) input_.feed_press(ev.button.x, ev.button.y);
        break;
      case SDL_MOUSEBUTTONUP:
        if (ev.button.button == SDL_BUTTON_LEFT) input_.feed_release(ev.button.x, ev.button.y);
        break;
      case SDL_KEYDOWN:
      case SDL_KEYUP: {
        Key key;
        // Auto-repeat is dropped: holding a key feeds a single key down.
        if (ev.key.repeat || !key_from_sdl(ev.key.keysym.sym, &key)) break;
        if (ev.type == SDL_KEYDOWN)
          input_.feed_key_down(key);
        else
          input_.feed_key_up(key);
        break;
      }
      // The first finger drives the pointer through SDL's mouse emulation; the others become
      // touch points 1 and up. Finger positions arrive normalised over the logical view.
      case SDL_FINGERDOWN:
      case SDL_FINGERMOTION:
      case SDL_FINGERUP: {
        const int64_t id = ev.tfinger.fingerId;
        auto it = std::find(fingers_.begin(), fingers_.end(), id);
        // A new finger takes the lowest free index. With fingers 10 and 11 at indexes 0 and 1,
        // lifting 10 frees index 0 and the next finger gets it, while 11 keeps index 1.
        if (it == fingers_.end() && ev.type == SDL_FINGERDOWN) {
          it = std::find(fingers_.begin(), fingers_.end(), -1);
          if (it == fingers_.end()) it = fingers_.insert(fingers_.end(), id);
          *it = id;
        }
        // Motion or lift of a finger whose press was not seen.
        if (it == fingers_.end()) break;
        const int index = static_cast<int>(it - fingers_.begin());
        if (ev.type == SDL_FINGERUP) {
          *it = -1;
          if (index > 0) input_.feed_touch_up(index);
        } else if (index > 0) {
          input_.feed_touch(index, ev.tfinger.x * kViewWidth, ev.tfinger.y * kViewHeight);
        }
        break;
      }
      default:
        break;
    }
  }
}

void Runtime::at_stop(std::function<void()> work) { stop_work_.push_back(std::move(work)); }

void Runtime::finish() {
  // Taken out first: work that registers more work runs it in a later finish().
  std::vector<std::function<void()>> work;
  work.swap(stop_work_);
  for (auto& w : work)
    if (w) w();
}

void Runtime::step() {
  if (canvas_ != nullptr && canvas_->is_window()) pump_sdl_events();
  step_frame();
}

void Runtime::run() {
  const uint64_t freq = SDL_GetPerformanceFrequency();
  const uint64_t period = freq / kFramesPerSecond;
  uint64_t next = SDL_GetPerformanceCounter();
  while (!quit_ && !restart_) {
    step();
    // The deadline advances by whole periods rather than from now, so the milliseconds SDL_Delay
    // rounds away do not add up. A lag of up to five periods is made up by frames that run without
    // waiting.
    next += period;
    const uint64_t now = SDL_GetPerformanceCounter();
    if (now < next) {
      SDL_Delay(static_cast<Uint32>((next - now) * 1000 / freq));
    } else if (now - next > 5 * period) {
      next = now;  // far behind (a long frame, a suspended window): do not race to catch up
    }
  }
  finish();
}

}  // namespace tarvolin
