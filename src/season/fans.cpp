/*
 * Tells what fans and board think of a club, and settles each club's confidence at mid-season.
 * Tifoseria concerns the user's club alone and files at most one story, chosen by squad size in
 * July and by a draw in August. Meta_Stagione goes through all clubs, turns objective and place
 * into a verdict with review, and files a story just for the biggest surprises. Both end in
 * file_story, which picks the language, fills the words in braces and hands the result to
 * Crea_News.
 */
#include "season/fans.h"

#include "core/experience.h"
#include "core/news.h"
#include "platform/rounding.h"

namespace tarvolin {
namespace {

// Each text holds English, Italian and Spanish in that order. A word in braces must be among the
// values its caller passes: club, coach and pres from Tifoseria; club, place and league from
// Meta_Stagione.
struct Story {
  Text3 title, text;
};

// Told in July when the squad has fewer than 9 players. The array length matches the draw in
// Tifoseria, which uses results 0 to 2 as the index, so a further story would need that test
// changed too.
constexpr Story kFewPlayers[3] = {
    {{"Fans asked new players to {club}!", "Gli ULTRA' chiedono a {club} nuovi acquisti!",
      "Los aficionados piden a {club} nuevos fichajes!"},
     {"On a unofficial forum about {club}, a fan of {club} was asked why {club} has so few "
      "players in team.#Fans reproach {coach} that he's doing a poor recruitment.",
      "Su un forum non ufficiale di {club}, un tifoso di {club} si è chiesto perché {club} abbia "
      "così pochi giocatori in rosa.#I tifosi rimproverano a {coach} una campagna acquisti "
      "scarsa.",
      "En un foro no oficial de {club}, un aficionado de {club} se preguntò por qué {club} tiene "
      "tan pocos jugadores en el equipo.#Los aficionados reprochan a {coach} unos fichajes "
      "pobres."}},
    {{"Fans asked new players to {club}!", "{coach} sollecitato dai tifosi per nuovi ingaggi",
      "{coach} solicitado por los aficionados para hacer nuevos fichjes"},
     {"On a unofficial forum about {club}, a fan of {club} was asked why {club} has so few "
      "players in team.#Fans reproach {coach} that he's doing a poor recruitment",
      "Su un forum non ufficiale di {club}, un tifoso di {club} si è chiesto perché {club} abbia "
      "così pochi giocatori in rosa.#I tifosi rimproverano a {coach} una campagna acquisti scarsa",
      "En un foro no oficial de {club}, un aficionado de {club} se preguntò por qué {club} tiene "
      "tan pocos jugadores en el equipo.#Los aficionados reprochan a {coach} unos fichajes "
      "pobres"}},
    {{"Fans of {club} scared because the few players",
      "Tifosi di {club} spaventati dai pochi giocatori",
      "Los aficionados de {club} asustados por los pocos jugadores a disposicion"},
     {"Fans of {club}, in the last reunion, showed their concern about the so low number of "
      "players in team.#They really hope that Coach {coach} will solve this problem to not risk "
      "to remain just 3 boozers",
      "I tifosi di {club}, nell'ultima riunione, hanno mostrato la loro preoccupazione per il "
      "numero così basso di giocatori in rosa.#Sperano davvero che il Coach {coach} risolva "
      "questo problema per non rischiare di restare in 3 gatti",
      "Los aficionados de {club}, en la ultima reunion, mostraron su preocupacion por el numero "
      "tan bajo de jugadores en el equipo.#Esperan de verdad que el Coach {coach} resuelva este "
      "problema para no quedarse en cuatro gatos"}}};

// The counterpart for squads of more than 15, indexed by the same draw and so also three long.
constexpr Story kManyPlayers[3] = {
    {{"Fans ask {club} some trades!", "Gli ULTRA' richiedono a {club} degli scambi!",
      "Los aficionados piden a {club} unos cambios!"},
     {"On a unofficial forum about {club}, a fan of {club} was asked what does {club} with so "
      "many players in team.#Fans reproach {coach} to not yet did some trades",
      "Su un forum non ufficiale di {club}, un tifoso di {club} si è chiesto che cosa faccia "
      "{club} con così tanti giocatori in rosa.#I tifosi rimproverano a {coach} di non aver "
      "ancora fatto qualche scambio",
      "En un foro no oficial de {club}, un aficionado de {club} se preguntò qué hace {club} con "
      "tantos jugadores en el equipo.#Los aficionados reprochan a {coach} no haber hecho todavia "
      "algun cambio"}},
    {{"{coach} called by fans for some trades", "{coach} chiamato dai tifosi per qualche scambio",
      "{coach} llamado para hacer algunos cambios"},
     {"Fans of {club} yesterday personally phoned to the coach, {coach}, that seems fulled the "
      "bench",
      "Ieri i tifosi di {club} hanno telefonato di persona all'allenatore, {coach}, che sembra "
      "aver riempito la panchina",
      "Ayer los aficionados de {club} llamaron en persona al entrenador, {coach}, que parece "
      "haber llenado el banquillo"}},
    {{"{club}: Many players in team??", "{club}: Troppi giocatori in rosa??",
      "{club}: Demasiados jugadores en el equipo??"},
     {"Fans of {club}, wonder why there are so many players in team.#They hope that {coach} will "
      "do some trades or releases",
      "I tifosi di {club} si chiedono perché ci siano così tanti giocatori in rosa.#Sperano che "
      "{coach} faccia qualche scambio o qualche taglio",
      "Los aficionados de {club} se preguntan por qué hay tantos jugadores en el equipo.#Esperan "
      "que {coach} haga algunos cambios o despidos"}}};

// The one story here that names the president, and the reason Tifoseria looks him up.
constexpr Story kHardWork = {
    {"CEO ask hard work", "La dirigenza richiede il massimo impegno",
     "El ejecutivo pide el maximo esfuerzo"},
    {"CEO of {club}, with imminent championship start, asked hard work to Coach {coach}.#"
     "Especially President {pres} declared that he will confirm {coach} only if he will reach the "
     "goals",
     "La dirigenza di {club}, con l'inizio del campionato ormai vicino, ha chiesto il massimo "
     "impegno al Coach {coach}.#In particolare il Presidente {pres} ha dichiarato che confermerà "
     "{coach} solo se raggiungerà gli obiettivi",
     "El ejecutivo de {club}, con el inicio del campeonato ya cerca, pidiò el maximo esfuerzo al "
     "Coach {coach}.#En particular el Presidente {pres} declarò que confirmarà a {coach} solo si "
     "alcanza los objetivos"}};

// Speaks of a new coach, so Tifoseria tells it only in the year the game began.
constexpr Story kLocalPress = {
    {"Local papers hope in new Coach {club}", "I giornali locali sperano nel nuovo {club}",
     "Los periodico locales confian en {club}"},
    {"A local reporter, speaking about {club}, really would like to see a team more prepared and "
     "grittier than last year.##With new Coach {coach}'s administration they hope to reach good "
     "results.",
     "Un giornalista locale, parlando di {club}, vorrebbe davvero vedere una squadra più pronta e "
     "più grintosa dell'anno scorso.##Con la gestione del nuovo Coach {coach} si spera di "
     "raggiungere buoni risultati.",
     "Un periodista local, hablando de {club}, querria ver de verdad un equipo mas preparado y con "
     "mas garra que el ano pasado.##Con la gestion del nuevo Coach {coach} esperan alcanzar "
     "buenos resultados."}};

constexpr Story kBoardMeeting = {
    {"Executive Board Reunion", "Riunione del Consiglio Direttivo",
     "Reunion del Concejo Directivo"},
    {"As usual, this evening the executive board of {club} meets at the Lantern Rowing Club to "
     "talk about Coach {coach}.",
     "Come di consueto, questa sera il consiglio direttivo di {club} si riunisce al Circolo "
     "Canottieri La Lanterna per parlare del Coach {coach}.",
     "Como de costumbre, esta noche el consejo directivo de {club} se reune en el Club de Remo La "
     "Linterna para hablar del Coach {coach}."}};

// Needs a place and a league, which Tifoseria does not supply, so this story belongs to
// Meta_Stagione alone.
constexpr Story kSurprise = {
    {"The amazing {club} magnifies its fans!", "Un sorprendente {club} conquista i tifosi!",
     "Un sorprendente {club} exalta a los aficionados!"},
    {"Amazing results of {club} are still keeping on. They were started with poor ambitions and "
     "now they are {place}^ in {league}.#Its fans and entire League are wondering if this period "
     "is gonna end, or if is this one the real perfect season for {club}.",
     "I risultati sorprendenti di {club} continuano. Era partita con poche ambizioni e ora è "
     "{place}^ in {league}.#I suoi tifosi e tutta la Lega si chiedono se questo periodo finirà, o "
     "se sia questa la vera stagione perfetta per {club}.",
     "Los resultados sorprendentes de {club} continuan. Empezò con pocas ambiciones y ahora es "
     "{place}^ en {league}.#Sus aficionados y toda la Liga se preguntan si este periodo va a "
     "terminar, o si es esta la verdadera temporada perfecta para {club}."}};

// The day is the caller's, while month and year are today's. A caller that dates a story ahead
// must therefore stay within the month: the 8th plus one is fine, but a month's last day plus one
// would give a date that does not exist.
void file_story(Game& g, const Story& s, double day, double rif1, int club,
                std::span<const TextValue> words) {
  const Db& db = g.db;
  Crea_News(g, fill_text(by_language(db, s.title), words),
            fill_text(by_language(db, s.text), words), day, db.mese_curr, db.anno_curr, rif1, club);
}

// For these two championships the limits in review are one place stricter wherever they depend on
// the championship.
bool first_division(double champ) { return champ == 0 || champ == 1; }

// The mid-season verdict of one club by its objective and place: -1, 0 or +1, and the
// experience that comes with a gain.
struct Review {
  // The defaults mean no verdict: confidence, experience and news are all left alone.
  int change = 0;
  double experience = 0;
  bool surprise = false;
};

// The objective sets which way a club can move: 1 and 2 can only lose, 3 and 4 can do either, and
// 5 can only gain. With objective 1, fifth place costs a point in championship 0 but not in
// championship 2, where the loss starts at sixth.
Review review(double champ, double objective, double p) {
  const bool fd = first_division(champ);
  // Written as a negation so that a place that is not a number is turned away along with zero and
  // negatives.
  if (!(p >= 1)) return {};  // no place, no verdict
  switch (to_int(objective)) {
    case 1:
      return {p >= (fd ? 5 : 6) ? -1 : 0};
    case 2:
      return {p >= (fd ? 9 : 10) ? -1 : 0};
    case 3:
      if (p >= (fd ? 12 : 13)) return {-1};
      // With this objective only first place earns a gain; the places between it and the losing
      // limit change nothing.
      return p == 1 ? Review{1, 4} : Review{};
    case 4:
      // Just place 16 loses here, and first or second place is the one result that also sets the
      // surprise flag.
      if (p == 16) return {-1};
      return p <= 2 ? Review{1, 5, true} : Review{};
    case 5:
      return p <= (fd ? 5 : 6) ? Review{1, 6} : Review{};
    default:
      return {};
  }
}

}  // namespace

// The event table calls this on the 8th of each month, and the month test lets July and August
// through. A club without a coach gets no story, since the texts name him and his row is read
// below.
void Tifoseria(Game& g) {
  Db& db = g.db;
  const int club = row_of(db.squadra_id);
  const double coach = db.coach_from_team(club);
  if (coach == kNoClub || (db.mese_curr != 7 && db.mese_curr != 8)) return;
  const int c = row_of(coach);
  const std::string name = db.name_from_team(club);
  const std::string coach_name =
      db.grid_coach.str(CoachCol::surname, c) + " " + db.grid_coach.str(CoachCol::name, c);
  const std::string president = db.pres_from_team(club);
  const TextValue words[] = {{"club", name}, {"coach", coach_name}, {"pres", president}};
  const Story* story = nullptr;
  if (db.mese_curr == 7) {
    const double players = db.numgioc_from_team(club);
    // From 9 to 15 players there is nothing to complain about, and the function leaves before
    // drawing a number.
    const Story* stories = players < 9 ? kFewPlayers : players > 15 ? kManyPlayers : nullptr;
    if (!stories) return;
    const int n = to_int(g.rng.random_round(3));
    // A draw of 3 tells no story, and the test also keeps the index inside the array.
    if (n < 3) story = &stories[n];
  } else {
    switch (to_int(g.rng.random_round(3))) {
      case 0:
        story = &kHardWork;
        break;
      case 1:
        // After the first season this draw is not made again, so the day simply passes without a
        // story.
        if (db.anno_curr == db.anno_partenza) story = &kLocalPress;
        break;
      case 2:
        story = &kBoardMeeting;
        break;
      default:
        break;
    }
  }
  // Told on the 8th, read on the 9th.
  if (story) file_story(g, *story, db.giorno_curr + 1, coach_link(coach), club, words);
}

// The verdict reads the places as they stand, so it relies on the standings having been sorted
// earlier in the day's close. The user's club is judged like the others.
void Meta_Stagione(Game& g) {
  Db& db = g.db;
  TeamTable& t = db.grid_team;
  for (int club = 0; club < count_of(db.tot_team); ++club) {
    const double champ = db.champ_from_team(club), p = db.pos_from_team(club);
    // Read once before any change, so both limits below are tested against the same value.
    const double f = db.fiducia_from_team(club);
    const Review r = review(champ, db.obb_from_team(club), p);
    // Confidence is lowered only from above 1, and by a whole point: 1.5 becomes 0.5, while 1
    // stays.
    if (r.change < 0 && f > 1) t.add(TeamCol::fiducia, club, -1);
    // This also passes over a club whose confidence is already 10 or more. Its coach then gets no
    // experience and no surprise story is filed, however good the place.
    if (r.change <= 0 || !(f < 10)) continue;
    t.add(TeamCol::fiducia, club, 1);
    // The gain depends on the objective: 4 points for objective 3, 5 for objective 4 and 6 for
    // objective 5.
    Aumenta_Esperienza(g, db.coach_from_team(club), r.experience);
    if (!r.surprise) continue;
    const std::string name = db.name_from_team(club), place = number_text(p);
    const std::string league = db.grid_champ.str(ChampCol::name, row_of(champ));
    const TextValue words[] = {{"club", name}, {"place", place}, {"league", league}};
    // Dated today, unlike the summer stories, which are dated a day ahead.
    file_story(g, kSurprise, db.giorno_curr, club_coach_link(db, club), club, words);
  }
}

}  // namespace tarvolin
