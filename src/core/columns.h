// Column layouts of the fifteen tables. Columns are always named, never a bare number.
#pragma once

namespace tarvolin {

// clang-format off
enum class PlayerCol : int {
  // Each value is a column index counted from 0, so inserting or moving a name shifts the cells
  // that the later names read. team holds a club row or 999, and inj shares one cell between
  // injury kinds and availability codes.
  id, surname, name, born, team, ruolo, altezza, peso, nation, ovr,
  tirolibero, tiroinside, tirooutside, tiro3, palleggio, passaggio, difesa, stoppata,
  velocita, resistenza, elevazione, tagliafuori, intelligenza, visione, intuito,
  cond, ab, potenziale, valore_reale, ingaggio_voluto, impegnato, stato, prezzo, stip,
  scadenza, futuro, futurst, futursc, pres, dur_pre, inj, dd_inj, numero,
  count_  // 43
};

enum class StatCol : int {
  // A row belongs to the player with the same id. The season efficiency subtracts t2t minus t2r,
  // and likewise for t3 and tl, so a t2r of 5 against a t2t of 12 costs 7.
  spare0, giocate, min, pti, reb, ass, rec, blo, pp, t2r, t2t, t3r, t3t, tlr, tlt,
  count_  // 15
};

enum class LineupCol : int {
  // spare0 keeps starter1 to starter5 at columns 1 to 5 and puts the reserves at 6 to 10.
  spare0, starter1, starter2, starter3, starter4, starter5,
  reserve1, reserve2, reserve3, reserve4, reserve5,
  count_  // 11
};

enum class TeamCol : int {
  id, name, pres, coach, champ, col_sociali, coloresfondo, sponsor, spare8, pti, wins, loses,
  point_diff, budget, numgioc, finanze, tetto, stip, spare18, crisi, fama, obb, fiducia, cat,
  playoff, ptiplayoff, spare26, spare27, spare28, blocco, turno, spare31, diritto, pos,
  count_  // 34
};

enum class CoachCol : int {
  // ab is derived from att, dif, lg, lv and mercato, so after one of them changes it is stale
  // until Calcolo_Ovr_Coach runs: 10, 20, 30, 40 and 50 give 30.
  id, surname, name, cat, team, ingaggio_voluto, stip, ab, att, dif, lg, lv, mercato, level,
  esperienza, ranking_pos,
  count_  // 16
};

enum class SponsorCol : int {
  id, name, champ, soldi, team, contract_days, obmin,
  count_  // 7
};

enum class MatchCol : int {
  // There is no date here; it is reached through gior, the row of a calendar day.
  id, gior, casa, ospiti, pti_casa, pti_ospiti, svolta, champ, fase, blocco, overtime, gara,
  count_  // 12
};

enum class GiorCol : int {
  id, giornata, tipo, giorno, mese, anno,
  count_  // 6
};

enum class ChampCol : int {
  id, name, max_team, livello, spare4,
  count_  // 5
};

enum class CatCol : int {
  id, spare1, coeffmax, coeffmin,
  count_  // 4
};

enum class NationCol : int {
  id, name,
  count_  // 2
};

enum class InjCol : int {
  // The kinds 0 to 34 stay below 500, the lowest availability code, so the two cannot clash in
  // PlayerCol::inj.
  id, name, imin, imax,
  count_  // 4
};

enum class NewCol : int {
  id, title, msg, giorno, mese, anno, arrivo, archiviata, letta, rif1, rif2,
  count_  // 11
};

enum class IngaggioCol : int {
  // Unlike a fixture, a row carries its own day, month and year.
  id, giorno, mese, anno, player, seller_team, offer, off_sa, risp, dur,
  count_  // 10
};

enum class AcquistoCol : int {
  id, giorno, mese, anno, player, seller_team, off_sa, risp,
  count_  // 8
};
// clang-format on

// The widths the save file and every reader rely on.
static_assert(static_cast<int>(PlayerCol::count_) == 43);
// count_ stands last and so equals the number of names before it. Adding a column stops the build
// here, but swapping two names passes unnoticed.
static_assert(static_cast<int>(StatCol::count_) == 15);
static_assert(static_cast<int>(LineupCol::count_) == 11);
static_assert(static_cast<int>(TeamCol::count_) == 34);
static_assert(static_cast<int>(CoachCol::count_) == 16);
static_assert(static_cast<int>(SponsorCol::count_) == 7);
static_assert(static_cast<int>(MatchCol::count_) == 12);
static_assert(static_cast<int>(GiorCol::count_) == 6);
static_assert(static_cast<int>(ChampCol::count_) == 5);
static_assert(static_cast<int>(CatCol::count_) == 4);
static_assert(static_cast<int>(NationCol::count_) == 2);
static_assert(static_cast<int>(InjCol::count_) == 4);
static_assert(static_cast<int>(NewCol::count_) == 11);
static_assert(static_cast<int>(IngaggioCol::count_) == 10);
static_assert(static_cast<int>(AcquistoCol::count_) == 8);

}  // namespace tarvolin
