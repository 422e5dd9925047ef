/*
 * Judges each club's season against its objective, adjusts trust, fame, cash and coach experience,
 * and sets the next objective. The functions communicate through the team table: Diritti_Sicuri
 * writes promotion and relegation rights that both Controllo_Obiettivo and Assegnazione_Obiettivi
 * read, so it must run before them. Assegnazione_Obiettivi overwrites the objective, so the old
 * one has to be judged first. Places must be final throughout.
 */
#include "season/objectives.h"

#include "core/experience.h"
#include "platform/rounding.h"

namespace tarvolin {
namespace {

constexpr double kPromotion = 1, kRelegation = 2;

bool first_division(double champ) { return champ == 0 || champ == 1; }

// The last place of a championship: its number of clubs.
double last_place(const Db& db, double champ) {
  return db.grid_champ.num(ChampCol::max_team, row_of(champ));
}

struct Verdict {
  bool met, met_well;
};

// Here p is the final place and r the right; a promotion right can satisfy a club that did not
// finish first. In League A, objective 4 at place 8 is met (8 <= 11) and met well (8 <= 8).
// Objectives 1 and 2 leave met_well false because Controllo_Obiettivo rewards them in branches
// that ignore it. An unknown objective counts as missed.
Verdict judge(double champ, double objective, double p, double r) {
  const bool fd = first_division(champ), league_a = champ == 5;
  switch (to_int(objective)) {
    case 1:
      return {league_a ? r == kPromotion : p == 1, false};
    case 2:
      return {league_a ? (p <= 4 || r == kPromotion) : (p == 1 || r == kPromotion), false};
    case 3:
      return {p <= (fd ? 7 : 8), p == 1 || r == kPromotion};
    case 4:
      return {p <= (fd ? 10 : 11), r == kPromotion || p <= (fd ? 3 : league_a ? 8 : 5)};
    case 5:
      if (fd) return {p <= 13, r == kPromotion || p <= 3};
      return {r != kRelegation, r == kPromotion || p <= (league_a ? 8 : 5)};
    default:
      return {false, false};
  }
}

// The new objective of a later season by final place, before the rights.
double objective_by_place(double champ, double p) {
  if (first_division(champ)) {
    if (p <= 3) return 1;
    if (p <= 6) return 2;
    if (p <= 10) return 3;
    if (p <= 12) return 4;
    return 5;
  }
  if (p <= 4) return 1;
  if (p <= 7) return 2;
  if (p <= 10) return 3;
  if (p <= 13) return 4;
  if (champ == 2) return 1;  // League D's 14th to 16th go down
  if (p <= 14) return 4;
  if (p == 15) return 5;
  return 1;
}

// P 1/4 is a rounded draw 0..2 giving 0, P 1/6 one of 0..3.
bool chance(Game& g, double n) { return g.rng.random_round(n) == 0; }

// The first season's objective by championship and category; 0 keeps the old one.
double objective_by_category(Game& g, double champ, double cat) {
  const int c = to_int(cat);
  if (first_division(champ)) {
    switch (c) {
      case 4:
        return 1;
      case 3:
        return chance(g, 2) ? 1 : 2;
      case 2:
        return chance(g, 3) ? 4 : 3;
      case 1:
        return 4;
    }
  } else if (champ == 2) {
    switch (c) {
      case 6:
        return 1;
      case 5:
        return chance(g, 2) ? 3 : 2;
      case 4:
        return chance(g, 3) ? 4 : 3;
      case 3:
        return chance(g, 2) ? 4 : 5;
    }
  } else if (champ >= 3 && champ <= 5) {
    // League C, B and A step the same table by three categories each.
    const int top = champ == 3 ? 9 : champ == 4 ? 12 : 15;
    if (c == top) return 1;
    // League B, with top 12, as an example: category 11 gives 3 one time in four and otherwise 2,
    // category 10 gives 4 or 3 at the same odds, category 9 gives 5, and lower ones keep the old
    // objective.
    if (c == top - 1) return champ == 5 ? 2 : (chance(g, 2) ? 3 : 2);
    if (c == top - 2) return chance(g, 2) ? 4 : 3;
    if (c == top - 3) return champ == 5 ? (chance(g, 2) ? 4 : 5) : 5;
  }
  return 0;
}

}  // namespace

void Diritti_Sicuri(Game& g) {
  Db& db = g.db;
  for (int t = 0; t < count_of(db.tot_team); ++t) {
    const double champ = db.champ_from_team(t), p = db.pos_from_team(t);
    // League A's winner is left out, having no higher league here. Clubs matching neither branch
    // keep the right they already had.
    if (p == 1 && champ != 5) {
      db.grid_team.set(TeamCol::diritto, t, kPromotion);
      Aumenta_Esperienza(g, db.coach_from_team(t), 3);
    } else if ((champ == 2 && p >= 14) || (champ >= 3 && p == 16)) {
      db.grid_team.set(TeamCol::diritto, t, kRelegation);
    }
  }
}

void Controllo_Obiettivo(Game& g) {
  Db& db = g.db;
  TeamTable& t = db.grid_team;
  for (int club = 0; club < count_of(db.tot_team); ++club) {
    const double champ = db.champ_from_team(club), o = db.obb_from_team(club);
    // Trust and fame are read once, so the tests below see the values from before this club's
    // changes.
    const double c = db.fiducia_from_team(club), f = db.fama_from_team(club);
    const double coach = db.coach_from_team(club);
    const Verdict v = judge(champ, o, db.pos_from_team(club), db.diritto_from_team(club));
    auto bonus = [&] {
      t.add(TeamCol::finanze, club, game_round(db.finanze_from_team(club) / 25));
    };
    if (!v.met) {
      if (c > 1) t.add(TeamCol::fiducia, club, -2);
      // Trust of 2 drops to 0 and is lifted back to 1, the floor.
      if (db.fiducia_from_team(club) < 1) t.set(TeamCol::fiducia, club, 1.0);
      continue;
    }
    if (o == 1) {
      Aumenta_Esperienza(g, coach, 5);
      if (c < 10) t.add(TeamCol::fiducia, club, 1);
      if (f < 20) t.add(TeamCol::fama, club, 1);
      bonus();
    } else if (o == 2) {
      Aumenta_Esperienza(g, coach, 5);
      if (c < 10) t.add(TeamCol::fiducia, club, 1);
    } else {
      if (c < 10) t.add(TeamCol::fiducia, club, 1);
      if (!first_division(champ) || c < 10) Aumenta_Esperienza(g, coach, 5);
      if (v.met_well) {
        // The limit is 9 because a point was already added: trust 8 rises to 10, while 9 stops at
        // 10 after the first point.
        if (c < 9) t.add(TeamCol::fiducia, club, 1);
        if (f < 20) t.add(TeamCol::fama, club, 1);
        bonus();
        Aumenta_Esperienza(g, coach, 6);
      }
    }
  }
}

void Regola_Fama(Game& g) {
  Db& db = g.db;
  for (int club = 0; club < count_of(db.tot_team); ++club) {
    const double p = db.pos_from_team(club), fame = db.fama_from_team(club);
    // A title lifts fame no higher than 19 here, while Controllo_Obiettivo can take it to 20.
    if (p == 1 && fame < 19) {
      db.grid_team.add(TeamCol::fama, club, 1);
      Aumenta_Esperienza(g, db.coach_from_team(club), 4);
    } else if (p == last_place(db, db.champ_from_team(club)) && fame > 1) {
      db.grid_team.add(TeamCol::fama, club, -1);
    }
  }
}

void Assegnazione_Obiettivi(Game& g) {
  Db& db = g.db;
  const bool first_season = db.anno_curr == db.anno_partenza;
  for (int club = 0; club < count_of(db.tot_team); ++club) {
    const double champ = db.champ_from_team(club);
    double o;
    if (first_season) {
      o = objective_by_category(g, champ, db.cat_from_team(club));
      if (o == 0) continue;
    } else {
      const double p = db.pos_from_team(club), r = db.diritto_from_team(club);
      o = objective_by_place(champ, p);
      // Rights override the place: a League C club in 3rd gets 1 by place, but 5 with a promotion
      // right. Relegation is tested last and so has the final word.
      if (r == kPromotion || p == 1) o = champ == 5 ? 1 : 5;
      if (r == kRelegation) o = 1;
    }
    db.grid_team.set(TeamCol::obb, club, o);
  }
}

}  // namespace tarvolin
