#include "core/save_layout.h"

#include <cmath>
#include <utility>

#include "core/table_text.h"

namespace tarvolin {

ValueRule& ValueRule::or_value(double v) { return or_range(v, v); }

ValueRule& ValueRule::or_range(double lo, double hi) {
  spans.push_back({lo, hi});
  return *this;
}

ValueRule& ValueRule::or_ids(IdsOf of) {
  spans.push_back({0, 0, true, of});
  return *this;
}

ValueRule whole(double lo, double hi) {
  ValueRule r;
  r.kind = ValueKind::number;
  return r.or_range(lo, hi);
}

ValueRule real(double lo, double hi) {
  ValueRule r = whole(lo, hi);
  r.whole = false;
  return r;
}

ValueRule flag() { return whole(0, 1); }

ValueRule ids(IdsOf of) {
  ValueRule r;
  r.kind = ValueKind::number;
  return r.or_ids(of);
}

ValueRule text(size_t max_chars) {
  ValueRule r;
  r.kind = ValueKind::text;
  r.max_chars = max_chars;
  return r;
}

ValueRule shirt_number() {
  ValueRule r = whole(0, 99);
  r.kind = ValueKind::shirt;
  return r;
}

namespace {

double count_for(IdsOf of, const Db& db) {
  switch (of) {
    case IdsOf::team:
      return db.tot_team;
    case IdsOf::coach:
      return db.tot_coach;
    case IdsOf::player:
      return db.tot_player;
    case IdsOf::sponsor:
      return db.tot_sponsor;
    case IdsOf::acquisto:
      return db.tot_acquisto;
  }
  return 0;
}

// Characters of UTF-8 text: every byte but the continuation bytes starts one.
size_t characters(const std::string& s) {
  size_t n = 0;
  for (unsigned char c : s) n += (c & 0xC0) != 0x80;
  return n;
}

bool shirt_text(const std::string& s) {
  if (s.empty() || s.size() > 2) return false;
  for (char c : s)
    if (c < '0' || c > '9') return false;
  return true;
}

}  // namespace

bool value_allowed(const ValueRule& rule, double v, const Db& counts) {
  if (rule.kind != ValueKind::number && rule.kind != ValueKind::shirt) return false;
  if (!std::isfinite(v) || (rule.whole && v != std::floor(v))) return false;
  for (const Span& s : rule.spans) {
    const double hi = s.counted ? count_for(s.ids, counts) - 1 : s.hi;
    if (v >= s.lo && v <= hi) return true;
  }
  return false;
}

bool cell_allowed(const ValueRule& rule, const Cell& cell, const Db& counts) {
  switch (rule.kind) {
    case ValueKind::number:
      return !cell.is_text() && value_allowed(rule, cell.raw_number(), counts);
    case ValueKind::text:
      return cell.is_text() &&
             (rule.max_chars == 0 || characters(cell.raw_text()) <= rule.max_chars);
    case ValueKind::shirt:
      return cell.is_text() ? shirt_text(cell.raw_text())
                            : value_allowed(rule, cell.raw_number(), counts);
    case ValueKind::unset:
      return false;
  }
  return false;
}

ColumnCheck::ColumnCheck(const ValueRule& rule, const Db& counts)
    : kind_(rule.kind), whole_(rule.whole), max_chars_(rule.max_chars) {
  for (const Span& sp : rule.spans)
    spans_.emplace_back(sp.lo, sp.counted ? count_for(sp.ids, counts) - 1 : sp.hi);
}

bool ColumnCheck::other_allows(const Cell& cell) const {
  switch (kind_) {
    case ValueKind::number:
      return !cell.is_text() && number_allowed(cell.raw_number());
    case ValueKind::text:
      return cell.is_text() && (max_chars_ == 0 || characters(cell.raw_text()) <= max_chars_);
    case ValueKind::shirt:
      return cell.is_text() ? shirt_text(cell.raw_text()) : number_allowed(cell.raw_number());
    case ValueKind::unset:
      return false;
  }
  return false;
}

std::array<double, 5> id_counts(const Db& db) {
  return {db.tot_team, db.tot_coach, db.tot_player, db.tot_sponsor, db.tot_acquisto};
}

namespace {

// Rules that many fields share.
ValueRule year() { return whole(kFirstYear, kLastYear); }
ValueRule day() { return whole(1, 31); }
ValueRule month() { return whole(1, 12); }
ValueRule money() { return real(-kMaxMoney, kMaxMoney); }  // may be negative: finances, budgets
ValueRule amount() { return real(0, kMaxMoney); }          // prices, salaries, fees
ValueRule tally() { return whole(0, kMaxTally); }
ValueRule days_left() { return whole(-kMaxTally, kMaxTally); }
ValueRule skill() { return real(0, 100); }
// The user's coach's skills rise past 100 at every level-up and with the shop's points.
ValueRule coach_skill() { return real(0, kMaxTally); }
ValueRule row_id() { return whole(0, kMaxStoredRows - 1); }  // a row's own id, read by nothing
ValueRule zero() { return whole(0, 0); }                     // a spare column
ValueRule club_or_none() { return ids(IdsOf::team).or_value(kNoClub); }
ValueRule championship() { return whole(0, 5); }
// Every competition code: the six leagues, the playoffs, the playouts, the four cups.
ValueRule competition() {
  return championship().or_range(501, 506).or_range(510, 513).or_range(1000, 1003);
}

SavedKey field(std::string key, ValueRule rule, double Db::*f) {
  SavedKey k;
  k.key = std::move(key);
  k.rule = std::move(rule);
  k.number = [f](Db& db) -> double& { return db.*f; };
  return k;
}

SavedKey disguised(std::string key, ValueRule rule, double Db::*f) {
  SavedKey k = field(std::move(key), std::move(rule), f);
  k.factor = kDisguiseFactor;
  return k;
}

SavedKey text_field(std::string key, ValueRule rule, std::string Db::*f) {
  SavedKey k;
  k.key = std::move(key);
  k.rule = std::move(rule);
  k.text = f;
  return k;
}

template <size_t N>
SavedKey entry(const char* base, int index, ValueRule rule, std::array<double, N> Db::*a) {
  SavedKey k;
  k.key = std::string(base) + "[" + std::to_string(index) + "]";
  k.rule = std::move(rule);
  k.number = [a, index](Db& db) -> double& { return (db.*a)[static_cast<size_t>(index)]; };
  k.index = index;
  return k;
}

SavedKey when(SavedKey k, SavedKey::When w) {
  k.when = w;
  return k;
}

// What each selection slot carries: the slots a screen or routine reads name a record or
// hold their sentinel; the others carry nothing any operation reads.
ValueRule selection_slot(int k) {
  switch (k) {
    case 0:
      return championship().or_value(999);
    case 1:
      return club_or_none();
    // The player and the fixture last shown or played may have left their tables since
    // (a season start empties the fixtures): only their kind of id is checked.
    case 2:
      return whole(0, kMaxPlayerId).or_value(kNoPlayer);
    case 4:
      return row_id().or_value(kNoPlayer);
    case 8:
      return ids(IdsOf::acquisto).or_value(kNoPlayer);
    case 13:
      return ids(IdsOf::coach).or_value(kNoPlayer);
    case 17:
      return whole(0, Db::tot_gior - 1).or_value(kNoPlayer);  // the day of a fixture
    default:
      return whole(-1, kNoPlayer);
  }
}

// The keys of section "db" in the order saving writes them. A new saved field is one row in
// the place it should be written: field("key", its rule, &Db::the_field). Its rule says what
// the game can put there; a value outside it makes loading refuse the save, so the round trip
// test (played careers saved and loaded) shows a rule that is too narrow.
std::vector<SavedKey> make_keys() {
  using W = SavedKey::When;
  std::vector<SavedKey> k = {
      // Any amount that stays a number once disguised.
      disguised("current_page", whole(0, kMaxMoney / kDisguiseFactor), &Db::dmds),
      disguised("current_room1", whole(0, kMaxMoney / kDisguiseFactor), &Db::soldi),
      field("lang", whole(0, 2), &Db::language),
      // +0.01 a few times a season, and per title without limit.
      disguised("current_adv", real(0, 100), &Db::PENALIZ),
      field("PROPOSTA", flag(), &Db::PROPOSTA),
      when(field("opz1", ids(IdsOf::team).or_value(-1), &Db::opz1), W::job_offers),
      when(field("opz2", ids(IdsOf::team).or_value(-1), &Db::opz2), W::job_offers),
      // The coach form cuts the names to 18 characters.
      text_field("coachname", text(18), &Db::coachname),
      text_field("coachsurname", text(18), &Db::coachsurname),
      // Typed digits, held by the form to at most kMaxCoachAge; nothing changes it later.
      field("coachage", whole(0, kMaxCoachAge), &Db::coachage),
      // One of the form's 13 faces, or none before the form.
      field("coachface", whole(94, 106).or_value(0), &Db::coachface),
      field("idallenatore", ids(IdsOf::coach), &Db::id_allenatore),
      field("i6", flag(), &Db::simulazione),
      field("i6bis", flag(), &Db::autosave),
      field("i7", tally(), &Db::max_news),
      field("i8", flag(), &Db::conta_news_tipo),
      field("i9", amount(), &Db::impegnati),
      field("i10", flag(), &Db::pause),
      field("i11", ids(IdsOf::team), &Db::squadra_id),
      field("i12", day(), &Db::giorno_curr),
      field("i13", month(), &Db::mese_curr),
      field("i14", year(), &Db::anno_curr),
  };
  // Hours per skill: raised only while the hours in use are below the weekly total (at most 30).
  for (int i = 0; i < 16; ++i) k.push_back(entry("trr", i, whole(0, 30), &Db::trainin));
  for (int i = 0; i < 18; ++i) k.push_back(entry("s", i, selection_slot(i), &Db::selected));
  // Each club's sponsor of the season just ended, kept from 28 June for the check of 1 July.
  for (int i = 0; i < 92; ++i) {
    SavedKey lapsed = entry("spx", i, ids(IdsOf::sponsor).or_value(kNoClub), &Db::sponsor_scaduto);
    lapsed.if_missing = kNoClub;
    k.push_back(std::move(lapsed));
  }
  k.push_back(entry("l", 0, whole(0, 50), &Db::lista_selezionati));
  for (int i = 1; i <= 50; ++i)
    k.push_back(when(entry("pref", i, ids(IdsOf::player), &Db::lista_selezionati), W::favourite));
  const std::pair<double Db::*, ValueRule> counts[] = {
      {&Db::tot_team, whole(92, 92)},
      {&Db::tot_lineup, whole(92, 92)},
      {&Db::tot_coach, whole(1, kMaxStoredRows)},
      {&Db::tot_player, whole(0, kMaxStoredRows)},
      {&Db::tot_stat, whole(0, kMaxStoredRows)},
      {&Db::tot_match, whole(0, kMaxStoredRows)},
      {&Db::tot_news, whole(0, kMaxStoredRows)},
      {&Db::tot_ingaggio, whole(0, kMaxStoredRows)},
      {&Db::tot_acquisto, whole(0, kMaxStoredRows)},
      {&Db::tot_sponsor, whole(0, kMaxStoredRows)},
      {&Db::tot_ore, whole(0, 30)},  // weekly training hours: 15, +1 a purchase up to 30
  };
  for (int i = 0; i < 11; ++i)
    k.push_back(field("t[" + std::to_string(i + 1) + "]", counts[i].second, counts[i].first));
  return k;
}

// A table's column rules, each given by its column name, in any order.
template <class Col>
std::vector<ValueRule> columns(std::initializer_list<std::pair<Col, ValueRule>> rules) {
  std::vector<ValueRule> out(static_cast<size_t>(Col::count_));
  for (const auto& [c, r] : rules) out[static_cast<size_t>(c)] = r;
  return out;  // a column left out stays unset and refuses every save
}

template <class Col>
DateParts date_columns(Col d, Col m, Col y) {
  DateParts p;
  p.cols = {static_cast<int>(d), static_cast<int>(m), static_cast<int>(y)};
  return p;
}

// An offer cancelled before its answer keeps no answer date.
DateParts no_date_or(DateParts p) {
  p.or_none = true;
  return p;
}

#define TARVOLIN_TABLE(grid) \
#grid, [](Db & db) -> Table& { return db.grid; }, nullptr, decltype(Db::grid)::columns

// Each saved table with one rule per column, named by its column: a new column is one more
// {Col::name, rule} row (a column without one refuses every save, and a test says which).
std::vector<SavedTable> make_tables() {
  using P = PlayerCol;
  using T = TeamCol;
  using C = CoachCol;
  using M = MatchCol;
  SavedTable sponsor{
      TARVOLIN_TABLE(grid_sponsor),
      &Db::tot_sponsor,
      -1,
      columns<SponsorCol>({
          {SponsorCol::id, whole(0, kMaxTally)},  // six seed rows hold ten times theirs
          {SponsorCol::name, text()},
          {SponsorCol::champ, championship()},
          {SponsorCol::soldi, amount()},
          {SponsorCol::team, club_or_none()},
          {SponsorCol::contract_days, whole(0, 360)},
          {SponsorCol::obmin, whole(1, 5)},
      }),
      {}};
  sponsor.parked = &Db::GRID_SPONSOR;

  SavedTable champ{TARVOLIN_TABLE(grid_champ),
                   nullptr,
                   to_int(Db::tot_champ),
                   columns<ChampCol>({
                       {ChampCol::id, championship()},
                       {ChampCol::name, text()},
                       {ChampCol::max_team, whole(14, 14).or_value(16)},
                       {ChampCol::livello, whole(1, 5)},
                       {ChampCol::spare4, zero()},
                   }),
                   {}};

  SavedTable team{TARVOLIN_TABLE(grid_team),
                  &Db::tot_team,
                  92,
                  columns<T>({
                      {T::id, whole(0, 91)},
                      {T::name, text()},
                      {T::pres, text()},
                      {T::coach, ids(IdsOf::coach).or_value(kNoClub)},
                      {T::champ, championship()},
                      {T::col_sociali, text()},
                      {T::coloresfondo, whole(0, 16777215)},
                      {T::sponsor, ids(IdsOf::sponsor).or_value(kNoClub)},
                      {T::spare8, zero()},
                      {T::pti, tally()},
                      {T::wins, tally()},
                      {T::loses, tally()},
                      {T::point_diff, whole(-kMaxTally, kMaxTally)},
                      {T::budget, money()},
                      {T::numgioc, whole(0, kMaxStoredRows)},
                      {T::finanze, money()},
                      {T::tetto, amount()},
                      {T::stip, amount()},
                      {T::spare18, zero()},
                      {T::crisi, flag()},
                      {T::fama, whole(0, 20)},
                      {T::obb, whole(0, 5)},
                      // 1..10, 1.99 marking a coach at risk, and what the steps of one point
                      // make of it: a cup won adds one while below 10 (9.99 becomes 10.99), a
                      // crisis takes one with no floor until the board acts on it.
                      {T::fiducia, real(-kMaxTally, std::nextafter(11.0, 0.0))},
                      {T::cat, whole(0, Db::tot_cat - 1)},
                      {T::playoff, competition().or_value(0)},
                      {T::ptiplayoff, tally()},
                      {T::spare26, zero()},
                      {T::spare27, zero()},
                      {T::spare28, zero()},
                      {T::blocco, whole(0, 4)},
                      {T::turno, whole(0, 3)},
                      {T::spare31, zero()},
                      {T::diritto, whole(0, 2)},
                      {T::pos, whole(0, 16)},
                  }),
                  {}};

  SavedTable coach{TARVOLIN_TABLE(grid_coach),
                   &Db::tot_coach,
                   -1,
                   columns<C>({
                       {C::id, row_id()},
                       {C::surname, text()},
                       {C::name, text()},
                       {C::cat, whole(0, Db::tot_cat - 1)},
                       {C::team, club_or_none()},
                       {C::ingaggio_voluto, amount()},
                       {C::stip, amount()},
                       {C::ab, coach_skill()},
                       {C::att, coach_skill()},
                       {C::dif, coach_skill()},
                       {C::lg, coach_skill()},
                       {C::lv, coach_skill()},
                       {C::mercato, coach_skill()},
                       {C::level, tally()},
                       {C::esperienza, whole(0, kMaxExperience)},
                       {C::ranking_pos, whole(-1, kMaxStoredRows)},
                   }),
                   {}};

  SavedTable gior{TARVOLIN_TABLE(grid_gior),
                  nullptr,
                  to_int(Db::tot_gior),
                  columns<GiorCol>({
                      {GiorCol::id, whole(0, Db::tot_gior - 1)},
                      {GiorCol::giornata, whole(1, 30)},
                      {GiorCol::tipo, whole(0, 1).or_value(3).or_value(5)},
                      {GiorCol::giorno, day()},
                      {GiorCol::mese, month()},
                      {GiorCol::anno, year()},
                  }),
                  {date_columns(GiorCol::giorno, GiorCol::mese, GiorCol::anno)}};

  SavedTable match{TARVOLIN_TABLE(grid_match),
                   &Db::tot_match,
                   -1,
                   columns<M>({
                       {M::id, row_id()},
                       {M::gior, whole(0, Db::tot_gior - 1)},
                       {M::casa, ids(IdsOf::team)},
                       {M::ospiti, ids(IdsOf::team)},
                       {M::pti_casa, tally()},
                       {M::pti_ospiti, tally()},
                       {M::svolta, flag()},
                       {M::champ, competition()},
                       {M::fase, whole(0, 6)},
                       {M::blocco, whole(0, 32)},
                       {M::overtime, flag()},
                       {M::gara, whole(0, 3)},
                   }),
                   {}};

  SavedTable player{TARVOLIN_TABLE(grid_player),
                    &Db::tot_player,
                    -1,
                    columns<P>({
                        {P::id, row_id()},
                        {P::surname, text()},
                        {P::name, text()},
                        {P::born, whole(kFirstYear - 100, kLastYear)},
                        {P::team, club_or_none()},
                        {P::ruolo, whole(1, 5)},
                        {P::altezza, whole(100, 300)},
                        {P::peso, whole(30, 300)},
                        {P::nation, whole(0, Db::tot_nation - 1)},
                        {P::ovr, skill()},
                        {P::tirolibero, skill()},
                        {P::tiroinside, skill()},
                        {P::tirooutside, skill()},
                        {P::tiro3, skill()},
                        {P::palleggio, skill()},
                        {P::passaggio, skill()},
                        {P::difesa, skill()},
                        {P::stoppata, skill()},
                        {P::velocita, skill()},
                        {P::resistenza, skill()},
                        {P::elevazione, skill()},
                        {P::tagliafuori, skill()},
                        {P::intelligenza, skill()},
                        {P::visione, skill()},
                        {P::intuito, skill()},
                        {P::cond, skill()},
                        {P::ab, whole(0, 7)},
                        {P::potenziale, whole(0, 100)},
                        {P::valore_reale, amount()},
                        {P::ingaggio_voluto, amount()},
                        {P::impegnato, flag()},
                        {P::stato, whole(0, 2)},
                        {P::prezzo, amount()},
                        {P::stip, amount()},
                        {P::scadenza, days_left()},
                        {P::futuro, club_or_none()},
                        {P::futurst, amount()},
                        {P::futursc, days_left()},
                        {P::pres, club_or_none()},
                        {P::dur_pre, days_left()},
                        // Available, an injury kind, called up tired, fouled out, suspended.
                        {P::inj, whole(0, Db::tot_infortunio - 1)
                                     .or_value(kAvailable)
                                     .or_value(kCalledUpTired)
                                     .or_value(kFouledOut)
                                     .or_value(kSuspended)},
                        // Days of an injury or a ban, or the condition at a tired call-up.
                        {P::dd_inj, real(-kMaxTally, kMaxTally)},
                        {P::numero, shirt_number()},
                    }),
                    {}};

  std::initializer_list<std::pair<StatCol, ValueRule>> stat_rules = {
      {StatCol::spare0, zero()}, {StatCol::giocate, tally()}, {StatCol::min, tally()},
      {StatCol::pti, tally()},   {StatCol::reb, tally()},     {StatCol::ass, tally()},
      {StatCol::rec, tally()},   {StatCol::blo, tally()},     {StatCol::pp, tally()},
      {StatCol::t2r, tally()},   {StatCol::t2t, tally()},     {StatCol::t3r, tally()},
      {StatCol::t3t, tally()},   {StatCol::tlr, tally()},     {StatCol::tlt, tally()},
  };
  SavedTable stat{TARVOLIN_TABLE(grid_stat), &Db::tot_stat, -1, columns<StatCol>(stat_rules), {}};
  stat.parked = &Db::GRID_STAT;

  const ValueRule slot = ids(IdsOf::player).or_value(kNoPlayer);
  SavedTable lineup{TARVOLIN_TABLE(grid_lineup),
                    &Db::tot_lineup,
                    92,
                    columns<LineupCol>({
                        {LineupCol::spare0, zero()},
                        {LineupCol::starter1, slot},
                        {LineupCol::starter2, slot},
                        {LineupCol::starter3, slot},
                        {LineupCol::starter4, slot},
                        {LineupCol::starter5, slot},
                        {LineupCol::reserve1, slot},
                        {LineupCol::reserve2, slot},
                        {LineupCol::reserve3, slot},
                        {LineupCol::reserve4, slot},
                        {LineupCol::reserve5, slot},
                    }),
                    {}};
  lineup.parked = &Db::GRID_LINEUP;

  SavedTable news{TARVOLIN_TABLE(grid_new),
                  &Db::tot_news,
                  -1,
                  columns<NewCol>({
                      {NewCol::id, row_id()},
                      {NewCol::title, text()},
                      {NewCol::msg, text()},
                      {NewCol::giorno, day()},
                      {NewCol::mese, month()},
                      {NewCol::anno, year()},
                      {NewCol::arrivo, flag()},
                      {NewCol::archiviata, flag()},
                      {NewCol::letta, flag()},
                      // A player, a negated coach (-999 none), nothing (999999) or a cup emblem
                      // (1000000..1000003): a link may outlive its record, so only its kind of
                      // id is checked.
                      {NewCol::rif1, whole(-kMaxPlayerId, 1000003)},
                      {NewCol::rif2, club_or_none().or_value(-1)},
                  }),
                  {date_columns(NewCol::giorno, NewCol::mese, NewCol::anno)}};

  // Offers stay for the whole career: the player each names may have left the table since, and
  // one cancelled before its answer has the date 0/0/0.
  SavedTable ingaggio{
      TARVOLIN_TABLE(grid_ingaggio),
      &Db::tot_ingaggio,
      -1,
      columns<IngaggioCol>({
          {IngaggioCol::id, row_id()},
          {IngaggioCol::giorno, day().or_value(0)},
          {IngaggioCol::mese, month().or_value(0)},
          {IngaggioCol::anno, year().or_value(0)},
          {IngaggioCol::player, whole(0, kMaxPlayerId)},
          {IngaggioCol::seller_team, club_or_none()},
          {IngaggioCol::offer, amount()},
          {IngaggioCol::off_sa, amount()},
          {IngaggioCol::risp, flag()},
          {IngaggioCol::dur, whole(0, 10)},
      }),
      {no_date_or(date_columns(IngaggioCol::giorno, IngaggioCol::mese, IngaggioCol::anno))}};

  SavedTable acquisto{
      TARVOLIN_TABLE(grid_acquisto),
      &Db::tot_acquisto,
      -1,
      columns<AcquistoCol>({
          {AcquistoCol::id, row_id()},
          {AcquistoCol::giorno, day().or_value(0)},
          {AcquistoCol::mese, month().or_value(0)},
          {AcquistoCol::anno, year().or_value(0)},
          {AcquistoCol::player, whole(0, kMaxPlayerId)},
          {AcquistoCol::seller_team, club_or_none()},
          {AcquistoCol::off_sa, amount()},
          {AcquistoCol::risp, flag()},
      }),
      {no_date_or(date_columns(AcquistoCol::giorno, AcquistoCol::mese, AcquistoCol::anno))}};

  return {std::move(sponsor), std::move(champ), std::move(team),     std::move(coach),
          std::move(gior),    std::move(match), std::move(player),   std::move(stat),
          std::move(lineup),  std::move(news),  std::move(ingaggio), std::move(acquisto)};
}

#undef TARVOLIN_TABLE

}  // namespace

const std::vector<SavedKey>& saved_keys() {
  static const std::vector<SavedKey> keys = make_keys();
  return keys;
}

const std::vector<DateParts>& saved_dates() {
  static const std::vector<DateParts> dates = {{{"i12", "i13", "i14"}, {}}};
  return dates;
}

const std::vector<SavedTable>& saved_tables() {
  static const std::vector<SavedTable> tables = make_tables();
  return tables;
}

namespace {

// The pyramid: two First Division groups of 14 clubs, then four leagues of 16.
constexpr std::array<int, 6> kClubsIn = {14, 14, 16, 16, 16, 16};
// What a season's playoffs and playouts decide in each championship: the clubs they promote
// (League A: the champion) and the clubs they relegate. The 1 July season start adds the rights
// the final places give and moves the clubs; with any other number a championship would end up
// with a club too many or too few.
constexpr std::array<int, 6> kPlayoffRights = {1, 1, 2, 2, 2, 1};
constexpr std::array<int, 6> kPlayoutRights = {0, 0, 1, 2, 2, 2};
constexpr double kFirstPlayoff = 501, kFirstPlayout = 508, kLastSeries = 513;
constexpr int kLeagueA = 5;

int championship_of(const Db& db, int club) {
  const double c = db.grid_team.num(TeamCol::champ, club);
  return c >= 0 && c < 6 ? to_int(c) : -1;  // the cell rules keep it 0..5
}

bool championships_full(const Db& db) {
  std::array<int, 6> clubs{};
  for (int t = 0; t < db.grid_team.height(); ++t)
    if (const int c = championship_of(db, t); c >= 0) ++clubs[static_cast<size_t>(c)];
  for (int c = 0; c < 6; ++c)
    if (db.grid_champ.num(ChampCol::max_team, c) != kClubsIn[static_cast<size_t>(c)]) return false;
  return clubs == kClubsIn;
}

// Employed, he and his club name each other; dismissed and waiting for an offer, neither names
// the other (a club in debt that fires him still names him until he takes the offer, and so does
// he).
bool user_coach_and_club_agree(const Db& db) {
  const int club = row_of(db.squadra_id), coach = row_of(db.id_allenatore);
  const double his_club = db.grid_coach.num(CoachCol::team, coach);
  const double its_coach = db.grid_team.num(TeamCol::coach, club);
  if (his_club == club && its_coach == coach) return true;
  return his_club == kNoClub && its_coach == kNoClub;
}

// The codes a club may hold: its own championship's playoff and playout, and the cups it
// plays: the summer cup, and the winter cup of its two leagues.
bool code_fits(double code, int champ) {
  if (code == 0 || code == 1000) return true;
  if (code == kFirstPlayoff + champ) return true;
  if (champ >= 2 && code == kFirstPlayout + champ) return true;
  return code == 1003 - champ / 2;  // Inferno Cup for the groups .. Paradiso Cup for B and A
}

// Rights exist only from the playoffs' start on 1 May to the season start of 1 July, and only
// on clubs whose series is decided. Meanwhile the rights given and the series still to be
// decided make up what the phase gives each championship: every series yields one right (League
// A's title bracket one in all), so a right too many or too few would move a club too many.
bool rights_and_codes_agree(const Db& db) {
  const bool phase = db.mese_curr == 5 || db.mese_curr == 6;
  std::array<int, 6> in_playoffs{}, in_playouts{}, promoted{}, relegated{};
  for (int t = 0; t < db.grid_team.height(); ++t) {
    const int c = championship_of(db, t);
    const double code = db.grid_team.num(TeamCol::playoff, t);
    const double right = db.grid_team.num(TeamCol::diritto, t);
    if (c < 0 || !code_fits(code, c)) return false;
    const bool in_series = code >= kFirstPlayoff && code <= kLastSeries;
    if (in_series && !phase) return false;
    if (right != 0 && (in_series || !phase)) return false;
    const size_t i = static_cast<size_t>(c);
    if (code == kFirstPlayoff + c) ++in_playoffs[i];
    if (code == kFirstPlayout + c) ++in_playouts[i];
    if (right == 1) ++promoted[i];
    if (right == 2) ++relegated[i];
  }
  if (!phase) return true;
  for (size_t c = 0; c < 6; ++c) {
    // Two clubs to a series still open; League A's bracket keeps its winners in it.
    if ((c != kLeagueA && in_playoffs[c] % 2 != 0) || in_playouts[c] % 2 != 0) return false;
    const int open = c == kLeagueA ? (in_playoffs[c] > 0 ? 1 : 0) : in_playoffs[c] / 2;
    if (promoted[c] + open != kPlayoffRights[c]) return false;
    if (relegated[c] + in_playouts[c] / 2 != kPlayoutRights[c]) return false;
  }
  return true;
}

std::vector<CrossRule> make_cross_rules() {
  return {
      {"a championship does not hold its number of clubs", championships_full},
      {"the user's coach and his club do not name each other", user_coach_and_club_agree},
      {"the season-end rights do not agree with the playoffs and playouts", rights_and_codes_agree},
  };
}

}  // namespace

const std::vector<CrossRule>& cross_rules() {
  static const std::vector<CrossRule> rules = make_cross_rules();
  return rules;
}

ValueRule room_rule() { return whole(1, 1000000); }

}  // namespace tarvolin
