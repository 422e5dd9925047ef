/*
 * Files the news of knock-out cup results and pays the winning club. Both news functions build a
 * title and a body in the current language from the club's name, the cup and a formatted amount,
 * then pass them to Crea_News with today's date. They move no money: the winner's prize reaches
 * the finances through reward_cup_winner, which files no news, so a caller wanting both calls both
 * with the same prize.
 */
#include "season/cup_news.h"

#include "core/money.h"
#include "core/news.h"

namespace tarvolin {

// The search resumes after the inserted text, so a replacement that contains the sought text is
// not replaced again: "a" to "aa" turns "aba" into "aabaa". An empty search text would match
// without end, hence the early return.
std::string replace_all(std::string text, const std::string& from, const std::string& to) {
  if (from.empty()) return text;
  for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
    text.replace(at, from.size(), to);
  return text;
}

void file_qualification_news(Game& g, int club, const std::string& cup, const StageWords& w,
                             double refund, double emblem) {
  const Db& db = g.db;
  const std::string name = db.name_from_team(club);
  const std::string amount = string_thousands(refund);
  std::string title, body;
  if (db.language == 1) {
    // Title and body start with a space in all three languages because the club's name is joined
    // in front of them at the end.
    title = " si qualifica per " + std::string(w.it) + " della " + cup;
    body = " disputerà " + std::string(w.it) + " della " + cup +
           ". Riceverà inoltre un piccolo rimborso spese di Denarius " + amount +
           " per il passaggio del turno.";
  } else if (db.language == 2) {
    title.append(" ").append(w.es_title).append(" ").append(cup);
    body.append(" ").append(w.es_body).append(" ").append(cup);
    body += ". Recibirà tambien un pequeno reembolso de Denarius " + amount +
            " por el pasaje del turno.";
  } else {
    title = " qualified for " + cup + "'s " + w.en;
    body = " will play in " + cup + "'s " + w.en +
           ". Besides it got a little refund of Denarius " + amount + " for next round.";
  }
  Crea_News(g, name + title, name + body, db.giorno_curr, db.mese_curr, db.anno_curr, emblem, club);
}

void file_winner_news(Game& g, int club, const std::string& cup, double prize, double emblem) {
  const Db& db = g.db;
  const std::string name = db.name_from_team(club);
  const std::string amount = string_thousands(prize);
  std::string title, body;
  if (db.language == 1) {
    title = " vince la " + cup;
    body = title + ". Come premio ha ricevuto una somma bonus di Denarius " + amount + ".";
  } else if (db.language == 2) {
    title = " gana la " + cup;
    body = title + ". Como premio recibe una suma bonus de Denarius " + amount + ".";
  } else {
    title = " wins " + cup;
    body = title + ". It got a bonus amount of Denarius " + amount + " as award.";
  }
  Crea_News(g, name + title, name + body, db.giorno_curr, db.mese_curr, db.anno_curr, emblem, club);
}

void reward_cup_winner(Game& g, int club, double prize) {
  TeamTable& t = g.db.grid_team;
  // The limit is tested before the step, so a fame of 19.5 ends at 20.5.
  if (t.num(TeamCol::fama, club) < 20) t.add(TeamCol::fama, club, 1);
  if (t.num(TeamCol::fiducia, club) < 10) t.add(TeamCol::fiducia, club, 1);
  t.add(TeamCol::finanze, club, prize);
  if (club == g.db.squadra_id) Aggiungi(g, 1, kRewardDiamonds);
}

}  // namespace tarvolin
