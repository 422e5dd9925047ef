/*
 * Tries a list of candidate folders in order of preference and returns the first that really holds
 * the font file, so a build path that has since gone falls through to the folders beside the
 * executable.
 */
#include "platform/asset_paths.h"

#include <SDL.h>

#include <filesystem>
#include <system_error>
#include <vector>

#include "build_settings.h"

namespace tarvolin {

std::string find_asset_dir() {
  namespace fs = std::filesystem;
  std::vector<fs::path> candidates;
  candidates.emplace_back(TARVOLIN_ASSET_DIR);
  if (char* base = SDL_GetBasePath()) {
    fs::path exe_dir(base);
    SDL_free(base);
    candidates.push_back(exe_dir / "assets");
    candidates.push_back(exe_dir / ".." / "assets");
  }
  for (const fs::path& dir : candidates) {
    // With an error code passed in, an unreadable folder counts as no match instead of throwing.
    std::error_code ec;
    if (!dir.empty() && fs::is_regular_file(dir / "fonts" / "DejaVuSans.ttf", ec))
      return dir.string();
  }
  return {};
}

}  // namespace tarvolin
