#include "core/save_file.h"

#include <cmath>
#include <optional>
#include <vector>

#include "core/dates.h"
#include "core/table_parking.h"
#include "core/table_text.h"
#include "core/unsaved_progress.h"
#include "platform/settings_store.h"

namespace tarvolin {
namespace {

const char* const kSave = "save";
const char* const kDb = "db";

const char* text3(const Db& db, const char* en, const char* it, const char* es) {
  return db.language == 1 ? it : db.language == 2 ? es : en;
}

// Whether a key is written (and so read) in the state `db` holds.
bool key_in_use(const SavedKey& k, Db& db) {
  switch (k.when) {
    case SavedKey::When::always:
      return true;
    case SavedKey::When::job_offers:
      return db.PROPOSTA == 1;
    case SavedKey::When::favourite:
      return k.index <= count_of(db.lista_selezionati[0]);
  }
  return false;
}

const SavedKey* find_key(const std::string& name) {
  for (const SavedKey& k : saved_keys())
    if (k.key == name) return &k;
  return nullptr;
}

bool dates_real(const std::vector<DateParts>& dates, Db& staged) {
  for (const DateParts& d : dates) {
    const SavedKey *day = find_key(d.keys[0]), *month = find_key(d.keys[1]),
                   *year = find_key(d.keys[2]);
    if (!day || !month || !year) return false;
    if (!real_date(day->number(staged), month->number(staged), year->number(staged))) return false;
  }
  return true;
}

bool table_sound(const SavedTable& layout, const Table& t, const Db& counts) {
  for (int c = 0; c < t.width(); ++c) {
    const ValueRule& rule = layout.columns[static_cast<size_t>(c)];
    for (int r = 0; r < t.height(); ++r)
      if (!cell_allowed(rule, t.at(c, r), counts)) return false;
  }
  for (const DateParts& d : layout.dates)
    for (int r = 0; r < t.height(); ++r) {
      const double day = t.at(d.cols[0], r).raw_number(), month = t.at(d.cols[1], r).raw_number(),
                   year = t.at(d.cols[2], r).raw_number();
      if (d.or_none && day == 0 && month == 0 && year == 0) continue;
      if (!real_date(day, month, year)) return false;
    }
  return true;
}

// Reads every key and table into `staged` and checks them, touching nothing else. The counts
// are checked against their tables first: every other rule that names an id takes its bound
// from them.
bool read_slot(const SettingsStore& ini, Db& staged) {
  const std::vector<SavedKey>& keys = saved_keys();
  for (const SavedKey& k : keys) {
    if (!key_in_use(k, staged)) continue;
    if (k.text) {
      std::optional<std::string> v = ini.read_text(kDb, k.key);
      if (!v || !cell_allowed(k.rule, Cell(*v), staged)) return false;
      staged.*k.text = std::move(*v);
    } else {
      std::optional<double> v = ini.read_number(kDb, k.key);
      if (!v && k.if_missing && !ini.read_text(kDb, k.key)) v = k.if_missing;
      if (!v) return false;
      k.number(staged) = *v / k.factor;
    }
  }
  const std::vector<SavedTable>& tables = saved_tables();
  for (const SavedTable& layout : tables) {
    std::optional<std::string> text = ini.read_text(kDb, layout.key);
    if (!text) return false;
    std::optional<Table> t = table_from_text(*text);
    if (!t || t->width() != layout.width) return false;
    if (layout.fixed_rows >= 0 && t->height() != layout.fixed_rows) return false;
    layout.of(staged) = std::move(*t);
  }
  for (const SavedTable& layout : tables) {
    if (!layout.count) continue;
    const double n = staged.*layout.count;
    if (n != std::floor(n) || n < 0 || n > layout.of(staged).height()) return false;
  }
  for (const SavedKey& k : keys)
    if (key_in_use(k, staged) && !k.text && !value_allowed(k.rule, k.number(staged), staged))
      return false;
  if (!dates_real(saved_dates(), staged)) return false;
  for (const SavedTable& layout : tables)
    if (!table_sound(layout, layout.of(staged), staged)) return false;
  return true;
}

}  // namespace

FileStatus save_game(Game& g, int room, const std::string& path) {
  Db& db = g.db;
  const std::vector<SavedTable>& tables = saved_tables();
  std::vector<std::string> texts;
  texts.reserve(tables.size());
  for (const SavedTable& layout : tables) {
    Table& t = layout.of(db);
    if (layout.parked && !t.present()) {
      std::string& parked = db.*layout.parked;
      texts.push_back(parked);
      rebuild_table(t, parked);  // present again; the parked text stays
    } else {
      texts.push_back(table_to_text(t));
    }
  }

  SettingsStore ini;
  FileStatus opened = ini.open(path);
  if (!opened.ok()) return opened;
  ini.write_real(kSave, "room", room);
  for (const SavedKey& k : saved_keys()) {
    if (!key_in_use(k, db)) continue;
    if (k.text) {
      ini.write_string(kDb, k.key, db.*k.text);
    } else {
      ini.write_real(kDb, k.key, k.number(db) * k.factor);
    }
  }
  for (size_t i = 0; i < tables.size(); ++i) ini.write_string(kDb, tables[i].key, texts[i]);
  FileStatus written = ini.commit();
  if (written.ok()) note_saved_state(g);
  return written;
}

LoadResult load_game(Game& g, const std::string& path,
                     const std::function<bool(int)>& room_exists) {
  Db& db = g.db;
  LoadResult result;
  SettingsStore ini;
  FileStatus opened = ini.open(path, SettingsStore::Mode::kReadOnly);
  // No slot: no file, no screen number, or the number 0. A number there that is not one is
  // damage like any other.
  const std::optional<std::string> room_text =
      opened.ok() ? ini.read_text(kSave, "room") : std::nullopt;
  // Not a number (NaN) when it is not one: no rule allows that.
  const double room = opened.ok() ? ini.read_number(kSave, "room").value_or(std::nan("")) : 0;
  if (opened.error == FileError::kNotFound || (opened.ok() && (!room_text || room == 0))) {
    show_system_message(g, text3(db, "No save file found", "Nessun salvataggio trovato",
                                 "No se encontrò ningun partido"));
    return result;
  }
  if (opened.ok()) {
    show_system_message(g, text3(db, "Loading last saved game...",
                                 "Effettuando caricamento dell'ultima partita salvata...",
                                 "Cargando el ultimo partido salvado..."));
  }
  // Everything is read into a state of its own first: db changes only once all of it is sound.
  Db staged;
  const int screen = to_int(room);
  const bool sound = opened.ok() && value_allowed(room_rule(), room, staged) &&
                     (!room_exists || room_exists(screen)) && read_slot(ini, staged);
  if (!sound) {
    show_system_message(g, text3(db, "The saved game is damaged and cannot be loaded.",
                                 "Il salvataggio è danneggiato e non può essere caricato.",
                                 "El partido salvado esta danado y no se puede cargar."));
    result.kind = LoadResult::Kind::damaged;
    return result;
  }
  for (const SavedKey& k : saved_keys()) {
    if (!key_in_use(k, staged)) continue;
    if (k.text) {
      db.*k.text = std::move(staged.*k.text);
    } else {
      k.number(db) = k.number(staged);
    }
  }
  for (const SavedTable& layout : saved_tables()) layout.of(db) = std::move(layout.of(staged));
  db.pause = 0;  // a game saved under a dialog must still answer taps
  db.Ads_Partita = 1;
  g.career_in_memory = true;
  note_saved_state(g);
  result.kind = LoadResult::Kind::loaded;
  result.room = screen;
  return result;
}

}  // namespace tarvolin
