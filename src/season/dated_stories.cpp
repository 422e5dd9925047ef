/*
 * Files up to two news stories about players found at fixed rows of the player table. Easter_Eggs
 * tries both in turn, and each one checks its own conditions and leaves silently when they fail,
 * so a call may file nothing. The quarrel tests the month but not the day, which it leaves to the
 * caller; the parade turns down the 16th, the day on which the daily event table makes the call.
 */
#include "season/dated_stories.h"

#include <string>

#include "core/news.h"

namespace tarvolin {
namespace {

// These are row numbers, not names: if the player table were reordered, the stories would tell of
// whoever stands in those rows.
constexpr int kQuarrelFirst = 9;
constexpr int kQuarrelSecond = 83;
constexpr int kCaptain = 11;

// The club of a player row, or 999 when the row does not exist.
double club_of(const Db& db, int row) {
  return db.grid_player.in_range(0, row) ? db.team_from_player(row) : kNoClub;
}

void quarrel(Game& g) {
  const Db& db = g.db;
  double club = club_of(db, kQuarrelFirst);
  // One test covers both players. Once the first is known to have a club, a second without one
  // holds kNoClub and fails the comparison too.
  if (club == kNoClub || club != club_of(db, kQuarrelSecond)) return;
  if (db.mese_curr != 2 && db.mese_curr != 8) return;
  const std::string c = db.name_from_team(club);
  const std::string s1 = db.surname_from_player(kQuarrelFirst);
  const std::string s2 = db.surname_from_player(kQuarrelSecond);
  // The title uses surnames alone; the body introduces both men by full name first.
  const std::string p1 = db.name_from_player(kQuarrelFirst) + " " + s1;
  const std::string p2 = db.name_from_player(kQuarrelSecond) + " " + s2;
  std::string title, body;
  if (db.language == 1) {
    title = "Feroci screzi nello spogliatoio di " + c + " tra " + s1 + " e " + s2 + "!";
    body = "Aria pesante a " + c + ": l'irascibile " + p1 + " e il permaloso " + p2 +
           " sono venuti alle mani dopo l'allenamento.##" + s1 + " accusa " + s2 +
           " di avergli nascosto le scarpe prima di ogni partita.";
  } else if (db.language == 2) {
    title = "Pelea en el vestuario de " + c + " entre " + s1 + " y " + s2 + "!";
    body = "Ambiente tenso en " + c + ": el irascible " + p1 + " y el susceptible " + p2 +
           " llegaron a las manos despues del entrenamiento.##" + s1 + " acusa a " + s2 +
           " de esconderle las zapatillas antes de cada partido.";
  } else {
    title = "Fierce disagreements in the locker of " + c + " between " + s1 + " and " + s2 + "!";
    body = "Storm clouds over " + c + ": the hot-headed " + p1 + " and the touchy " + p2 +
           " came to blows after practice.##" + s1 + " accuses " + s2 +
           " of hiding his shoes before every game.";
  }
  Crea_News(g, title, body, db.giorno_curr, db.mese_curr, db.anno_curr, kQuarrelFirst, club);
}

void parade(Game& g) {
  const Db& db = g.db;
  if (db.giorno_curr == 16) return;
  double club = club_of(db, kCaptain);
  // The club is tested first because kNoClub is not a team row and must not reach the lookup of
  // diritto.
  if (club == kNoClub || db.diritto_from_team(club) != 1) return;
  const std::string c = db.name_from_team(club);
  const std::string p = db.name_from_player(kCaptain) + " " + db.surname_from_player(kCaptain);
  std::string title, body;
  if (db.language == 1) {
    title = "La parata di " + c + ", con in testa il capitano " + p;
    body = "Per le strade sfila la parata pacifica ma orgogliosa di " + c + ", guidata da " + p +
           ", per festeggiare la vittoria dei Playoff di Serie A.";
  } else if (db.language == 2) {
    title = "El desfile de " + c + ", con el capitan " + p + " al frente";
    body = "Por las calles pasa el desfile pacifico pero orgulloso de " + c + ", guiado por " + p +
           ", para celebrar la victoria en los Playoff de la Liga A.";
  } else {
    title = c + "'s proud parade, led by captain " + p;
    body = "A peaceful but proud parade of " + c + " is winding through the streets, led by " + p +
           ", to celebrate winning the League A playoffs.";
  }
  // The story is linked to the captain's row as well as to his club, as the quarrel is linked to
  // its first player.
  Crea_News(g, title, body, db.giorno_curr, db.mese_curr, db.anno_curr, kCaptain, club);
}

}  // namespace

void Easter_Eggs(Game& g) {
  quarrel(g);
  parade(g);
}

}  // namespace tarvolin
