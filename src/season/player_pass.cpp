#include "season/player_pass.h"

#include <algorithm>
#include <array>
#include <limits>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/favourites.h"
#include "core/news.h"
#include "platform/rounding.h"
#include "season/contracts.h"
#include "season/player_development.h"

namespace tarvolin {
namespace {

// The players who may develop today: fifteen draws among the available ones, repeats allowed.
class DevelopmentSet {
 public:
  static constexpr int kDraws = 15;
  // A draw names a row at random and is made again until the row is an available player. The
  // tries are bounded so a world with nobody available leaves the draw empty instead of hanging.
  static constexpr int kTries = 4096;

  explicit DevelopmentSet(Game& g) {
    const Db& db = g.db;
    for (int k = 0; k < kDraws; ++k) {
      for (int t = 0; t < kTries; ++t) {
        const int id = row_of(g.rng.random_round(db.tot_player));
        if (id >= 0 && id < count_of(db.tot_player) && db.inj_from_player(id) == kAvailable) {
          ids_[n_++] = id;
          break;
        }
      }
    }
    std::sort(ids_.begin(), ids_.begin() + n_);
  }
  std::span<const int> ids() const { return {ids_.data(), static_cast<size_t>(n_)}; }

 private:
  std::array<int, kDraws> ids_{};
  int n_ = 0;
};

// Sorted rows asked about in ascending order, as the pass visits them: one step along them,
// and for a row below the next one a single comparison.
class Ascending {
 public:
  explicit Ascending(std::span<const int> ids) : ids_(ids) { step(); }
  bool next_is(int id) {
    if (id < next_) return false;
    while (next_ < id) step();
    return next_ == id;
  }
  // The first row asked about from `id` on.
  int next_from(int id) {
    while (next_ < id) step();
    return next_;
  }

