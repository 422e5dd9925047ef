// tarvolin-sim: plays a career with no window. A new career from a seed, a
// coach name and a club, or a saved one through the game's own loading; then
// days or whole seasons of play through the daily tick, an autopilot answering
// for the user; then, when asked, the slot written and a summary printed.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "career.h"
#include "core/game.h"
#include "core/money.h"
#include "core/rooms.h"
#include "core/save_file.h"
#include "platform/json_text.h"
#include "platform/system_services.h"
#include "season/standings.h"

namespace tarvolin {
namespace {

struct Options {
  // These defaults stand when an option is not given. A club of -1 means none was named, which
  // parse accepts only together with a file to load.
  uint64_t seed = 1;
  std::string first = "Edit", last = "Edit";
  int club = -1;
  std::string load, save;
  long days = 0;
  long seasons = 0;
  bool json = false;
  bool accept_offers = true;
  bool market = false;
};

void usage() {
  std::cerr << "usage: tarvolin-sim --seed N --coach FIRST LAST --club ID [--load FILE]\n"
               "                    [--days N | --seasons N] [--market] [--save FILE] [--json]\n"
               "                    [--offers accept|refuse]\n";
}

// A whole number written as plain digits (no sign, no blank, nothing after), at most `hi`.
std::optional<uint64_t> digits(const char* s, uint64_t hi) {
  // A null pointer is what parse passes when the option was the last word on the command line, so
  // a missing value fails here like a malformed one.
  if (s == nullptr || *s == '\0') return std::nullopt;
  uint64_t v = 0;
  for (const char* p = s; *p; ++p) {
    if (*p < '0' || *p > '9') return std::nullopt;
    const uint64_t d = static_cast<uint64_t>(*p - '0');
    // Tests v * 10 + d <= hi without computing it, so nothing can wrap. With hi = 91, "91" passes
    // because 9 <= (91 - 1) / 10 = 9, while "92" fails because 9 > (91 - 2) / 10 = 8. The first
    // test keeps hi - d from going below zero.
    if (d > hi || v > (hi - d) / 10) return std::nullopt;  // past hi, or what 64 bits hold
    v = v * 10 + d;
  }
  return v;
}

// The coach form keeps at most 18 characters of each name; the driver types them the same way.
std::string as_typed(const char* name) {
  std::string out;
  int characters = 0;
  for (const char* p = name; *p; ++p) {
    // In UTF-8 the bytes after the first of a character have the form 10xxxxxx, so only lead bytes
    // are counted. An accented letter of two bytes counts once.
    const bool starts = (static_cast<unsigned char>(*p) & 0xC0) != 0x80;
    // Stops at the lead byte of the 19th character, so the 18th keeps all its bytes and no
    // character is cut in half.
    if (starts && ++characters > 18) break;
    out += *p;
  }
  return out;
}

// Any unknown option or bad value rejects the whole command line. An option given twice keeps its
// last value.
std::optional<Options> parse(int argc, char** argv) {
  Options o;
  constexpr uint64_t kMostDays = 100000;  // some 270 seasons
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    // Moves i past the value it returns, so the loop does not read that value as an option. At the
    // end of the line it returns null and leaves i alone.
    auto next = [&]() -> const char* { return i + 1 < argc ? argv[++i] : nullptr; };
    if (a == "--seed") {
      auto n = digits(next(), UINT64_MAX);
      if (!n) return std::nullopt;
      o.seed = *n;
    } else if (a == "--coach") {
      const char* f = next();
      const char* l = next();
      if (!f || !l) return std::nullopt;
      o.first = as_typed(f);
      o.last = as_typed(l);
    } else if (a == "--club") {
      // Clubs are numbered from 0, so 0 is a valid choice and 91 the highest.
      auto n = digits(next(), 91);
      if (!n) return std::nullopt;
      o.club = static_cast<int>(*n);
    } else if (a == "--load" || a == "--save") {
      const char* v = next();
      if (!v || *v == '\0') return std::nullopt;
      (a == "--load" ? o.load : o.save) = v;
    } else if (a == "--days" || a == "--seasons") {
      // The cap also makes the cast to long below lossless.
      auto n = digits(next(), kMostDays);
      if (!n) return std::nullopt;
      (a == "--days" ? o.days : o.seasons) = static_cast<long>(*n);
    } else if (a == "--offers") {
      const char* v = next();
      if (!v || (std::string(v) != "accept" && std::string(v) != "refuse")) return std::nullopt;
      o.accept_offers = std::string(v) == "accept";
    } else if (a == "--json") {
      o.json = true;
    } else if (a == "--market") {
      o.market = true;
    } else {
      return std::nullopt;
    }
  }
  // A loaded career brings its own club, so one is required only for a new career. When a file is
  // given, run uses neither the club nor the coach's names.
  if (o.load.empty() && o.club < 0) return std::nullopt;
  return o;
}

// Messages of the game go to the terminal.
class TerminalServices : public RecordingSystemServices {
 public:
  void show_system_message(std::string_view text) override {
    // The base class still gets the message; the terminal copy goes to standard error, away from
    // the summary on standard output, which a script may be parsing as JSON.
    RecordingSystemServices::show_system_message(text);
    std::cerr << text << "\n";
  }
};

// The season just played, as it stood on 30 June: each championship's league winner and the
// League A title.
struct Champions {
  double season = 0;  // the year the season started
  std::vector<std::string> winners;
  std::string title;
  std::string user_championship;  // where the user's club finished, and its place
  double user_place = 0;
};

// Must be called while the date is still 30 June: the season's first year is taken as the current
// year less one, so 30 June 2026 gives 2025, and the places are read as they stand at that moment.
Champions champions_of(const Game& g) {
  const Db& db = g.db;
  Champions c;
  c.season = db.anno_curr - 1;
  for (int champ = 0; champ < 6; ++champ)
    for (int t = 0; t < count_of(db.tot_team); ++t)
      if (db.champ_from_team(t) == champ && db.pos_from_team(t) == 1)
        c.winners.push_back(db.grid_champ.str(ChampCol::name, champ) + ": " + db.name_from_team(t));
  // Championship 5 is League A, and the title goes by diritto, not by the place in the table. With
  // no such club the title stays empty.
  for (int t = 0; t < count_of(db.tot_team); ++t)
    if (db.champ_from_team(t) == 5 && db.diritto_from_team(t) == 1) c.title = db.name_from_team(t);
  c.user_championship =
      db.grid_champ.str(ChampCol::name, row_of(db.champ_from_team(db.squadra_id)));
  c.user_place = db.pos_from_team(db.squadra_id);
  return c;
}

std::string json_list(const std::vector<std::string>& items) {
  std::string out = "[";
  // The comma is written before each item except the first, so one item needs no special case and
  // an empty list gives [].
  for (size_t i = 0; i < items.size(); ++i)
    out += (i ? ",\"" : "\"") + escape_json(items[i]) + "\"";
  return out + "]";
}

// The champions come in as a snapshot because play may have gone on past 30 June, whereas
// everything else is read from the tables as they are now. A null market means that its section is
// left out.
void summary(Game& g, const std::optional<Champions>& champions, bool game_over,
             const sim::MarketLog* market, bool json) {
  Db& db = g.db;
  const int user = row_of(db.squadra_id);
  std::vector<std::string> leaders;
  for (int c = 0; c < 6; ++c) {
    // Each table is sorted before its places are read, here and for the user's club further down.
    // This is why the game is not passed as const.
    Ordina_Classifica(g, c);
    for (int t = 0; t < count_of(db.tot_team); ++t)
      if (db.champ_from_team(t) == c && db.pos_from_team(t) == 1)
        leaders.push_back(db.grid_champ.str(ChampCol::name, c) + ": " + db.name_from_team(t));
  }
  std::ostringstream date;
  date << db.giorno_curr << "/" << db.mese_curr << "/" << db.anno_curr;
  const int champ = row_of(db.champ_from_team(user));
  const std::string championship = db.grid_champ.str(ChampCol::name, champ);
  if (json) {
    std::cout << "{\"date\":\"" << date.str() << "\",\"club\":\""
              << escape_json(db.name_from_team(user)) << "\",\"club_id\":" << user
              << ",\"championship\":\"" << escape_json(championship)
              << "\",\"place\":" << db.pos_from_team(user)
              << ",\"finances\":" << db.finanze_from_team(user)
              << ",\"budget\":" << db.budget_from_team(user) << ",\"coach_money\":" << db.soldi
              << ",\"players\":" << db.tot_player << ",\"fixtures\":" << db.tot_match
              << ",\"leaders\":" << json_list(leaders)
              << ",\"game_over\":" << (game_over ? "true" : "false");
    // The champions and market keys are absent, not null, when there is nothing to tell, so a
    // reader must test for them.
    if (champions)
      std::cout << ",\"champions\":{\"season\":" << champions->season << ",\"title\":\""
                << escape_json(champions->title)
                << "\",\"league_winners\":" << json_list(champions->winners)
                << ",\"club_championship\":\"" << escape_json(champions->user_championship)
                << "\",\"club_place\":" << champions->user_place << "}";
    if (market)
      std::cout << ",\"market\":{\"contract_offers\":" << market->contract_offers
                << ",\"purchase_offers\":" << market->purchase_offers
                << ",\"market_offers\":" << market->market_offers
                << ",\"renewals\":" << market->renewals << ",\"releases\":" << market->releases
                << ",\"bids_accepted\":" << market->bids_accepted
                << ",\"bids_rejected\":" << market->bids_rejected
                << ",\"trade_requests\":" << market->trade_requests
                << ",\"trades\":" << market->swaps.size() << "}";
    std::cout << "}\n";
    return;
  }
  std::cout << "Date: " << date.str() << "\n"
            << "Club: " << db.name_from_team(user) << " (" << user << "), " << championship
            << ", place " << db.pos_from_team(user) << "\n"
            << "Money: finances " << string_thousands(db.finanze_from_team(user)) << ", budget "
            << string_thousands(db.budget_from_team(user)) << ", coach "
            << string_thousands(db.soldi) << " Denarius\n"
            << "Players: " << db.tot_player << ", fixtures: " << db.tot_match << "\n"
            << "Leaders:\n";
  for (const std::string& l : leaders) std::cout << "  " << l << "\n";
  if (game_over) std::cout << "Game over: the coach was fired and refused the offer\n";
  if (champions) {
    // The season is named by both its years, so 2025 prints as 2025-2026.
    std::cout << "Season " << champions->season << "-" << champions->season + 1 << ": "
              << db.name_from_team(user) << " finished " << champions->user_place << " in "
              << champions->user_championship << "; title " << champions->title << "\n";
    for (const std::string& w : champions->winners) std::cout << "  " << w << "\n";
  }
  if (market)
    std::cout << "Market: " << market->contract_offers << " contract, " << market->purchase_offers
              << " purchase and " << market->market_offers << " market offers, " << market->renewals
              << " renewals, " << market->releases << " releases, " << market->swaps.size()
              << " trades of " << market->trade_requests << " requests; bids "
              << market->bids_accepted << " accepted, " << market->bids_rejected << " rejected\n";
}

// Returns 0 on success, 1 when a file cannot be loaded or written, and 2 when a day does not end.
// Failures return before the summary is printed.
int run(const Options& o) {
  // Declared before the career, which keeps a pointer to it, so that it is destroyed after the
  // career.
  TerminalServices
      sys;  // from the start: the program's start-up tells of name lists it cannot write
  sim::Career career(o.seed, &sys);
  // Set before any day is played, since the first day may already bring a job offer to answer.
  career.autopilot().accept_offers = o.accept_offers;
  career.market = o.market;
  Game& g = career.g;
  if (!o.load.empty()) {
    if (!career.load(o.load)) return 1;
  } else {
    career.start(o.first, o.last, o.club);
  }
  // Each 30 June reached replaces the one before, so the summary tells of the last season closed.
  // It stays empty when the run reaches none.
  std::optional<Champions> champions;
  auto day = [&]() {
    if (!career.play_day()) {
      std::cerr << "tarvolin-sim: the day did not end\n";
      return false;
    }
    if (g.db.giorno_curr == 30 && g.db.mese_curr == 6) champions = champions_of(g);
    return true;
  };
  // Days are played first and seasons after them when both are asked for.
  for (long d = 0; d < o.days && !career.game_over(); ++d)
    if (!day()) return 2;
  // A season ends when the date reaches the next 1 July.
  for (long s = 0; s < o.seasons && !career.game_over(); ++s) {
    // The day comes before the test because the date may already be 1 July, at the start or after
    // the previous season; testing first would end the season at once. Started on 15 March, the
    // first season is only the stretch up to 1 July.
    do {
      if (!day()) return 2;
    } while (!career.game_over() && (g.db.giorno_curr != 1 || g.db.mese_curr != 7));
  }
  // An ended career is not saved: the game leaves the slot as it was.
  if (!o.save.empty() && !career.game_over()) {
    // Comes before the save, so that what it settles is written into the slot.
    settle_rewards(g);
    FileStatus s = save_game(g, kRoomHub, o.save);
    if (!s.ok()) {
      std::cerr << "tarvolin-sim: cannot write " << o.save << ": " << s.detail << "\n";
      return 1;
    }
  }
  // Reached after a game over too, so an ended career still gets its summary.
  summary(g, champions, career.game_over(), o.market ? &career.pilot().market : nullptr, o.json);
  return 0;
}

}  // namespace
}  // namespace tarvolin

int main(int argc, char** argv) {
  // The whole command line is checked before a career is created, so a mistake in it costs no play
  // and touches no save.
  std::optional<tarvolin::Options> o = tarvolin::parse(argc, argv);
  if (!o) {
    tarvolin::usage();
    return 64;  // a usage error, as the shell's tools report one
  }
  return tarvolin::run(*o);
}
