/*
 * Runs the post-season as a chain of dated steps whose only memory is each club's playoff columns:
 * series code, block, stage, points and season-end right. The first step enters clubs by final
 * place and books two games per series; each later step reads the points, settles or extends
 * series, and moves title winners to the next stage. A settled club's code goes back to 0, which
 * makes later steps pass over it, while a promotion, relegation or title leaves its right standing
 * for Promozioni_Retrocessioni. The steps must therefore run in calendar order, with the booked
 * games played in between.
 */
#include "season/playoffs.h"

#include <array>
#include <sstream>

#include "core/news.h"
#include "core/player_generation.h"
#include "market/computer_signings.h"
#include "season/dated_stories.h"
#include "season/fixtures.h"
#include "season/standings.h"

namespace tarvolin {
namespace {

// Championship index, 0..5 as in Series::champ, not a series code.
constexpr int kLeagueA = 5;
// The one series that goes past its first round: its winners play semi-finals and a final under
// this same code.
constexpr int kTitleCode = 506;

// What a decided series does: promotion rewards its winner, playout punishes its loser, and
// quarter sends its winner on to a semi-final.
enum class Kind { promotion, playout, quarter };

// One first-round pairing. Places are final places in championship champ, and no place occurs
// twice within a championship, so a club enters at most one series.
struct Series {
  int champ;
  // 501 to 505 are promotion series, 506 the title, 510 to 513 playouts; the news tables are
  // indexed by these numbers.
  int code;
  // Tells apart series that share a code: 504 block 1 is 2nd against 5th, block 2 is 3rd against
  // 4th.
  int block;
  int better;  // the better place hosts games 1 and 3
  int worse;
};

// The nineteen series in the order their games are appended and settled.
constexpr Series kSeries[] = {
    {0, 501, 1, 2, 3},   {1, 502, 1, 2, 3},   {2, 503, 1, 2, 5},   {2, 503, 2, 3, 4},
    {2, 510, 1, 12, 13}, {3, 504, 1, 2, 5},   {3, 504, 2, 3, 4},   {3, 511, 1, 12, 15},
    {3, 511, 2, 13, 14}, {4, 505, 1, 2, 5},   {4, 505, 2, 3, 4},   {4, 512, 1, 12, 15},
    {4, 512, 2, 13, 14}, {5, 506, 1, 1, 8},   {5, 506, 2, 2, 7},   {5, 506, 3, 3, 6},
    {5, 506, 4, 4, 5},   {5, 513, 1, 12, 15}, {5, 513, 2, 13, 14},
};

// The title code is tested first because 506 would otherwise fall among the promotion codes below
// 510.
Kind kind_of(int code) {
  if (code == kTitleCode) return Kind::quarter;
  return code >= 510 ? Kind::playout : Kind::promotion;
}

// Phase of first-round games only: 4 for title quarter-finals, 6 for the rest. Semi-finals and
// final pass their own 5 and 6 when booked.
int phase_of(int code) { return code == kTitleCode ? 4 : 6; }

// One text in the three languages; pick chooses among them.
struct SeriesName {
  const char* en;
  const char* it;
  const char* es;
};

SeriesName series_name(int code) {
  switch (code) {
    case 501:
      return {"Playoff 1^Div. Gr.A", "Playoff 1^Div. Gir.A", "Playoff 1^Div. Gr.A"};
    case 502:
      return {"Playoff 1^Div. Gr.B", "Playoff 1^Div. Gir.B", "Playoff 1^Div. Gr.B"};
    case 503:
      return {"Playoff League D", "Playoff Serie D", "Playoff Liga D"};
    case 504:
      return {"Playoff League C", "Playoff Serie C", "Playoff Liga C"};
    case 505:
      return {"Playoff League B", "Playoff Serie B", "Playoff Liga B"};
    case 506:
      return {"Playoff League A", "Playoff Serie A", "Playoff Liga A"};
    case 510:
      return {"Playout League D", "Playout Serie D", "Playout Liga D"};
    case 511:
      return {"Playout League C", "Playout Serie C", "Playout Liga C"};
    case 512:
      return {"Playout League B", "Playout Serie B", "Playout Liga B"};
    case 513:
      return {"Playout League A", "Playout Serie A", "Playout Liga A"};
    default:
      return {"", "", ""};
  }
}

// The league word of the promotion and relegation news.
SeriesName league_word(int code) {
  // A league's playoff and playout share one word, so 504 and 511 both give League C; 506 and 513
  // fall to the default.
  switch (code) {
    case 501:
      return {"1^Div. Gir.A", "1^Div. Gir.A", "1^Div. Gir.A"};
    case 502:
      return {"1^Div. Gir.B", "1^Div. Gir.B", "1^Div. Gir.B"};
    case 503:
    case 510:
      return {"League D", "Serie D", "Liga D"};
    case 504:
    case 511:
      return {"League C", "Serie C", "Liga C"};
    case 505:
    case 512:
      return {"League B", "Serie B", "Liga B"};
    default:
      return {"League A", "Serie A", "Liga A"};
  }
}

// Language 1 is Italian, 2 Spanish, and every other value falls back to English.
const char* pick(const Db& db, const SeriesName& n) {
  return db.language == 1 ? n.it : db.language == 2 ? n.es : n.en;
}

// The club's name is put straight in front of both texts, so callers must begin them with a space
// or a comma.
void club_news(Game& g, int club, const std::string& title, const std::string& body) {
  const Db& db = g.db;
  const std::string name = db.name_from_team(club);
  Crea_News(g, name + title, name + body, db.giorno_curr, db.mese_curr, db.anno_curr,
            club_coach_link(db, club), club);
}

// 13 May names a playoff winner after his series; 18 May names 503..505 by the
// league he moves up to.
void promotion_news(Game& g, int club, int code, bool second_date) {
  const Db& db = g.db;
  std::string title;
  // Codes 501 and 502 have no entry in kUp, so First Division winners get the "won Playoff" title
  // on either date.
  if (second_date && code >= 503) {
    static const SeriesName kUp[] = {
        {" will advance in League C", " promuoverà in Serie C", " sube a la Liga C"},
        {" will advance in League B", " promuoverà in Serie B", " sube a la Liga B"},
        {" will advance in League A", " promuoverà in Serie A", " sube a la Liga A"}};
    // The index holds for 503 to 505 only: 504 gives entry 1, League B. Code 506 doesn't reach
    // this, as title series are never settled through promote.
    title = pick(db, kUp[code - 503]);
  } else {
    // "Playoff" and the league word: the First Division groups are "Gir." in every language here.
    const std::string word = pick(db, league_word(code));
    title = db.language == 1   ? " vince i Playoff " + word
            : db.language == 2 ? " gana los Playoff " + word
                               : " won Playoff " + word;
  }
  const std::string word = pick(db, league_word(code));
  std::string body;
  if (db.language == 1) {
    body = " grazie alla vittoria nel 1° turno dei Playoff " + word +
           ", si aggiudica la promozione di categoria.";
  } else if (db.language == 2) {
    body = " gracias alla victoria en el 1° turno de los Playoff " + word + ", sube de categoria.";
  } else {
    body =
        " won the 1° round of Playoff " + word + ", and with this result it got series promotion.";
  }
  club_news(g, club, title, body);
}

// Takes playout codes only, since kDown is indexed from 510: 510 gives First Division, 513 gives
// League B. The wording is the same whether the series ended in two games or three.
void relegation_news(Game& g, int club, int code) {
  const Db& db = g.db;
  static const SeriesName kDown[] = {
      {" will retrocede in First Division", " retrocederà in Prima Divisione",
       " baja a la Primera Division"},
      {" will retrocede in League D", " retrocederà in Serie D", " baja a la Liga D"},
      {" will retrocede in League C", " retrocederà in Serie C", " baja a la Liga C"},
      {" will retrocede in League B", " retrocederà in Serie B", " baja a la Liga B"},
  };
  const std::string word = pick(db, league_word(code));
  std::string body;
  if (db.language == 1) {
    body = ", a causa della sconfitta nel 1° turno dei Playout " + word +
           ", si aggiudica la retrocessione di categoria.";
  } else if (db.language == 2) {
    body = ", a causa de la derrota en el 1° turno de los Playout " + word + ", baja de categoria.";
  } else {
    body = ", because his lost in 1° round of Playout " + word + ", it got series retrocession.";
  }
  club_news(g, club, pick(db, kDown[code - 510]), body);
}

// The round is the one the club has just reached, not the one it won; the callers use it for the
// user's club alone.
void round_news(Game& g, int club, int round) {
  const Db& db = g.db;
  const std::string r = std::to_string(round) + "°";
  std::string title, body;
  if (db.language == 1) {
    title = " passa al " + r + " turno nei Playoff";
    body = " disputerà il " + r + " turno nei Playoff.";
  } else if (db.language == 2) {
    title = " se califica al " + r + " turno de los Playoff";
    body = " jugarà el " + r + " turno de los Playoff.";
  } else {
    title = " passed to " + r + " round in Playoff";
    body = " will play " + r + " round in Playoff.";
  }
  club_news(g, club, title, body);
}

// Columns 24 to 31; the season-end right in column 32 stays.
void clear_series(Db& db, int club) {
  // The loop counts raw column numbers, so it calls the base Table::set, which takes an integer
  // instead of a TeamCol.
  for (int c = static_cast<int>(TeamCol::playoff); c <= static_cast<int>(TeamCol::spare31); ++c)
    db.grid_team.Table::set(c, club, 0.0);
}

// Columns 24 to 32: the club leaves the phase with no right.
void clear_out(Db& db, int club) {
  clear_series(db, club);
  db.grid_team.set(TeamCol::diritto, club, 0.0);
}

// Points within the current stage, where a won game counts 2: 4 wins a series, 2-2 after two games
// calls for a third, and 4-2 is the result after it. They restart from 0 at each new stage.
double points(const Db& db, int club) { return db.ptiplayoff_from_team(club); }
double place(const Db& db, int club) { return db.pos_from_team(club); }

// The right is written to column 32, which clear_series leaves alone, so it outlives the series.
// With the code gone, Playoff_Turno2 can't promote the same club again.
void promote(Game& g, int club, int code, bool second_date) {
  g.db.grid_team.set(TeamCol::diritto, club, 1.0);
  promotion_news(g, club, code, second_date);
  clear_series(g.db, club);
}

// Mirror of promote, for the loser of a playout: right 2 survives the clearing and takes him down
// on 1 July.
void relegate(Game& g, int club, int code) {
  g.db.grid_team.set(TeamCol::diritto, club, 2.0);
  relegation_news(g, club, code);
  clear_series(g.db, club);
}

// The two clubs of a series at a stage, by ascending id; 999 where none.
std::array<int, 2> clubs_of(const Db& db, int code, int block, int stage) {
  // A series with fewer than two clubs keeps kNoClub in the second place, or in both, and callers
  // skip it. The order is by id and says nothing about final place, hence better_first.
  std::array<int, 2> found{kNoClub, kNoClub};
  int n = 0;
  for (int t = 0; t < count_of(db.tot_team) && n < 2; ++t) {
    if (db.playoff_from_team(t) == code && db.grid_team.num(TeamCol::blocco, t) == block &&
        db.grid_team.num(TeamCol::turno, t) == stage)
      found[n++] = t;
  }
  return found;
}

// The host of a deciding game: the better final place.
std::array<int, 2> better_first(const Db& db, int a, int b) {
  // A lower number is a better place: 3rd against 6th gives 3rd as host.
  return place(db, a) < place(db, b) ? std::array<int, 2>{a, b} : std::array<int, 2>{b, a};
}

// The blocks each code has in kSeries. Playoff_Turno2 walks clubs rather than series, so it uses
// this to pass over a row whose code and block name no series.
bool uses_block(int code, int block) {
  if (code == kTitleCode) return block >= 1 && block <= 4;
  if (code == 501 || code == 502 || code == 510) return block == 1;
  return block == 1 || block == 2;
}

}  // namespace

// Sorts the tables, enters the clubs, books games 1 and 2 of every full series, then tells the
// user if his club is in one.
void Inizializzazione_Playoff(Game& g) {
  Db& db = g.db;
  // The tables are sorted before anything else because the entries below depend on each club's
  // final place.
  for (int c = 0; c < 6; ++c) Ordina_Classifica(g, c);
  // Who holds each place of each championship.
  std::array<std::array<int, 17>, 6> at;
  // Rows have 17 cells so that places 1 to 16 index directly; cell 0 stays unused. A place nobody
  // holds remains kNoClub and its series gets no games.
  for (auto& row : at) row.fill(kNoClub);
  // Last season's columns are wiped for every club, right included, before the range check, so a
  // club outside the six championships also starts from 0.
  for (int t = 0; t < count_of(db.tot_team); ++t) {
    for (TeamCol c :
         {TeamCol::playoff, TeamCol::ptiplayoff, TeamCol::blocco, TeamCol::turno, TeamCol::diritto})
      db.grid_team.set(c, t, 0.0);
    double champ = db.champ_from_team(t), pos = db.pos_from_team(t);
    if (champ < 0 || champ > 5 || pos < 1 || pos > 16) continue;
    at[to_int(champ)][to_int(pos)] = t;
    for (const Series& s : kSeries) {
      if (s.champ == champ && (s.better == pos || s.worse == pos)) {
        db.grid_team.set(TeamCol::playoff, t, s.code);
        db.grid_team.set(TeamCol::blocco, t, s.block);
        db.grid_team.set(TeamCol::turno, t, 1.0);
      }
    }
  }
  // All first games are appended before any second game. The first value of a fixture is 40 for
  // game 1 and 41 for game 2, and continues up to 46 for the final.
  for (int game = 1; game <= 2; ++game) {
    for (const Series& s : kSeries) {
      int home = at[s.champ][s.better], away = at[s.champ][s.worse];
      if (home == kNoClub || away == kNoClub) continue;
      // The better place hosts game 1 and the worse one game 2.
      if (game == 2) std::swap(home, away);
      append_fixture(g, {39 + game, home, away, s.code, phase_of(s.code), s.block, game});
    }
  }
  const int user = row_of(db.squadra_id);
  // No news when the user's row is outside the table or his club has no series.
  if (user < 0 || user >= count_of(db.tot_team) || db.playoff_from_team(user) == 0) return;
  const int code = to_int(db.playoff_from_team(user));
  const std::string series = pick(db, series_name(code));
  const std::string pos = number_text(db.pos_from_team(user));
  const std::string league = db.grid_champ.str(ChampCol::name, row_of(db.champ_from_team(user)));
  std::string title, body;
  if (db.language == 1) {
    title = " si qualifica per " + series;
    body = " grazie al piazzamento in " + pos + "^ posizione in " + league + ", disputerà i " +
           series + ".";
  } else if (db.language == 2) {
    title = " se califica para " + series;
    body = " despues la colocacion en " + pos + "^ posicion en " + league + ", jugarà los " +
           series + ".";
  } else {
    title = " qualified for " + series;
    body =
        " after be arrived " + pos + "^ position in " + league + ", will play the " + series + ".";
  }
  club_news(g, user, title, body);
}

// Looks at each series after two games. Level points book a third game and leave both clubs
// untouched at stage 1 for Playoff_Turno2; otherwise the series is settled at once.
void Playoff_Gara3Turno1(Game& g) {
  Db& db = g.db;
  for (const Series& s : kSeries) {
    auto [first, second] = clubs_of(db, s.code, s.block, 1);
    if (first == kNoClub || second == kNoClub) continue;  // a series nobody fills
    if (points(db, first) == points(db, second)) {
      auto [host, guest] = better_first(db, first, second);
      // Both clubs won once, so the decider goes to the better final place, as value 42 and game
      // 3.
      append_fixture(g, {42, host, guest, s.code, phase_of(s.code), s.block, 3});
      continue;
    }
    int winner = points(db, first) > points(db, second) ? first : second;
    int loser = winner == first ? second : first;
    switch (kind_of(s.code)) {
      case Kind::promotion:
        promote(g, winner, s.code, false);
        clear_out(db, loser);
        break;
      case Kind::playout:
        relegate(g, loser, s.code);
        clear_out(db, winner);
        break;
      case Kind::quarter:
        // A quarter-final winner isn't moved on yet: he stays at stage 1 with 4 points, the mark
        // by which Playoff_Turno2 recognises a winner, and waits for the other quarter-finals.
        db.grid_team.set(TeamCol::ptiplayoff, winner, 4.0);
        clear_out(db, loser);
        break;
    }
  }
}

// Settles the series that went to a third game and draws the semi-finals. It goes club by club, so
// winner and loser of one series are handled separately, each from his own points.
void Playoff_Turno2(Game& g) {
  Db& db = g.db;
  // semi[s][0] and semi[s][1]: the two places of semi-final s + 1.
  std::array<std::array<int, 2>, 2> semi{{{kNoClub, kNoClub}, {kNoClub, kNoClub}}};
  for (int t = 0; t < count_of(db.tot_team); ++t) {
    const int code = to_int(db.playoff_from_team(t));
    const int block = to_int(db.grid_team.num(TeamCol::blocco, t));
    const double pts = points(db, t);
    const bool series_code = (code >= 501 && code <= 506) || (code >= 510 && code <= 513);
    // Clubs settled on 13 May have code 0 and drop out here, so no promotion or relegation is
    // announced twice.
    if (!series_code || db.grid_team.num(TeamCol::turno, t) != 1 || !uses_block(code, block))
      continue;
    // After a third game the winner has 4 and the loser 2. A quarter-final won in two games also
    // shows 4.
    if (pts != 4 && pts != 2) continue;
    const bool won = pts == 4;
    switch (kind_of(code)) {
      case Kind::promotion:
        if (won) {
          promote(g, t, code, true);
        } else {
          clear_out(db, t);
        }
        break;
      case Kind::playout:
        if (won) {
          clear_out(db, t);
        } else {
          relegate(g, t, code);
        }
        break;
      case Kind::quarter: {
        if (!won) {
          clear_out(db, t);
          break;
        }
        // Quarter-final blocks 1 and 4 meet in semi-final 1, blocks 2 and 3 in semi-final 2.
        const int sf = (block == 1 || block == 4) ? 1 : 2;
        // The slot only keeps two winners from overwriting each other: blocks 1 and 2 take slot 0,
        // blocks 4 and 3 slot 1. A 3rd-placed winner of block 3 lands in semi-final 2, slot 1.
        const int slot = (block == 1 || block == 2) ? 0 : 1;
        db.grid_team.set(TeamCol::turno, t, 2.0);
        // Points restart at 0, or the 4 from the quarter-final would count as a semi-final already
        // won.
        db.grid_team.set(TeamCol::ptiplayoff, t, 0.0);
        db.grid_team.set(TeamCol::blocco, t, sf);
        semi[sf - 1][slot] = t;
        break;
      }
    }
  }
  // Settled clubs have lost their code by now, so a user's club that still has one is through to
  // the semi-finals.
  const int user = row_of(db.squadra_id);
  if (db.grid_team.in_range(0, user) && user < count_of(db.tot_team) &&
      db.playoff_from_team(user) != 0)
    round_news(g, user, 2);
  // Slots follow the bracket, not the table: if 8th beats 1st and 4th beats 5th, semi-final 1
  // holds 8th then 4th and must be swapped to let 4th host first.
  for (auto& pair : semi)
    if (pair[0] != kNoClub && pair[1] != kNoClub && place(db, pair[0]) > place(db, pair[1]))
      std::swap(pair[0], pair[1]);
  for (int game = 1; game <= 2; ++game) {
    for (int sf = 0; sf < 2; ++sf) {
      auto [better, other] = semi[sf];
      if (better == kNoClub || other == kNoClub) continue;  // an empty semi-final place
      // The bindings are copies, so the swap for game 2 leaves semi itself in order.
      if (game == 2) std::swap(better, other);
      append_fixture(g, {42 + game, better, other, kTitleCode, 5, sf + 1, game});
    }
  }
}

// Same test as Playoff_Gara3Turno1, for the two semi-finals at stage 2. A level one gets a third
// game at the better place; a decided one keeps its winner in place for Playoff_Turno3.
void Playoff_Gara3Turno2(Game& g) {
  Db& db = g.db;
  for (int sf = 1; sf <= 2; ++sf) {
    auto [first, second] = clubs_of(db, kTitleCode, sf, 2);
    if (first == kNoClub || second == kNoClub) continue;
    if (points(db, first) == points(db, second)) {
      auto [host, guest] = better_first(db, first, second);
      append_fixture(g, {45, host, guest, kTitleCode, 5, sf, 3});
      continue;
    }
    int winner = points(db, first) > points(db, second) ? first : second;
    // The 4 marks him as winner; his stage stays 2 until Playoff_Turno3 raises it together with
    // the other finalist's.
    db.grid_team.set(TeamCol::ptiplayoff, winner, 4.0);
    clear_out(db, winner == first ? second : first);
  }
}

// Moves both semi-final winners to stage 3 and books the final. A loser found here with 2 points
// lost in three games; those beaten in two were cleared on 28 May.
void Playoff_Turno3(Game& g) {
  Db& db = g.db;
  std::array<int, 2> finalist{kNoClub, kNoClub};
  for (int t = 0; t < count_of(db.tot_team); ++t) {
    if (db.playoff_from_team(t) != kTitleCode || db.grid_team.num(TeamCol::turno, t) != 2) continue;
    const double block = db.grid_team.num(TeamCol::blocco, t);
    if (block != 1 && block != 2) continue;
    if (points(db, t) == 4) {
      db.grid_team.set(TeamCol::turno, t, 3.0);
      // The final is a single game counted from 0, which lets Playoff_Fine_A tell winner from
      // loser by 2 and 0.
      db.grid_team.set(TeamCol::ptiplayoff, t, 0.0);
      finalist[to_int(block) - 1] = t;
    } else if (points(db, t) == 2) {
      clear_out(db, t);
    }
  }
  const int user = row_of(db.squadra_id);
  if (db.grid_team.in_range(0, user) && user < count_of(db.tot_team) &&
      db.playoff_from_team(user) != 0)
    round_news(g, user, 3);
  if (finalist[0] == kNoClub || finalist[1] == kNoClub) return;  // an empty final place
  // With one game there is no return leg, so the better final place alone gets the home game.
  if (place(db, finalist[0]) > place(db, finalist[1])) std::swap(finalist[0], finalist[1]);
  // Game number 0 marks a single game, unlike the 1 to 3 of a series.
  append_fixture(g, {46, finalist[0], finalist[1], kTitleCode, 6, 1, 0});
}

// Settles the final, the only stage 3 game, and hands out what follows from the title.
void Playoff_Fine_A(Game& g) {
  Db& db = g.db;
  bool user_champion = false, captain_champion = false;
  // The club of player row 11, read once before the loop; with no such row it is kNoClub, which no
  // club's row matches.
  const double captain_club =
      db.grid_player.in_range(0, 11) ? db.team_from_player(11) : static_cast<double>(kNoClub);
  for (int t = 0; t < count_of(db.tot_team); ++t) {
    if (db.playoff_from_team(t) != kTitleCode || db.grid_team.num(TeamCol::turno, t) != 3) continue;
    // One win in the single game makes 2 points, which here means champion, whereas in the earlier
    // rounds 2 was the loser's total.
    if (points(db, t) == 2) {
      // Right 1 doesn't move a League A club: on 1 July he stays in the league and gains a
      // category.
      db.grid_team.set(TeamCol::diritto, t, 1.0);
      clear_series(db, t);
      if (t == db.squadra_id) {
        Aggiungi(g, 1, kRewardDiamonds);
        user_champion = true;
      }
      if (t == captain_club) captain_champion = true;
      std::string title, first, second;
      if (db.language == 1) {
        title = " vince i Playoff Serie A";
        first = " grazie alla vittoria nel ";
        second = "° turno dei Playoff Serie A, si aggiudica la vittoria finale della Serie A!";
      } else if (db.language == 2) {
        title = " gana los Playoff Liga A";
        first = " gracias a la victoria en el ";
        second = "° turno de los Playoff, gana la Liga A!";
      } else {
        title = " won Playoff League A";
        first = " won ";
        second = "° round of Playoff League A, with this result it got final winning of League A!";
      }
      club_news(g, t, title, first + "3" + second);
    } else if (points(db, t) == 0) {
      clear_out(db, t);
    }
  }
  // Both consequences wait until the loop has settled the two finalists, and each runs at most
  // once.
  if (user_champion) Riscatta_Avversari(g);
  if (captain_champion) Easter_Eggs(g);
}

// A last sweep over every club, whatever its state. It must use clear_series and not clear_out,
// because the rights are still needed by Promozioni_Retrocessioni on 1 July.
void Playoff_Fine_Fine(Game& g) {
  for (int t = 0; t < count_of(g.db.tot_team); ++t) clear_series(g.db, t);
}

void Riscatta_Avversari(Game& g) {
  Db& db = g.db;
  // Adds up over the career: three titles of the user's club raise it by 0.03.
  db.PENALIZ += 0.01;
  for (int t = 0; t < count_of(db.tot_team); ++t) {
    // Championships haven't changed yet when the champion is settled, so these are the rivals of
    // the season just ended.
    if (t == db.squadra_id || db.champ_from_team(t) != kLeagueA) continue;
    db.grid_team.add(TeamCol::finanze, t, 1000000);
    db.grid_team.add(TeamCol::tetto, t, 80000);
    db.grid_team.add(TeamCol::budget, t, 500000);
    // Each rival gets two new players, created with a different last argument, before Ingaggia_Avv
    // runs for him.
    Creazione_Giocatore(g, t, 0, 0, 0, 0, 1);
    Creazione_Giocatore(g, t, 0, 0, 0, 0, 0);
    Ingaggia_Avv(g, t, 60, 0.99);
  }
}

// Changes nothing in the game. Each text is the championship's name and then its fixtures, every
// piece closed by "#"; a championship without fixtures still gives its name, so there are always
// six texts.
std::vector<std::string> Controllo_Remoto_Match(const Game& g) {
  const Db& db = g.db;
  std::vector<std::string> texts;
  for (int champ = 0; champ < 6; ++champ) {
    std::ostringstream out;
    out << db.grid_champ.str(ChampCol::name, champ) << "#";
    // The whole fixture table is scanned once per championship, and the number printed first is
    // the fixture's row in it.
    for (int m = 0; m < count_of(db.tot_match); ++m) {
      if (db.champ_from_match(m) != champ) continue;
      const MatchTable& f = db.grid_match;
      int home = row_of(f.num(MatchCol::casa, m)), away = row_of(f.num(MatchCol::ospiti, m));
      // A fixture reads like "7 d41 p0 f4 b1 Home-Away 0-2 (506/2 506/2)#". The brackets hold each
      // club's series code and playoff points as they are now, not as they were on the day of the
      // game.
      out << m << " d" << f.num(MatchCol::gior, m) << " p" << f.num(MatchCol::svolta, m) << " f"
          << f.num(MatchCol::fase, m) << " b" << f.num(MatchCol::blocco, m) << " "
          << db.name_from_team(home) << "-" << db.name_from_team(away) << " "
          << f.num(MatchCol::pti_casa, m) << "-" << f.num(MatchCol::pti_ospiti, m) << " ("
          << db.playoff_from_team(home) << "/" << db.ptiplayoff_from_team(home) << " "
          << db.playoff_from_team(away) << "/" << db.ptiplayoff_from_team(away) << ")#";
    }
    texts.push_back(out.str());
  }
  return texts;
}

}  // namespace tarvolin
