// The system services in a browser: SDL's message box (the page's alert), the page's own
// network state, and web addresses opened in a new tab once the press that asked is released.
#pragma once

#include <string_view>

#include "platform/sdl_system_services.h"

namespace tarvolin {

class WebSystemServices : public SdlSystemServices {
 public:
  using SdlSystemServices::SdlSystemServices;

  // A new tab, with no way back to this page (noopener). While a finger or button is still
  // down the tab waits for its release: a tab that opens under a held press takes the rest of
  // it. False only when the address is refused (is_safe_web_address).
  bool open_url(std::string_view address) override;
  // What the browser says of its network (navigator.onLine).
  bool network_connected() override;
};

}  // namespace tarvolin
