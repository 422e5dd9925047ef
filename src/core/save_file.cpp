#include "core/save_file.h"

#include <array>
#include <cmath>
#include <optional>

#include "core/table_parking.h"
#include "core/table_text.h"
#include "platform/settings_store.h"

namespace tarvolin {
namespace {

const char* const kSave = "save";
const char* const kDb = "db";

std::string key(const char* base, int k) {
  return std::string(base) + "[" + std::to_string(k) + "]";
}

// The twelve saved tables in the order they are written and replaced.
struct SavedTable {
  const char* key;
  Table& (*of)(Db&);
  int width;
};

#define TARVOLIN_SAVED(grid)                                                      \
  SavedTable {                                                                    \
#grid, [](Db & db) -> Table& { return db.grid; }, decltype(Db::grid)::columns \
  }

const std::array<SavedTable, 12>& saved_tables() {
  static const std::array<SavedTable, 12> tables = {
      TARVOLIN_SAVED(grid_sponsor), TARVOLIN_SAVED(grid_champ),    TARVOLIN_SAVED(grid_team),
      TARVOLIN_SAVED(grid_coach),   TARVOLIN_SAVED(grid_gior),     TARVOLIN_SAVED(grid_match),
      TARVOLIN_SAVED(grid_player),  TARVOLIN_SAVED(grid_stat),     TARVOLIN_SAVED(grid_lineup),
      TARVOLIN_SAVED(grid_new),     TARVOLIN_SAVED(grid_ingaggio), TARVOLIN_SAVED(grid_acquisto),
  };
  return tables;
}
#undef TARVOLIN_SAVED

Table& table_of(Db& db, const SavedTable& s) { return s.of(db); }

// The parked text of the three tables that may be parked while a save runs.
std::string* parked_text(Db& db, const SavedTable& s) {
  Table* t = &table_of(db, s);
  if (t == &db.grid_stat) return &db.GRID_STAT;
  if (t == &db.grid_sponsor) return &db.GRID_SPONSOR;
  if (t == &db.grid_lineup) return &db.GRID_LINEUP;
  return nullptr;
}

// The count keys t[1]..t[11].
std::array<double*, 11> counts(Db& db) {
  return {&db.tot_team,     &db.tot_lineup,  &db.tot_coach, &db.tot_player,
          &db.tot_stat,     &db.tot_match,   &db.tot_news,  &db.tot_ingaggio,
          &db.tot_acquisto, &db.tot_sponsor, &db.tot_ore};
}

const char* text3(const Db& db, const char* en, const char* it, const char* es) {
  return db.language == 1 ? it : db.language == 2 ? es : en;
}

bool whole(double v) { return std::isfinite(v) && v == std::floor(v); }
bool whole_in(double v, double lo, double hi) { return whole(v) && v >= lo && v <= hi; }

// Everything a load would put into db, read and checked before db is touched.
struct Slot {
  int room = 0;
  double dmds = 0, soldi = 0, language = 0, PENALIZ = 0, PROPOSTA = 0, opz1 = -1, opz2 = -1;
  std::string coachname, coachsurname;
  double coachage = 0, coachface = 0, id_allenatore = -1;
  double simulazione = 0, autosave = 0, max_news = 0, conta_news_tipo = 0, impegnati = 0;
  double pause = 0, squadra_id = 0, giorno = 0, mese = 0, anno = 0;
  std::array<double, 16> trainin{};
  std::array<double, 18> selected{};
  std::array<double, 92> sponsor_scaduto{};
  std::array<double, 51> favourites{};
  std::array<double, 11> counts{};
  std::array<Table, 12> tables;
};

std::optional<Slot> read_slot(const SettingsStore& ini, const std::function<bool(int)>& room_ok) {
  Slot s;
  double room = ini.read_real(kSave, "room", 0);
  if (!whole_in(room, 1, 1e6) || (room_ok && !room_ok(static_cast<int>(room)))) return std::nullopt;
  s.room = static_cast<int>(room);
  s.dmds = ini.read_real(kDb, "current_page", 0) / kDisguiseFactor;
  s.soldi = ini.read_real(kDb, "current_room1", 0) / kDisguiseFactor;
  s.language = ini.read_real(kDb, "lang", 0);
  s.PENALIZ = ini.read_real(kDb, "current_adv", 0) / kDisguiseFactor;
  s.PROPOSTA = ini.read_real(kDb, "PROPOSTA", 0);
  if (s.PROPOSTA == 1) {
    s.opz1 = ini.read_real(kDb, "opz1", -1);
    s.opz2 = ini.read_real(kDb, "opz2", -1);
  }
  s.coachname = ini.read_string(kDb, "coachname", "?");
  s.coachsurname = ini.read_string(kDb, "coachsurname", "?");
  s.coachage = ini.read_real(kDb, "coachage", 99);
  s.coachface = ini.read_real(kDb, "coachface", 0);
  s.id_allenatore = ini.read_real(kDb, "idallenatore", -1);
  s.simulazione = ini.read_real(kDb, "i6", 0);
  s.autosave = ini.read_real(kDb, "i6bis", 0);
  s.max_news = ini.read_real(kDb, "i7", 0);
  s.conta_news_tipo = ini.read_real(kDb, "i8", 0);
  s.impegnati = ini.read_real(kDb, "i9", 0);
  s.pause = ini.read_real(kDb, "i10", 0);
  s.squadra_id = ini.read_real(kDb, "i11", 0);
  s.giorno = ini.read_real(kDb, "i12", 0);
  s.mese = ini.read_real(kDb, "i13", 0);
  s.anno = ini.read_real(kDb, "i14", 0);
  for (int k = 0; k < 16; ++k) s.trainin[k] = ini.read_real(kDb, key("trr", k), 1);
  for (int k = 0; k < 18; ++k) s.selected[k] = ini.read_real(kDb, key("s", k), 999999);
  for (int k = 0; k < 92; ++k) s.sponsor_scaduto[k] = ini.read_real(kDb, key("spx", k), kNoClub);
  s.favourites[0] = ini.read_real(kDb, "l[0]", 0);
  for (int k = 0; k < 11; ++k) s.counts[k] = ini.read_real(kDb, key("t", k + 1), 0);

  // The checks: every value the game will trust as an id, a count or a code.
  if (!whole_in(s.language, 0, 2) || !whole_in(s.favourites[0], 0, 50)) return std::nullopt;
  for (double v : {s.dmds, s.soldi, s.PENALIZ, s.coachage, s.coachface, s.impegnati, s.max_news,
                   s.opz1, s.opz2})
    if (!std::isfinite(v)) return std::nullopt;
  for (double v : s.trainin)
    if (!whole_in(v, 0, 1000)) return std::nullopt;
  for (double v : s.selected)
    if (!std::isfinite(v)) return std::nullopt;
  if (!whole_in(s.giorno, 1, 31) || !whole_in(s.mese, 1, 12) || !whole_in(s.anno, 2017, 100000))
    return std::nullopt;
  for (int k = 0; k < 12; ++k) {
    const SavedTable& st = saved_tables()[k];
    std::optional<Table> t = table_from_text(ini.read_string(kDb, st.key, ""));
    if (!t || t->width() != st.width) return std::nullopt;
    s.tables[k] = std::move(*t);
  }
  // Counts against the tables they count: team, lineup, coach, player, stat,
  // match, news, contract offers, purchase offers, sponsors; then tot_ore.
  const int table_of_count[10] = {2, 8, 3, 6, 7, 5, 9, 10, 11, 0};
  for (int k = 0; k < 10; ++k) {
    double n = s.counts[k];
    if (!whole_in(n, 0, kMaxStoredRows) || n > s.tables[table_of_count[k]].height())
      return std::nullopt;
  }
  if (!whole_in(s.counts[10], 0, 1000)) return std::nullopt;
  const double tot_team = s.counts[0], tot_coach = s.counts[2], tot_player = s.counts[3];
  if (tot_team != 92 || s.counts[1] != tot_team || s.tables[1].height() != Db::tot_champ ||
      s.tables[4].height() != Db::tot_gior)
    return std::nullopt;
  if (!whole_in(s.squadra_id, 0, tot_team - 1) || !whole_in(s.id_allenatore, 0, tot_coach - 1))
    return std::nullopt;
  for (double v : s.sponsor_scaduto)
    if (v != kNoClub && !whole_in(v, 0, s.counts[9] - 1)) return std::nullopt;
  const int n = static_cast<int>(s.favourites[0]);
  for (int k = 1; k <= n; ++k) {
    s.favourites[k] = ini.read_real(kDb, key("pref", k), -1);
    if (!whole_in(s.favourites[k], 0, tot_player - 1)) return std::nullopt;
  }
  return s;
}

}  // namespace

FileStatus save_game(Game& g, int room, const std::string& path) {
  Db& db = g.db;
  std::array<std::string, 12> texts;
  for (int k = 0; k < 12; ++k) {
    const SavedTable& st = saved_tables()[k];
    Table& t = table_of(db, st);
    std::string* parked = parked_text(db, st);
    if (parked && !t.present()) {
      texts[k] = *parked;
      rebuild_table(t, *parked);  // present again; the parked text stays
    } else {
      texts[k] = table_to_text(t);
    }
  }

  SettingsStore ini;
  FileStatus opened = ini.open(path);
  if (!opened.ok()) return opened;
  ini.write_real(kSave, "room", room);
  ini.write_real(kDb, "current_page", db.dmds * kDisguiseFactor);
  ini.write_real(kDb, "current_room1", db.soldi * kDisguiseFactor);
  ini.write_real(kDb, "lang", db.language);
  ini.write_real(kDb, "current_adv", db.PENALIZ * kDisguiseFactor);
  ini.write_real(kDb, "PROPOSTA", db.PROPOSTA);
  if (db.PROPOSTA == 1) {
    ini.write_real(kDb, "opz1", db.opz1);
    ini.write_real(kDb, "opz2", db.opz2);
  }
  ini.write_string(kDb, "coachname", db.coachname);
  ini.write_string(kDb, "coachsurname", db.coachsurname);
  ini.write_real(kDb, "coachage", db.coachage);
  ini.write_real(kDb, "coachface", db.coachface);
  ini.write_real(kDb, "idallenatore", db.id_allenatore);
  ini.write_real(kDb, "i6", db.simulazione);
  ini.write_real(kDb, "i6bis", db.autosave);
  ini.write_real(kDb, "i7", db.max_news);
  ini.write_real(kDb, "i8", db.conta_news_tipo);
  ini.write_real(kDb, "i9", db.impegnati);
  ini.write_real(kDb, "i10", db.pause);
  ini.write_real(kDb, "i11", db.squadra_id);
  ini.write_real(kDb, "i12", db.giorno_curr);
  ini.write_real(kDb, "i13", db.mese_curr);
  ini.write_real(kDb, "i14", db.anno_curr);
  for (int k = 0; k < 16; ++k) ini.write_real(kDb, key("trr", k), db.trainin[k]);
  for (int k = 0; k < 18; ++k) ini.write_real(kDb, key("s", k), db.selected[k]);
  for (int k = 0; k < 92; ++k) ini.write_real(kDb, key("spx", k), db.sponsor_scaduto[k]);
  const int n = count_of(db.lista_selezionati[0]) > 50 ? 50 : count_of(db.lista_selezionati[0]);
  ini.write_real(kDb, "l[0]", n);
  for (int k = 1; k <= n; ++k) ini.write_real(kDb, key("pref", k), db.lista_selezionati[k]);
  std::array<double*, 11> c = counts(db);
  for (int k = 0; k < 11; ++k) ini.write_real(kDb, key("t", k + 1), *c[k]);
  for (int k = 0; k < 12; ++k) ini.write_string(kDb, saved_tables()[k].key, texts[k]);
  return ini.commit();
}

LoadResult load_game(Game& g, const std::string& path,
                     const std::function<bool(int)>& room_exists) {
  Db& db = g.db;
  LoadResult result;
  SettingsStore ini;
  FileStatus opened = ini.open(path, SettingsStore::Mode::kReadOnly);
  if (!opened.ok() || ini.read_real(kSave, "room", 0) == 0) {
    if (opened.ok() || opened.error == FileError::kNotFound) {
      show_system_message(g, text3(db, "No save file found", "Nessun salvataggio trovato",
                                   "No se encontrò ningun partido"));
      return result;
    }
  }
  if (opened.ok()) {
    show_system_message(g, text3(db, "Loading last saved game...",
                                 "Effettuando caricamento dell'ultima partita salvata...",
                                 "Cargando el ultimo partido salvado..."));
  }
  std::optional<Slot> slot = opened.ok() ? read_slot(ini, room_exists) : std::nullopt;
  if (!slot) {
    show_system_message(g, text3(db, "The saved game is damaged and cannot be loaded.",
                                 "Il salvataggio è danneggiato e non può essere caricato.",
                                 "El partido salvado esta danado y no se puede cargar."));
    result.kind = LoadResult::Kind::damaged;
    return result;
  }
  Slot& s = *slot;
  db.soldi = s.soldi;
  db.dmds = s.dmds;
  db.language = s.language;
  db.PENALIZ = s.PENALIZ;
  db.PROPOSTA = s.PROPOSTA;
  if (s.PROPOSTA == 1) {
    db.opz1 = s.opz1;
    db.opz2 = s.opz2;
  }
  db.coachname = s.coachname;
  db.coachsurname = s.coachsurname;
  db.coachage = s.coachage;
  db.coachface = s.coachface;
  db.id_allenatore = s.id_allenatore;
  db.simulazione = s.simulazione;
  db.autosave = s.autosave;
  db.max_news = s.max_news;
  db.conta_news_tipo = s.conta_news_tipo;
  db.impegnati = s.impegnati;
  db.squadra_id = s.squadra_id;
  db.giorno_curr = s.giorno;
  db.mese_curr = s.mese;
  db.anno_curr = s.anno;
  db.trainin = s.trainin;
  db.selected = s.selected;
  db.sponsor_scaduto = s.sponsor_scaduto;
  db.lista_selezionati[0] = s.favourites[0];
  for (int k = 1; k <= static_cast<int>(s.favourites[0]); ++k)
    db.lista_selezionati[k] = s.favourites[k];
  std::array<double*, 11> c = counts(db);
  for (int k = 0; k < 11; ++k) *c[k] = s.counts[k];
  for (int k = 0; k < 12; ++k) table_of(db, saved_tables()[k]) = std::move(s.tables[k]);
  db.pause = 0;  // a game saved under a dialog must still answer taps
  db.Ads_Partita = 1;
  g.career_in_memory = true;
  result.kind = LoadResult::Kind::loaded;
  result.room = s.room;
  return result;
}

}  // namespace tarvolin
