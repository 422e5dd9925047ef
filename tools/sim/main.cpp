// tarvolin-sim: plays a career with no window. A new career from a seed, a
// coach name and a club, or a saved one through the game's own loading; then
// days of play; then, when asked, the slot written and a summary printed.
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "core/game.h"
#include "core/money.h"
#include "core/rooms.h"
#include "core/save_file.h"
#include "core/startup.h"
#include "platform/runtime.h"
#include "platform/system_services.h"
#include "season/career_start.h"
#include "season/daily_tick.h"
#include "season/standings.h"
#include "ui/state_object.h"

namespace tarvolin {
namespace {

struct Options {
  uint64_t seed = 1;
  std::string first = "Edit", last = "Edit";
  int club = -1;
  std::string load, save;
  long days = 0;
  long seasons = 0;
  bool json = false;
};

void usage() {
  std::cerr << "usage: tarvolin-sim --seed N --coach FIRST LAST --club ID [--load FILE]\n"
               "                    [--days N | --seasons N] [--save FILE] [--json]\n";
}

std::optional<long> whole_number(const char* s, long lo, long hi) {
  char* end = nullptr;
  long v = std::strtol(s, &end, 10);
  if (!end || *end != '\0' || v < lo || v > hi) return std::nullopt;
  return v;
}

// The coach form keeps at most 18 characters of each name; the driver types them the same way.
std::string as_typed(const char* name) {
  std::string out;
  int characters = 0;
  for (const char* p = name; *p; ++p) {
    const bool starts = (static_cast<unsigned char>(*p) & 0xC0) != 0x80;
    if (starts && ++characters > 18) break;
    out += *p;
  }
  return out;
}

std::optional<Options> parse(int argc, char** argv) {
  Options o;
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    auto next = [&]() -> const char* { return i + 1 < argc ? argv[++i] : nullptr; };
    if (a == "--seed") {
      const char* v = next();
      if (!v) return std::nullopt;
      char* end = nullptr;
      o.seed = std::strtoull(v, &end, 10);
      if (!end || *end) return std::nullopt;
    } else if (a == "--coach") {
      const char* f = next();
      const char* l = next();
      if (!f || !l) return std::nullopt;
      o.first = as_typed(f);
      o.last = as_typed(l);
    } else if (a == "--club") {
      const char* v = next();
      auto n = v ? whole_number(v, 0, 91) : std::nullopt;
      if (!n) return std::nullopt;
      o.club = static_cast<int>(*n);
    } else if (a == "--load") {
      const char* v = next();
      if (!v) return std::nullopt;
      o.load = v;
    } else if (a == "--save") {
      const char* v = next();
      if (!v) return std::nullopt;
      o.save = v;
    } else if (a == "--days" || a == "--seasons") {
      const char* v = next();
      auto n = v ? whole_number(v, 0, 100000) : std::nullopt;
      if (!n) return std::nullopt;
      (a == "--days" ? o.days : o.seasons) = *n;
    } else if (a == "--json") {
      o.json = true;
    } else {
      return std::nullopt;
    }
  }
  if (o.load.empty() && o.club < 0) return std::nullopt;
  return o;
}

// Messages of the game go to the terminal.
class TerminalServices : public RecordingSystemServices {
 public:
  void show_system_message(std::string_view text) override {
    RecordingSystemServices::show_system_message(text);
    std::cerr << text << "\n";
  }
};

std::string escape_json(const std::string& s) {
  std::string out;
  for (char c : s) {
    if (c == '"' || c == '\\') {
      out += '\\';
      out += c;
    } else if (static_cast<unsigned char>(c) < 0x20) {
      char buf[8];
      std::snprintf(buf, sizeof buf, "\\u%04x", c);
      out += buf;
    } else {
      out += c;
    }
  }
  return out;
}

void summary(Game& g, bool json) {
  Db& db = g.db;
  const int user = row_of(db.squadra_id);
  std::vector<std::string> leaders;
  for (int c = 0; c < 6; ++c) {
    Ordina_Classifica(g, c);
    for (int t = 0; t < count_of(db.tot_team); ++t)
      if (db.champ_from_team(t) == c && db.pos_from_team(t) == 1)
        leaders.push_back(db.grid_champ.str(ChampCol::name, c) + ": " + db.name_from_team(t));
  }
  std::ostringstream date;
  date << db.giorno_curr << "/" << db.mese_curr << "/" << db.anno_curr;
  if (json) {
    std::cout << "{\"date\":\"" << date.str() << "\",\"club\":\""
              << escape_json(db.name_from_team(user)) << "\",\"club_id\":" << user
              << ",\"players\":" << db.tot_player << ",\"fixtures\":" << db.tot_match
              << ",\"finances\":" << db.finanze_from_team(user) << ",\"leaders\":[";
    for (size_t i = 0; i < leaders.size(); ++i)
      std::cout << (i ? "," : "") << "\"" << escape_json(leaders[i]) << "\"";
    std::cout << "]}\n";
    return;
  }
  std::cout << "Date: " << date.str() << "\n"
            << "Club: " << db.name_from_team(user) << " (" << user << "), finances "
            << string_thousands(db.finanze_from_team(user)) << "\n"
            << "Players: " << db.tot_player << ", fixtures: " << db.tot_match << "\n";
  for (const std::string& l : leaders) std::cout << "  " << l << "\n";
}

int run(const Options& o) {
  Game g;
  TerminalServices sys;
  g.sys = &sys;
  g.rng.set_fixed_seed(o.seed);
  Runtime rt(nullptr);
  rt.set_drawing(false);
  StateObject* state = rt.create<StateObject>(g);
  Create_Db(g);
  if (!o.load.empty()) {
    LoadResult r = load_game(g, o.load, is_saved_room);
    if (r.kind != LoadResult::Kind::loaded) return 1;
    Relabel_Reference_Tables(g);
  } else {
    g.db.coachname = o.first;
    g.db.coachsurname = o.last;
    New_Career_Load(g);
    g.db.squadra_id = o.club;
    Inizio_Partita(g);
  }
  const long days = o.days + o.seasons * 365;
  for (long d = 0; d < days; ++d) {
    const double day = g.db.giorno_curr;
    state->arm_daily_tick();
    // A day is over when the date moves; matches play in later frames.
    for (long frame = 0; frame < 1000000 && g.db.giorno_curr == day; ++frame) rt.step_frame();
    if (g.db.giorno_curr == day) {
      std::cerr << "tarvolin-sim: the day did not end\n";
      return 2;
    }
  }
  if (!o.save.empty()) {
    FileStatus s = save_game(g, kRoomHub, o.save);
    if (!s.ok()) {
      std::cerr << "tarvolin-sim: cannot write " << o.save << ": " << s.detail << "\n";
      return 1;
    }
  }
  summary(g, o.json);
  return 0;
}

}  // namespace
}  // namespace tarvolin

int main(int argc, char** argv) {
  std::optional<tarvolin::Options> o = tarvolin::parse(argc, argv);
  if (!o) {
    tarvolin::usage();
    return 64;
  }
  return tarvolin::run(*o);
}
