#include "platform/web_storage.h"

#include <emscripten.h>

// 0 once the storage holds the file (web/pre.js holds the page's side).
EM_JS(int, tarvolin_keep_file, (const char* path),
      { return Module.tarvolinKeepFile(UTF8ToString(path)); });

namespace tarvolin {

FileStatus flush_web_storage(const std::string& path) {
  if (tarvolin_keep_file(path.c_str()) == 0) return FileStatus::success();
  return FileStatus::failure(FileError::kWriteFailed,
                             path + ": the browser's storage did not keep the file");
}

}  // namespace tarvolin
