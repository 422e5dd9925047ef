/*
 * Runs three knock-outs of 16 clubs side by side, with one set of routines driven by a table row
 * per cup. A draw seats the first eight of two championships and marks them in the playoff column;
 * later stages pick the clubs by cup code and exact knock-out points, refund them and write the
 * next ties. The cups share the playoff and ptiplayoff columns, so these are cleared once before
 * the three draws and once after the three winners are rewarded. The stages must run in order,
 * each after the previous round's results.
 */
#include "season/winter_cups.h"

#include <array>
#include <string>
#include <vector>

#include "core/news.h"
#include "season/cup_news.h"
#include "season/fixtures.h"
#include "season/standings.h"

namespace tarvolin {
namespace {

// Everything that differs between the cups sits here, so draw, stage and close need no branch on a
// cup's name. The emblem is passed on as the link of the cup's news.
struct WinterCup {
  int code;
  double emblem;
  const char* name;
  int first_league;               // its places 1-8 take slots 1-8
  int second_league;              // its places 1-8 take slots 9-16
  bool inferno_hosts;             // ties 5-8 hosted by the second league
  std::array<double, 3> refunds;  // quarter-finalists, semi-finalists, finalists
  double prize;
  // What the entry news says of the cup's leagues, and the Spanish wording.
  const char* en_leagues;
  const char* it_leagues;
  const char* es_disputara;
  const char* es_leagues;
  bool es_final_alt;  // Purgatorio and Inferno word the Spanish final apart
};

// The row order is fixed by the wrappers below, which use index 0 for AB, 1 for CD and 2 for PP.
// No championship appears in two rows, so a club can enter one cup at most and a single playoff
// column is enough.
const WinterCup kCups[] = {
    {1001,
     kLinkParadisoCup,
     "Paradiso Cup",
     4,
     5,
     false,
     {5000, 10000, 15000},
     200000,
     "League A and B",
     "Serie A e Serie B",
     "disputara a la",
     "de la clasifica de invierno de la Liga A y B",
     false},
    {1002,
     kLinkPurgatorioCup,
     "Purgatorio Cup",
     2,
     3,
     false,
     {1000, 5000, 10000},
     150000,
     "League C and D",
     "Serie C e Serie D",
     "disputara a  la",
     "de la clasifica de invierno de la Liga C y D",
     true},
    {1003,
     kLinkInfernoCup,
     "Inferno Cup",
     0,
     1,
     true,
     {500, 1000, 5000},
     50000,
     "First Division Groups A And B",
     "Prima Dvisione Gironi A e B",
     "disputara a  la",
     "de la clasifica de Primera Division A y B",
     true},
};

// One row serves all three cups; only the refund amount differs, so the row holds an index and the
// cup holds the money.
struct Stage {
  int points;  // knock-out points of a qualifier
  int ties;
  int gior;
  int fase;
  int refund;  // index into the cup's refunds
};
// The draw writes the round of 16 as gior 30 and fase 3, and these continue from there. A win is
// worth 2 points here too, so quarter-finalists stand at 2, semi-finalists at 4 and finalists at
// 6.
constexpr Stage kQuarters{2, 4, 31, 4, 0};
constexpr Stage kSemis{4, 2, 32, 5, 1};
constexpr Stage kFinal{6, 1, 33, 6, 2};

// The text is written once per language for the Paradiso Cup and then adapted by replacement. The
// phrases searched for must match the template letter for letter: if a sentence is reworded
// without them, the other cups would announce Paradiso's leagues.
void file_entry_news(Game& g, const WinterCup& cup) {
  const Db& db = g.db;
  const std::string club = db.name_from_team(db.squadra_id);
  std::string title, body;
  if (db.language == 1) {
    title = " parteciperà alla Paradiso Cup";
    body =
        " disputerà la Paradiso Cup. La Paradiso Cup è una prestigiosa Coppa dove si scontrano le "
        "prime 8 squadre nella classifica d'inverno di Serie A e Serie B. Ogni turno che passerai "
        "ti verrà assegnato un piccolo rimborso spese, e naturalmente per il team vincente della "
        "Coppa, un ricco premio in Denarius!";
    body = replace_all(body, "Serie A e Serie B", cup.it_leagues);
  } else if (db.language == 2) {
    title = " participara a la Paradiso Cup";
    body =
        " disputara a la Paradiso Cup. La Paradiso Cup es una Copa prestigiosa en la que se "
        "enfrentan los primeros 8 equipos de la clasifica de invierno de la Liga A y B. Para cada "
        "pasaje de turno ganaras un pequeno rembolso, y por supuesto un rico premio en Denarius "
        "para el equipo ganador de la Copa!";
    body = replace_all(body, "disputara a la", cup.es_disputara);
    body = replace_all(body, "de la clasifica de invierno de la Liga A y B", cup.es_leagues);
  } else {
    title = " will play the Paradiso Cup";
    body =
        " will play the Paradiso Cup. The Paradiso Cup is a prestigious Cup playing between the "
        "first 8 teams of winter season's rank of League A and B. For each turn passed you will "
        "earn a little refund for your team, and you will earn a rich reward in Denarius if your "
        "team will win the Cup!";
    body = replace_all(body, "League A and B", cup.en_leagues);
  }
  // Title and body are both renamed last, for all languages together; for the Paradiso Cup this
  // changes nothing.
  title = replace_all(title, "Paradiso Cup", cup.name);
  body = replace_all(body, "Paradiso Cup", cup.name);
  Crea_News(g, club + title, club + body, db.giorno_curr, db.mese_curr, db.anno_curr, cup.emblem,
            db.squadra_id);
}

// Any fase other than 4 or 5 is worded as the final, so a new stage would need its own branch
// here.
StageWords stage_words(const WinterCup& cup, const Stage& s) {
  if (s.fase == 4)
    return {"Quarterfinals", "i quarti", "se califica para los cuartos de final de la",
            "jugarà los cuartos de final de la"};
  if (s.fase == 5)
    return {"Semifinals", "le semifinali", "se califica para los semifinales de la",
            "jugarà los semifinales de la"};
  if (cup.es_final_alt)
    return {"Final", "la finale", "se califica al Final de la", "disputarà el Final de la"};
  return {"Final", "la finale", "se califica para la final de la", "jugarà la final de la"};
}

// Reads the places as they stand in the pos column, so the championships must be sorted
// beforehand. It sets the playoff code but leaves ptiplayoff alone, which is why that column must
// already be zero.
void draw(Game& g, const WinterCup& cup) {
  Db& db = g.db;
  std::array<int, 17> slot;
  slot.fill(kNoClub);
  for (int t = 0; t < count_of(db.tot_team); ++t) {
    double champ = db.champ_from_team(t), pos = db.pos_from_team(t);
    // Keeps the slot index within 1 to 16; slot 0 is never used.
    if (pos < 1 || pos > 8) continue;
    int p = to_int(pos);
    if (champ == cup.first_league) {
      slot[p] = t;
    } else if (champ == cup.second_league) {
      slot[8 + p] = t;
    } else {
      continue;
    }
    db.grid_team.set(TeamCol::playoff, t, cup.code);
  }
  bool user_in = false;
  for (int k = 1; k <= 8; ++k) {
    // Slot 17 - k is place 9 - k of the second league, so the first league's place 3 meets the
    // second league's place 6.
    int home = slot[k], away = slot[17 - k];
    // Without the swap the first league would host all eight ties. With it the better place is at
    // home: tie 5 pairs place 5 with the other group's place 4, and place 4 hosts.
    if (cup.inferno_hosts && k >= 5) std::swap(home, away);
    if (home == db.squadra_id || away == db.squadra_id) user_in = true;
    if (home == kNoClub || away == kNoClub) continue;  // a place nobody holds
    append_fixture(g, {30, home, away, cup.code, 3, k, 0});
  }
  if (user_in) file_entry_news(g, cup);
}

// Qualifiers are gathered in ascending club id, and that order alone decides who meets whom; the
// ties of the earlier round play no part. The refund is paid on qualifying, before any pairing.
void stage(Game& g, const WinterCup& cup, const Stage& s) {
  Db& db = g.db;
  std::vector<int> q;
  const double refund = cup.refunds[s.refund];
  for (int t = 0; t < count_of(db.tot_team); ++t) {
    if (db.playoff_from_team(t) == cup.code && db.ptiplayoff_from_team(t) == s.points) {
      q.push_back(t);
      db.grid_team.add(TeamCol::finanze, t, refund);
    }
  }
  for (int tie = 1; tie <= s.ties; ++tie) {
    // Tie numbers start at 1 and list positions at 0: tie 2 takes positions 2 and 3.
    size_t a = 2 * tie - 2, b = 2 * tie - 1;
    if (b >= q.size()) break;  // a tie without two qualifiers is not played
    // In the third quarter-final the fifth and sixth qualifiers, positions 4 and 5, trade places,
    // so the sixth is at home. Other ties are hosted by the lower club id.
    bool sixth_hosts = s.fase == 4 && tie == 3;
    append_fixture(
        g, {s.gior, q[sixth_hosts ? b : a], q[sixth_hosts ? a : b], cup.code, s.fase, tie, 0});
  }
  for (int t : q)
    if (t == db.squadra_id)
      file_qualification_news(g, t, cup.name, stage_words(cup, s), refund, cup.emblem);
}

// Four wins at 2 points make 8. It leaves the columns as they are, because the other cups may
// still have to find their winners in them.
void close(Game& g, const WinterCup& cup) {
  Db& db = g.db;
  for (int t = 0; t < count_of(db.tot_team); ++t) {
    if (db.playoff_from_team(t) == cup.code && db.ptiplayoff_from_team(t) == 8) {
      reward_cup_winner(g, t, cup.prize);
      file_winner_news(g, t, cup.name, cup.prize, cup.emblem);
      return;
    }
  }
}

// Clears every club, whatever its cup, so it must not run between two cups' steps.
void clear_knockout_columns(Db& db) {
  for (int t = 0; t < count_of(db.tot_team); ++t) {
    db.grid_team.set(TeamCol::playoff, t, 0.0);
    db.grid_team.set(TeamCol::ptiplayoff, t, 0.0);
  }
}

}  // namespace

// These wrappers only bind a cup row to a step. Called alone, a generator neither sorts the
// championships nor clears old points; Generazione_Cale_Coppe does both.
void Generazione_Cale_CoppaAB(Game& g) { draw(g, kCups[0]); }
void Generazione_Cale_CoppaCD(Game& g) { draw(g, kCups[1]); }
void Generazione_Cale_CoppaPP(Game& g) { draw(g, kCups[2]); }
void Quarti_CoppaAB(Game& g) { stage(g, kCups[0], kQuarters); }
void Quarti_CoppaCD(Game& g) { stage(g, kCups[1], kQuarters); }
void Quarti_CoppaPP(Game& g) { stage(g, kCups[2], kQuarters); }
void Semifinali_CoppaAB(Game& g) { stage(g, kCups[0], kSemis); }
void Semifinali_CoppaCD(Game& g) { stage(g, kCups[1], kSemis); }
void Semifinali_CoppaPP(Game& g) { stage(g, kCups[2], kSemis); }
void Finale_CoppaAB(Game& g) { stage(g, kCups[0], kFinal); }
void Finale_CoppaCD(Game& g) { stage(g, kCups[1], kFinal); }
void Finale_CoppaPP(Game& g) { stage(g, kCups[2], kFinal); }
void Fine_CoppaAB(Game& g) { close(g, kCups[0]); }
void Fine_CoppaCD(Game& g) { close(g, kCups[1]); }
void Fine_CoppaPP(Game& g) { close(g, kCups[2]); }

void Generazione_Cale_Coppe(Game& g) {
  for (int c = 0; c < 6; ++c) Ordina_Classifica(g, c);
  // Must come before the first draw: run later it would wipe the codes just set, and left out, old
  // points could put a club into a later stage unearned.
  clear_knockout_columns(g.db);
  Generazione_Cale_CoppaAB(g);
  Generazione_Cale_CoppaCD(g);
  Generazione_Cale_CoppaPP(g);
}

void Quarti_Coppe(Game& g) {
  Quarti_CoppaAB(g);
  Quarti_CoppaCD(g);
  Quarti_CoppaPP(g);
}

void Semifinali_Coppe(Game& g) {
  Semifinali_CoppaAB(g);
  Semifinali_CoppaCD(g);
  Semifinali_CoppaPP(g);
}

void Finale_Coppe(Game& g) {
  Finale_CoppaAB(g);
  Finale_CoppaCD(g);
  Finale_CoppaPP(g);
}

void Fine_Coppe(Game& g) {
  Fine_CoppaAB(g);
  Fine_CoppaCD(g);
  Fine_CoppaPP(g);
  // Waits until all three winners are found, since clearing after the first cup would erase the 8
  // points that identify the other two.
  clear_knockout_columns(g.db);
}

}  // namespace tarvolin
