// The state object of a career: every field that outlives a screen, and the
// fifteen tables. One Db lives from program start to its end.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "core/columns.h"
#include "core/table.h"

namespace tarvolin {

// Sentinels of the game's codes.
constexpr int kNoClub = 999;         // free agent, no coach, no sponsor; also "available"
constexpr int kNoPlayer = 999999;    // empty line-up slot, no player, nothing selected
constexpr int kNotSet = -1;

// Availability codes of grid_player.inj beside the injury kinds 0..34.
constexpr int kAvailable = 999;
constexpr int kCalledUpTired = 500;
constexpr int kFouledOut = 1000;
constexpr int kSuspended = 2000;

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

struct Db {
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
  std::array<double, 8> mem_trad{};

  // Selection slots.
  std::array<double, 18> selected{};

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

  // Tips in English, Italian and Spanish.
  std::vector<std::string> suggerimenti0, suggerimenti1, suggerimenti2;

  // Shared interface colours (game colour numbers, blue-green-red).
  double c_dkgray_darker = 0;
  double c_green_acceso = 0;
};

}  // namespace tarvolin
