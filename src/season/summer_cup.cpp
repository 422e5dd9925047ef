/*
 * Runs a knock-out of 64 clubs from entry to prize, keeping its state in two club columns: playoff
 * holds the cup's code and ptiplayoff the knock-out points. The generator ranks the championships,
 * seats clubs in numbered slots, marks them and writes the first round. The later steps select the
 * clubs standing at an exact points total, refund them and pair them, so the results of the round
 * before must already be in. The closing step rewards the club on 12 points and zeroes both
 * columns.
 */
#include "season/summer_cup.h"

#include <array>
#include <string>
#include <vector>

#include "core/news.h"
#include "season/cup_news.h"
#include "season/fixtures.h"
#include "season/standings.h"

namespace tarvolin {
namespace {

// Marks an entrant in TeamCol::playoff. The winter cups put 1001 to 1003 in the same column, so
// the codes must stay distinct.
constexpr int kCode = 1000;
constexpr double kPrize = 250000;
const char* const kName = "Universal Cup";

struct Entry {
  int champ;
  int places;  // places 1..places enter
  int first_slot;
};
// League D's next place after its entrants is the reserve.
constexpr Entry kEntries[] = {{0, 7, 1}, {1, 7, 8}, {2, 13, 15}, {3, 12, 28}, {4, 12, 40},
                              {5, 12, 52}};
// Place 14 is used only to fill a hole, which appears when the user holds a qualifying place but
// sits in slot 64 instead.
constexpr int kReserveChamp = 2;
constexpr int kReservePlace = 14;

struct Stage {
  int points;
  int gior;
  int fase;
  double refund;
  StageWords words;
};
// Points rise by 2 from stage to stage. Refunds add up along the way: a finalist has received 1000
// + 2500 + 5000 + 10000 + 15000 = 33500 by the time the final is drawn.
const Stage kStages[] = {
    {2, 35, 2, 1000,
     {"Sixteenth-finals", "i sedicesimi", "se califica para los decimosextos de final de la",
      "jugarà los decimosextos de final de la"}},
    {4, 36, 3, 2500,
     {"Eighth-finals", "gli ottavi", "se califica para los octavos de final de la",
      "jugarà los octavos de final de la"}},
    {6, 37, 4, 5000,
     {"Quarterfinals", "i quarti", "se califica para los cuartos de final de la",
      "jugarà los cuartos de final de la"}},
    {8, 38, 5, 10000,
     {"Semifinals", "le semifinali", "se califica para los semifinales de la",
      "jugarà los semifinales de la"}},
    {10, 39, 6, 15000,
     {"Final", "la finalissima", "se califica para la Final de la", "jugarà el Final de la"}},
};

void file_entry_news(Game& g) {
  const Db& db = g.db;
  const std::string club = db.name_from_team(db.squadra_id);
  std::string title, body;
  if (db.language == 1) {
    title = " parteciperà alla Universal Cup";
    body =
        " disputerà la Universal Cup. La Universal Cup è la Coppa più importante del Mondo. Qua si "
        "combattono il trofeo le migliori 64 squadre, provenienti da tutte le Serie di Drostane. "
        "Ogni turno che passerai ti verrà assegnato un piccolo rimborso spese, e naturalmente per "
        "il team vincente della Coppa, un ricco premio in Denarius!";
  } else if (db.language == 2) {
    title = " participara a la Universal Cup";
    body =
        " disputara la Universal Cup. La Universal Cup es la Copa mas importante del Mundo. Se "
        "enfrentan los mejores 64 equipos, de todas las Ligas de Drostane.Para cada pasaje de "
        "turno ganaras un pequeno rembolso, y por supuesto un rico premio en Denarius para el "
        "equipo ganador de la Copa!";
  } else {
    title = " will play the Universal Cup";
    body =
        " will play the Universal Cup. The Universal Cup is the most important World Cup. Playing "
        "between the 64 best teams of all Drostane Leagues. For each turn passed you will earn a "
        "little refund for your team, and you will earn a rich reward in Denarius if your team "
        "will win the Cup!";
  }
  Crea_News(g, club + title, club + body, db.giorno_curr, db.mese_curr, db.anno_curr,
            kLinkUniversalCup, db.squadra_id);
}

// Points are matched by equality, not as a minimum: a club that went out on 2 points stays there
// and is not picked when the next stage asks for 4.
void stage(Game& g, const Stage& s) {
  Db& db = g.db;
  std::vector<int> q;
  for (int t = 0; t < count_of(db.tot_team); ++t) {
    if (db.playoff_from_team(t) == kCode && db.ptiplayoff_from_team(t) == s.points) {
      q.push_back(t);
      db.grid_team.add(TeamCol::finanze, t, s.refund);
    }
  }
  // Neighbours in ascending club id meet, with no bracket carried over: q[0] and q[1] play tie 1,
  // q[2] and q[3] tie 2. An odd last qualifier gets no fixture, though its refund is already paid.
  for (size_t i = 0; i + 1 < q.size(); i += 2)
    append_fixture(g, {s.gior, q[i], q[i + 1], kCode, s.fase, static_cast<int>(i / 2 + 1), 0});
  for (int t : q)
    if (t == db.squadra_id) file_qualification_news(g, t, kName, s.words, s.refund,
                                                    kLinkUniversalCup);
}

}  // namespace

void Generazione_Cale_CoppaGenerale(Game& g) {
  Db& db = g.db;
  // Entry is decided by the pos column below, so all six championships must be sorted first.
  for (int c = 0; c < 6; ++c) Ordina_Classifica(g, c);
  std::array<int, 65> slot;
  slot.fill(kNoClub);
  const int user = row_of(db.squadra_id);
  // The user enters whatever his place is; the range check comes before his row is written to.
  if (db.grid_team.in_range(0, user)) {
    slot[64] = user;
    db.grid_team.set(TeamCol::playoff, user, kCode);
  }
  int reserve = kNoClub;
  for (int t = 0; t < count_of(db.tot_team); ++t) {
    if (t == user) continue;
    double champ = db.champ_from_team(t), pos = db.pos_from_team(t);
    if (champ == kReserveChamp && pos == kReservePlace) {
      reserve = t;
      continue;
    }
    for (const Entry& e : kEntries) {
      if (champ == e.champ && pos >= 1 && pos <= e.places) {
        // Place 5 of championship 3 takes slot 28 + 5 - 1 = 32. The test for pos >= 1 keeps a club
        // without a place out of the previous championship's slots.
        slot[e.first_slot + to_int(pos) - 1] = t;
        db.grid_team.set(TeamCol::playoff, t, kCode);
      }
    }
  }
  // Stops at 63 because slot 64 belongs to the user. Clearing reserve after use keeps the same
  // club from being seated twice.
  for (int s = 1; s <= 63; ++s) {
    if (slot[s] == kNoClub && reserve != kNoClub) {
      slot[s] = reserve;
      db.grid_team.set(TeamCol::playoff, reserve, kCode);
      reserve = kNoClub;
    }
  }
  // The two slots of a tie add up to 65, so slot 1 meets the user in 64 and slot 32 meets slot 33.
  for (int k = 1; k <= 32; ++k) {
    if (slot[k] == kNoClub || slot[65 - k] == kNoClub) continue;  // a place nobody holds
    append_fixture(g, {34, slot[k], slot[65 - k], kCode, 1, k, 0});
  }
  if (user >= 0 && slot[64] == user) file_entry_news(g);
}

void Sedicesimi_CoppaGenerale(Game& g) { stage(g, kStages[0]); }
void Ottavi_CoppaGenerale(Game& g) { stage(g, kStages[1]); }
void Quarti_CoppaGenerale(Game& g) { stage(g, kStages[2]); }
void Semifinali_CoppaGenerale(Game& g) { stage(g, kStages[3]); }
void Finale_CoppaGenerale(Game& g) { stage(g, kStages[4]); }

void Fine_CoppaGenerale(Game& g) {
  Db& db = g.db;
  for (int t = 0; t < count_of(db.tot_team); ++t) {
    // Six rounds at 2 points each make 12, the total after winning the final.
    if (db.playoff_from_team(t) == kCode && db.ptiplayoff_from_team(t) == 12) {
      reward_cup_winner(g, t, kPrize);
      file_winner_news(g, t, kName, kPrize, kLinkUniversalCup);
      break;
    }
  }
  for (int t = 0; t < count_of(db.tot_team); ++t) {
    db.grid_team.set(TeamCol::playoff, t, 0.0);
    db.grid_team.set(TeamCol::ptiplayoff, t, 0.0);
  }
}

}  // namespace tarvolin
