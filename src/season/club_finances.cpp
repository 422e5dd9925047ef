/*
 * Moves each club's money from one season to the next through three team columns: finanze, budget
 * and tetto. Nuovi_Soldi folds the unspent budget back into the finances and lets them grow,
 * Calcola_Budget splits the sum again, and Tetto_Salariale derives the cap from what the split
 * left. The order matters, because each step reads the columns the one before it wrote. The user's
 * two news items are filed after the loops, so they quote the final amounts.
 */
#include "season/club_finances.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "core/money.h"
#include "core/news.h"
#include "platform/rounding.h"

namespace tarvolin {
namespace {

// Yearly income by category 1..15.
constexpr double kIncome[16] = {0,      145363.64,  181739.13,  199166.67, 232500,    265833.33,
                                306000, 370000,     386538.46,  471153.85, 566666.67, 714814.81,
                                785000, 1027586.21, 1165517.24, 1320000};

// The factor divides the finances, so a larger one means a lower cap: championship 5 gets the
// tightest, and those other than 3, 4 and 5 share the loosest.
double cap_factor(double champ) {
  if (champ == 3) return 3.45;
  if (champ == 4) return 3.85;
  if (champ == 5) return 3.95;
  return 3.05;
}

// The monthly cap the finances allow in the club's championship, unrounded.
double cap_for(const Db& db, int club) {
  // Finances of 1,000,000 in championship 3 give 1,000,000 / 3.45 / 4.25, about 68,201; in
  // championship 1 the divisor 3.05 makes it about 77,146.
  return db.finanze_from_team(club) / cap_factor(db.champ_from_team(club)) / 4.25;
}

// The president's sentence of the budget news, by the new objective and championship.
struct Sentence {
  // Compared for equality with the club's obb value, so a row serves exactly one objective.
  double objective;
  double champ_lo, champ_hi;  // the championships it is for
  const char* text[3];        // English, Italian, Spanish
};

// Rows of one objective cover separate championship ranges, so their order does not matter.
// Objective 2 in championship 5 gives the top-four sentence, in championship 4 the promotion one.
// A new row must not overlap another of its objective, or the earlier one hides it.
constexpr Sentence kSentences[] = {
    {1,
     0,
     5,
     {"hopes team will win the championship this season.",
      "spera che la squadra quest'anno vinca il campionato.",
      "espera que el equipo gane la liga esta temporada."}},
    {2,
     0,
     4,
     {"thinks team can get promotion.",
      "crede che la squadra possa ottenere la promozione di serie.",
      "cree que el equipo puede ganar la promocion de serie."}},
    {2,
     5,
     5,
     {"hopes team get the TOP-4 in standing.",
      "spera che la squadra arrivi tra le prime 4 classificate.",
      "espera que el equipo llegue entre los primeros 4 clasificados."}},
    {3,
     0,
     4,
     {"hopes team get a dignified position in standing.",
      "spera che la squadra ottenga una dignitosa posizione in classifica.",
      "espera que el equipo consiga una bunea posicion en la liga."}},
    {3,
     5,
     5,
     {"hopes team can reach playoffs.", "spera che la squadra raggiunga i playoffs.",
      "espera que el equipo alcance los playoffs."}},
    {4,
     0,
     5,
     {"thinks team can get a quiet position in the middle of standing.",
      "si aspetta che la squadra ottenga una tranquilla posizione di metà classifica.",
      "confia en  que el equipo alcance una tranquila posicion de media clasifica."}},
    {5,
     2,
     5,
     {"hopes team will fight to avoid retrocession.",
      "spera che la squadra lotti con grinta per evitare la retrocessione.",
      "espera que el equipo luche con ganas para evitar la retrocesion."}},
    {5,
     0,
     1,
     {"hopes team will avoid the shame to get the last position in standing.",
      "spera che la squadra eviti l'onta di arrivare in ultima posizione.",
      "espera que el equipo evite la deshonra de llegar ultimo en la clasifica."}},
};

std::string objective_sentence(const Db& db, double objective, double champ) {
  for (const Sentence& s : kSentences)
    if (s.objective == objective && champ >= s.champ_lo && champ <= s.champ_hi)
      return s.text[language_index(db)];
  // An objective or championship outside the table leaves the news without its closing sentence;
  // the rest of the text still stands.
  return "";
}

// Reads the budget from the table, so it must run after Calcola_Budget has written the user's row.
void file_budget_news(Game& g, int club) {
  const Db& db = g.db;
  const std::string name = db.name_from_team(club), pres = db.pres_from_team(club);
  const std::string amount = string_thousands(db.budget_from_team(club));
  const std::string sentence =
      objective_sentence(db, db.obb_from_team(club), db.champ_from_team(club));
  std::string title, body;
  if (db.language == 1) {
    title =
        "La dirigenza di " + name + " ti ha assegnato il budget finanziario per questa stagione";
    body = "La dirigenza di " + name + " ti ha assegnato per questa stagione un budget di " +
           amount + " Denarius per acquistare nuovi giocatori.##Il Presidente " + pres + " " +
           sentence;
  } else if (db.language == 2) {
    title = "El ejecutivo de " + name + " te asignò el presupuesto economico de esta temporada";
    body = "El ejecutivo de " + name +
           " te asignò el presupuesto economico de esta temporada, por un total de " + amount +
           " Denarius para fichar nuevos jugadores.##El Presidente " + pres + " " + sentence;
  } else {
    title = "CEO of " + name + " assigned you economical budget for this season";
    body = "CEO of " + name + " assigned you economical budget for this season for an amount of " +
           amount + " Denarius to buy new players.##The President " + pres + " " + sentence;
  }
  news_today(g, std::move(title), std::move(body), club_coach_link(db, club), club);
}

void file_cap_news(Game& g, int club) {
  const Db& db = g.db;
  const std::string name = db.name_from_team(club);
  const std::string amount = string_thousands(db.tetto_from_team(club));
  std::string title, body;
  if (db.language == 1) {
    title = "La Dirigenza di " + name + " fissa un nuovo tetto stipendiale";
    body = "##" + name + " avrà un nuovo tetto per gli stipendi, pari a Denarius " + amount;
  } else if (db.language == 2) {
    title = "El ejecutivo de " + name + " fijò un nuevo limite de salarios";
    body = "##" + name + " tendrà un nuevo limite de salarios, de Denarius " + amount;
  } else {
    title = "CEO of " + name + " fixed a new salay cap";
    body = "##" + name + " will have a new salary cap, an amount of Denarius " + amount;
  }
  news_today(g, std::move(title), std::move(body), club_coach_link(db, club), club);
}

// Almost doubled every season, money would pass the largest number after about a thousand of
// them and stop being a number: it stays at the largest amount instead.
double finite_money(double x) {
  // Infinity is pulled back to the largest finite amount of its sign. NaN is returned as it came,
  // because clamp needs a value that can be ordered.
  constexpr double kMost = std::numeric_limits<double>::max();
  return std::isnan(x) ? x : std::clamp(x, -kMost, kMost);
}

}  // namespace

void Nuovi_Soldi(Game& g) {
  Db& db = g.db;
  TeamTable& t = db.grid_team;
  for (int club = 0; club < count_of(db.tot_team); ++club) {
    // The budget is added here and zeroed on the next line; without the zero the same money would
    // be counted again at the next split. Finances of 800,000 and a budget of 200,000 make f
    // 1,000,000, which grows to 1,995,000.
    const double f = finite_money(db.finanze_from_team(club) + db.budget_from_team(club));
    t.set(TeamCol::budget, club, 0.0);
    // Counted once whole and once at 99.5 per cent: money left over almost doubles, and so
    // does a debt.
    double finances = finite_money(f + game_round(f * 0.995));
    const double cat = db.cat_from_team(club);
    // Only a whole category from 1 to 15 may index kIncome; a club with another value keeps its
    // grown finances and gets no income. Entry 0 of the table just keeps the index equal to the
    // category.
    if (cat >= 1 && cat <= 15 && cat == std::floor(cat)) {
      double income = kIncome[to_int(cat)];
      // Category 15 brings 1,320,000, or about 977,778 in a crisis.
      if (t.num(TeamCol::crisi, club) == 1) income /= 1.35;
      finances = finite_money(finances + game_round(income));
    }
    t.set(TeamCol::finanze, club, finances);
  }
}

void Calcola_Budget(Game& g) {
  Db& db = g.db;
  TeamTable& t = db.grid_team;
  for (int club = 0; club < count_of(db.tot_team); ++club) {
    // Splitting the sum of both columns makes a repeated call harmless to the total: 1,000,000
    // becomes 150,000 and 850,000, and a second call adds them up to 1,000,000 again instead of
    // taking 15 per cent off the remainder.
    const double total = db.finanze_from_team(club) + db.budget_from_team(club);
    const double budget = total / 100 * 15;
    t.set(TeamCol::budget, club, game_round(budget));
    t.set(TeamCol::finanze, club, game_round(total - budget));
  }
  file_budget_news(g, row_of(db.squadra_id));
  // Must follow the split, since the cap is worked out from the finances without the transfer
  // budget.
  Tetto_Salariale(g);
}

void Tetto_Salariale(Game& g) {
  Db& db = g.db;
  TeamTable& t = db.grid_team;
  const bool first_season = db.anno_curr == db.anno_partenza;
  for (int club = 0; club < count_of(db.tot_team); ++club) {
    double cap = cap_for(db, club);
    if (cap < 3000) cap = 3000;
    t.set(TeamCol::tetto, club, game_round(cap));
    const double bill = db.stip_from_team(club);
    if (first_season && bill > cap) {
      // With a cap of 20,000 and a wage bill of 24,000, d is 4,000: the cap becomes 24,000 plus 15
      // per cent, 27,600, and the finances gain 11 times 4,000, 44,000. The cap was computed
      // before this gift, so the gift does not raise it this time.
      const double d = std::ceil(bill - cap);
      t.set(TeamCol::tetto, club, std::ceil((cap + d) * 1.15));
      t.add(TeamCol::finanze, club, 11 * d);
    }
  }
  file_cap_news(g, row_of(db.squadra_id));
}

void Tetto_Salariale_Single(Game& g, int club) {
  Db& db = g.db;
  double cap = cap_for(db, club);
  if (cap < 1000) cap = 1000;
  // A club at 5,000 whose new cap is 4,000 stays at 5,000 in March and drops to 4,000 in July.
  if (cap >= db.tetto_from_team(club) || db.mese_curr == 7)
    db.grid_team.set(TeamCol::tetto, club, cap);
}

void Soldi_Squadre(Game& g) {
  static constexpr double kByCategory[16] = {10000,   65000,   105000,  145000, 242500,  322500,
                                             505000,  675000,  820000,  950000, 1022500, 1150000,
                                             1275000, 1420000, 1680000, 1980000};
  Db& db = g.db;
  for (int club = 0; club < count_of(db.tot_team); ++club) {
    const int cat = to_int(db.cat_from_team(club));
    // Category 0 has an amount of its own here, unlike in the yearly income. The finances are
    // replaced, not added to, and the budget column is left alone; a category outside the table
    // changes nothing.
    if (cat >= 0 && cat <= 15) db.grid_team.set(TeamCol::finanze, club, kByCategory[cat]);
  }
}

}  // namespace tarvolin
