// The state object of a career: every field that outlives a screen, and the
// fifteen tables. One Db lives from program start to its end.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "core/club_rosters.h"
#include "core/columns.h"
#include "core/signing_memo.h"
#include "core/table_followers.h"
#include "core/table.h"
#include "platform/rounding.h"

namespace tarvolin {

struct Game;

// Sentinels of the game's codes.
constexpr int kNoClub = 999;       // free agent, no coach, no sponsor; also "available"
constexpr int kNoPlayer = 999999;  // empty line-up slot, no player, nothing selected
constexpr int kNotSet = -1;

// Availability codes of grid_player.inj beside the injury kinds 0..34.
constexpr int kAvailable = 999;
constexpr int kCalledUpTired = 500;
constexpr int kFouledOut = 1000;
constexpr int kSuspended = 2000;

// Special abilities the line-up tests look for.
constexpr int kGeneralOnCourt = 5;
constexpr int kDefensesAnchor = 6;

using PlayerTable = Grid<PlayerCol>;
using StatTable = Grid<StatCol>;
using LineupTable = Grid<LineupCol>;
using TeamTable = Grid<TeamCol>;
using CoachTable = Grid<CoachCol>;
using SponsorTable = Grid<SponsorCol>;
using MatchTable = Grid<MatchCol>;
using GiorTable = Grid<GiorCol>;
using ChampTable = Grid<ChampCol>;
using CatTable = Grid<CatCol>;
using NationTable = Grid<NationCol>;
using InjTable = Grid<InjCol>;
using NewTable = Grid<NewCol>;
using IngaggioTable = Grid<IngaggioCol>;
using AcquistoTable = Grid<AcquistoCol>;

// A record id held as a game number, as a row index. Ids that cannot be a row
// (negative, too large, not a number) become -1, which every table reads as
// outside; converting them straight to int would be undefined.
inline int row_of(double id) { return (id >= 0 && id < 2147483647.0) ? to_int(id) : -1; }

// A count held as a game number, as a number of rows (0 when negative or not a
// number, the largest int when too large).
inline int count_of(double n) { return n > 0 ? to_int(n) : 0; }

struct Db {
  // The state right after creation: every default, the reference and club
  // tables still to be built by their builders, the career tables absent.
  Db();

  // Date.
  double giorno_curr = 1;
  double mese_curr = 7;
  double anno_curr = 2017;
  static constexpr double anno_partenza = 2017;

  // Language: 0 English, 1 Italian, 2 Spanish.
  double language = 0;

  // User, club and coach.
  double squadra_id = 100;  // 100 = no club chosen yet
  double id_allenatore = -1;
  std::string coachname = "Edit";
  std::string coachsurname = "Edit";
  double coachage = 40;
  double coachface = 0;

  // Money and diamonds.
  double soldi = 0;
  double dmds = 0;
  double impegnati = 0;

  // Modes and options.
  double simulazione = 0;
  double questalasimulo = 0;
  double autosave = 0;
  double PENALIZ = 0.06;
  double PROPOSTA = 0;
  double opz1 = -1;  // first set by the season cycle
  double opz2 = -1;

  // Modal lock.
  double pause = 0;

  // Navigation memory of the hub.
  double pag_situa = 0;
  double pag_situaz = -1;
  double tm_opz_sel = 0;
  double cl_offset = 0, cl_height = 0;
  double rk_offset = 0, rk_height = 0;
  double rc_offset = 0, rc_height = 0;
  double rc_cond1 = 0;
  double rc_cond2a = 0, rc_cond2b = 0, rc_cond2c = 0, rc_cond2d = 0, rc_cond2e = 0;
  double rc_cond2 = 0;
  std::string rc_e01_texto = "0";
  std::string rc_e02_texto = "100";
  std::string rc_e03_texto = "0";
  std::string rc_e04_texto = "900000";
  std::string rc_e05_texto = "0";
  std::string rc_e06_texto = "300";
  // [0] proposal situation (5 none), [1] opponent, [2..4] ours, [5..7] theirs.
  std::array<double, 8> mem_trad{};

  // Selection slots: [0] championship 999, [1] club 999, [3] 0, the rest 999999.
  std::array<double, 18> selected{};

  // Each club's sponsor of the season that ends, kept from its lapse on 28 June for the check of
  // 1 July; 999 none.
  std::array<double, 92> sponsor_scaduto{};

  // Favourites and training.
  std::array<double, 51> lista_selezionati{};  // [0] the count, [1..50] player ids
  std::array<double, 16> trainin{};
  double tot_ore = 15;

