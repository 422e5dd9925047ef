/*
 * Handles two kinds of trade with computer clubs. In the single swap, the club's needed role and
 * the wanted player's overall filter the user's roster into up to three options for the dialog,
 * and Esegui_Scambio then exchanges the pair. In the multi-player search, a MultiTrade is passed
 * from call to call: find_trade_offer asks club after club until one makes a proposal, and
 * Esegui_Scambio_Multi carries it out. Its situazioo tells whether a proposal exists and of which
 * kind, and kNoPlayer marks an empty slot. Rosters can change between proposal and execution, so
 * ownership is checked again before anyone moves.
 */
#include "market/trades.h"

#include <limits>
#include <string>
#include <vector>

#include "core/money.h"
#include "core/news.h"
#include "core/utf8.h"
#include "market/market_rules.h"
#include "platform/rounding.h"

namespace tarvolin {
namespace {

// The line-up slot labels a role reads as in the trade dialog.
constexpr const char* kRoleLabels[3][5] = {
    {"PM", "G", "SF", "PF", "C"}, {"PM", "G", "AP", "AG", "C"}, {"B", "ES", "AL", "AP", "P"}};

// A role outside 1 to 5 gives an empty label instead of an index outside the table.
std::string role_label(const Db& db, double role) {
  const int r = row_of(role);
  return r >= 1 && r <= 5 ? kRoleLabels[language_index(db)][r - 1] : "";
}

// A player id of the table, not a sentinel.
bool is_player(const Db& db, double id) {
  return id >= 0 && id < count_of(db.tot_player) && id == static_cast<int>(id);
}

int players(const Db& db) { return count_of(db.tot_player); }

// The slots the club's answer names, nearest to the wanted player first as the scan fills them.
std::array<double, 3> trade_options(Game& g, double club, double player) {
  Db& db = g.db;
  std::array<double, 3> slot{kNoPlayer, kNoPlayer, kNoPlayer};
  const double w = db.ovr_from_player(player);
  // The wanted player's overall is a divisor below, so zero or less ends here with all slots
  // empty, which callers read as no interest.
  if (!(w > 0) || !is_computer_club(db, club)) return slot;
  // An infinite deviation lets any candidate take an empty slot.
  constexpr double kEmpty = std::numeric_limits<double>::infinity();
  std::array<double, 3> dev{kEmpty, kEmpty, kEmpty};
  const int role = Ruolo_Vuoto_Avv(g, row_of(club));
  // The stamina bar rises with the club's category: category 3 asks for more than 19.
  const double stamina = 5 * db.cat_from_team(club) + 4;
  for (int id : db.rosters.of(db.grid_player, players(db), row_of(db.squadra_id))) {
    const double ovr = db.ovr_from_player(id);
    // Besides the role and stamina, a candidate needs futuro and pres both at kNoClub, more than a
    // year of contract left, and an overall no lower than the wanted player's.
    if (db.ruolo_from_player(id) != role || db.futuro_from_player(id) != kNoClub ||
        db.pres_from_player(id) != kNoClub || !(db.scadenza_from_player(id) > 365) || ovr < w ||
        !(db.resistenza_from_player(id) > stamina))
      continue;
    // The surplus in per cent of the wanted overall: against 70, a player of 77 gives 10, and one
    // of 91 or more is too good to be named.
    const double d = (ovr - w) / w * 100;
    if (!(d < 30)) continue;
    // The outcome depends on roster order. Deviations arriving as 10, 5, 8 end as 5, 8 and an
    // empty slot, since 5 pushes out 10; arriving as 5, 8, 10 they fill all three.
    for (int k = 0; k < 3; ++k) {
      if (dev[k] > d) {
        slot[k] = id;  // the one held here is dropped, not moved down
        dev[k] = d;
        break;
      }
    }
  }
  return slot;
}

void show(Game& g, const char* en, const char* it, const char* es) {
  message_box(g, by_language(g.db, en, it, es));
}

// --- The Trades screen's search ---

// A role as the search counts it: 0 and 1 playmakers, 2 to 4 as they are, anything else
// centres.
int counted_role(double r) {
  if (r == 0 || r == 1) return 1;
  if (r == 2 || r == 3 || r == 4) return static_cast<int>(r);
  return 5;
}

// The weights add up to 1, so the score stays on the scale of the attributes and can be set
// against a mean overall. Four attributes of 80 give 80, or 82 when ab is 2 or 3.
double attack_score(const Db& db, int id) {
  const double ab = db.ab_from_player(id);
  return 0.3 * db.tiroinside_from_player(id) + 0.2 * db.resistenza_from_player(id) +
         0.3 * db.tirooutside_from_player(id) + 0.2 * db.tiro3_from_player(id) +
         (ab == 2 || ab == 3 ? 2 : 0);
}

// Weighted to a sum of 1 like attack_score, with the bonus of 2 tied to ab 4 instead.
double defence_score(const Db& db, int id) {
  return 0.6 * db.difesa_from_player(id) + 0.25 * db.resistenza_from_player(id) +
         0.15 * db.stoppata_from_player(id) + (db.ab_from_player(id) == 4 ? 2 : 0);
}

// A club's players in id order, kept while the search reads them.
std::vector<int> roster(Db& db, int club) {
  // The span only views storage held elsewhere; the copy stays valid whatever later roster queries
  // do to that storage.
  const std::span<const int> ids = db.rosters.of(db.grid_player, players(db), club);
  return {ids.begin(), ids.end()};
}

bool between(double x, double low, double high) { return low < x && x < high; }

// The club's side of situations 3, 4 and 6: two in the band, or one above 0.89 x V.
bool fill_band(const Db& db, const std::vector<int>& theirs, int k_role, double v, double high,
               MultiTrade& t) {
  // With v at 80, situation 3 takes players between 60 and 72, and situations 4 and 6 between 60
  // and 88. A single pick is enough only above 71.2. On failure a pick may remain in slot_suo,
  // which the caller then wipes.
  int picks = 0;
  for (int id : theirs) {
    if (db.ruolo_from_player(id) != k_role) continue;
    if (!between(db.ovr_from_player(id), 0.75 * v, high)) continue;
    t.slot_suo[picks++] = id;
    if (picks == 2) break;
  }
  return picks == 2 || (picks == 1 && db.ovr_from_player(t.slot_suo[0]) > 0.89 * v);
}

// The club after `club` in the search's round: the user's club never, club 0 after the last
// (club 1 when the user's club is 0).
int next_club(const Db& db, int club) {
  // With clubs 0 to 9 and the user at 4, club 3 is followed by 5; with the user at 9, club 8 is
  // followed by 0.
  const int last = count_of(db.tot_team) - 1;
  const int user = row_of(db.squadra_id);
  if (club >= last) return user == 0 ? 1 : 0;
  int next = club + 1;
  if (next == user) next = next + 1 > last ? 0 : next + 1;
  return next;
}

// The club as a row of `clubs` rows, or -1 for anything else (999, a fraction).
int club_row(size_t clubs, double club) {
  const int row = row_of(club);
  return row >= 0 && row == club && row < static_cast<int>(clubs) ? row : -1;
}

// The interest test's bar: below the mean of the club's lowest overall and the highest of all.
int interested(const Db& db, double player, double lowest, double highest) {
  // With a lowest of 50 and a highest of 96 the bar is 73: the club would trade for a 72 but not
  // for a 73.
  return db.ovr_from_player(player) < (lowest + highest) / 2 ? 1 : 0;
}

bool belongs(const Db& db, double player, double club) {
  // The id is checked first, so an empty slot's sentinel never reaches the table lookup.
  return is_player(db, player) && db.team_from_player(player) == club;
}

// Every filled slot of the proposal is still at the club that gives him.
bool still_standing(const Db& db, const MultiTrade& t) {
  for (int k = 0; k < 3; ++k) {
    if (t.slot_mio[k] != kNoPlayer && !belongs(db, t.slot_mio[k], db.squadra_id)) return false;
    if (t.slot_suo[k] != kNoPlayer && !belongs(db, t.slot_suo[k], t.avversari)) return false;
  }
  return true;
}

}  // namespace

int Decidi_Se_Scambio(Game& g, double club, double player) {
  const Db& db = g.db;
  // The lowest comes from this club alone, the highest from every player in the table. A club
  // without players keeps 100 as its lowest, which raises the bar.
  double lowest = 100, highest = 0;
  for (int id = 0; id < players(db); ++id) {
    const double ovr = db.ovr_from_player(id);
    if (db.team_from_player(id) == club && ovr < lowest) lowest = ovr;
    if (ovr > highest) highest = ovr;
  }
  return interested(db, player, lowest, highest);
}

// Gathers in one pass what Decidi_Se_Scambio would rescan for each question. The figures are a
// snapshot, so transfers or changed overalls call for a new object.
TradeInterest::TradeInterest(const Db& db) : lowest_(count_of(db.tot_team), 100) {
  for (int id = 0; id < players(db); ++id) {
    const double ovr = db.ovr_from_player(id);
    const int club = club_row(lowest_.size(), db.team_from_player(id));
    if (club >= 0 && ovr < lowest_[club]) lowest_[club] = ovr;
    if (ovr > highest_) highest_ = ovr;
  }
}

int TradeInterest::of(const Db& db, double club, double player) const {
  const int row = club_row(lowest_.size(), club);
  // An id that is no club row answers 0, whereas Decidi_Se_Scambio compares against whatever
  // players carry that id.
  return row >= 0 ? interested(db, player, lowest_[row], highest_) : 0;
}

// Works the options out again, so a number matches what Scambio showed only while the rosters,
// overalls and contracts behind it are unchanged.
double Scegli_Scambio(Game& g, double club, double player, int option) {
  if (option < 1 || option > 3) return kNoPlayer;
  return trade_options(g, club, player)[option - 1];
}

void Scambio(Game& g, double club, double player) {
  Db& db = g.db;
  const std::array<double, 3> slot = trade_options(g, club, player);
  const bool any = slot[0] != kNoPlayer || slot[1] != kNoPlayer || slot[2] != kNoPlayer;
  // A club not run by the computer, a player above the bar and a lack of candidates all end in the
  // same message.
  if (!is_computer_club(db, club) || !Decidi_Se_Scambio(g, club, player) || !any) {
    show(g, "THEY AREN'T INTERESTED IN A TRADE!", "NON SONO INTERESSATI AD UNO SCAMBIO!",
         "NO ESTAN INTERESADOS EN HACER UN CAMBIO!");
    return;
  }
  // Comes after the refusal, so that message doesn't depend on screens being attached; a second
  // dialog is not opened over an existing one.
  if (g.screens == nullptr || g.screens->trade_dialog_exists(g)) return;
  TradeProposal t;
  t.question_text =
      db.name_from_team(club) + by_language(db, " wants one of these players for the trade:#",
                                            " vuole uno di questi giocatori per lo scambio:#",
                                            " qiuere uno entre estos jugadores para el cambio:#");
  static constexpr const char* kPrefix[3] = {"#[OP.1] (", "#[OP. 2] (", "#[OP. 3] ("};
  static constexpr const char* kLabel[3] = {"OP. 1", "OP. 2", "OP. 3"};
  std::string* labels[3] = {&t.opt1, &t.opt2, &t.opt3};
  double* ids[3] = {&t.opt01, &t.opt02, &t.opt03};
  for (int k = 0; k < 3; ++k) {
    const double p = slot[k];
    if (p == kNoPlayer) continue;
    *labels[k] = kLabel[k];
    *ids[k] = p;
    const std::string name = db.name_from_player(p);
    t.question_text += std::string(kPrefix[k]) + role_label(db, db.ruolo_from_player(p)) + ") " +
                       db.surname_from_player(p) + " " + std::string(utf8_first(name)) +
                       ". #OVR:" + number_text(game_round(db.ovr_from_player(p))) +
                       by_language(db, " - AGE:", " - ETA:", " - EDA:") +
                       number_text(db.age_from_player(p)) +
                       by_language(db, " - SALARY ", " - STIP ", " - ESTIP ") +
                       string_thousands(db.stip_from_player(p)) + "#";
  }
  g.screens->open_trade_dialog(g, t);
}

// Returns silently unless the offered player is still the user's and the wanted one is at a
// computer club. Head counts need no change because each side gives one and gets one; salaries and
// contracts stay with the players, while stato is reset to 0.
void Esegui_Scambio(Game& g, double offered, double wanted) {
  Db& db = g.db;
  const double user = db.squadra_id;
  // Read before the writes below, after which the wanted player's row names the user's club.
  const double club = db.team_from_player(wanted);
  if (!belongs(db, offered, user) || !is_player(db, wanted) || !is_computer_club(db, club)) return;
  PlayerTable& p = db.grid_player;
  p.set(PlayerCol::team, row_of(offered), club);
  p.set(PlayerCol::stato, row_of(offered), 0.0);
  p.set(PlayerCol::team, row_of(wanted), user);
  p.set(PlayerCol::stato, row_of(wanted), 0.0);
  show(g, "OFFER ACCEPTED!#TRADE DONE!", "OFFERTA ACCETTATA!#SCAMBIO ESEGUITO!",
       "OFERTA ACEPTADA!#CAMBIO HECHO!");
  const std::string a = db.name_from_team(user), n = db.name_from_team(club);
  const std::string x = db.surname_from_player(offered), y = db.surname_from_player(wanted);
  const std::string title[3] = {"Trade between " + a + " and " + n, "Scambio tra " + a + " e " + n,
                                "Cambio entre " + a + " y " + n};
  const std::string text[3] = {a + " and " + n + " have done a trade between " + x + " and " + y,
                               a + " e " + n + " hanno fatto uno scambio tra " + x + " e " + y,
                               a + " y " + n + " efectuaron un cambio entre " + x + " y " + y};
  news_today(g, title[language_index(db)], text[language_index(db)], wanted, club);
}

MultiTrade fresh_trade(const Db& db) {
  MultiTrade t;
  // Starts at club 0, or at 1 when the user runs club 0, so the opponent is never the user's own
  // club.
  t.avversari = db.squadra_id == 0 ? 1 : 0;
  return t;
}

// Restores a saved proposal only if its kind, its club and all its players still hold; otherwise
// the search starts afresh.
MultiTrade remembered_trade(const Db& db) {
  const auto& m = db.mem_trad;
  if (m[0] == MultiTrade::kNone) return fresh_trade(db);
  MultiTrade t;
  const int situation = row_of(m[0]);
  // Only what a search can leave: a code of a proposal and a computer club.
  if (situation != 0 && situation != 1 && situation != 3 && situation != 4 && situation != 6)
    return fresh_trade(db);
  if (!is_computer_club(db, m[1])) return fresh_trade(db);
  t.situazioo = situation;
  t.avversari = row_of(m[1]);
  for (int k = 0; k < 3; ++k) {
    t.slot_mio[k] = m[2 + k];
    t.slot_suo[k] = m[5 + k];
  }
  // The search fills slot 0 first on each side, so an empty first slot means there is no usable
  // proposal.
  if (t.slot_mio[0] == kNoPlayer || t.slot_suo[0] == kNoPlayer || !still_standing(db, t))
    return fresh_trade(db);
  return t;
}

// The layout is the situation at 0, the club at 1, the user's three slots at 2 to 4 and the club's
// at 5 to 7; remembered_trade reads the same positions.
void remember_trade(Db& db, const MultiTrade& t) {
  auto& m = db.mem_trad;
  m[0] = t.situazioo;
  m[1] = t.avversari;
  for (int k = 0; k < 3; ++k) {
    m[2 + k] = t.slot_mio[k];
    m[5 + k] = t.slot_suo[k];
  }
}

// Measures the club, derives from that what it is short of, finds the user's players who would
// supply it, then looks for a matching return from the role the club has most of. situazioo is set
// only on the last line, so every earlier return leaves no proposal.
void Scegli_Scambio_Multi(Game& g, MultiTrade& t, int club) {
  Db& db = g.db;
  t.situazioo = MultiTrade::kNone;
  t.avversari = club;
  t.slot_mio.fill(kNoPlayer);
  t.slot_suo.fill(kNoPlayer);
  if (!is_computer_club(db, club)) return;
  const std::vector<int> ours = roster(db, row_of(db.squadra_id));
  const std::vector<int> theirs = roster(db, club);
  if (theirs.empty()) return;
  double sum = 0, maxovr = 0, minovr = 101, maxoff = 0, maxdif = 0;
  std::array<int, 6> roles{};
  for (int id : theirs) {
    const double ovr = db.ovr_from_player(id);
    sum += ovr;
    if (ovr > maxovr) maxovr = ovr;
    if (ovr < minovr) minovr = ovr;
    ++roles[counted_role(db.ruolo_from_player(id))];
    if (attack_score(db, id) > maxoff) maxoff = attack_score(db, id);
    if (defence_score(db, id) > maxdif) maxdif = defence_score(db, id);
  }
  const int n = static_cast<int>(theirs.size());
  const double m = sum / n;
  int situation, r = 0;
  // A missing role comes first, then a squad under 10. Fuller squads are tested for a standout:
  // with a mean of 60, a best overall of 80 (1.33 times) gives situation 3, while 81 (1.35) moves
  // on to defence and then attack. A club lacking nothing makes no proposal.
  if (int e = Ruolo_Vuoto_Avv0(g, club)) {
    r = e;
    situation = n < 9 ? 1 : 0;
  } else if (n < 10) {
    r = Ruolo_Vuoto_Avv(g, club);
    situation = 1;
  } else if (maxovr / m < 1.34) {
    situation = 3;
  } else if (maxdif / m < 1.34) {
    situation = 6;
  } else if (maxoff / m < 1.34) {
    situation = 4;
  } else {
    return;
  }
  // The strict comparison gives a tie to the lower role.
  int k_role = 1;
  for (int role = 2; role <= 5; ++role)
    if (roles[role] > roles[k_role]) k_role = role;

  // The user's side.
  auto standout = [&](int id) {
    const double ovr = db.ovr_from_player(id);
    switch (situation) {
      case 0:
      case 1:
        // With a best of 85, a worst of 55 and a mean of 68, the player must be above 70, the
        // midpoint, which here is the stricter bar.
        return db.ruolo_from_player(id) == r && ovr > m && ovr > (maxovr + minovr) / 2;
      case 3:
        return ovr > 1.34 * m && db.resistenza_from_player(id) > m;
      case 4:
        return attack_score(db, id) / m > 1.35;
      default:
        return defence_score(db, id) / m > 1.35;
    }
  };
  int given = 0;
  // Situation 1 belongs to short squads, so the club asks for two players and gives one.
  const int wanted = situation == 1 ? 2 : 1;
  for (int id : ours) {
    if (!standout(id)) continue;
    t.slot_mio[given++] = id;
    if (given == wanted) break;
  }
  if (given == 0) return;
  // With one player found, v is a single overall, which the two-for-one band can't match, so the
  // trade is sought as situation 0.
  if (situation == 1 && given == 1) situation = 0;
  double v = 0, prices = 0;
  for (int k = 0; k < given; ++k) {
    v += db.ovr_from_player(t.slot_mio[k]);
    prices += db.prezzo_from_player(t.slot_mio[k]);
  }
  bool proposal = false;
  // The prices only open the gate: a positive sum is required, but the balance of the trade rests
  // on overalls.
  if (prices > 0) {
    switch (situation) {
      case 0: {
        int picks = 0;
        for (int id : theirs) {
          if (db.ruolo_from_player(id) != k_role) continue;
          const double ovr = db.ovr_from_player(id);
          // With v at 80, one player between 80 and 85.6 settles the trade alone and replaces any
          // weaker pick made so far.
          if (between(ovr, v, 1.07 * v)) {
            t.slot_suo = {static_cast<double>(id), kNoPlayer, kNoPlayer};
            picks = 1;
            break;
          }
          // Otherwise up to two weaker players are gathered, for v at 80 those between about 60.2
          // and 70.5; a single one still makes a proposal.
          if (1.135 * ovr < v && 1.33 * ovr > v) {
            t.slot_suo[picks++] = id;
            if (picks == 2) break;
          }
        }
        proposal = picks > 0;
        break;
      }
      case 1:
        for (int id : theirs) {
          const double ovr = db.ovr_from_player(id);
          // Here v is the sum of two overalls: for 150 the club gives one player between about
          // 79.8 and 93.75.
          if (db.ruolo_from_player(id) == k_role && 1.88 * ovr > v && ovr < v / 1.6) {
            t.slot_suo[0] = id;
            proposal = true;
            break;
          }
        }
        break;
      case 3:
        proposal = fill_band(db, theirs, k_role, v, 0.9 * v, t);
        break;
      default:
        proposal = fill_band(db, theirs, k_role, v, 1.1 * v, t);
        break;
    }
  }
  // Partial picks are wiped so that no half-filled trade can be saved or shown.
  if (!proposal) {
    t.slot_mio.fill(kNoPlayer);
    t.slot_suo.fill(kNoPlayer);
    return;
  }
  t.situazioo = situation;
}

// The starting club is asked last, after a full round. avversari stays on the club that made the
// proposal, so the next search goes on from there.
void find_trade_offer(Game& g, MultiTrade& t) {
  const Db& db = g.db;
  t.situazioo = MultiTrade::kNone;
  const int start = t.avversari;
  // At most one round of the clubs, whatever club the search starts from.
  for (int asked = 0; asked < count_of(db.tot_team); ++asked) {
    t.avversari = next_club(db, t.avversari);
    Scegli_Scambio_Multi(g, t, t.avversari);
    if (t.shown() || t.avversari == start) break;
  }
}

void Esegui_Scambio_Multi(Game& g, MultiTrade& t) {
  Db& db = g.db;
  if (!t.shown()) return;
  const double user = db.squadra_id, club = t.avversari;
  int moved = 0;
  // One player who has moved blocks the whole trade, so it never goes through in part.
  if (is_computer_club(db, club) && still_standing(db, t)) {
    for (int k = 0; k < 3; ++k) {
      if (t.slot_mio[k] != kNoPlayer) {
        db.grid_player.set(PlayerCol::team, row_of(t.slot_mio[k]), club);
        // The sides can differ in size, so head counts follow each player: giving two for one
        // leaves the user one fewer and the club one more.
        db.grid_team.add(TeamCol::numgioc, row_of(club), 1);
        db.grid_team.add(TeamCol::numgioc, row_of(user), -1);
        ++moved;
      }
      if (t.slot_suo[k] != kNoPlayer) {
        db.grid_player.set(PlayerCol::team, row_of(t.slot_suo[k]), user);
        db.grid_team.add(TeamCol::numgioc, row_of(user), 1);
        db.grid_team.add(TeamCol::numgioc, row_of(club), -1);
        ++moved;
      }
    }
  }
  if (moved > 0) message_box(g, "SCAMBIO ESEGUITO");
  // Cleared even when nobody moved, so the same proposal can't be carried out twice.
  t.situazioo = MultiTrade::kNone;
}

}  // namespace tarvolin
