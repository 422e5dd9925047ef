/*
 * Carries a sponsor contract from signing to final check. Firma_Sponsor signs for the user's club
 * and Assegnazione_Sponsor for the others; both go through link, which ties the two rows together
 * and pays the amount into the budget. Contributo_Sponsor later pays it into the finances.
 * Scadenza_Sponsor copies each club's sponsor to sponsor_scaduto before cutting the links, and
 * Controllo_Sponsor works from that copy, so it has to run after the expiry and before another
 * expiry overwrites the copy.
 */
#include "season/sponsors.h"

#include <algorithm>
#include <string>

#include "core/money.h"
#include "core/news.h"
#include "platform/rounding.h"

namespace tarvolin {
namespace {

std::string sponsor_name(const Db& db, int s) { return db.grid_sponsor.str(SponsorCol::name, s); }

// The tie is stored on both sides and both must agree: the club's side tells who pays it, the
// sponsor's side tells whether the sponsor is still free. The amount is added at each call, so a
// contract should be linked once.
void link(Db& db, int club, int sponsor) {
  db.grid_sponsor.set(SponsorCol::team, sponsor, club);
  db.grid_team.set(TeamCol::sponsor, club, sponsor);
  // Scadenza_Sponsor sets this back to 0 when it ends the contract, without looking at how many
  // days are left.
  db.grid_sponsor.set(SponsorCol::contract_days, sponsor, 360.0);
  db.grid_team.add(TeamCol::budget, club, db.soldi_from_sponsor(sponsor));
}

// A news item of the user's club.
void user_news(Game& g, std::string title, std::string body) {
  const Db& db = g.db;
  news_today(g, std::move(title), std::move(body), club_coach_link(db, db.squadra_id),
             db.squadra_id);
}

// p is the club's place and r its right, as read by Controllo_Sponsor. Objective 3 shows how the
// league shifts the limit: place 7 misses it in leagues 0 and 1 but meets it in the others, where
// 8 is the first miss. For objective 2 a right of 1 makes up for a bad place. Objective 5 goes by
// place 14 in leagues 0 and 1 and by a right of 2 elsewhere. An objective outside 1 to 5 is never
// missed.
bool target_missed(double champ, double objective, double p, double r) {
  const bool fd = champ == 0 || champ == 1;
  switch (to_int(objective)) {
    case 1:
      return p >= 3;
    case 2:
      return p >= 3 && r != 1;
    case 3:
      return p >= (fd ? 7 : 8);
    case 4:
      return p >= (fd ? 11 : 12);
    case 5:
      return fd ? p == 14 : r == 2;
    default:
      return false;
  }
}

}  // namespace

void Scadenza_Sponsor(Game& g) {
  Db& db = g.db;
  for (int club = 0; club < count_of(db.tot_team); ++club) {
    const double s = db.sponsor_from_team(club);
    // Copied before the test below, so a club without a sponsor records that too and no older
    // entry stays behind. kNoClub doubles as the mark for no sponsor.
    if (club < static_cast<int>(db.sponsor_scaduto.size())) db.sponsor_scaduto[club] = s;
    if (s == kNoClub) continue;
    db.grid_sponsor.set(SponsorCol::contract_days, row_of(s), 0.0);
    db.grid_sponsor.set(SponsorCol::team, row_of(s), static_cast<double>(kNoClub));
    db.grid_team.set(TeamCol::sponsor, club, static_cast<double>(kNoClub));
  }
}

void Assegnazione_Sponsor(Game& g) {
  Db& db = g.db;
  const SponsorTable& sp = db.grid_sponsor;
  for (int club = 0; club < count_of(db.tot_team); ++club) {
    if (club == db.squadra_id || db.sponsor_from_team(club) != kNoClub) continue;
    const double champ = db.champ_from_team(club), objective = db.obb_from_team(club);
    int best = -1;
    // With a strict comparison from 0, a sponsor that pays nothing is never picked and the first
    // of equals wins: amounts 500, 800 and 800 at ids 2, 5 and 9 give id 5.
    double best_amount = 0;
    for (int s = 0; s < count_of(db.tot_sponsor); ++s) {
      if (db.team_from_sponsor(s) != kNoClub || sp.num(SponsorCol::champ, s) != champ ||
          sp.num(SponsorCol::obmin, s) != objective)
        continue;
      if (db.soldi_from_sponsor(s) > best_amount) {
        best = s;
        best_amount = db.soldi_from_sponsor(s);
      }
    }
    // Linking inside the loop takes the sponsor off the market at once, so clubs with lower ids
    // choose first and no two get the same one. A club with no match stays without.
    if (best >= 0) link(db, club, best);
  }
}

void Contributo_Sponsor(Game& g) {
  Db& db = g.db;
  for (int club = 0; club < count_of(db.tot_team); ++club) {
    const double s = db.sponsor_from_team(club);
    if (s == kNoClub) continue;
    const double amount = db.soldi_from_sponsor(s);
    // The first payment went into the budget through link; this one goes into the finances, which
    // is also where Controllo_Sponsor takes the money back from.
    db.grid_team.add(TeamCol::finanze, club, amount);
    if (club != db.squadra_id) continue;
    const std::string name = sponsor_name(db, row_of(s)), team = db.name_from_team(club);
    const std::string a = string_thousands(amount);
    std::string title, body;
    if (db.language == 1) {
      title = "Lo sponsor " + name + " dona " + a + " Denarius a " + team;
      body =
          "Il tuo sponsor " + name + " ha dato alla tua squadra una somma di " + a +
          " Denarius per il mercato di gennaio.#Se non raggiungerai gli obiettivi fissati con lo "
          "sponsor a inizio stagione, a fine stagione dovrai restituire questa somma.";
    } else if (db.language == 2) {
      title = "El sponsor " + name + " dona " + a + " Denarius a " + team;
      body = "Tu sponsor " + name + " dio a tu equipo una suma de " + a +
             " Denarius para el mercado de enero.#Si no alcanzas los objetivos fijados con el "
             "sponsor al inicio de la temporada, al final de la temporada tendràs que devolver "
             "esta suma.";
    } else {
      title = "The sponsor " + name + " donates " + a + " Denarius to " + team;
      body = "Your sponsor " + name + " gave to your team a sum of " + a +
             " Denarius for the market in January.#If you won't reach start season fixed goals "
             "with sponsor, at the end of season you will have to give back this amount.";
    }
    user_news(g, std::move(title), std::move(body));
  }
}

void Controllo_Sponsor(Game& g) {
  Db& db = g.db;
  const int clubs = std::min(count_of(db.tot_team), static_cast<int>(db.sponsor_scaduto.size()));
  for (int club = 0; club < clubs; ++club) {
    const double s = db.sponsor_scaduto[club];
    if (s == kNoClub) continue;
    // The sponsor's own minimum counts here, not the club's objective: the user may have signed a
    // sponsor whose minimum is one step away from it.
    const double objective = db.grid_sponsor.num(SponsorCol::obmin, row_of(s));
    if (!target_missed(db.champ_from_team(club), objective, db.pos_from_team(club),
                       db.diritto_from_team(club)))
      continue;
    // One payment goes back, not both: a sponsor worth 1000 puts 1000 into the budget and 1000
    // into the finances, and a miss costs 1000.
    const double amount = db.soldi_from_sponsor(s);
    db.grid_team.add(TeamCol::finanze, club, -amount);
    if (club != db.squadra_id) continue;
    // The give-back shows its amount as plain digits.
    const std::string name = sponsor_name(db, row_of(s)), team = db.name_from_team(club);
    const std::string a = number_text(amount);
    std::string title, body;
    if (db.language == 1) {
      title = team + " restituisce " + a + " Denarius allo sponsor.";
      body = team + " ha restituito una penale di " + a + " Denarius al suo sponsor " + name +
             ", per non aver raggiunto l'obiettivo minimo fissato a inizio stagione da " + name +
             ".";
    } else if (db.language == 2) {
      title = team + " restituye " + a + " Denarius al sponsor.";
      body = team + " devolviò una multa de " + a + " Denarius a su sponsor " + name +
             ", por no alcanzar el objetivo minimo fijado al inicio de la temporada por " + name +
             ".";
    } else {
      title = team + " gave back " + a + " Denarius to sponsor.";
      body = team + " gave back a fine of " + a + " Denarius, to his sponsor " + name +
             ", because missed the minimum target's achievement decided at the start of the "
             "season from " +
             name + ".";
    }
    user_news(g, std::move(title), std::move(body));
  }
  // Judged once: the next season's check has its own.
  db.sponsor_scaduto.fill(kNoClub);
}

std::vector<int> Sponsor_Disponibili(const Game& g) {
  const Db& db = g.db;
  const SponsorTable& sp = db.grid_sponsor;
  const double champ = db.champ_from_team(db.squadra_id);
  const double objective = db.obb_from_team(db.squadra_id);
  std::vector<int> list;
  for (int s = 0; s < count_of(db.tot_sponsor); ++s) {
    // Computer clubs need an exact match, while the user gets a choice: a club with objective 3
    // sees sponsors with a minimum of 2, 3 or 4.
    const double gap = sp.num(SponsorCol::obmin, s) - objective;
    if (db.team_from_sponsor(s) == kNoClub && sp.num(SponsorCol::champ, s) == champ && gap >= -1 &&
        gap <= 1)
      list.push_back(s);
  }
  return list;
}

void Firma_Sponsor(Game& g, int sponsor) {
  Db& db = g.db;
  const int club = row_of(db.squadra_id);
  // An id outside the table, or a user without a club, ends the call before money, news or screens
  // are touched.
  if (sponsor < 0 || sponsor >= count_of(db.tot_sponsor) || club < 0) return;
  link(db, club, sponsor);
  const std::string name = sponsor_name(db, sponsor), team = db.name_from_team(club);
  const std::string a = string_thousands(db.soldi_from_sponsor(sponsor));
  std::string title, body;
  if (db.language == 1) {
    title = "Ora è " + name + " il nuovo sponsor di " + team + " !";
    body = "Il tuo nuovo sponsor " + name + " ti ha dato la sua prima rata di " + a +
           " Denarius per il budget di inizio stagione. ##A gennaio ti darà una seconda rata.";
  } else if (db.language == 2) {
    title = "Ahora es " + name + " el nuevo sponsor de " + team + " !";
    body = "Tu nuevo sponsor " + name + " te dio su primer pago de " + a +
           " Denarius para el presupuesto de inicio de temporada. ##En enero te darà un segundo "
           "pago.";
  } else {
    title = "Now it is " + name + " the " + team + "'s new Sponsor !";
    body = "Your new Sponsor " + name + " gave you its first rate of " + a +
           " Denarius for the starting season budget. ##In January it will give you a second "
           "rate.";
  }
  user_news(g, std::move(title), std::move(body));
  // Without screens the contract and its news still stand; only the move to another room and the
  // daily tick are left out.
  if (g.screens) {
    if (g.screens->current_room(g) != kRoomLevelUp) g.screens->go_to(g, kRoomHub);
    g.screens->arm_daily_tick(g);
  }
}

}  // namespace tarvolin
