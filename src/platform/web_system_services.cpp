/*
 * Both services are short calls from C++ into the page's JavaScript, which does the work.
 */
#include "platform/web_system_services.h"

#include <emscripten.h>

#include <string>

namespace tarvolin {

bool WebSystemServices::open_url(std::string_view address) {
  if (!is_safe_web_address(address)) return false;
  // UTF8ToString reads up to a closing zero, which a string_view need not have.
  const std::string url(address);
  EM_ASM({ Module.tarvolinOpenUrl(UTF8ToString($0)); }, url.c_str());
  return true;
}

bool WebSystemServices::network_connected() {
  return EM_ASM_INT({ return navigator.onLine ? 1 : 0; }) != 0;
}

}  // namespace tarvolin
