// The system services on SDL: SDL's message box, SDL's URL opener, and the
// network interfaces of the machine.
#pragma once

#include <string>
#include <string_view>

#include "platform/system_services.h"

struct SDL_Window;
struct ifaddrs;

namespace tarvolin {

class SdlSystemServices : public SystemServices {
 public:
  // Without a window (the offscreen backend) messages go to stderr.
  explicit SdlSystemServices(SDL_Window* window = nullptr) : window_(window) {}
  void set_window(SDL_Window* window) { window_ = window; }

  void show_system_message(std::string_view text) override;
  bool open_url(std::string_view address) override;
  bool network_connected() override;
#ifdef __ANDROID__
  bool runs_on_android() const override { return true; }
#endif

 private:
  SDL_Window* window_;
};

// Connected when some interface other than loopback is up and has an IPv4 or
// IPv6 address that is not link-local (those exist with no network at all).
bool interfaces_connected(const ifaddrs* list);

}  // namespace tarvolin
