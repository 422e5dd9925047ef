/*
 * Shows messages, opens web addresses and tells whether the machine has a usable network address.
 * Each call stands alone; the only state is the window, which decides where a message goes. The
 * network answer comes from the interface list alone, without sending anything.
 */
#include "platform/sdl_system_services.h"

#include <SDL.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <netinet/in.h>

#include <cstdio>

namespace tarvolin {

void SdlSystemServices::show_system_message(std::string_view text) {
  // A string_view need not end in a NUL, which the C calls below require.
  const std::string message(text);
  if (window_ != nullptr) {
    const char* title = SDL_GetWindowTitle(window_);
    if (SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_INFORMATION, title ? title : "", message.c_str(),
                                 window_) == 0) {
      return;
    }
  }
  // Reached without a window, or when the box could not be shown.
  std::fprintf(stderr, "%s\n", message.c_str());
}

bool SdlSystemServices::open_url(std::string_view address) {
  if (!is_safe_web_address(address)) return false;
  return SDL_OpenURL(std::string(address).c_str()) == 0;
}

bool SdlSystemServices::network_connected() {
  ifaddrs* list = nullptr;
  if (getifaddrs(&list) != 0) return false;
  bool connected = interfaces_connected(list);
  freeifaddrs(list);
  return connected;
}

bool interfaces_connected(const ifaddrs* list) {
  for (const ifaddrs* i = list; i != nullptr; i = i->ifa_next) {
    // getifaddrs may list interfaces without an address.
    if (i->ifa_addr == nullptr) continue;
    if ((i->ifa_flags & IFF_UP) == 0 || (i->ifa_flags & IFF_LOOPBACK) != 0) continue;
    if (i->ifa_addr->sa_family == AF_INET) {
      const auto* a = reinterpret_cast<const sockaddr_in*>(i->ifa_addr);
      uint32_t host = ntohl(a->sin_addr.s_addr);
      if ((host >> 16) == 0xA9FE) continue;  // 169.254/16
      if (host == 0) continue;
      return true;
    }
    if (i->ifa_addr->sa_family == AF_INET6) {
      const auto* a = reinterpret_cast<const sockaddr_in6*>(i->ifa_addr);
      if (IN6_IS_ADDR_LINKLOCAL(&a->sin6_addr) || IN6_IS_ADDR_UNSPECIFIED(&a->sin6_addr)) continue;
      return true;
    }
  }
  return false;
}

}  // namespace tarvolin
