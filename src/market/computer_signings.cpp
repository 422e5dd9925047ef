#include "market/computer_signings.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "core/news.h"
#include "market/market_rules.h"
#include "platform/rounding.h"

namespace tarvolin {
namespace {

void file_signing_news(Game& g, int club, int player, double years) {
  Db& db = g.db;
  const std::string c = db.name_from_team(club);
  const std::string s = db.surname_from_player(player);
  const std::string n = db.name_from_player(player);
  const std::string y = number_text(years);
  const bool variant1 = g.rng.random_round(1) == 1;
  std::string title, body;
  if (db.language == 1) {
    if (!variant1) {
      title = c + " ha ingaggiato " + s;
      body = c + " si assicura in squadra un importante innesto, " + s + " " + n +
             ", a parametro zero.##Il Giocatore ha firmato con la squadra un contratto di " + y +
             " anno/i.";
    } else {
      title = s + " è ora di " + c;
      body = c + " ingaggia nella sua squadra " + s + " " + n +
             " a parametro zero.##Il Giocatore ha firmato un contratto di " + y + " anno/i con " +
             c + ".";
    }
  } else if (db.language == 2) {
    if (!variant1) {
      title = c + " fichò " + s;
      body = c + " se asegura en su equipo un importante fichaje, " + s + " " + n +
             ", a parametro cero.##El jugador firmò con el equipo un contrato de " + y + " anos.";
    } else {
      title = s + ": es la hora de " + c;
      body = c + " ficha en su equipo a " + s + " " + n +
             " a parametro cero.##El jugador firmò un contrato de " + y + " anos con " + c + ".";
    }
  } else {
    if (!variant1) {
      title = c + " has engaged " + s;
      body = c + " has engaged " + s + " " + n +
             " from free agents list.##The player signed a contract for " + y + " years.";
    } else {
      title = s + " is now a player of " + c;
      body = c + " signed " + s + " " + n + " in his team.##The player signed a contract " + y +
             " years long with " + c + ".";
    }
  }
  Crea_News(g, title, body, db.giorno_curr, db.mese_curr, db.anno_curr, player, club);
  db.max_news += 1;
}

}  // namespace

double Ingaggia_Avv(Game& g, int club, double base, double share) {
  Db& db = g.db;
  const double lm = market_skill_factor(db, club);
  if (db.numgioc_from_team(club) >= 14) return kNoPlayer;
  const int role = Ruolo_Vuoto_Avv(g, club);
  const double cap = db.tetto_from_team(club);
  double room = game_round((cap - db.stip_from_team(club)) * share);
  if (room <= 0) room = game_round(0.05 * cap);
  const double cat = db.cat_from_team(club);
  const double floor = base + 2.2 * cat;
  PlayerTable& p = db.grid_player;
  for (int id = 0; id < count_of(db.tot_player); ++id) {
    if (db.ruolo_from_player(id) != role || db.team_from_player(id) != kNoClub ||
        db.impegnato_from_player(id) != 0 || db.inj_from_player(id) != kAvailable)
      continue;
    double ask = game_round(p.num(PlayerCol::ingaggio_voluto, id) * (100 - lm) / 100);
    if (ask > room || db.ovr_from_player(id) < floor || ask < 0.75 * room ||
        db.resistenza_from_player(id) <= 5 * cat + 10)
      continue;
    double years = ask == 0 ? 4 : std::min(4.0, std::floor(room / ask));
    p.set(PlayerCol::team, id, club);
    db.grid_team.add(TeamCol::numgioc, club, 1);
    p.set(PlayerCol::scadenza, id, years * 365);
    p.set(PlayerCol::stip, id, ask);
    p.set(PlayerCol::prezzo, id, p.num(PlayerCol::valore_reale, id) * 1.05);
    if (db.max_news < 1 &&
        (ask > 2000 || db.champ_from_team(club) == db.champ_from_team(db.squadra_id)))
      file_signing_news(g, club, id, years);
    return id;
  }
  return kNoPlayer;
}

}  // namespace tarvolin
