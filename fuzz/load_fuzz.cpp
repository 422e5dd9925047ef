// libFuzzer target for the loader: the bytes of a settings file as "save.ini".
//
// For every input: no crash and no undefined behaviour (the build runs AddressSanitizer and
// UndefinedBehaviorSanitizer), a save that is refused leaves the career in memory exactly as
// it was, and a save that loads saves again to a file that loads back to the same keys and
// tables; then a day is played on it through the daily tick, and what that day saves loads back
// the same way.
#include <stdlib.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "core/save_file.h"
#include "platform/text_file.h"
#include "season/daily_tick.h"
#include "season/sponsors.h"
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

// Whether a career saved as `a` loaded back as `b`: every key the save holds, every table.
bool same_saved_state(Db& a, Db& b) {
  if (a.PROPOSTA != b.PROPOSTA || a.lista_selezionati[0] != b.lista_selezionati[0]) return false;
  for (const SavedKey& k : saved_keys()) {
    if (k.when == SavedKey::When::job_offers && a.PROPOSTA != 1) continue;
    if (k.when == SavedKey::When::favourite && k.index > a.lista_selezionati[0]) continue;
    if (k.key == "i10") continue;  // the lock: loading always lowers it
    if (k.text ? a.*k.text != b.*k.text : k.number(a) != k.number(b)) return false;
  }
  for (const SavedTable& t : saved_tables())
    if (!(t.of(a) == t.of(b))) return false;
  return true;
}

// Saves `g` to `path` and loads it into a fresh program: what is written must load, the same.
// A state the loader would refuse is not written at all (and may follow a day played on values
// at the very end of their range).
void expect_round_trip(Game& g, int room, const std::string& path) {
  const FileStatus saved = save_game(g, room, path);
  if (saved.error == FileError::kBadText) return;
  if (!saved.ok()) fail("a loaded career cannot be written");
  Game other;
  if (load_game(other, path).kind != LoadResult::Kind::loaded) fail("its save does not load");
  if (!same_saved_state(g.db, other.db)) fail("a key or a table changed through a save");
}

// One game day through the daily tick, as the headless driver plays it; the sponsor choice of
// 3 July takes the first on the list.
void play_day(Game& g) {
  const double day = g.db.giorno_curr;
  for (int call = 0; call < 2000 && g.db.giorno_curr == day; ++call) {
    Giorno_Avanti(g);
    if (g.db.giorno_curr != day || g.db.sponsor_from_team(g.db.squadra_id) != kNoClub) continue;
    const std::vector<int> list = Sponsor_Disponibili(g);
    if (!list.empty()) Firma_Sponsor(g, list.front());
  }
  for (const RewardCard& card : g.reward_cards) credit_reward(g, card);
  g.reward_cards.clear();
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
  // What loads must save and load back whole, before and after a day of play.
  const std::string again = s->folder + "/again.ini";
  if (!save_game(s->career, r.room, again).ok()) fail("a loaded career cannot be saved");
  Game other;
  if (load_game(other, again).kind != LoadResult::Kind::loaded) fail("its save does not load");
  if (!same_saved_state(s->career.db, other.db)) fail("a key or a table changed through a save");
  // CONTINUE in a fresh program: the program start's state, the save loaded over it.
  Game day;
  day.rng.set_fixed_seed(5);  // the same input plays the same day
  day.db = s->before;
  if (load_game(day, again).kind != LoadResult::Kind::loaded) fail("its save does not load");
  play_day(day);
  expect_round_trip(day, kRoomHub, again);
  s->career.db = s->before;
  return 0;
}