  // Day state.
  double match_score = -1;
  double risultati_off = 0;
  std::string risultati2 = "PLEASE WAIT...########";
  std::string risultati_n1;
  std::string risultati_n2;
  double risultati_c1 = 92;
  double risultati_c2 = 92;
  double Ads_Partita = 0;
  double COSAGUADAGNERAI = 0;
  double max_news = 0;
  double conta_news_tipo = 0;

  // Record counts.
  double tot_team = 92;
  double tot_lineup = 92;
  double tot_coach = 92;
  double tot_player = 1084;
  double tot_stat = 1084;
  double tot_match = 0;
  double tot_news = 0;
  double tot_ingaggio = 0;
  double tot_acquisto = 0;
  double tot_sponsor = 217;
  static constexpr double tot_champ = 6;
  static constexpr double tot_gior = 47;
  static constexpr double tot_cat = 16;
  static constexpr double tot_nation = 119;
  static constexpr double tot_infortunio = 35;
  static constexpr double tot_names = 804;
  static constexpr double tot_surnames = 2033;

  // The fifteen tables.
  PlayerTable grid_player;
  StatTable grid_stat;
  LineupTable grid_lineup;
  TeamTable grid_team;
  CoachTable grid_coach;
  SponsorTable grid_sponsor;
  MatchTable grid_match;
  GiorTable grid_gior;
  ChampTable grid_champ;
  CatTable grid_cat;
  NationTable grid_nation;
  InjTable grid_inj;
  NewTable grid_new;
  IngaggioTable grid_ingaggio;
  AcquistoTable grid_acquisto;
  // Each club's players, read off grid_player's club column; never saved.
  ClubRosters rosters;
  // The computer clubs' searches of the free agents that found nobody; never saved.
  SigningMemo signing_memo;
  // The daily tick's caches, never saved: today's fixtures, the coaches with the experience of
  // a level, and the club columns the places were last sorted from.
  TodaysFixtures todays_fixtures;
  RowsNotBelow coaches_to_level_up{static_cast<int>(CoachCol::esperienza), 50};
  StampMemo<4> standings_sorted;
  // The player rows whose surname was written since the daily player pass last looked.
  ColumnChanges surnames_written{static_cast<int>(PlayerCol::surname)};

  // A table parked as its stored text stands here while the table is released.
  std::string GRID_ACQUISTO, GRID_CAT, GRID_CHAMP, GRID_COACH, GRID_GIOR, GRID_INGAGGIO, GRID_INJ,
      GRID_LINEUP, GRID_MATCH, GRID_NATION, GRID_NEW, GRID_PLAYER, GRID_SPONSOR, GRID_STAT,
      GRID_TEAM;

  // Tips in English, Italian and Spanish.
  std::vector<std::string> suggerimenti0, suggerimenti1, suggerimenti2;

  // Shared interface colours (game colour numbers, blue-green-red).
  double c_dkgray_darker = 0;
  double c_green_acceso = 0;

  // Field by field and cell by cell (a table's presence is not compared).
  bool operator==(const Db&) const = default;

  // One-cell readers. They are on the match engine's hot path: one cell read,
  // no allocation for numbers. An id outside the table reads 0 (a text "");
  // callers still test sentinels as the rules say.