 private:
  void step() { next_ = at_ < ids_.size() ? ids_[at_++] : std::numeric_limits<int>::max(); }
  std::span<const int> ids_;
  size_t at_ = 0;
  int next_ = 0;
};

bool is_injury(double code) { return code >= 0 && code < Db::tot_infortunio; }

// Surnames the name lists once spoiled: the one word, and any name opened by U+F000. Read in
// place: every row is looked at every day.
bool spoiled_surname(const Db& db, int id) {
  const std::string_view s = db.grid_player.at(PlayerCol::surname, id).raw_text();
  return s == "Pertlunor" || s.starts_with("\xEF\x80\x80");
}

// {0} first name, {1} club.
constexpr NewsText kRepairedInClub = {
    {"{0} Tolquenzi changed his surname!", "{0} Tolquenzi cambia cognome!",
     "{0} Tolquenzi cambia su apellido!"},
    {"{0} Tolquenzi, of {1}, just changed his surname at the General Register Office. He says "
     "his new surname 'Tolquenzi' is better and that the old one was so horrible that people "
     "couldn't even pronounce it",
     "{0} Tolquenzi, del {1}, ha appena cambiato cognome all'anagrafe. Dice che il nuovo cognome "
     "'Tolquenzi' è migliore e che il vecchio era così orribile che nessuno riusciva nemmeno a "
     "pronunciarlo",
     "{0} Tolquenzi, de {1}, acaba de cambiar su apellido en el Registro Civil. Dice que su nuevo "
     "apellido 'Tolquenzi' es mejor y que el viejo era tan horrible que nadie podia ni "
     "pronunciarlo"}};
constexpr NewsText kRepairedFree = {
    {"{0} Tolquenzi changed his surname!", "{0} Tolquenzi cambia cognome!",
     "{0} Tolquenzi cambia su apellido!"},
    {"{0} Tolquenzi, of free agents list, just changed his surname at the General Register "
     "Office. He says his new surname 'Tolquenzi' is better and that the old one was so horrible "
     "that people couldn't even pronounce it",
     "{0} Tolquenzi, svincolato, ha appena cambiato cognome all'anagrafe. Dice che il nuovo "
     "cognome 'Tolquenzi' è migliore e che il vecchio era così orribile che nessuno riusciva "
     "nemmeno a pronunciarlo",
     "{0} Tolquenzi, agente libre, acaba de cambiar su apellido en el Registro Civil. Dice que su "
     "nuevo apellido 'Tolquenzi' es mejor y que el viejo era tan horrible que nadie podia ni "
     "pronunciarlo"}};

// {0} surname, {1} injury.
constexpr NewsText kHealed = {
    {"{0} came back to full time training", "{0} ha ripreso ad allenarsi con i compagni",
     "{0} vuelve a entrenarse con los companeros"},
    {"{0} came back to full time training after his injury: {1}.",
     "{0} è tornato ad allenarsi con la squadra dopo l'infortunio: {1}.",
     "{0} ha vuelto a entrenarse con el equipo despues de su lesion: {1}."}};

// {0} surname, {1} surname and first name, {2} days, {3} injury, {4} club.
constexpr NewsText kInjured = {{"{0} injured", "{0} fuori per infortunio", "{0} fuera por lesion"},
                               {"{1} will stay out for about {2} days because his injury: {3}",
                                "{1} resterà fuori per circa {2} giorni per il suo infortunio: {3}",
                                "{1} estara fuera unos {2} dias por su lesion: {3}"}};
constexpr NewsText kRumours[3] = {
    {{"{0}'s injury hits {4}!", "L'infortunio di {0} colpisce {4}!",
      "Duro golpe para {4}: se lesiona {0}!"},
     {"{1} will stay out for about {2} days because  of his injury: {3}.##Fans of {4} hope see "
      "him soon on court.",
      "{1} resterà fuori per circa {2} giorni per il suo infortunio: {3}.##I tifosi di {4} "
      "sperano di rivederlo presto in campo.",
      "{1} estara fuera unos {2} dias por su lesion: {3}.##Los aficionados de {4} esperan verlo "
      "pronto en la cancha."}},
    {{"Out for injury {0} from {4}", "Fuori per infortunio {0} di {4}",
      "Fuera por lesion {0} di {4}"},
     {"{1} won't be able to play for about {2} days because  of his injury: {3}.##Fans of {4} "
      "will be waiting his return anxiously.",
      "{1} non potrà giocare per circa {2} giorni per il suo infortunio: {3}.##I tifosi di {4} "
      "aspettano con ansia il suo ritorno.",
      "{1} no podra jugar durante unos {2} dias por su lesion: {3}.##Los aficionados de {4} "
      "esperan su regreso con ansiedad."}},
    {{"{0} injured, from {4}", "Si infortuna {0}, giocatore di {4}",
      "Se lesiona {0}, jugador de {4}"},
     {"{1} will not see the court for about {2} days because of  his injury: {3}.##Fans of {4} "
      "wait his absence doesn't affect the Team too much.",
      "{1} non vedrà il campo per circa {2} giorni per il suo infortunio: {3}.##I tifosi di {4} "
      "sperano che la sua assenza non pesi troppo sulla squadra.",
      "{1} no pisara la cancha durante unos {2} dias por su lesion: {3}.##Los aficionados de {4} "
      "esperan que su ausencia no afecte demasiado al equipo."}}};

// {0} surname.
constexpr NewsText kBanOver = {
    {"{0} came back to full time training after disqualification", "{0} rientra dopo la squalifica",
     "{0} regresa despues de la descalificacion"},
    {"{0} came back to full time training, after his disqualification for disciplinaries "
     "reasons.",
     "{0} è tornato ad allenarsi con la squadra, dopo la squalifica per motivi disciplinari.",
     "{0} ha vuelto a entrenarse con el equipo, despues de su descalificacion por motivos "
     "disciplinarios."}};

void repair_surname(Game& g, int id, double club) {
  Db& db = g.db;
  db.grid_player.set(PlayerCol::surname, id, "Tolquenzi");
  const std::string f = db.name_from_player(id);
  if (club == kNoClub) {
    news_today(g, kRepairedFree, {f}, id, kLinkFreeAgents);
  } else {
    news_today(g, kRepairedInClub, {f, db.name_from_team(club)}, id, club);
  }
}

std::string injury_name(const Db& db, double kind) {
  return db.grid_inj.str(InjCol::name, row_of(kind));
}

bool is_fit_or_banned(double code) { return code == kAvailable || code == kSuspended; }

bool fit_or_banned(const Db& db, int id) { return is_fit_or_banned(db.inj_from_player(id)); }

// An injury's code and days, for a pass over the rows: read and written with no range check.
struct InjuryColumns {
  PlayerTable::ColumnWriter codes, days;
  explicit InjuryColumns(PlayerTable& p)
      : codes(p.writer(PlayerCol::inj)), days(p.writer(PlayerCol::dd_inj)) {}
};

// An injury counted down a day, or healed (`id` one of the table's rows). A match-only mark
// left behind outside a match is no injury: it becomes available with no days.
void injury_countdown(Game& g, int id, double club, InjuryColumns& c) {
  const Db& db = g.db;
  const double code = c.codes[id];
  const double days = c.days[id];
  if (is_injury(code) && days > 1) {
    c.days.set(id, days - 1);
    return;
  }
  c.codes.set(id, static_cast<double>(kAvailable));
  c.days.set(id, 0.0);
  if (is_injury(code) && club == db.squadra_id)
    news_today(g, kHealed, {db.surname_from_player(id), injury_name(db, code)}, id, club);
}

// A new injury: its kind, its days and the condition it costs. The user hears of his own;
// another club's is talked about when it is long for a good player, or when he is one of the
// user's favourites, in three wordings, the middle one twice as likely.
void injured(Game& g, int id, double club) {
  Db& db = g.db;
  PlayerTable& p = db.grid_player;
  const double kinds = Db::tot_infortunio;
  const double kind = g.rng.random_round_in(kinds, 0, kinds - 1);
  const int row = row_of(kind);
  const double lo = db.grid_inj.num(InjCol::imin, row);
  const double hi = db.grid_inj.num(InjCol::imax, row);
  const double days = lo + g.rng.random_round(hi - lo + 1);
  p.set(PlayerCol::inj, id, kind);
  p.set(PlayerCol::dd_inj, id, days);
  const double cond = p.num(PlayerCol::cond, id) - days - g.rng.random_round(5);
  p.set(PlayerCol::cond, id, std::max(cond, 1.0));
  if (club == kNoClub) return;
  const bool users = club == db.squadra_id;
  if (!users && !((days > 60 && db.ovr_from_player(id) > 60) || is_favourite(db, id))) return;
  const NewsText& text =
      users ? kInjured : kRumours[std::clamp(to_int(g.rng.random_round(2)), 0, 2)];
  const std::string s = db.surname_from_player(id);
  news_today(g, text,
             {s, s + " " + db.name_from_player(id), number_text(days), injury_name(db, kind),
              db.name_from_team(club)},
             id, club);
}

// One chance in 300 a day for an available player, from the draw's unit: round(150 u) is 0.
// A unit is never below 0, so only the top of the range is tested.
bool struck(double unit) { return unit * 150 < 0.5; }
// Inline: every row draws every day.
[[gnu::always_inline]] inline void new_injury(Game& g, int id, double club) {
  if (struck(g.rng.next_unit()) && g.db.inj_from_player(id) == kAvailable) injured(g, id, club);
}

// From the code and the condition the player has now.
template <class WriteCondition>
void recover_condition(double code, double cond, WriteCondition&& write) {
  if (code == kAvailable && cond < 100) write(std::min(cond + 10, 100.0));
}
void recover_condition(Db& db, int id, double code, double cond) {
  recover_condition(code, cond,
                    [&db, id](double c) { db.grid_player.set(PlayerCol::cond, id, c); });
}

void suspension_countdown(Game& g, int id, double club) {
  Db& db = g.db;
  PlayerTable& p = db.grid_player;
  const double days = p.num(PlayerCol::dd_inj, id);
  if (days > 1) {
    p.set(PlayerCol::dd_inj, id, days - 1);
    return;
  }
  p.set(PlayerCol::inj, id, static_cast<double>(kAvailable));
  p.set(PlayerCol::dd_inj, id, 0.0);
  if (club == db.squadra_id)
    news_today(g, kBanOver, {db.surname_from_player(id)}, id, db.squadra_id);
}

int player_rows(const Db& db) { return std::min(count_of(db.tot_player), db.grid_player.height()); }

// What every visit of the daily player pass reads: the columns as arrays, the rows and the year
// read once (no step of the pass adds or removes a player, or turns the year), and the bills.
struct PassDay {
  Game& g;
  const double year;
  const bool day_29;
  const int clubs;
  const double clubs_count;  // `clubs` as a club id is compared with, once for the pass
  // One sum a club and one more at the end for what no club's bill takes (free agents, ids of
  // no club), so every row adds without a branch: whether a row is a free agent is a coin flip
  // to guess.
  std::vector<double> bills;
  Ascending renamed, developing;
  const CoachSkills veterans;
  const NumberColumn team, born, stip, inj;
  // Written in place: a contracted player's days left count down every day.
  PlayerTable::ColumnWriter condition, days_left;
  const NumberColumn lender;
  InjuryColumns injuries;

