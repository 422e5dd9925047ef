// Where the screens' pictures go for a person to look at: screens/ under the build folder (the
// tests run there), kept after the run.
#pragma once

#include <filesystem>
#include <string>

namespace tarvolin::testing {

inline std::string screen_shot_path(const std::string& name) {
  std::error_code ec;
  std::filesystem::create_directories("screens", ec);
  return (std::filesystem::path("screens") / (name + ".png")).string();
}

}  // namespace tarvolin::testing
