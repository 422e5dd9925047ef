/*
 * Moves clubs into and out of financial crisis, tracked by the crisi cell, and sacks the user when
 * debts go too deep. The checks share one pattern: fold the budget into the cash, compare the cash
 * with a limit, then switch the crisis and report it. Togli_Crisi_Finanziarie and
 * Crisi_Finanziarie take a given club and begin with a quiet test; that test must stay in step
 * with the writes after it, because crisis_checks_quiet answers from the same tests.
 * Crisi_Finanziaria handles the user's club with its own limits and leaves player prices alone.
 */
#include "season/financial_crisis.h"

#include <cmath>
#include <vector>

#include "core/experience.h"
#include "core/news.h"
#include "platform/bits.h"
#include "platform/rounding.h"
#include "season/coach_career.h"

namespace tarvolin {

// The draw in Crisi_Finanziaria is 1 plus a rounded 0..11, so it reaches indexes 1 to 12. Changing
// the number of names means changing that bound too.
const std::array<const char*, 13> kNewPresidents = {
    "Corrado Pellizzari",  "Ottavio Brenna",     "Marcello Viscardi", "Renata Oddone",
    "Fulvio Gastaldi",     "Ilario Ceccon",      "Donato Sguazzi",    "Amerigo Tavolazzi",
    "Severino Lunardelli", "Ornella Bettinazzi", "Teodoro Zanvettor", "Bruna Castaldelli",
    "Ermes Frigieri"};

namespace {

// Both limits are compared with a strict less-than: a club at exactly -10,000 stays out of crisis,
// and a user at exactly -50,000 keeps the job.
constexpr double kEntryDebt = -10000, kDismissalDebt = -50000;

constexpr Text3 kExitTitle = {"Insolvency practitioners were gone from {club}!",
                              "I curatori fallimentari se ne sono andati da {club}!",
                              "Los curadores se fueron de {club}!"};
constexpr Text3 kExitText = {
    "Economic situation of {club} was solved, so insolvency practitioners were gone.#Fans hope "
    "that situation will be stable in future.",
    "La situazione economica di {club} è stata risanata, così i curatori fallimentari se ne sono "
    "andati.#I tifosi sperano che la situazione resti stabile in futuro.",
    "La situacion economica de {club} se ha resuelto, asi que los curadores se fueron.#Los "
    "aficionados esperan que la situacion se mantenga estable en el futuro."};

constexpr Text3 kEntryTitle = {"FINANCIAL CRISIS for {club}!", "{club} in CRISI FINANZIARIA!",
                               "{club} en CRISIS FINANCIERA!"};
constexpr Text3 kEntryText = {
    "{club} is now in financial crisis, and insolvency practitioners arrived to try to solve "
    "problems.#By now, all their players are on convenient sale.",
    "{club} è ora in crisi finanziaria, e sono arrivati i curatori fallimentari per provare a "
    "risolvere i problemi.#Da adesso tutti i suoi giocatori sono in vendita a prezzi convenienti.",
    "{club} esta ahora en crisis financiera, y han llegado los curadores para intentar resolver "
    "los problemas.#Desde ahora todos sus jugadores estan en venta a precios convenientes."};
// The 50,000 spelled out in each language repeats kDismissalDebt, so a new limit must be changed
// in all three texts as well.
constexpr Text3 kUserEntryText = {
    "{club} in financial crisis: CEO's Trust in you was reduced, and they adviced you: if team "
    "will be under 50,000 Denarius as debts, you will be fired.#Meanwhile the President "
    "resigned, running away to Bahamas, and now the new President is {pres}",
    "{club} in crisi finanziaria: la fiducia della dirigenza in te è diminuita, e ti hanno "
    "avvertito: se la squadra andrà sotto di 50,000 Denarius di debiti, sarai licenziato.#Nel "
    "frattempo il Presidente si è dimesso, fuggendo alle Bahamas, e ora il nuovo Presidente è "
    "{pres}",
    "{club} en crisis financiera: la confianza del ejecutivo en ti ha bajado, y te han "
    "advertido: si el equipo supera los 50,000 Denarius de deudas, seràs despedido.#Mientras "
    "tanto el Presidente dimitiò, huyendo a las Bahamas, y ahora el nuevo Presidente es {pres}"};

constexpr Text3 kFiredTitle = {"{club} fired Coach {surname}!",
                               "{club} esonera l'allenatore {surname}!",
                               "{club} Despide al entrenador {surname}!"};
constexpr Text3 kFiredText = {
    "CEO of {club} fired Coach {coach}, after his bad economic management.#Now {club} is looking "
    "for a new coach.",
    "La dirigenza di {club} ha esonerato l'allenatore {coach}, dopo la sua cattiva gestione "
    "economica.#Ora {club} è alla ricerca di un nuovo allenatore.",
    "El ejecutivo de {club} despidiò al entrenador {coach}, tras su mala gestion economica.#Ahora "
    "{club} busca un nuevo entrenador."};

// The budget must be added before it is cleared, or the money is lost. Cash -4,000 with budget
// -7,000 becomes cash -11,000 with budget 0; a repeated merge then adds nothing.
void merge_budget(TeamTable& t, int club) {
  t.add(TeamCol::finanze, club, t.num(TeamCol::budget, club));
  t.set(TeamCol::budget, club, 0.0);
}

// The club's own players: neither on loan from another club nor bound to one by a
// pre-contract.
template <class Each>
void for_each_own_player(Game& g, int club, Each each) {
  Db& db = g.db;
  for (int id : db.rosters.of(db.grid_player, count_of(db.tot_player), club))
    if (db.pres_from_player(id) == kNoClub && db.futuro_from_player(id) == kNoClub) each(id);
}

// Title and text are filled from the same word list, so a caller passes its extra placeholders
// once even if just one of the two uses them.
void club_news(Game& g, const Text3& title, const Text3& text, int club,
               std::initializer_list<TextValue> more = {}) {
  const Db& db = g.db;
  const std::string name = db.name_from_team(club);
  std::vector<TextValue> words = {{"club", name}};
  words.insert(words.end(), more.begin(), more.end());
  news_today(g, fill_text(by_language(db, title), words), fill_text(by_language(db, text), words),
             club_coach_link(db, club), club);
}

// A cell that adding zero leaves as it is, bit for bit and in the change log: a number, not -0
// (it becomes +0) and not NaN (never equal to itself, so every write of it is logged).
bool zero_adds_nothing(const Cell& c) {
  const double v = c.number();
  return !c.is_text() && v == v && bits_of(v + 0.0) == bits_of(v);
}

// No club in crisis, or one whose budget is already merged (a number cell of +0, so the merge
// writes every cell as it is) and whose cash is still short of four months of wages.
bool exit_quiet(const TeamTable& t, int club) {
  if (t.num(TeamCol::crisi, club) != 1) return true;
  const Cell& budget = t.at(TeamCol::budget, club);
  const Cell& cash = t.at(TeamCol::finanze, club);
  const bool merged = !budget.is_text() && bits_of(budget.number()) == 0 && zero_adds_nothing(cash);
  // The negated comparison mirrors the one in Togli_Crisi_Finanziarie, so both decide alike even
  // if the wages are NaN. With wages of 5,000, cash of 19,999 is quiet and 20,000 is not.
  return merged && !(cash.number() >= 4 * t.num(TeamCol::stip, club));
}

// Neither a merge nor an entry: the cash is not negative outside a crisis, the budget not
// negative, and the cash not below the entry debt outside a crisis.
bool entry_quiet(const TeamTable& t, int club) {
  // Cash of -4,000 outside a crisis is not quiet although it is above the entry debt, because
  // Crisi_Finanziarie still has a merge to do.
  const double cash = t.num(TeamCol::finanze, club), budget = t.num(TeamCol::budget, club);
  const bool in_crisis = t.num(TeamCol::crisi, club) != 0;
  return !((cash < 0 && !in_crisis) || budget < 0) && (!(cash < kEntryDebt) || in_crisis);
}

}  // namespace

// Testing both on the same cells is valid because a quiet exit check writes nothing, so the entry
// check would see the club unchanged.
bool crisis_checks_quiet(const TeamTable& t, int club) {
  return exit_quiet(t, club) && entry_quiet(t, club);
}

void Togli_Crisi_Finanziarie(Game& g, int club) {
  Db& db = g.db;
  TeamTable& t = db.grid_team;
  if (exit_quiet(t, club)) return;
  merge_budget(t, club);
  // Reads the cash again because the merge has just changed it. Wages 5,000, cash 12,000 and
  // budget 9,000 give 21,000 against 20,000, so the club leaves. If it falls short, it stays in
  // crisis with the merge kept.
  if (!(db.finanze_from_team(club) >= 4 * db.stip_from_team(club))) return;
  t.set(TeamCol::crisi, club, 0.0);
  Aumenta_Esperienza(g, db.coach_from_team(club), 6);
  PlayerTable& p = db.grid_player;
  for_each_own_player(g, club, [&](int id) {
    // The price from before the crisis is not stored anywhere here, so the player's real value
    // takes its place.
    p.set(PlayerCol::prezzo, id, p.num(PlayerCol::valore_reale, id));
    p.set(PlayerCol::stato, id, 0.0);
  });
  club_news(g, kExitTitle, kExitText, club);
}

void Crisi_Finanziarie(Game& g, int club) {
  Db& db = g.db;
  TeamTable& t = db.grid_team;
  if (entry_quiet(t, club)) return;
  const double cash = db.finanze_from_team(club), budget = db.budget_from_team(club);
  const bool in_crisis = t.num(TeamCol::crisi, club) != 0;
  // Merging comes before the entry test, so the budget can save or sink a club. Cash -12,000 with
  // budget 5,000 ends at -7,000 and stays out; cash 2,000 with budget -15,000 ends at -13,000 and
  // goes in.
  if ((cash < 0 && !in_crisis) || budget < 0) merge_budget(t, club);
  if (!(db.finanze_from_team(club) < kEntryDebt) || in_crisis) return;
  t.add(TeamCol::fiducia, club, -1);
  merge_budget(t, club);
  t.set(TeamCol::crisi, club, 1.0);
  PlayerTable& p = db.grid_player;
  for_each_own_player(g, club, [&](int id) {
    const double price = p.num(PlayerCol::prezzo, id);
    // Subtracting the truncated half keeps whole prices whole and rounds odd ones up: 101 becomes
    // 51, and 1 stays 1.
    p.set(PlayerCol::prezzo, id, price - std::trunc(price / 2));
    p.set(PlayerCol::stato, id, 2.0);
  });
  club_news(g, kEntryTitle, kEntryText, club);
}

void Crisi_Finanziaria(Game& g) {
  Db& db = g.db;
  TeamTable& t = db.grid_team;
  const int user = row_of(db.squadra_id);
  if (user < 0 || user >= count_of(db.tot_team)) return;
  const double cash = db.finanze_from_team(user);
  const bool in_crisis = t.num(TeamCol::crisi, user) != 0;
  if (cash < 0) merge_budget(t, user);
  // Uses the cash read before the merge, so a healthy budget does not prevent the crisis: cash
  // -500 with budget 2,000 ends at 1,500, yet the crisis still begins.
  if (cash < 0 && !in_crisis) {
    t.add(TeamCol::fiducia, user, -1);
    t.set(TeamCol::crisi, user, 1.0);
    const char* president = kNewPresidents[to_int(1 + g.rng.random_round(11))];
    t.set(TeamCol::pres, user, president);
    club_news(g, kEntryTitle, kUserEntryText, user, {{"pres", president}});
  }
  // Cash and crisis are read afresh, so one call can do both steps: at -60,000 with no budget, the
  // crisis starts above and the sack follows at once.
  if (!(db.finanze_from_team(user) < kDismissalDebt) || t.num(TeamCol::crisi, user) != 1) return;
  // The club still names its coach, who is the user's; fired by the board earlier today, the
  // club has none, and the news names the user's coach all the same.
  const double coach = db.coach_from_team(user);
  const int named = row_of(coach == kNoClub ? db.id_allenatore : coach);
  const std::string surname = db.grid_coach.str(CoachCol::surname, named);
  club_news(
      g, kFiredTitle, kFiredText, user,
      {{"surname", surname}, {"coach", surname + " " + db.grid_coach.str(CoachCol::name, named)}});
  message_box(g, dismissal_message(db));
  // Runs last, so that the news and the dismissal message are built while the club being left is
  // still the user's.
  Scelta_Nuova_Squadra(g);
}

}  // namespace tarvolin