  void add_wage(int id, double club) {
    // The club's row as row_of reads it, in one test of the range (NaN is outside).
    const int bill =
        club >= 0 && club < clubs_count && club != kNoClub ? static_cast<int>(club) : clubs;
    bills[bill] += stip[id];
  }
  // The first row from `id` on that is renamed or drawn to develop; on the 29th every row, as
  // every free agent's status and asking price are cleared.
  int next_marked(int id) {
    return day_29 ? id : std::min(renamed.next_from(id), developing.next_from(id));
  }
};

// His contract's day, from the days left and lender as the row's day began.
[[gnu::always_inline]] inline void count_contract_down(PassDay& d, int id, double club) {
  contract_step(d.g, id, club, d.days_left[id], d.lender[id],
                [&d, id](double days) { d.days_left.set(id, days); });
}

// One player's whole day; `marked` when the row is renamed or drawn to develop (or on the 29th).
[[gnu::always_inline]] inline void visit(PassDay& d, int id, bool marked) {
  Game& g = d.g;
  Db& db = g.db;
  // His club and age as the visit begins: every step below goes by them.
  const double club = d.team[id];
  const double age = d.year - d.born[id];
  if (marked && d.renamed.next_is(id) && spoiled_surname(db, id)) repair_surname(g, id, club);
  d.add_wage(id, club);
  if (d.day_29 && club == kNoClub) {
    db.grid_player.set(PlayerCol::stato, id, 0.0);
    db.grid_player.set(PlayerCol::prezzo, id, 0.0);
  }
  const bool declined = age > 31 && ageing_decline(g, id, age, club, d.veterans.of(club)) != 0;
  if (marked && d.developing.next_is(id)) {
    const Development dev = develop(g, id, age, club);
    if (declined || dev.d != 0 || dev.d2 != 0) keep_skills_and_rerate(g, id);
  } else if (declined) {
    keep_skills_and_rerate(g, id);
  }
  if (!is_fit_or_banned(d.inj[id])) injury_countdown(g, id, club, d.injuries);
  new_injury(g, id, club);
  // Nothing above writes his club, his days left or his lender.
  count_contract_down(d, id, club);
  // The code is read once here, after the steps above; the ban's countdown goes by it.
  const double code = d.inj[id];
  recover_condition(code, d.condition[id], [&d, id](double c) { d.condition.set(id, c); });
  if (code == kSuspended) suspension_countdown(g, id, club);
}

[[gnu::noinline]] void visit_whole(PassDay& d, int id) { visit(d, id, false); }

// A fit row below full condition recovers last, by his code and condition after the day's
// steps (a new injury stops it).
[[gnu::noinline]] void recover_last(PassDay& d, int id) {
  recover_condition(d.inj[id], d.condition[id], [&d, id](double c) { d.condition.set(id, c); });
}

// A lean row draws twice at most: the veterans' decline and the new injury.
constexpr int kLeanDraws = 2;

// The draws taken one by one from the source, where a run's cannot be read in place.
struct OneByOne {
  Random& rng;
  double unit() { return rng.next_unit(); }
  template <class Step>
  void aside(Step&& step) {
    step();
  }
};

// The draws of a run of rows read in place from the source's block: the run is cut to the rows
// whose draws are all in the block, so a draw is one load with no test of its own. A step that
// draws from the source itself is made aside: the source first moves on past the draws read
// here, and the run reads on from where the step left it.
class DrawRun {
 public:
  explicit DrawRun(Random& rng) : rng_(rng) { resume(); }
  double unit() { return *at_++; }
  // The end of the rows from `id` on whose lean days surely find their draws in the block.
  int rows_from(int id) const {
    // The draws left are never fewer than none: halved as unsigned, a shift.
    return id + static_cast<int>(static_cast<size_t>(end_ - at_) / kLeanDraws);
  }
  template <class Step>
  void aside(Step&& step) {
    pause();
    step();
    resume();
  }
  void pause() { rng_.resume_at(at_); }