  // Players.
  std::string surname_from_player(double id) const {
    return text(grid_player, PlayerCol::surname, id);
  }
  std::string name_from_player(double id) const { return text(grid_player, PlayerCol::name, id); }
  double born_from_player(double id) const { return num(grid_player, PlayerCol::born, id); }
  double team_from_player(double id) const { return num(grid_player, PlayerCol::team, id); }
  double ruolo_from_player(double id) const { return num(grid_player, PlayerCol::ruolo, id); }
  double altezza_from_player(double id) const { return num(grid_player, PlayerCol::altezza, id); }
  double peso_from_player(double id) const { return num(grid_player, PlayerCol::peso, id); }
  double nation_from_player(double id) const { return num(grid_player, PlayerCol::nation, id); }
  double ovr_from_player(double id) const { return num(grid_player, PlayerCol::ovr, id); }
  double tirolibero_from_player(double id) const {
    return num(grid_player, PlayerCol::tirolibero, id);
  }
  double tiroinside_from_player(double id) const {
    return num(grid_player, PlayerCol::tiroinside, id);
  }
  double tirooutside_from_player(double id) const {
    return num(grid_player, PlayerCol::tirooutside, id);
  }
  double tiro3_from_player(double id) const { return num(grid_player, PlayerCol::tiro3, id); }
  double palleggio_from_player(double id) const {
    return num(grid_player, PlayerCol::palleggio, id);
  }
  double passaggio_from_player(double id) const {
    return num(grid_player, PlayerCol::passaggio, id);
  }
  double difesa_from_player(double id) const { return num(grid_player, PlayerCol::difesa, id); }
  double stoppata_from_player(double id) const { return num(grid_player, PlayerCol::stoppata, id); }
  double velocita_from_player(double id) const { return num(grid_player, PlayerCol::velocita, id); }
  double resistenza_from_player(double id) const {
    return num(grid_player, PlayerCol::resistenza, id);
  }
  double elevazione_from_player(double id) const {
    return num(grid_player, PlayerCol::elevazione, id);
  }
  double tagliafuori_from_player(double id) const {
    return num(grid_player, PlayerCol::tagliafuori, id);
  }
  double intelligenza_from_player(double id) const {
    return num(grid_player, PlayerCol::intelligenza, id);
  }
  double visione_from_player(double id) const { return num(grid_player, PlayerCol::visione, id); }
  double intuito_from_player(double id) const { return num(grid_player, PlayerCol::intuito, id); }
  double cond_from_player(double id) const { return num(grid_player, PlayerCol::cond, id); }
  double ab_from_player(double id) const { return num(grid_player, PlayerCol::ab, id); }
  double potenziale_from_player(double id) const {
    return num(grid_player, PlayerCol::potenziale, id);
  }
  double impegnato_from_player(double id) const {
    return num(grid_player, PlayerCol::impegnato, id);
  }
  double stato_from_player(double id) const { return num(grid_player, PlayerCol::stato, id); }
  double prezzo_from_player(double id) const { return num(grid_player, PlayerCol::prezzo, id); }
  double stip_from_player(double id) const { return num(grid_player, PlayerCol::stip, id); }
  double scadenza_from_player(double id) const { return num(grid_player, PlayerCol::scadenza, id); }
  double futuro_from_player(double id) const { return num(grid_player, PlayerCol::futuro, id); }
  double pres_from_player(double id) const { return num(grid_player, PlayerCol::pres, id); }
  double inj_from_player(double id) const { return num(grid_player, PlayerCol::inj, id); }
  // Shown unchanged: a seed number, or a generated text such as "00".
  std::string numero_from_player(double id) const {
    return text(grid_player, PlayerCol::numero, id);
  }

  // Ages move for everybody on 1 January: a difference of calendar years.
  double age_from_player(double id) const {
    return in_table(grid_player, id) ? anno_curr - born_from_player(id) : 0;
  }
  // The league of the player's club; 0 for a free agent, callers test the club first.
  double champ_from_player(double id) const {
    return in_table(grid_player, id) ? champ_from_team(team_from_player(id)) : 0;
  }
  // Season efficiency; it can be negative.
  double valutazione_from_player(double id) const {
    return pti_from_stat(id) + reb_from_stat(id) + ass_from_stat(id) + rec_from_stat(id) +
           blo_from_stat(id) - pp_from_stat(id) - (t2t_from_stat(id) - t2r_from_stat(id)) -
           (t3t_from_stat(id) - t3r_from_stat(id)) - (tlt_from_stat(id) - tlr_from_stat(id));
  }

  // Season statistics.
  double giocate_from_stat(double id) const { return num(grid_stat, StatCol::giocate, id); }
  double min_from_stat(double id) const { return num(grid_stat, StatCol::min, id); }
  double pti_from_stat(double id) const { return num(grid_stat, StatCol::pti, id); }
  double reb_from_stat(double id) const { return num(grid_stat, StatCol::reb, id); }
  double ass_from_stat(double id) const { return num(grid_stat, StatCol::ass, id); }
  double rec_from_stat(double id) const { return num(grid_stat, StatCol::rec, id); }
  double blo_from_stat(double id) const { return num(grid_stat, StatCol::blo, id); }
  double pp_from_stat(double id) const { return num(grid_stat, StatCol::pp, id); }
  double t2r_from_stat(double id) const { return num(grid_stat, StatCol::t2r, id); }
  double t2t_from_stat(double id) const { return num(grid_stat, StatCol::t2t, id); }
  double t3r_from_stat(double id) const { return num(grid_stat, StatCol::t3r, id); }
  double t3t_from_stat(double id) const { return num(grid_stat, StatCol::t3t, id); }
  double tlr_from_stat(double id) const { return num(grid_stat, StatCol::tlr, id); }
  double tlt_from_stat(double id) const { return num(grid_stat, StatCol::tlt, id); }

  // Line-ups: 5 / 6 when a general on court / a defense's anchor is among the
  // five on court (two of them still give 5 / 6). Reserves do not count, an
  // empty slot is a player without ability.
  double gc_from_line(double team) const { return starters_have(team, kGeneralOnCourt) ? 5 : 0; }
  double ad_from_line(double team) const { return starters_have(team, kDefensesAnchor) ? 6 : 0; }

