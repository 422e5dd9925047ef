/*
 * Applies the boosts bought with the game's dmds balance. Each routine takes the price first, then
 * changes a player, coach, club or game total, and posts a news item about it. None of them
 * compares the price with the balance, so whether the boost can be afforded is for the caller to
 * settle before the call. Changes to a player or coach are followed by a new rating, which has to
 * come after the write because it works from the stored values.
 */
#include "promo/boosts.h"

#include <algorithm>
#include <cmath>

#include "core/coaches.h"
#include "core/ratings.h"

namespace tarvolin {

namespace {

// What the two name lookups return for a number outside their tables. They return references, so
// it has to be an object that outlives the call.
constexpr Text3 kNoName{"", "", ""};

// clang-format off
constexpr Text3 kAbilityNames[kAbilities] = {
    {"STRONG REBOUNDER", "RIMBALZISTA TENACE", "REBOTE TENAZ"},
    {"SNIPER", "CECCHINO", "FRANCOTIRADOR"},
    {"3-POINT SPECIALIST", "SPECIALISTA DA 3-PUNTI", "ESPECIALISTA DE LOS 3 PUNTOS"},
    {"TENACIOUS DEFENDER", "DIFENSORE ACCANITO", "DEFENSA ENCARNIZADO"},
    {"GENERAL ON COURT", "GENERALE IN CAMPO", "JEFE DEL CAMPO"},
    {"DEFENSE'S ANCHOR", "ANCORA DELLA DIFESA", "ANCLA DE LA DEFENSA"},
    {"CLOSER", "CLOSER", "CLOSER"},
};
// In the order of the coach columns from kFirstCoachSkill on. The lookup checks the column
// constants and not this array's length, so each column up to kLastCoachSkill needs an entry here.
constexpr Text3 kCoachSkillNames[] = {
    {"OFFENSE", "ATTACCO", "ATAQUE"},
    {"DEFENSE", "DIFESA", "DEFENSA"},
    {"WORK WITH YOUNG PLAYERS", "LAVORO COI GIOVANI", "TRABAJO CON LOS JOVENES"},
    {"WORK WITH VETERANS", "LAVORO COI VETERANI", "TRABAJO CON LOS VETERANOS"},
    {"MANAGER ABILITY", "ABILITA' DI MERCATO", "HABILIDAD DE MERCADO"},
};

// {0} is the surname, {1} the first name and {2} the ability, in the order Assegna_Abilita_Player
// passes them. Changing that order means changing all three languages.
constexpr NewsText kPlayerNews{
    {"{0} learned a new ability!", "{0} apprende una nuova abilità!",
     "{0} aprende una habilidad nueva!"},
    {"{1} {0} has got the ability: {2}", "{1} {0} ha adesso l'abilità: {2}",
     "{1} {0} ahora tiene la habilidad: {2}"}};
// {0} is the name of the improved skill; the headline takes no value.
constexpr NewsText kCoachNews{
    {"You've improved as Coach!", "Sei migliorato come Coach!", "Has mejorado como Entrenador!"},
    {"You've improved your skills as Coach in: {0}", "Hai migliorato le tue qualità di Coach in: {0}",
     "Has mejorado tus cualidades de Entrenador en: {0}"}};

// In this and the following club texts {0} is the club's name, the one value club_news passes. The
// 10% is fixed wording, while the amounts added are rounded up: a cap of 1501 rises by 151.
constexpr NewsText kCapNews{
    {"{0} increase his Salary Cap!", "{0} aumenta il proprio tetto stipendi!",
     "{0} aumenta su propio Techo Salarial!"},
    {"{0} increased his Salary Cap of 10%, after a little disagreement between Coach and CEO",
     "{0}, dopo una piccola discussione tra Coach e Dirigenza, ha aumentato il proprio tetto stipendi del 10%",
     "{0}, despues de una pequena discusion entre el Entrenador y el Executivo, aumento su proprio Techo Salarial en un 10%"}};
constexpr NewsText kTrainingNews{
    {"{0} made an extra training!", "{0} effettua un allenamento extra!",
     "{0} hace un entrenamiento extra!"},
    {"{0}, improved some skills of most of his players thanks to an intensive special session of training",
     "{0}, grazie ad una sessione intensiva speciale di allenamento, ha migliorato alcune caratteristiche della maggior parte dei suoi giocatori",
     "{0}, gracias a una sesion intensiva especial de entrenamiento, mejoro algunas caracteristicas de la mayoria de sus jugadores"}};
constexpr NewsText kBudgetNews{
    {"{0} increased his budget for buy new players!", "{0} aumenta il proprio budget per gli acquisti!",
     "{0} aumenta su presupuesto para las compras!"},
    {"{0} increased his budget of 10% after some not clear trade procedures",
     "{0}, dopo alcune non chiare operazioni di mercato, ha aumentato il proprio budget per gli acquisti del 10%",
     "{0}, despues de algunas operaciones de mercado no muy claras, ha aumentado su presupuesto en un 10%"}};
constexpr NewsText kHoursNews{
    {"{0} increase training hours!", "{0} aumenta le ore di allenamento!",
     "{0} aumenta las horas de entrenamiento!"},
    {"{0} could increase his weekly training hours of 1 hour after some buildings improvings",
     "{0}, dopo un miglioramento delle strutture, ha aumentato di 1 ora le ore settimanali di allenamento",
     "{0}, despues de haber mejorado las estructuras, aumento de 1 hora las horas semanales de entrenamiento"}};
constexpr NewsText kFinancesNews{
    {"{0} increased his finances!", "{0} aumenta le proprie finanze!",
     "{0} aumenta sus propias finanzas!"},
    {"{0} increased his finances of 10% after some not clear trade procedures",
     "{0}, dopo alcune non chiare operazioni di mercato, ha aumentato le proprie finanze del 10%",
     "{0}, despues de algunas operaciones de mercado no muy claras, ha aumentado sus propias finanzas en un 10%"}};
// clang-format on

void pay(Game& g, double price) { g.db.dmds -= price; }

// For news about a club as a whole: it links to the club and to no player.
void club_news(Game& g, const NewsText& text, int club) {
  news_today(g, text, {g.db.name_from_team(club)}, kLinkNoPlayer, club);
}

// Overall, wanted salary and value from the skills as they stand now; the salary and the
// asking price stay.
void rerate(Game& g, int player) {
  // The overall is worked out first because the wanted salary and the value are both computed from
  // it. Callers must have written the changed skill or ability before this.
  const double m = Calcolo_Overall(g, player);
  Calcolo_Ingaggio_Voluto(g, player, m, 0);
  Calcolo_Prezzo_Giocatore(g, player, m, 0);
}

// A tenth of a size, rounded up: a debt counts by its size, nothing counts as 15.
double tenth_of_size(double v) {
  // The result is positive for a debt too, so adding it brings a debt nearer to zero: -95 gives 10
  // and becomes -85. 250 gives 25, and 0 gives 2, from 1.5 rounded up.
  double b = v < 0 ? -v : v;
  if (b == 0) b = 15;
  return std::ceil(b / 10);
}

}  // namespace

const Text3& ability_name(int code) {
  // Codes start at 1, so code 2 is the second row, SNIPER. Code 0 and anything past the table give
  // the empty name.
  return code >= 1 && code <= kAbilities ? kAbilityNames[code - 1] : kNoName;
}

const Text3& coach_skill_name(int column) {
  return column >= kFirstCoachSkill && column <= kLastCoachSkill
             ? kCoachSkillNames[column - kFirstCoachSkill]
             : kNoName;
}

void Assegna_Abilita_Player(Game& g, int player, int ability, double price) {
  Db& db = g.db;
  pay(g, price);
  // A player has one ability column, so a new ability replaces the one held before.
  db.grid_player.set(PlayerCol::ab, player, static_cast<double>(ability));
  rerate(g, player);
  news_today(g, kPlayerNews,
             {db.surname_from_player(player), db.name_from_player(player),
              by_language(db, ability_name(ability))},
             player, db.team_from_player(player));
}

void Assegna_Abilita_Coach(Game& g, int coach, int column, double price) {
  Db& db = g.db;
  pay(g, price);
  // The column is a plain number cast to CoachCol; the test keeps the added point within the skill
  // columns, away from the rest of the coach's row.
  if (column >= kFirstCoachSkill && column <= kLastCoachSkill)
    db.grid_coach.add(static_cast<CoachCol>(column), coach, 1.0);
  news_today(g, kCoachNews, {by_language(db, coach_skill_name(column))}, coach_link(coach),
             db.team_from_coach(coach));
  // Comes after the point is added, so the coach's overall takes it in.
  Calcolo_Ovr_Coach(g, coach);
}

void Aumenta_Tetto(Game& g, int club, double price) {
  TeamTable& t = g.db.grid_team;
  pay(g, price);
  double c = t.num(TeamCol::tetto, club);
  // A cap below 1500 is first lifted to 1500, and the tenth is taken from that: 1200 becomes 1500,
  // then 1650. The local copy is updated as well, since the step below is computed from it and not
  // from the table.
  if (c <= 1500) {
    t.set(TeamCol::tetto, club, 1500.0);
    c = 1500;
  }
  t.add(TeamCol::tetto, club, std::ceil(c / 10));
  club_news(g, kCapNews, club);
}

void Allenamento_Extra(Game& g, int club, double price) {
  Db& db = g.db;
  pay(g, price);
  // Bounded by the table's height as well as the player count, so the loop does not run past the
  // last row.
  const int players = std::min(count_of(db.tot_player), db.grid_player.height());
  for (int p = 0; p < players; ++p) {
    if (db.team_from_player(p) != club) continue;
    // One skill per player, drawn anew for each player of the club. The rounded draw 0 to 14 gives
    // columns 10 to 24, with the two end columns at half the chance of the others. This rests on
    // the numeric values of PlayerCol, so moving its columns changes which ones are trained.
    const auto skill = static_cast<PlayerCol>(10 + to_int(g.rng.random_round(14)));
    // Four points up, held at 100: 50 becomes 54 and 98 becomes 100. A player whose drawn skill is
    // already at 100 gains nothing.
    db.grid_player.set(skill, p, std::min(100.0, db.grid_player.num(skill, p) + 4));
    rerate(g, p);
  }
  club_news(g, kTrainingNews, club);
}

void Aumenta_Budget(Game& g, int club, double price) {
  TeamTable& t = g.db.grid_team;
  pay(g, price);
  // The tenth is taken from the budget before the addition, so buying twice compounds: 1000
  // becomes 1100, then 1210.
  t.add(TeamCol::budget, club, tenth_of_size(t.num(TeamCol::budget, club)));
  club_news(g, kBudgetNews, club);
}

void Aumenta_Finanze(Game& g, int club, double price) {
  TeamTable& t = g.db.grid_team;
  pay(g, price);
  // The same step as for the budget, on the club's finances: a club in debt owes less afterwards,
  // and one at exactly 0 gets 2.
  t.add(TeamCol::finanze, club, tenth_of_size(t.num(TeamCol::finanze, club)));
  club_news(g, kFinancesNews, club);
}

void Aumenta_Ore(Game& g, int club, double price) {
  pay(g, price);
  // The hours are one total in Db, not a column of the club's row; the club given here only
  // decides whose name and link the news carries.
  g.db.tot_ore += 1;
  club_news(g, kHoursNews, club);
}

}  // namespace tarvolin
