// The browser build keeps the game's files in the page's memory; this copies one, once written
// whole, into the browser's lasting storage for the page (its local storage), which answers at
// once: a save is reported only when it would survive closing the page, as on the desktop.
#pragma once

#include <string>

#include "platform/text_file.h"

namespace tarvolin {

// kWriteFailed when the storage refused the file (full, or not allowed); the page's memory then
// gets back what the storage holds, so the file there is the old one, as after any failed write.
FileStatus flush_web_storage(const std::string& path);

}  // namespace tarvolin
