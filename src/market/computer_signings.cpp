#include "market/computer_signings.h"

#include <algorithm>
#include <cmath>
#include <span>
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

// What sets the members of the family apart.
struct SigningRule {
  double share;          // of the room under the salary cap
  double floor_base;     // the overall floor is this + 2.2 x category
  bool ask_near_room;    // the ask must reach three quarters of the room
  double stamina_extra;  // the stamina must be above 5 x category + this
  double price_factor;   // the asking price is the value times this
  bool news;
};

// What one call of the family works with: the discount, the room, the category, the role.
struct SigningTerms {
  double lm, room, cat;
  int role;
};

SigningTerms terms_of(const Db& db, int club, double share, int role) {
  SigningTerms t;
  t.lm = market_skill_factor(db, club);
  t.role = role;
  const double cap = db.tetto_from_team(club);
  t.room = game_round((cap - db.stip_from_team(club)) * share);
  if (t.room <= 0) t.room = game_round(0.05 * cap);
  t.cat = db.cat_from_team(club);
  return t;
}

double ask_for(double wanted, double lm) { return game_round(wanted * (100 - lm) / 100); }

double ask_of(const Db& db, int id, double lm) {
  return ask_for(db.grid_player.num(PlayerCol::ingaggio_voluto, id), lm);
}

void sign(Game& g, int club, int id, double ask, double years, double price_factor, bool news) {
  Db& db = g.db;
  PlayerTable& p = db.grid_player;
  p.set(PlayerCol::team, id, club);
  db.grid_team.add(TeamCol::numgioc, club, 1);
  p.set(PlayerCol::scadenza, id, years * 365);
  p.set(PlayerCol::stip, id, ask);
  p.set(PlayerCol::prezzo, id, p.num(PlayerCol::valore_reale, id) * price_factor);
  if (news && db.max_news < 1 &&
      (ask > 2000 || db.champ_from_team(club) == db.champ_from_team(db.squadra_id)))
    file_signing_news(g, club, id, years);
}

// Whether a free agent passes every test of a search but his role and his fitness.
bool passes(const SigningMemo::Question& q, const SigningMemo::Agent& a) {
  // The comparisons with no rounding first: a search reads every free agent of the role.
  if (a.ovr < q.floor || a.stamina <= q.stamina_floor) return false;
  const double ask = ask_for(a.wanted, q.lm);
  return !(ask > q.room || (q.ask_near_room && ask < 0.75 * q.room));
}

// The number of what the clubs' searches stand on (see SigningMemo::Basis): the team and coach
// columns terms_of reads, the free agents' columns (which hold the clubs' roles as well) and the
// rows counted.
uint64_t basis_now(Db& db) {
  const TeamTable& t = db.grid_team;
  const CoachTable& c = db.grid_coach;
  const PlayerTable& p = db.grid_player;
  return db.signing_memo.basis_number({p.stamp(), t.stamp(), c.stamp(), db.tot_player}, [&] {
    return SigningMemo::Basis{
        {t.stamp(TeamCol::coach), t.stamp(TeamCol::tetto), t.stamp(TeamCol::stip),
         t.stamp(TeamCol::cat), c.stamp(CoachCol::mercato)},
        SigningMemo::agent_stamps(p),
        db.tot_player};
  });
}

// The first of those who passed every test but fitness who is fit now.
int first_fit(const Db& db, std::span<const int> passed) {
  for (int id : passed)
    if (db.inj_from_player(id) == kAvailable) return id;
  return kNoPlayer;
}

