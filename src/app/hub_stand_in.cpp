/*
 * Registers a builder for the hub room that creates one stateless object, which paints the full
 * view and then the title on every draw.
 */
#include "app/hub_stand_in.h"

#include "core/rooms.h"
#include "platform/canvas.h"
#include "platform/view.h"

namespace tarvolin {

namespace {

class TitleScreen : public Object {
 public:
  void draw(Canvas& c) override {
    // Comes before the text, since a full-view fill drawn later would cover it.
    c.vertical_gradient(0, 0, kViewWidth, kViewHeight, Color{18, 22, 34, 255},
                        Color{6, 8, 14, 255});
    TextStyle title;
    title.size = 80;
    title.bold = true;
    title.color = color_from_number(kNumberWhite);
    title.halign = HAlign::Center;
    title.valign = VAlign::Middle;
    c.draw_text(kViewWidth / 2.0f, kViewHeight / 2.0f, "TARVOLIN", title);
  }
};

}  // namespace

void register_hub_stand_in(Runtime& rt) {
  rt.register_room(kRoomHub, [](Runtime& r) { r.create<TitleScreen>(); });
}

}  // namespace tarvolin
