/*
 * Turns a decided match into lasting records in one fixed sequence. Registra_Partita writes the
 * score, picks standings or knock-out points from the competition code, then walks both sides
 * once, and that single pass feeds the season totals, the snapshot, the outstanding-game news and
 * the five category leaders. The user's news item needs those leaders, so it is filed after the
 * walk. Togli_Squalifica then resets the match-only statuses, and the played flag is set last.
 * Points, wins and statistics are added to running totals, so a match must be booked only once.
 */
#include "match/booking.h"

#include <string>

#include "core/experience.h"
#include "core/news.h"
#include "core/utf8.h"
#include "platform/rounding.h"

namespace tarvolin {

namespace {

// Maps line-up slots 1..10 to their table columns; index 0 is a placeholder, so loops over it
// start at 1.
constexpr LineupCol kSlots[11] = {LineupCol::spare0,   LineupCol::starter1, LineupCol::starter2,
                                  LineupCol::starter3, LineupCol::starter4, LineupCol::starter5,
                                  LineupCol::reserve1, LineupCol::reserve2, LineupCol::reserve3,
                                  LineupCol::reserve4, LineupCol::reserve5};

// Season statistics columns 3..14 take the match kinds 3..14 in the same order.
constexpr StatCol kStatCols[15] = {StatCol::spare0, StatCol::giocate, StatCol::min, StatCol::pti,
                                   StatCol::reb,    StatCol::ass,     StatCol::rec, StatCol::blo,
                                   StatCol::pp,     StatCol::t2r,     StatCol::t2t, StatCol::t3r,
                                   StatCol::t3t,    StatCol::tlr,     StatCol::tlt};

// The result indexes the three-language text arrays below, so any setting other than 1 or 2 falls
// back to 0, English.
int lang(const Db& db) { return db.language == 1 ? 1 : db.language == 2 ? 2 : 0; }

// Best player so far in one category. The value starts at -1 so that even a total of 0 replaces
// it, and a player is named in a category where nobody scored.
struct Leader {
  double player = kNoPlayer;
  double club = kNoClub;
  double value = -1;
};

// Expects the leaders in the order points, rebounds, assists, steals, blocks, and the user's club
// to be one of the two sides: when it is not the home club it is taken to be the away one.
void file_user_result(Game& g, const MatchState& st, const Leader (&leaders)[5]) {
  const Db& db = g.db;
  const int l = lang(db);
  const bool user_home = st.id_c == db.squadra_id;
  const bool won = user_home ? st.pti_casa > st.pti_ospiti : st.pti_ospiti > st.pti_casa;
  const double opponent_id = user_home ? st.id_o : st.id_c;
  const std::string opponent = db.name_from_team(opponent_id);
  const std::string competition = competition_name(db.champ_from_match(st.match_curr), l);

  static constexpr const char* kWinTitle[3] = {"Win versus ", "Vittoria contro ",
                                               "Victoria contra "};
  static constexpr const char* kDefeatTitle[3] = {"Defeat versus ", "Sconfitta contro ",
                                                  "Derrota contra "};
  static constexpr const char* kWon[3] = {" won the match versus ", " ha vinto la partita contro ",
                                          " ha ganado el partido contra "};
  static constexpr const char* kLost[3] = {
      " lost the match versus ", " ha perso la partita contro ", " ha perdido el partido contra "};
  static constexpr const char* kIn[3] = {" in ", " in ", " en "};
  static constexpr const char* kFinal[3] = {
      ".##Final result: ", ".##Risultato finale: ", ".##Resultado final: "};
  static constexpr const char* kLeaders[3] = {
      "##LEADERS#Pts: ", "##LEADERS#Pti: ", "##LEADERS#Pts: "};
  static constexpr const char* kKinds[3][4] = {{"#Reb: ", "#Ass: ", "#Stl: ", "#Blo: "},
                                               {"#Rim: ", "#Ass: ", "#Rec: ", "#Sto: "},
                                               {"#Reb: ", "#Ass: ", "#Rob: ", "#Tap: "}};

  // Gives, for example, "21 - Surname (Abc)". The club name is cut by utf8_prefix rather than by
  // bytes, so an accented letter is not split. With no leader the part is empty and only its label
  // remains.
  auto leader_part = [&db](const Leader& ld) {
    if (ld.player == kNoPlayer) return std::string();
    return number_text(ld.value) + " - " + db.surname_from_player(ld.player) + " (" +
           std::string(utf8_prefix(db.name_from_team(ld.club), 3)) + ")";
  };

  const std::string title = std::string(won ? kWinTitle[l] : kDefeatTitle[l]) + opponent;
  std::string text = db.name_from_team(db.squadra_id) + (won ? kWon[l] : kLost[l]) + opponent +
                     kIn[l] + competition + kFinal[l] + number_text(st.pti_casa) + " - " +
                     number_text(st.pti_ospiti) + kLeaders[l] + leader_part(leaders[0]);
  // The points leader was already written after the heading, hence the shift: label 0 goes with
  // leaders[1], the rebounds.
  for (int k = 0; k < 4; ++k) text += kKinds[l][k] + leader_part(leaders[k + 1]);
  Crea_News(g, title, text, db.giorno_curr, db.mese_curr, db.anno_curr, kLinkNoPlayer, opponent_id);
}

}  // namespace

// The range check comes first because kind indexes a 15-element array. The players are searched
// one by one, which suits the twenty at most that a booking stores.
double BoxScoreSnapshot::get(int kind, double player) const {
  if (kind < 0 || kind > 14) return 0;
  for (const auto& [id, kinds] : stats)
    if (id == player) return kinds[kind];
  return 0;
}

void Registra_Partita(Game& g, const MatchState& st, bool off_screen, BoxScoreSnapshot* snapshot) {
  Db& db = g.db;
  const int row = st.match_curr;
  const double home = st.id_c, away = st.id_o;
  const int home_row = row_of(home), away_row = row_of(away);

  // 1. Score.
  db.grid_match.set(MatchCol::pti_casa, row, st.pti_casa);
  db.grid_match.set(MatchCol::pti_ospiti, row, st.pti_ospiti);

  // 2. Standings or knock-out points; the home coach is credited first.
  const double code = db.champ_from_match(row);
  // There is no branch for a draw, so the score must arrive decided: equal points would count as
  // an away win.
  const bool home_won = st.pti_casa > st.pti_ospiti;
  const int winner = home_won ? home_row : away_row;
  const int loser = home_won ? away_row : home_row;
  // Codes 0 to 5 count for the standings. At 88-80 the home club gets +8 in point_diff, 2 points
  // and a win, the away club -8 and a loss, and the coaches receive 4 and 2 experience.
  if (code >= 0 && code <= 5) {
    db.grid_team.add(TeamCol::point_diff, home_row, st.pti_casa - st.pti_ospiti);
    db.grid_team.add(TeamCol::point_diff, away_row, st.pti_ospiti - st.pti_casa);
    db.grid_team.add(TeamCol::pti, winner, 2);
    db.grid_team.add(TeamCol::wins, winner, 1);
    db.grid_team.add(TeamCol::loses, loser, 1);
    Aumenta_Esperienza(g, st.COCC, home_won ? 4 : 2);
    Aumenta_Esperienza(g, st.COCO, home_won ? 2 : 4);
  } else {
    // Outside the standings only the winner's ptiplayoff moves; wins, losses and point difference
    // stay as they were. Both coaches earn half as much again as in a standings match.
    db.grid_team.add(TeamCol::ptiplayoff, winner, 2);
    Aumenta_Esperienza(g, st.COCC, home_won ? 6 : 3);
    Aumenta_Esperienza(g, st.COCO, home_won ? 3 : 6);
  }

  // 3. The user's match: leaders and the snapshot.
  const bool user_match = home == db.squadra_id || away == db.squadra_id;
  Leader leaders[5];
  if (user_match) {
    // Emptied only for a match of the user's club, so booking other matches leaves the last box
    // score in place. The pointer may be null, and match_score is set even then.
    if (snapshot != nullptr) {
      snapshot->match_row = row;
      snapshot->stats.clear();
    }
    db.match_score = row;
  }

  // 4. Every called-up player, home slots 1..10 first. The statistics columns are taken once
  // and each player's row checked once, not each of his fourteen cells.
  StatTable& stats = db.grid_stat;
  Table::ColumnWriter stat_col[15] = {
      stats.writer(kStatCols[0]),  stats.writer(kStatCols[1]),  stats.writer(kStatCols[2]),
      stats.writer(kStatCols[3]),  stats.writer(kStatCols[4]),  stats.writer(kStatCols[5]),
      stats.writer(kStatCols[6]),  stats.writer(kStatCols[7]),  stats.writer(kStatCols[8]),
      stats.writer(kStatCols[9]),  stats.writer(kStatCols[10]), stats.writer(kStatCols[11]),
      stats.writer(kStatCols[12]), stats.writer(kStatCols[13]), stats.writer(kStatCols[14])};
  for (int side = kHome; side <= kAway; ++side) {
    for (int slot = 1; slot <= 10; ++slot) {
      const MatchPlayer& p = st.at(side, slot);
      if (!p.is_player()) continue;
      const int id = row_of(p.id);
      const double minutes_played = st.minutes(st.lineup[side][slot]);
      if (user_match && snapshot != nullptr) {
        // Starts at zero because kinds 0 and 1 are not filled below, and get() must still return 0
        // for them.
        std::array<double, 15> kinds{};
        kinds[kStatMinutes] = game_round(minutes_played);
        for (int k = 3; k <= 14; ++k) kinds[k] = game_round(p.stats[k]);
        snapshot->stats.emplace_back(p.id, kinds);
      }
      const double minutes = game_round(minutes_played);
      // The column writers rely on this check. A player whose row is outside the table gets no
      // season totals, yet he can still appear in the snapshot, the news and the leaders.
      if (id >= 0 && id < stats.height()) {
        stat_col[1].add(id, 1);
        stat_col[kStatMinutes].add(id, minutes);
        // The season totals take the statistics as they stand, while the snapshot holds them
        // rounded; minutes are rounded in both.
        for (int k = kStatPoints; k <= kStatFreeTried; ++k) stat_col[k].add(id, p.stats[k]);
      }
      // One category is enough, and the limits are strict: 40 points make news, 39 do not. The
      // opponent passed on is the club of the other side, 1 - side.
      if (off_screen &&
          (p.stats[kStatPoints] > 39 || p.stats[kStatRebounds] > 24 || p.stats[kStatAssists] > 14 ||
           p.stats[kStatSteals] > 14 || p.stats[kStatBlocks] > 10)) {
        Amazing_Segnalare(g, st.club(1 - side), code, p.id, p.stats[kStatPoints],
                          p.stats[kStatRebounds], p.stats[kStatAssists], p.stats[kStatSteals],
                          p.stats[kStatBlocks], minutes);
      }
      if (user_match) {
        // Relies on the kinds for points, rebounds, assists, steals and blocks being consecutive
        // and in that order. Only a higher value replaces a leader, so a tie stays with the player
        // met first: if a home and an away player both score 20, the home player is named.
        for (int k = 0; k < 5; ++k) {
          const double value = p.stats[kStatPoints + k];
          if (value > leaders[k].value) leaders[k] = {p.id, st.club(side), value};
        }
      }
    }
  }

  // 5. News of the user's result.
  if (user_match) file_user_result(g, st, leaders);

  // 6. The match-only statuses end.
  Togli_Squalifica(g, home, away);

  // 7. Played.
  db.grid_match.set(MatchCol::svolta, row, 1.0);
}

// Files the item under the game's current date, so it has to be called before the calendar moves
// on from the match day.
void Amazing_Segnalare(Game& g, double opponent, double competition, double player, double points,
                       double rebounds, double assists, double steals, double blocks,
                       double minutes) {
  const Db& db = g.db;
  const int l = lang(db);
  const std::string who = db.surname_from_player(player) + " " + db.name_from_player(player);
  const std::string comp = competition_name(competition, l);
  const std::string opp = db.name_from_team(opponent);
  std::string title, text;
  // Switches on the value from lang(), so an unknown language setting gets the English text here
  // too.
  switch (l) {
    case 1:
      title = "Magnifica prestazione di " + who;
      text = "Non è passata inosservata la splendida prova di " + who + " nella partita di " +
             comp + " contro " + opp + ". Ha chiuso la partita con " + number_text(points) +
             " punti, " + number_text(rebounds) + " rimbalzi, " + number_text(assists) +
             " assist, " + number_text(steals) + " recuperi, " + number_text(blocks) +
             " stoppate, in " + number_text(minutes) + " minuti di gioco.";
      break;
    case 2:
      title = "Magnifica prestacion de " + who;
      text = "Todo el mundo ha podido disfrutar de la gran prestacion de " + who +
             " en el partido de " + comp + " contra " + opp + ". Terminò el partido con " +
             number_text(points) + " puntos, " + number_text(rebounds) + " rebotes, " +
             number_text(assists) + " assist, " + number_text(steals) + " robadas, " +
             number_text(blocks) + " bloqueos, en " + number_text(minutes) + " minutos de juego.";
      break;
    default:
      title = "Amazing game for " + who;
      text = "Everybody noticed the great game played by " + who + " in the " + comp +
             " match versus " + opp + ". His stats were " + number_text(points) + " points, " +
             number_text(rebounds) + " rebounds, " + number_text(assists) + " assists, " +
             number_text(steals) + " steals, " + number_text(blocks) + " blocks, in " +
             number_text(minutes) + " minutes of playing.";
      break;
  }
  // The item is linked to the player and to the club he belongs to in the player table, not to the
  // opponent named in the text.
  Crea_News(g, title, text, db.giorno_curr, db.mese_curr, db.anno_curr, player,
            db.team_from_player(player));
}

// Reads the line-up rows of the tables, not the MatchState, so those rows must still hold the
// players of this match when it runs. Injuries and other statuses are left untouched.
void Togli_Squalifica(Game& g, double home, double away) {
  Db& db = g.db;
  for (double club : {home, away}) {
    const int row = row_of(club);
    for (int s = 1; s <= 10; ++s) {
      const double p = db.grid_lineup.num(kSlots[s], row);
      // An empty slot has no player row, so it is skipped before any lookup.
      if (p == kNoPlayer) continue;
      const double inj = db.inj_from_player(p);
      // Both fields are reset together, since for a tired player dd_inj holds his condition and
      // would mean nothing once the mark is gone. A player at 500 with dd_inj 80 goes back to
      // available with 0.
      if (inj == kCalledUpTired || inj == kFouledOut) {
        db.grid_player.set(PlayerCol::inj, row_of(p), kAvailable);
        db.grid_player.set(PlayerCol::dd_inj, row_of(p), 0.0);
      }
    }
  }
}

}  // namespace tarvolin
