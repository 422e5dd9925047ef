// Where the screens' pictures go for a person to look at: screens/ in the build folder, kept
// after the run (the tests may run in a folder of their own).
#pragma once

#include <filesystem>
#include <string>

namespace tarvolin::testing {

inline std::string screen_shot_path(const std::string& name) {
  const std::filesystem::path dir(TARVOLIN_SCREENS_DIR);
  std::error_code ec;
  std::filesystem::create_directories(dir, ec);
  return (dir / (name + ".png")).string();
}

}  // namespace tarvolin::testing
