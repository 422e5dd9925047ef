/*
 * Applies one day's skill changes to a single player row: either an age-driven physical loss or a
 * development step sized by potential, coach, playing time and, for the user's club, the training
 * plan. Changes are added straight to the player table and the amounts returned, so the caller can
 * tell whether anything moved. Ratings are not refreshed along the way: after a non-zero result
 * the caller runs keep_skills_and_rerate, once even if a decline and a development fell on the
 * same day. The steps draw from the game's shared random source, so adding or reordering a draw
 * alters every later one.
 */
#include "season/player_development.h"

#include <algorithm>
#include <string>

#include "core/news.h"
#include "core/ratings.h"
#include "platform/rounding.h"
#include "season/training.h"

namespace tarvolin {
namespace {

// Slot 0 repeats the free throws so that an index outside 1..15 still lands on a real column. The
// order must match kSkillLabels, and kDeclineSkills holds positions in it.
constexpr PlayerCol kSkillColumns[16] = {
    PlayerCol::tirolibero,   PlayerCol::tirolibero, PlayerCol::tiroinside, PlayerCol::tirooutside,
    PlayerCol::tiro3,        PlayerCol::palleggio,  PlayerCol::passaggio,  PlayerCol::difesa,
    PlayerCol::stoppata,     PlayerCol::velocita,   PlayerCol::elevazione, PlayerCol::tagliafuori,
    PlayerCol::intelligenza, PlayerCol::visione,    PlayerCol::intuito,    PlayerCol::resistenza};

// One row per language, in the order language_index returns. Slot 0 is empty, so a text given no
// skill gets a blank name, not a wrong one.
constexpr const char* kSkillLabels[3][16] = {
    {"", "Free Throws", "Inside Shot", "Outside Shot", "3-point Shot", "Dribbling", "Passing",
     "Defense", "Blocks", "Speed", "Elevation", "Boxing-out", "Intelligence", "Game view",
     "Intuition", "Stamina"},
    {"", "Tiro libero", "Tiro da dentro", "Tiro da fuori", "Tiro da 3", "Palleggio", "Passaggio",
     "Difesa", "Stoppata", "Velocità", "Elevazione", "Tagliafuori", "Intelligenza",
     "Visione di gioco", "Intuito", "Resistenza"},
    {"", "Tiro libre", "Tiro de breve distancia", "Tiro de media distancia", "Tiro de 3", "Driblar",
     "Pasaje", "Defensa", "Tapon", "Velocidad", "Elevacion", "Bloqueo", "Inteligencia",
     "Vision de juego", "Intuicion", "Resistencia"}};

// Games a player needs by the month for his minutes and efficiency to count; July is index 7.
constexpr double kMonthMinimum[13] = {0, 13, 14, 16, 20, 21, 22, 1, 1, 3, 6, 9, 12};

// Skill index of the three physical skills a decline may hit.
constexpr int kDeclineSkills[3] = {9, 15, 10};  // speed, stamina, elevation

// Coaches' skills a player's development reads; 50 without a club or a coach.
double skill_of_coach(const Db& db, double coach, CoachCol col) {
  // The no-club value also marks a club that has no coach, hence the same test on a coach id.
  return coach == kNoClub ? 50 : db.grid_coach.num(col, row_of(coach));
}
double coach_skill(const Db& db, double club, CoachCol col) {
  return club == kNoClub ? 50 : skill_of_coach(db, db.coach_from_team(club), col);
}

// {0} surname, {1} surname and first name, {2} the user's club, {3} and {4} skills.
constexpr NewsText kDecline = {
    {"The years are felt by {0}", "Gli anni si fanno sentire per {0}",
     "La edad empieza a ser un problema para {0}"},
    {"{1}, from {2}, recently got worse in some physical skills.##Coaches of {2} know well that "
     "he is not so young anymore.",
     "{1}, giocatore di {2}, è calato di recente in alcune qualità fisiche.##Lo staff di {2} sa "
     "bene che non è più giovanissimo.",
     "{1}, jugador de {2}, ha empeorado recientemente en algunas cualidades fisicas.##Los "
     "entrenadores de {2} saben bien que ya no es tan joven."}};

// Shared by the two items below, which differ only in their headline.
constexpr const char* kGotWorse[3] = {
    "{1}, from {2}, recently got worse in {3}.#Coachs of {2} shall check him to value how much "
    "was worse.",
    "{1}, giocatore di {2}, è peggiorato di recente in {3}.#Lo staff di {2} dovrà valutare quanto "
    "sia peggiorato.",
    "{1}, jugador de {2}, ha empeorado recientemente en {3}.#Los entrenadores de {2} deberan "
    "evaluar cuanto ha empeorado."};
constexpr NewsText kWorse = {
    {"Bad period for {0}", "Periodo negativo per {0}", "Periodo negativo de {0}"},
    {kGotWorse[0], kGotWorse[1], kGotWorse[2]}};
constexpr NewsText kLittleTraining = {
    {"Not much training for {0}", "Poco allenamento per {0}", "Poco entrenamiento de {0}"},
    {kGotWorse[0], kGotWorse[1], kGotWorse[2]}};

constexpr NewsText kImproved = {
    {"{0} improved his skills!", "Sta fruttando il potenziale di {0}",
     "El potencial de {0} esta dando sus frutos!"},
    {"{1}, from {2}, has recently improved in {3}.##Coaches of {2} shall check him to value the "
     "improvements.",
     "{1}, giocatore di {2}, è migliorato di recente in {3}.##Lo staff di {2} dovrà valutare i "
     "suoi progressi.",
     "{1}, jugador de {2}, ha mejorado recientemente en {3}.##Los entrenadores de {2} deberan "
     "evaluar sus progresos."}};
constexpr NewsText kImprovedTwice = {
    {"{0} improved his skills!", "Sta fruttando il potenziale di {0}",
     "El potencial de {0} esta dando sus frutos!!"},
    {"{1}, from {2}, has recently improved in {3} and {4}.##Coaches of {2} shall check him to "
     "value the improvements.",
     "{1}, giocatore di {2}, è migliorato di recente in {3} e {4}.##Lo staff di {2} dovrà "
     "valutare i suoi progressi.",
     "{1}, jugador de {2}, ha mejorado recientemente en {3} y {4}.##Los entrenadores de {2} "
     "deberan evaluar sus progresos."}};

// An item about one of the user's players, naming up to two skills.
void user_player_news(Game& g, int id, const NewsText& text, int s1 = 0, int s2 = 0) {
  const Db& db = g.db;
  const std::string s = db.surname_from_player(id);
  // All five values are passed whatever the text uses. The club is the user's own, not looked up
  // from the player, so this must be called only for his players.
  news_today(g, text,
             {s, s + " " + db.name_from_player(id), db.name_from_team(db.squadra_id),
              skill_label(db, s1), skill_label(db, s2)},
             id, db.squadra_id);
}

// Losses are reported by sign, each on its own. A gain is reported only if the first change is
// positive and the second is not a loss: 3 and 2 on different skills name both, 3 and 2 on the
// same skill name it once, 0 and 2 say nothing.
void development_news(Game& g, int id, const Development& c, int s1, int s2) {
  if (c.d < 0) user_player_news(g, id, kWorse, s1);
  if (c.d2 < 0) user_player_news(g, id, kLittleTraining, s2);
  if (c.d <= 0 || c.d2 < 0) return;
  if (c.d2 > 0 && s2 != s1) {
    user_player_news(g, id, kImprovedTwice, s1, s2);
  } else {
    user_player_news(g, id, kImproved, s1);
  }
}

void change_skill(Db& db, int id, int index, double change) {
  db.grid_player.add(skill_column(index), id, change);
}

}  // namespace

PlayerCol skill_column(int index) { return kSkillColumns[index >= 1 && index <= 15 ? index : 0]; }

const char* skill_label(const Db& db, int index) {
  return kSkillLabels[language_index(db)][index >= 1 && index <= 15 ? index : 0];
}

DevelopmentBand development_band(double p, double a) {
  // Written as a negation so that NaN is turned away too.
  if (!(p >= 0 && p <= 100)) return {};
  if (p < 8) return a > 30 ? DevelopmentBand{-4, 0, false} : DevelopmentBand{};
  if (p < 11) return {};
  if (p < 21) return {1, 0, true};
  // Placed after the low bands on purpose: potential 11 to 20 still gains 1 at any age, while from
  // 21 up nothing is gained from age 33. Potential 70 gives 4 and 3 at age 25, but no change at
  // 33.
  if (a >= 33) return {};
  if (p < 41) return {3, 0, true};
  if (p < 61) return {4, 2, true};
  if (p < 81) return {4, 3, true};
  if (p < 91) return {5, 4, true};
  return {6, 5, true};
}

// Minutes and efficiency are season totals, divided by games here. In October, 20 games with 240
// minutes and efficiency 160 pass the minimum of 6 and give 12 minutes and 8 a game: 85 for time,
// 50 for performance. The caller must rule out zero games.
PlayingFactors playing_factors(double games, double minutes, double efficiency, double month) {
  const int mo = to_int(month);
  if (!(games >= kMonthMinimum[mo >= 1 && mo <= 12 ? mo : 0])) return {};
  const double per_game = minutes / games, eff = efficiency / games;
  if (per_game <= 0) return {1, 1};
  if (per_game <= 3) return {25, eff > 2 ? 100.0 : 33.0};
  if (per_game <= 10) return {50, eff > 7 ? 100.0 : 40.0};
  if (per_game <= 15) return {85, eff > 10 ? 100.0 : 50.0};
  return {100, eff > 15 ? 100.0 : 60.0};
}

CoachSkills::CoachSkills(const Db& db, CoachCol col)
    : by_club_(static_cast<size_t>(db.grid_team.height())), outside_(coach_skill(db, -1, col)) {
  // Every club's coach read from the column: this is built for every daily pass.
  const NumberColumn coaches = db.grid_team.numbers(TeamCol::coach);
  // Follows the same rule of 50 as coach_skill, so a pass using this table and a single lookup
  // agree.
  for (int club = 0; club < coaches.size(); ++club)
    by_club_[club] = club == kNoClub ? 50 : skill_of_coach(db, coaches[club], col);
}

double ageing_decline(Game& g, int id, double age, double club) {
  return ageing_decline(g, id, age, club, coach_skill(g.db, club, CoachCol::lv));
}

double decline(Game& g, int id, double club) {
  Db& db = g.db;
  // A rounded draw over 0..2 gives the middle value twice as often, so stamina is hit more than
  // speed or elevation. The clamp keeps the index inside the table.
  const int pick = to_int(g.rng.random_round(2));
  change_skill(db, id, kDeclineSkills[std::clamp(pick, 0, 2)], -4);
  if (club == db.squadra_id) user_player_news(g, id, kDecline);
  return -4;
}

// For example, potential 70 at age 20 starts from 4 and 3; a youth coach at 60 makes them 6 and 5;
// factors of 85 and 100 then leave 5 and 4.
Development develop(Game& g, int id, double age, double club) {
  Db& db = g.db;
  const double p = db.potenziale_from_player(id);
  const DevelopmentBand band = development_band(p, age);
  Development c{band.d, band.d2};
  // Spent before any scaling, so even a change that comes out 0 costs the point.
  if (band.spends) db.grid_player.set(PlayerCol::potenziale, id, p - 1);

  auto raise = [&c](double skill) {
    c.d = game_round(c.d + c.d * skill / 100);
    c.d2 = game_round(c.d2 + c.d2 * skill / 100);
  };
  // The two ages never overlap, and from 22 to 29 the coach has no effect.
  if (age <= 21) raise(coach_skill(db, club, CoachCol::lg));
  if (age >= 30) raise(coach_skill(db, club, CoachCol::lv));

  const double games = db.giocate_from_stat(id);
  // A player with no games skips the cut and keeps the full change, which also avoids dividing by
  // zero.
  if (games != 0) {
    const PlayingFactors f =
        playing_factors(games, db.min_from_stat(id), db.valutazione_from_player(id), db.mese_curr);
    // Each factor is rounded separately, and this affects the result: 5 at 85 and then 60 per cent
    // goes to 4 and then 2, whereas a single 51 per cent would round to 3.
    c.d = game_round(c.d * f.time / 100);
    c.d2 = game_round(c.d2 * f.time / 100);
    c.d = game_round(c.d * f.performance / 100);
    c.d2 = game_round(c.d2 * f.performance / 100);
  }

  const bool users = club == db.squadra_id;
  int s1 = 1 + to_int(g.rng.random_round(14));
  if (users) {
    const int k = Ore_Miglioramento_Big(g);
    // The coin is tossed only when the plan names a skill, and the choice must be settled before
    // the training call below, which takes the skill as an argument.
    if (k != 0 && g.rng.random_round(1) == 1) s1 = k;
    c.d = Ore_Miglioramento(g, c.d, s1);
  }
  change_skill(db, id, s1, c.d);

  int s2 = 0;
  // Tested after all the scaling, so a second change cut to 0 draws no skill. The second skill may
  // equal the first, in which case both changes add up on it.
  if (c.d2 > 0) {
    s2 = 1 + to_int(g.rng.random_round(14));
    if (users) c.d2 = Ore_Miglioramento(g, c.d2, s2);
    change_skill(db, id, s2, c.d2);
  }
  if (users) development_news(g, id, c, s1, s2);
  return c;
}

void keep_skills_and_rerate(Game& g, int id) {
  // Must come first: the skills are brought back in range before the rating is taken, and both
  // calls below work from that rating.
  const double m = hold_skills_and_rate(g, id);
  Calcolo_Ingaggio_Voluto(g, id, m, 0);
  Calcolo_Prezzo_Giocatore(g, id, m, 0);
}

}  // namespace tarvolin
