/*
 * Pays out the end of a season: money to clubs by final place, then awards to players of the
 * user's league. Premi_Campionato sorts the six tables before it reads a place, looks up the prize
 * and adds the extras of a first place. The five player awards share one path: an Award says how
 * to score a candidate and what to give, winner_of picks the best and give_award hands out raises,
 * money and news. Averages are worked out from the season totals at each call, so nothing has to
 * be refreshed first.
 */
#include "season/awards.h"

#include <cmath>
#include <cstdio>

#include "core/experience.h"
#include "core/money.h"
#include "core/news.h"
#include "platform/rounding.h"
#include "season/standings.h"

namespace tarvolin {
namespace {

// By place 1..13 (13 for every place below) and by First Division, League D, C, B, A.
constexpr double kPrizes[13][5] = {
    {20000, 50000, 125000, 350000, 500000}, {15000, 40000, 75000, 250000, 400000},
    {10000, 35000, 50000, 200000, 350000},  {7500, 25000, 35000, 150000, 250000},
    {5000, 20000, 25000, 100000, 200000},   {4000, 15000, 15000, 75000, 150000},
    {2500, 12500, 10000, 65000, 125000},    {1500, 10000, 7500, 60000, 100000},
    {1000, 7500, 6000, 50000, 75000},       {1000, 6000, 5000, 35000, 65000},
    {1000, 5000, 4000, 25000, 60000},       {1000, 3000, 3500, 20000, 55000},
    {1000, 2500, 3000, 10000, 50000}};

// The texts stand in the order English, Italian, Spanish, and a word in braces is filled from the
// list the caller passes. A new placeholder here also needs an entry in the words of
// Premi_Campionato.
constexpr Text3 kWinnerTitle = {"{club} wins the {league}", "{club} vince la {league}",
                                "{club} gana la {league}"};
constexpr Text3 kWinnerText = {
    "{club} wins the {league}, placing at the first place in championship with even {points} "
    "points.",
    "{club} vince la {league}, piazzandosi al primo posto in campionato con ben {points} punti.",
    "{club} gana la {league}, quedando en el primer puesto del campeonato con nada menos que "
    "{points} puntos."};
constexpr Text3 kPrizeTitle = {"{club} got {prize} Denarius", "{club} riceve {prize} Denarius",
                               "{club} recibiò {prize} Denarius"};
constexpr Text3 kPrizeText = {
    "{club} got an award of {prize} Denarius, for the {place}° place in championship with "
    "{points} points.",
    "{club} ha ricevuto un premio di {prize} Denarius, per il {place}° posto in campionato con "
    "{points} punti.",
    "{club} recibiò un premio de {prize} Denarius, por el {place}° puesto en el campeonato con "
    "{points} puntos."};
constexpr Text3 kPartyTitle = {"Big party in the streets after winning of {club}",
                               "Baldoria per le strade per la vittoria di {club}",
                               "Fiestas por las calles despues de la victoria de {club}"};
constexpr Text3 kPartyText = {
    "After {club} won championhip of {league}, its fans and ultras went along the streets "
    "resoundingly drunken to doing party with clacson, flags and beers.#CEO don't hide enthusiasm "
    "for big team result.",
    "Dopo che {club} ha vinto il campionato di {league}, i suoi tifosi e ultras sono scesi per le "
    "strade a far festa rumorosamente con clacson, bandiere e birre.#La dirigenza non nasconde "
    "l'entusiasmo per il grande risultato della squadra.",
    "Despues de que {club} ganara el campeonato de la {league}, sus aficionados y ultras salieron "
    "por las calles a celebrarlo ruidosamente con bocinas, banderas y cervezas.#El ejecutivo no "
    "esconde su entusiasmo por el gran resultado del equipo."};
constexpr Text3 kSponsorTitle = {"The sponsor {sponsor} gave {bonus} Denarius",
                                 "Lo sponsor {sponsor} elargisce {bonus} Denarius",
                                 "El sponsor {sponsor} dona {bonus} Denarius"};
constexpr Text3 kSponsorText = {
    "{club}'s Sponsor, {sponsor} gave to team an amount of {bonus} Denarius, after championship "
    "winning of {league}",
    "Lo sponsor di {club}, {sponsor}, ha dato alla squadra una somma di {bonus} Denarius, dopo la "
    "vittoria del campionato di {league}",
    "El sponsor de {club}, {sponsor}, diò al equipo una suma de {bonus} Denarius, tras ganar el "
    "campeonato de la {league}"};

// One award: how a candidate scores, what the winner and his club get, and its news.
struct Award {
  // Higher is better, and a score of 0 or less cannot win, because winner_of starts its comparison
  // at 0.
  double (*score)(const Game&, double player);
  // The prize goes to the club's finances, the factor multiplies the winner's value and wanted
  // salary, and the experience goes to the club's coach. The awards below fill these fields by
  // position, so their order matters.
  double prize, factor, experience;
  Text3 title, text;
};

// Adds the five per-game averages, a tenth of the two-point percentage and 5 for a player whose
// club is first. With 20 points, 5 rebounds, 5 assists, 1 steal, 1 block and 50 percent this gives
// 32 + 5 = 37, or 42 at the top club. The place is read as it stands: MVP_Campionato sorts no
// table itself.
double mvp_score(const Game& g, double p) {
  const Db& db = g.db;
  const double first = db.pos_from_team(db.team_from_player(p)) == 1 ? 5 : 0;
  return Media_Rec(g, p) + Media_Blo(g, p) + Media_Pti(g, p) + Media_Reb(g, p) + Media_Ass(g, p) +
         Perc2(g, p) / 10 + first;
}
double defence_score(const Game& g, double p) { return Media_Rec(g, p) + Media_Blo(g, p); }

// Closing sentence shared by the four smaller awards, put in at {prize}. The amount is plain text,
// so it has to be changed together with the prize of 5000 in each of them.
constexpr const char* kClubGets5000[3] = {"#{club}, his team, will get an award of 5,000 Denarius",
                                          "#{club}, la sua squadra, riceverà un premio di 5,000 "
                                          "Denarius",
                                          "#{club}, su equipo, recibirà un premio de 5,000 "
                                          "Denarius"};

// This text spells out its 10,000 and has no {prize}; a change of the prize field must be made in
// all three languages too.
const Award kMvp = {
    mvp_score,
    10000,
    1.025,
    5,
    {"{name} is the M.V.P. {year} of {league}!", "{name} è l' M.V.P. {year} di {league}!",
     "{name} es el M.V.P. {year} de la {league}!"},
    {"{name}, from {club}, won the MVP award, Best player of year {year} in {league}.#His average "
     "stats are: {pts} points, {reb} rebounds, {ass} assists, {rec} steals, and {blo} blocks.#"
     "{club}, the team of {surname}, will get an award of 10,000 Denarius",
     "{name}, di {club}, ha vinto il premio MVP, Miglior giocatore dell'anno {year} in {league}.#"
     "Le sue medie sono: {pts} punti, {reb} rimbalzi, {ass} assist, {rec} recuperi e {blo} "
     "stoppate.#{club}, la squadra di {surname}, riceverà un premio di 10,000 Denarius",
     "{name}, de {club}, ganò el premio MVP, Mejor jugador del ano {year} en la {league}.#Sus "
     "promedios son: {pts} puntos, {reb} rebotes, {ass} asistencias, {rec} robos y {blo} "
     "tapones.#{club}, el equipo de {surname}, recibirà un premio de 10,000 Denarius"}};

const Award kScorer = {
    Media_Pti,
    5000,
    1.015,
    4,
    {"{name} won Best Scorer of {league}!", "{name} vince Miglior Realizzatore di {league}!",
     "{name} gana como Mejor Bomber de la {league}!"},
    {"{name}, from {club}, won Best Scorer award of year {year} in {league}.#He had an average "
     "{pts} points for game.{prize}",
     "{name}, di {club}, ha vinto il premio di Miglior Realizzatore dell'anno {year} in {league}.#"
     "Ha avuto una media di {pts} punti a partita.{prize}",
     "{name}, de {club}, ganò el premio de Mejor Bomber del ano {year} en la {league}.#Tuvo un "
     "promedio de {pts} puntos por partido.{prize}"}};

const Award kRebounder = {
    Media_Reb,
    5000,
    1.015,
    4,
    {"{name} won Best Rebounder of {league}!", "{name} vince Miglior Rimbalzista di {league}!",
     "{name} gana como Mejor Rebotista de la {league}!"},
    {"{name}, from {club}, won Best Rebounder award of year {year} in {league}.#He had an average "
     "{reb} rebounds for game.{prize}",
     "{name}, di {club}, ha vinto il premio di Miglior Rimbalzista dell'anno {year} in {league}.#"
     "Ha avuto una media di {reb} rimbalzi a partita.{prize}",
     "{name}, de {club}, ganò el premio de Mejor Rebotista del ano {year} en la {league}.#Tuvo un "
     "promedio de {reb} rebotes por partido.{prize}"}};

const Award kAssistman = {
    Media_Ass,
    5000,
    1.015,
    4,
    {"{name} won Best Assistman of {league}!", "{name} vince Miglior Assistman di {league}!",
     "{name} gana como Mejor Assistman de la {league}!"},
    {"{name}, from {club}, won Best Assistman award of year {year} in {league}.#He had an average "
     "{ass} assists for game.{prize}",
     "{name}, di {club}, ha vinto il premio di Miglior Assistman dell'anno {year} in {league}.#Ha "
     "avuto una media di {ass} assist a partita.{prize}",
     "{name}, de {club}, ganò el premio de Mejor Assistman del ano {year} en la {league}.#Tuvo un "
     "promedio de {ass} asistencias por partido.{prize}"}};

const Award kDefender = {
    defence_score,
    5000,
    1.015,
    4,
    {"{name} won Best Defender of {league}!", "{name} vince Miglior Difensore di {league}!",
     "{name} gana como Mejor Defensor de la {league}!"},
    {"{name}, from {club}, won Best Defender award of year {year} in {league}.#He had an average "
     "of {rec} steals and {blo} blocks for game.{prize}",
     "{name}, di {club}, ha vinto il premio di Miglior Difensore dell'anno {year} in {league}.#Ha "
     "avuto una media di {rec} recuperi e {blo} stoppate a partita.{prize}",
     "{name}, de {club}, ganò el premio de Mejor Defensor del ano {year} en la {league}.#Tuvo un "
     "promedio de {rec} robos y {blo} tapones por partido.{prize}"}};

// Season total over games played: 412 points in 20 games give 20.6. The test on games keeps a
// player who has not played from dividing by zero.
double per_game(const Game& g, StatCol c, double player) {
  const double games = g.db.giocate_from_stat(player);
  return games > 0 ? g.db.grid_stat.num(c, row_of(player)) / games : 0;
}

// 30 made of 60 tried give 50; without attempts the result is 0 and not a division by zero.
double percentage(const Game& g, StatCol made, StatCol tried, double player) {
  const StatTable& s = g.db.grid_stat;
  const double attempts = s.num(tried, row_of(player));
  return attempts > 0 ? s.num(made, row_of(player)) / attempts * 100 : 0;
}

std::string league_name(const Db& db, double champ) {
  return db.grid_champ.str(ChampCol::name, row_of(champ));
}

// The candidate of the user's league with the highest score above 0, the lowest id on a tie;
// -1 when nobody qualifies or scores.
int winner_of(const Game& g, const Award& a) {
  const Db& db = g.db;
  const double league = db.champ_from_team(db.squadra_id);
  // Read once before the loop, since the minimum depends on the league alone and holds for each
  // candidate.
  const double minimum = award_minimum_games(db, league);
  int winner = -1;
  double best = 0;
  for (int p = 0; p < count_of(db.tot_player); ++p) {
    const double club = db.team_from_player(p);
    // A player without a club is dropped before his club is used to look up a league.
    if (club == kNoClub || db.champ_from_team(club) != league) continue;
    // Written as a negated comparison, so a games count that is not a number fails it as well.
    if (!(db.giocate_from_stat(p) >= minimum)) continue;
    const double score = a.score(g, p);
    // The strict comparison with ids in rising order is what leaves a tie with the lowest id; with
    // >= the last one would win.
    if (score > best) {
      best = score;
      winner = p;
    }
  }
  return winner;
}

// Finds the winner, then gives his club's coach experience, files the news, raises the player's
// figures and pays the club. The player himself gets no money.
void give_award(Game& g, const Award& a) {
  Db& db = g.db;
  // With no candidate, or none who scored, the award goes to nobody.
  const int p = winner_of(g, a);
  if (p < 0) return;
  const double club = db.team_from_player(p);
  Aumenta_Esperienza(g, db.coach_from_team(club), a.experience);
  const std::string surname = db.surname_from_player(p);
  const std::string name = surname + " " + db.name_from_player(p);
  const std::string team = db.name_from_team(club), year = number_text(db.anno_curr);
  const std::string league = league_name(db, db.champ_from_team(club));
  const std::string pts = average_text(Media_Pti(g, p)), reb = average_text(Media_Reb(g, p)),
                    ass = average_text(Media_Ass(g, p)), rec = average_text(Media_Rec(g, p)),
                    blo = average_text(Media_Blo(g, p));
  // Filled on its own first, because it contains {club} and then goes into the award's text as one
  // finished value.
  const std::string prize = fill_text(kClubGets5000[language_index(db)], {{"club", team}});
  const TextValue words[] = {{"name", name}, {"surname", surname}, {"club", team},
                             {"year", year}, {"league", league},   {"pts", pts},
                             {"reb", reb},   {"ass", ass},         {"rec", rec},
                             {"blo", blo},   {"prize", prize}};
  news_today(g, fill_text(by_language(db, a.title), words),
             fill_text(by_language(db, a.text), words), p, club);
  // Both figures are multiplied and rounded: with the factor 1.025 a value of 200,000 becomes
  // 205,000. A player who wins two awards is raised twice, the second time from the figure already
  // raised, so 1.015 then gives 208,075.
  PlayerTable& t = db.grid_player;
  for (PlayerCol c : {PlayerCol::valore_reale, PlayerCol::ingaggio_voluto})
    t.set(c, p, game_round(t.num(c, p) * a.factor));
  db.grid_team.add(TeamCol::finanze, row_of(club), a.prize);
}

}  // namespace

double Media_Pti(const Game& g, double p) { return per_game(g, StatCol::pti, p); }
double Media_Reb(const Game& g, double p) { return per_game(g, StatCol::reb, p); }
double Media_Ass(const Game& g, double p) { return per_game(g, StatCol::ass, p); }
double Media_Rec(const Game& g, double p) { return per_game(g, StatCol::rec, p); }
double Media_Blo(const Game& g, double p) { return per_game(g, StatCol::blo, p); }
double Media_Min(const Game& g, double p) { return per_game(g, StatCol::min, p); }
double Media_PP(const Game& g, double p) { return per_game(g, StatCol::pp, p); }
double Perc2(const Game& g, double p) { return percentage(g, StatCol::t2r, StatCol::t2t, p); }
double Perc3(const Game& g, double p) { return percentage(g, StatCol::t3r, StatCol::t3t, p); }
double PercL(const Game& g, double p) { return percentage(g, StatCol::tlr, StatCol::tlt, p); }

// Championships 0 and 1 share the first column and 2 to 5 take columns 1 to 4. Championship 2 at
// place 3 reads row 2, column 1, which is 35,000. A championship outside 0..5, or a place below 1
// or not a number, pays 0 before the table is touched.
double league_prize(double champ, double place) {
  const int c = to_int(champ);
  if (c < 0 || c > 5 || !(place >= 1)) return 0;
  // Places count from 1 and rows from 0; place 13 and below share row 12, so place 16 in
  // championship 5 still pays 50,000.
  const int row = place >= 13 ? 12 : to_int(place) - 1;
  return kPrizes[row][c <= 1 ? 0 : c - 1];
}

// With 30 rounds the minimum is 20 + 1 = 21 games; with 26 it is 17.33, rounded to 17, + 1 = 18. A
// league with no rounds still asks for one game, so a player who never played does not qualify.
double award_minimum_games(const Db& db, double champ) {
  return game_round(db.ngiornate_from_champ(champ) * 2 / 3) + 1;
}

// Gives "9" for 9, "10.0" for 10 and "12.3" for 12.34. The test for a whole number looks at the
// average before rounding, so 8.97 is written "9.0" and not "9".
std::string average_text(double average) {
  if (average == std::floor(average) && average >= 0 && average <= 9) return number_text(average);
  char buf[32];
  // Rounding with game_round first settles the tenth by the game's own rule, and the format then
  // only prints it.
  std::snprintf(buf, sizeof buf, "%.1f", game_round(average * 10) / 10);
  return buf;
}

void Premi_Campionato(Game& g) {
  Db& db = g.db;
  // All six tables are sorted before the club loop, since a place is read there for clubs of every
  // league in id order.
  for (int c = 0; c < 6; ++c) Ordina_Classifica(g, c);
  for (int club = 0; club < count_of(db.tot_team); ++club) {
    const double champ = db.champ_from_team(club), place = db.pos_from_team(club);
    const double prize = league_prize(champ, place);
    const bool first = place == 1, user = club == db.squadra_id;
    int sponsor = -1;
    double bonus = 0;
    const std::string name = db.name_from_team(club), league = league_name(db, champ);
    const std::string points = number_text(db.pti_from_team(club));
    // Only a first place looks for a sponsor and gives the coach experience; elsewhere sponsor
    // stays -1 and bonus 0, so the sum paid below is the prize alone.
    if (first) {
      // Stops at the first sponsor tied to this club; a later one with the same club is not looked
      // at.
      for (int s = 0; s < count_of(db.tot_sponsor) && sponsor < 0; ++s)
        if (db.team_from_sponsor(s) == club) sponsor = s;
      // Half of the sponsor's money, rounded down: 25,001 gives 12,500.
      if (sponsor >= 0) bonus = std::floor(db.soldi_from_sponsor(sponsor) / 2);
      Aumenta_Esperienza(g, db.coach_from_team(club), 4);
    }
    const std::string sponsor_name = db.grid_sponsor.str(SponsorCol::name, sponsor);
    const std::string prize_text = string_thousands(prize), bonus_text = string_thousands(bonus);
    const std::string place_text = number_text(place);
    const TextValue words[] = {{"club", name},        {"league", league},
                               {"points", points},    {"prize", prize_text},
                               {"place", place_text}, {"sponsor", sponsor_name},
                               {"bonus", bonus_text}};
    const double rif1 = club_coach_link(db, club);
    // Files one item from the words above, linked to the club and its coach, so the four kinds of
    // news below differ only in their texts.
    auto file = [&](const Text3& title, const Text3& text) {
      news_today(g, fill_text(by_language(db, title), words),
                 fill_text(by_language(db, text), words), rif1, club);
    };
    // The winner of each league makes the news, whoever runs the club; the prize, party and
    // sponsor items are for the user's club alone.
    if (first) file(kWinnerTitle, kWinnerText);
    // Each club is paid, with news or without. A winner of championship 5 whose sponsor has
    // 100,000 receives 500,000 + 50,000.
    db.grid_team.add(TeamCol::finanze, club, prize + bonus);
    if (user && prize > 0) file(kPrizeTitle, kPrizeText);
    if (user && first) {
      // The diamond becomes a card and is not in the balance yet when this returns; it counts once
      // the card lands or is settled.
      Aggiungi(g, 1, kRewardDiamonds);
      file(kPartyTitle, kPartyText);
      if (sponsor >= 0) file(kSponsorTitle, kSponsorText);
    }
  }
}

// The scores read season statistics and the club's place, not the value or salary that an award
// raises, so an earlier award does not change who wins a later one. One player may win several.
void MVP_Campionato(Game& g) { give_award(g, kMvp); }
void Miglior_Realizzatore(Game& g) { give_award(g, kScorer); }
void Miglior_Rimbalzista(Game& g) { give_award(g, kRebounder); }
void Miglior_Assistman(Game& g) { give_award(g, kAssistman); }
void Miglior_Difensore(Game& g) { give_award(g, kDefender); }

}  // namespace tarvolin