 private:
  void resume() {
    const std::span<const double> ready = rng_.ready();
    at_ = ready.data();
    end_ = at_ + ready.size();
  }
  Random& rng_;
  const double* at_;
  const double* end_;
};

// An injury that is still counting down after today, from the row's code and days.
bool stays_injured(double code, double days) { return is_injury(code) && days > 1; }

// The day of a player not marked who is fit, or injured (`injured_row`) and staying so after
// today: no ban counts down and no injury heals, so only his wage, his draws, his injury's day
// and his contract are left (a recovery is the caller's, after them). Once a draw strikes, or
// the contract does more than count down, the rest of the day is made aside; returns whether
// it was.
template <bool injured_row, class Draws>
[[gnu::always_inline]] inline bool lean_day(PassDay& d, Draws& draws, int id, double club,
                                            double age) {
  Game& g = d.g;
  if (club != kNoClub) d.add_wage(id, club);
  if (age > 31 && declines_at(draws.unit(), age, d.veterans.of(club))) {
    draws.aside([&] {
      decline(g, id, club);
      keep_skills_and_rerate(g, id);
      if constexpr (injured_row) injury_countdown(g, id, club, d.injuries);
      new_injury(g, id, club);
      if (club != kNoClub) count_contract_down(d, id, club);
    });
    return true;
  }
  if constexpr (injured_row) {
    d.injuries.days.set(id, d.injuries.days[id] - 1);
    // The day's injury draw, which finds him unfit.
    draws.unit();
  } else if (struck(draws.unit())) {
    // He was fit as his day began, and nothing since made him otherwise.
    draws.aside([&] {
      injured(g, id, club);
      if (club != kNoClub) count_contract_down(d, id, club);
    });
    return true;
  }
  if (club == kNoClub) return false;
  const double days = d.days_left[id];
  if (only_counts_down(days, d.lender[id])) {
    d.days_left.set(id, days - 1);
    return false;
  }
  draws.aside([&] { count_contract_down(d, id, club); });
  return true;
}

// The rows from `id` up to `stop`, none of them marked, while their draws are surely in the
// block: the lean day of each fit row, and his recovery when below full condition, and of each
// row whose injury goes on after today; the whole visit of any other. Returns the row it
// stopped at. Apart from the pass's other work so that the loop keeps its columns and the
// draws' place in registers.
[[gnu::noinline]] int lean_run(PassDay& d, int id, int stop) {
  DrawRun draws(d.g.rng);
  const NumberColumn inj = d.inj, team = d.team, born = d.born;
  const PlayerTable::ColumnWriter condition = d.condition;
  const double year = d.year;
  int end = std::min(stop, draws.rows_from(id));
  for (; id < end; ++id) {
    bool aside = true;
    const double code = inj[id];
    if (code == kAvailable) {
      const double club = team[id];
      const double age = year - born[id];
      const bool recovers = condition[id] < 100;
      // A free agent's day made apart: no wage, no contract, the veterans skill of no coach.
      aside = club == kNoClub ? lean_day<false>(d, draws, id, kNoClub, age)
                              : lean_day<false>(d, draws, id, club, age);
      if (recovers) recover_last(d, id);
    } else if (stays_injured(code, d.injuries.days[id])) {
      // Late in a career a few hundred rows a day are injured: he stays unfit, so he does not
      // recover.
      aside = lean_day<true>(d, draws, id, team[id], year - born[id]);
    } else {
      draws.aside([&] { visit_whole(d, id); });
    }
    if (aside) end = std::min(stop, draws.rows_from(id + 1));
  }
  draws.pause();
  return id;
}

}  // namespace

void Script_Accorpato(Game& g) {
  Db& db = g.db;
  g.rng.reseed_from_clock();
  const DevelopmentSet drawn(g);
  g.rng.reseed_from_clock();

  // Every bill is built afresh from the salaries below. Nothing the pass calls reads a bill, so
  // the sums are made here, in row order as the table's would be, and written once at the end.
  TeamTable& teams = db.grid_team;
  const int clubs = teams.height();
  TeamTable::ColumnWriter team_bills = teams.writer(TeamCol::stip);
  for (int t = 0; t < std::min(count_of(db.tot_team), clubs); ++t) team_bills.set(t, 0.0);
  PlayerTable& p = db.grid_player;
  const int rows = player_rows(db);
  // A spoiled surname is repaired on the first pass after it is written: only the rows written
  // since the last pass are looked at (no step below writes another row's surname).
  PassDay d{g,
            db.anno_curr,
            db.giorno_curr == 29,
            clubs,
            static_cast<double>(clubs),
            std::vector<double>(static_cast<size_t>(clubs) + 1),
            Ascending(db.surnames_written.take(p, rows)),
            Ascending(drawn.ids()),
            CoachSkills(db, CoachCol::lv),
            p.numbers(PlayerCol::team),
            p.numbers(PlayerCol::born),
            p.numbers(PlayerCol::stip),
            p.numbers(PlayerCol::inj),
            p.writer(PlayerCol::cond),
            p.writer(PlayerCol::scadenza),
            p.numbers(PlayerCol::pres),
            InjuryColumns(p)};
  for (int t = 0; t < clubs; ++t) d.bills[t] = team_bills[t];
  int marked = d.next_marked(0);
  for (int id = 0; id < rows; ++id) {
    // Most rows are fit and in full condition, not drawn to develop nor renamed: of the visit
    // they take only their wage, their draws and their contract (an injury leaves him unfit,
    // so his condition stays; a decline touches neither). Late in a career most of them are
    // free agents, with no wage the pass keeps and no contract. Every other row is visited
    // whole.
    if (id >= marked) {
      visit(d, id, true);
      marked = d.next_marked(id + 1);
      continue;
    }
    // Up to the next marked row, as far as the block's draws go; the row where the block runs
    // out (or every row, while draws are scripted) is taken below.
    const int run_end = lean_run(d, id, std::min(marked, rows));
    if (run_end > id) {
      id = run_end - 1;
      continue;
    }
    if (d.inj[id] != kAvailable || d.condition[id] < 100) {
      visit(d, id, false);
      continue;
    }
    OneByOne draws{g.rng};
    lean_day<false>(d, draws, id, d.team[id], d.year - d.born[id]);
  }
  for (int t = 0; t < clubs; ++t) team_bills.set(t, d.bills[t]);
}

void Infortuni(Game& g) {
  Db& db = g.db;
  InjuryColumns injuries(db.grid_player);
  for (int id = 0; id < player_rows(db); ++id)
    if (!fit_or_banned(db, id)) injury_countdown(g, id, db.team_from_player(id), injuries);
  for (int id = 0; id < player_rows(db); ++id) new_injury(g, id, db.team_from_player(id));
}

void Riprendi_Condizione(Game& g) {
  Db& db = g.db;
  for (int id = 0; id < player_rows(db); ++id)
    recover_condition(db, id, db.inj_from_player(id), db.cond_from_player(id));
}

}  // namespace tarvolin
