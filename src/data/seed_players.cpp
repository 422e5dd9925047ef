#include "data/seed_players.h"

#include <array>
#include <cstddef>
#include <string_view>
#include <utility>

#include "core/player_generation.h"
#include "core/ratings.h"
#include "data/seed_tsv.h"

namespace tarvolin {

extern const unsigned char kPlayersTsv[];
extern const std::size_t kPlayersTsv_size;

namespace {

// Column names of the data file, in grid_player's column order.
constexpr std::array<std::string_view, PlayerTable::columns> kColumnNames = {
    "id",          "surname",    "name",       "born",        "team",         "ruolo",
    "altezza",     "peso",       "nation",     "ovr",         "tirolibero",   "tiroinside",
    "tirooutside", "tiro3",      "palleggio",  "passaggio",   "difesa",       "stoppata",
    "velocita",    "resistenza", "elevazione", "tagliafuori", "intelligenza", "visione",
    "intuito",     "cond",       "ab",         "potenziale",  "valore_reale", "ingaggio_voluto",
    "impegnato",   "stato",      "prezzo",     "stip",        "scadenza",     "futuro",
    "futurst",     "futursc",    "pres",       "dur_pre",     "inj",          "dd_inj",
    "numero"};

bool is_text_column(int col) {
  return col == static_cast<int>(PlayerCol::surname) || col == static_cast<int>(PlayerCol::name);
}

PlayerTable parse_seed() {
  SeedTsv tsv(kPlayersTsv, kPlayersTsv_size);
  PlayerTable t;
  t.create(kSeedPlayers);
  // A missing column leaves its cells 0; extra lines beyond the seed count are ignored.
  for (int col = 0; col < PlayerTable::columns; ++col) {
    const int src = tsv.column(kColumnNames[col]);
    if (src < 0) continue;
    for (int row = 0; row < kSeedPlayers && row < tsv.rows(); ++row) {
      if (is_text_column(col)) {
        t.Table::set(col, row, tsv.text(row, src));
      } else {
        t.Table::set(col, row, tsv.number(row, src));
      }
    }
  }
  return t;
}

// The short clubs, in the order they are filled, and how many young players
// each gets beyond the five that cover every role.
constexpr std::pair<int, int> kShortClubs[] = {{57, 3}, {72, 5}, {77, 4}, {79, 3},
                                               {85, 0}, {89, 5}, {91, 0}};

}  // namespace

const PlayerTable& seed_players() {
  static const PlayerTable table = parse_seed();
  return table;
}

void Player_Db11(Game& g) {
  Db& db = g.db;
  // A career built after another in the same run starts from the seed again,
  // not from the previous career's counts.
  db.tot_player = kSeedPlayers;
  db.tot_stat = kSeedPlayers;
  db.grid_player.create(kSeedPlayers);
  db.grid_stat.create(kSeedPlayers);
  const PlayerTable& seed = seed_players();
  for (int row = 0; row < kSeedPlayers; ++row)
    for (int col = 0; col < PlayerTable::columns; ++col)
      db.grid_player.Table::set(col, row, seed.Table::at(col, row));

  Assegna_Overall_Ecc(g, 0, kSeedPlayers - 1);

  // The generated players are the only ones counted in numgioc until the
  // career start recounts every club.
  for (int team = 0; team < db.grid_team.height(); ++team)
    db.grid_team.set(TeamCol::numgioc, team, 0.0);
  for (auto [team, extras] : kShortClubs) {
    for (int role = 1; role <= 5; ++role) Creazione_Giocatore(g, team, 0, 1, role, 0, 1);
    for (int i = 0; i < extras; ++i) Creazione_Giocatore(g, team, 0, 1, random_ruolo(g), 0, 1);
  }
  for (int i = 0; i < 75; ++i) Creazione_Giocatore(g, kNoClub, 1, 0, 0, 0, 0);
  for (int i = 0; i < 55; ++i) Creazione_Giocatore(g, kNoClub, 1, 0, 0, 0, 1);
  for (int i = 0; i < 8; ++i) Creazione_Giocatore(g, kNoClub, 1, 0, 0, 1, 0);
  for (int i = 0; i < 8; ++i) Creazione_Giocatore(g, kNoClub, 1, 0, 0, 1, 1);

  const int rows = count_of(db.tot_player);
  for (int row = 0; row < rows; ++row) {
    db.grid_player.set(PlayerCol::futuro, row, kNoClub);
    db.grid_player.set(PlayerCol::pres, row, kNoClub);
    db.grid_player.set(PlayerCol::inj, row, kAvailable);
  }
}

}  // namespace tarvolin
