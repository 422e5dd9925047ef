// What the benchmarks share: a folder of their own for the files the game
// writes, and a new career of the seed world built the game's own way.
#pragma once

#include <unistd.h>

#include <filesystem>
#include <string>

#include "core/game.h"
#include "core/startup.h"

namespace tarvolin {

struct BenchDir {
  BenchDir() {
    std::string pattern =
        (std::filesystem::temp_directory_path() / "tarvolin-bench-XXXXXX").string();
    path = mkdtemp(pattern.data()) ? pattern : std::filesystem::temp_directory_path().string();
    old = std::filesystem::current_path();
    std::filesystem::current_path(path);
  }
  ~BenchDir() {
    std::filesystem::current_path(old);
    std::error_code ec;
    std::filesystem::remove_all(path, ec);
  }
  std::filesystem::path path, old;
};

// Program start and the new-career load, with a fixed seed, in a throwaway folder.
inline void new_seed_career(Game& g, uint64_t seed) {
  BenchDir dir;
  g.rng.set_fixed_seed(seed);
  Create_Db(g);
  New_Career_Load(g);
}

}  // namespace tarvolin
