// libFuzzer target for the loader: the bytes of a settings file as "save.ini".
//
// For every input: no crash and no undefined behaviour (the build runs AddressSanitizer and
// UndefinedBehaviorSanitizer), a save that is refused leaves the career in memory exactly as
// it was, and a save that loads saves again to a file that loads back to the same tables.
#include <stdlib.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "core/save_file.h"
#include "platform/text_file.h"
#include "small_career.h"

namespace {

using namespace tarvolin;

struct Setup {
  Game career;
  Db before;
  std::string folder;
  Setup() {
    // A folder of its own, in memory where there is one: the target writes a file per input.
    const char* base = access("/dev/shm", W_OK) == 0 ? "/dev/shm" : "/tmp";
    std::string pattern = std::string(base) + "/tarvolin-fuzz-XXXXXX";
    if (!mkdtemp(pattern.data())) std::abort();
    folder = pattern;
    if (chdir(folder.c_str()) != 0) std::abort();  // the name lists go here
    // Every forked job is a process of its own: each removes its folder when it ends.
    static std::string made;
    made = folder;
    std::atexit([] {
      std::error_code ec;
      std::filesystem::remove_all(made, ec);
    });
    fuzzing::make_small_career(career);
    before = career.db;
  }
};

[[noreturn]] void fail(const char* what) {
  std::fprintf(stderr, "load fuzz: %s\n", what);
  std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static Setup* s = new Setup;
  const std::string path = s->folder + "/save.ini";
  if (!write_file_atomically(path, std::string_view(reinterpret_cast<const char*>(data), size))
           .ok())
    fail("cannot write the input");
  const LoadResult r = load_game(s->career, path);
  if (r.kind != LoadResult::Kind::loaded) {
    if (!(s->career.db == s->before)) fail("a refused save changed the career in memory");
    return 0;
  }
  // What loads must save and load back whole.
  const std::string again = s->folder + "/again.ini";
  if (!save_game(s->career, r.room, again).ok()) fail("a loaded career cannot be saved");
  Game other;
  if (load_game(other, again).kind != LoadResult::Kind::loaded) fail("its save does not load");
  for (const SavedTable& t : saved_tables())
    if (!(t.of(other.db) == t.of(s->career.db))) fail("a table changed through a save");
  s->career.db = s->before;
  return 0;
}