// The first free agent of the needed role who passes the rule signs for the club.
double sign_first(Game& g, int club, const SigningRule& r) {
  Db& db = g.db;
  if (!is_computer_club(db, club) || db.grid_team.num(TeamCol::numgioc, club) >= 14)
    return kNoPlayer;
  SigningMemo& memo = db.signing_memo;
  const SigningMemo::Rule rule = {r.share, r.floor_base, r.stamina_extra, r.ask_near_room};
  const uint64_t basis = basis_now(db);
  // Mostly nobody passed but for fitness: no call to read fitness.
  if (const std::vector<int>* passed = memo.unchanged(club, rule, basis))
    if (passed->empty() || first_fit(db, *passed) == kNoPlayer) return kNoPlayer;
  const int role = Ruolo_Vuoto_Avv(g, club);
  const double cat = db.cat_from_team(club);
  const double floor = r.floor_base + 2.2 * cat, stamina_floor = 5 * cat + r.stamina_extra;
  memo.refresh(db.grid_player, count_of(db.tot_player));
  // A club short of players late in a career mostly finds the best free agents of its role below
  // its floors: nobody passes, whatever his fitness, and nobody else needs reading.
  if (const SigningMemo::Peaks top = memo.peaks(role);
      top.ovr < floor || top.stamina <= stamina_floor) {
    memo.nobody_fit(club, rule, basis, {});
    return kNoPlayer;
  }
  const SigningTerms t = terms_of(db, club, r.share, role);
  const SigningMemo::Question question = {role, t.room, t.lm, floor, stamina_floor,
                                          r.ask_near_room};
  int chosen = kNoPlayer;
  if (const std::vector<int>* passed = memo.remembered(club, question, passes)) {
    // Everybody who passes but for fitness, as a new search would find them.
    chosen = first_fit(db, *passed);
    if (chosen == kNoPlayer) memo.nobody_fit(club, rule, basis, *passed);
  } else {
    std::vector<int> passed_over;
    for (const SigningMemo::Agent& a : memo.agents(t.role)) {
      if (!passes(question, a)) continue;
      if (db.inj_from_player(a.id) != kAvailable) {
        passed_over.push_back(a.id);
        continue;
      }
      chosen = a.id;
      break;
    }
    if (chosen == kNoPlayer) {
      memo.nobody_fit(club, rule, basis, passed_over);
      memo.found_nobody(club, question, std::move(passed_over));
    }
  }
  if (chosen == kNoPlayer) return kNoPlayer;
  const double ask = ask_of(db, chosen, t.lm);
  const double years = ask == 0 ? 4 : std::min(4.0, std::floor(t.room / ask));
  sign(g, club, chosen, ask, years, r.price_factor, r.news);
  return chosen;
}

}  // namespace

double Ingaggia_Avv(Game& g, int club, double base, double share) {
  return sign_first(g, club, {share, base, true, 10, 1.05, true});
}

void Rimpingua_Avv(Game& g, int club) { sign_first(g, club, {0.7, 26, false, 5, 1.01, false}); }

void Rimpingua_Avv_Scarsissimo(Game& g, int club) {
  sign_first(g, club, {0.7, 5, false, 5, 1.01, false});
}

double Ingaggia_Mega_Avv(Game& g, int club) {
  Db& db = g.db;
  if (!is_computer_club(db, club) || db.numgioc_from_team(club) >= 14) return kNoPlayer;
  const SigningTerms t = terms_of(db, club, 1.1, Ruolo_Vuoto_Avv(g, club));
  const double stamina_floor = 5 * t.cat + 10;
  int chosen = kNoPlayer;
  double best = 0;
  // The free agents of the role with no offer of the user pending, in id order; fit ones only.
  SigningMemo& memo = db.signing_memo;
  memo.refresh(db.grid_player, count_of(db.tot_player));
  // Fitness, read from the table, is asked last: most free agents fail the other tests.
  for (const SigningMemo::Agent& a : memo.agents(t.role)) {
    if (!(a.stamina > stamina_floor)) continue;
    const double ask = ask_for(a.wanted, t.lm);
    if (ask <= t.room && ask > best && db.inj_from_player(a.id) == kAvailable) {
      chosen = a.id;
      best = ask;
    }
  }
  if (chosen == kNoPlayer) return kNoPlayer;
  sign(g, club, chosen, best, db.age_from_player(chosen) < 30 ? 4 : 2, 1.05, true);
  return chosen;
}

void sign_at_drawn_clubs(Game& g, int times) {
  Db& db = g.db;
  const int clubs = count_of(db.tot_team);
  for (int k = 0; k < times; ++k) {
    int club;
    do {
      club = to_int(g.rng.random_round(db.tot_team));
    } while (club >= clubs || club == db.squadra_id);
    Ingaggia_Avv(g, club, 66, 1);
  }
}

}  // namespace tarvolin