  // Clubs.
  std::string name_from_team(double id) const { return text(grid_team, TeamCol::name, id); }
  std::string pres_from_team(double id) const { return text(grid_team, TeamCol::pres, id); }
  double coach_from_team(double id) const { return num(grid_team, TeamCol::coach, id); }
  double champ_from_team(double id) const { return num(grid_team, TeamCol::champ, id); }
  double sponsor_from_team(double id) const { return num(grid_team, TeamCol::sponsor, id); }
  double pti_from_team(double id) const { return num(grid_team, TeamCol::pti, id); }
  double wins_from_team(double id) const { return num(grid_team, TeamCol::wins, id); }
  double loses_from_team(double id) const { return num(grid_team, TeamCol::loses, id); }
  double budget_from_team(double id) const { return num(grid_team, TeamCol::budget, id); }
  double numgioc_from_team(double id) const { return num(grid_team, TeamCol::numgioc, id); }
  double finanze_from_team(double id) const { return num(grid_team, TeamCol::finanze, id); }
  double tetto_from_team(double id) const { return num(grid_team, TeamCol::tetto, id); }
  double stip_from_team(double id) const { return num(grid_team, TeamCol::stip, id); }
  double fama_from_team(double id) const { return num(grid_team, TeamCol::fama, id); }
  double obb_from_team(double id) const { return num(grid_team, TeamCol::obb, id); }
  double fiducia_from_team(double id) const { return num(grid_team, TeamCol::fiducia, id); }
  double cat_from_team(double id) const { return num(grid_team, TeamCol::cat, id); }
  double playoff_from_team(double id) const { return num(grid_team, TeamCol::playoff, id); }
  double ptiplayoff_from_team(double id) const { return num(grid_team, TeamCol::ptiplayoff, id); }
  double diritto_from_team(double id) const { return num(grid_team, TeamCol::diritto, id); }
  double pos_from_team(double id) const { return num(grid_team, TeamCol::pos, id); }

  // Coaches.
  double team_from_coach(double id) const { return num(grid_coach, CoachCol::team, id); }
  double stip_from_coach(double id) const { return num(grid_coach, CoachCol::stip, id); }
  double ab_from_coach(double id) const { return num(grid_coach, CoachCol::ab, id); }
  double att_from_coach(double id) const { return num(grid_coach, CoachCol::att, id); }
  double dif_from_coach(double id) const { return num(grid_coach, CoachCol::dif, id); }
  double lg_from_coach(double id) const { return num(grid_coach, CoachCol::lg, id); }
  double lv_from_coach(double id) const { return num(grid_coach, CoachCol::lv, id); }
  double mercato_from_coach(double id) const { return num(grid_coach, CoachCol::mercato, id); }

  // Sponsors.
  double soldi_from_sponsor(double id) const { return num(grid_sponsor, SponsorCol::soldi, id); }
  double team_from_sponsor(double id) const { return num(grid_sponsor, SponsorCol::team, id); }

  // Fixtures, calendar days and championships. A fixture's date is its day's.
  double gior_from_match(double id) const { return num(grid_match, MatchCol::gior, id); }
  double champ_from_match(double id) const { return num(grid_match, MatchCol::champ, id); }
  double tipo_from_gior(double id) const { return num(grid_gior, GiorCol::tipo, id); }
  double livello_from_champ(double id) const { return num(grid_champ, ChampCol::livello, id); }
  // League rounds of a double round robin: 26 for 14 clubs, 30 for 16.
  double ngiornate_from_champ(double id) const {
    double clubs = num(grid_champ, ChampCol::max_team, id);
    return clubs > 0 ? (clubs - 1) * 2 : 0;
  }

 private:
  template <class Col>
  static double num(const Grid<Col>& t, Col c, double id) {
    return t.num(c, row_of(id));
  }
  template <class Col>
  static std::string text(const Grid<Col>& t, Col c, double id) {
    int row = row_of(id);
    return t.in_range(static_cast<int>(c), row) ? t.at(c, row).text() : std::string();
  }
  static bool in_table(const Table& t, double id) {
    int row = row_of(id);
    return row >= 0 && row < t.height();
  }
  bool starters_have(double team, double ability) const {
    if (!in_table(grid_lineup, team)) return false;
    const int row = row_of(team);
    for (LineupCol slot : {LineupCol::starter1, LineupCol::starter2, LineupCol::starter3,
                           LineupCol::starter4, LineupCol::starter5}) {
      if (ab_from_player(num(grid_lineup, slot, row)) == ability) return true;
    }
    return false;
  }
};

// Sets the defaults of every field at program start, in the game's order,
// and reseeds the random source from the clock last.
void Create_Db1(Game& g);

}  // namespace tarvolin
