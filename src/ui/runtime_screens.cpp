#include "ui/runtime_screens.h"

#include "ui/dialogs/message.h"

namespace tarvolin {

void RuntimeScreens::message_box(Game& g, std::string_view text, std::string_view date_text,
                                 double link1, double link2) {
  open_message(rt_, g, text, date_text, link1, link2);
}

}  // namespace tarvolin
