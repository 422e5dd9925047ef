#include "core/save_file.h"

#include <cmath>
#include <optional>
#include <vector>

#include "core/dates.h"
#include "core/table_parking.h"
#include "core/table_text.h"
#include "platform/later_writes.h"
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

bool dates_real(const std::vector<DateParts>& dates, Db& db) {
  for (const DateParts& d : dates) {
    const SavedKey *day = find_key(d.keys[0]), *month = find_key(d.keys[1]),
                   *year = find_key(d.keys[2]);
    if (!day || !month || !year) return false;
    if (!real_date(day->number(db), month->number(db), year->number(db))) return false;
  }
  return true;
}

std::string cell_words(const Cell& c) {
  return c.is_text() ? "the text \"" + c.raw_text().substr(0, 40) + "\""
                     : format_settings_number(c.raw_number());
}

std::string at(const SavedTable& layout, int col, int row) {
  return std::string(layout.key) + " column " + std::to_string(col) + " row " + std::to_string(row);
}

// The first cell of a table that breaks its column's rule or a date, named; empty when none.
// Only the cells listed in `changed` (indexes row by row) when given, and the dates of their rows.
std::string table_fault(const SavedTable& layout, const Table& t, const Db& counts,
                        const std::vector<size_t>* changed = nullptr) {
  std::vector<ColumnCheck> checks;
  checks.reserve(layout.columns.size());
  for (const ValueRule& rule : layout.columns) checks.emplace_back(rule, counts);
  auto date_fault = [&](int r) -> std::string {
    for (const DateParts& d : layout.dates) {
      const double day = t.at(d.cols[0], r).raw_number(), month = t.at(d.cols[1], r).raw_number(),
                   year = t.at(d.cols[2], r).raw_number();
      if (d.or_none && day == 0 && month == 0 && year == 0) continue;
      if (!real_date(day, month, year)) return at(layout, d.cols[0], r) + " is no real date";
    }
    return {};
  };
  if (changed) {
    const size_t w = static_cast<size_t>(t.width());
    int last_row = -1;
    for (size_t i : *changed) {
      const int c = static_cast<int>(i % w), r = static_cast<int>(i / w);
      if (!checks[static_cast<size_t>(c)].allows(t.at(c, r)))
        return at(layout, c, r) + " holds " + cell_words(t.at(c, r));
      if (r == last_row) continue;
      last_row = r;
      if (std::string fault = date_fault(r); !fault.empty()) return fault;
    }
    return {};
  }
  for (int r = 0; r < t.height(); ++r) {
    for (int c = 0; c < t.width(); ++c)
      if (!checks[static_cast<size_t>(c)].allows(t.at(c, r)))
        return at(layout, c, r) + " holds " + cell_words(t.at(c, r));
    if (std::string fault = date_fault(r); !fault.empty()) return fault;
  }
  return {};
}

// Each table's text as read, and its cells' lengths in it.
struct ReadText {
  std::string text;
  std::vector<uint32_t> lengths;
};

// Reads every key and table into `staged`, touching nothing else; false when a key the game
// writes is missing or no number, or a table text cannot be read.
bool read_slot(const SettingsStore& ini, Db& staged, std::vector<ReadText>& texts) {
  for (const SavedKey& k : saved_keys()) {
    if (!key_in_use(k, staged)) continue;
    if (k.text) {
      std::optional<std::string> v = ini.read_text(kDb, k.key);
      if (!v) return false;
      staged.*k.text = std::move(*v);
    } else {
      std::optional<double> v = ini.read_number(kDb, k.key);
      if (!v && k.if_missing && !ini.read_text(kDb, k.key)) v = k.if_missing;
      if (!v) return false;
      k.number(staged) = *v / k.factor;
    }
  }
  for (const SavedTable& layout : saved_tables()) {
    std::optional<std::string> text = ini.read_text(kDb, layout.key);
    if (!text) return false;
    ReadText read;
    std::optional<Table> t = table_from_text(*text, &read.lengths);
    if (!t) return false;
    layout.of(staged) = std::move(*t);
    read.text = std::move(*text);
    texts.push_back(std::move(read));
  }
  return true;
}

// Everything but the cells of the tables and the rules across them: each table's shape and
// count, and every key. The counts come first: every other rule that names an id takes its
// bound from them.
std::string frame_fault(Db& db) {
  const std::vector<SavedTable>& tables = saved_tables();
  for (const SavedTable& layout : tables) {
    const Table& t = layout.of(db);
    if (t.width() != layout.width)
      return std::string(layout.key) + " is " + std::to_string(t.width()) + " columns wide";
    if (layout.fixed_rows >= 0 && t.height() != layout.fixed_rows)
      return std::string(layout.key) + " has " + std::to_string(t.height()) + " rows";
  }
  for (const SavedTable& layout : tables) {
    if (!layout.count) continue;
    const double n = db.*layout.count;
    // Every record the game keeps is a row: tables only grow by a record and its count.
    if (n != layout.of(db).height())
      return std::string(layout.key) + " counts " + format_settings_number(n) + " of " +
             std::to_string(layout.of(db).height()) + " rows";
  }
  for (const SavedKey& k : saved_keys()) {
    if (!key_in_use(k, db)) continue;
    // A disguised value must stay a number once multiplied.
    const bool kept =
        k.text ? cell_allowed(k.rule, Cell(db.*k.text), db)
               : value_allowed(k.rule, k.number(db), db) && std::isfinite(k.number(db) * k.factor);
    if (!kept)
      return k.key + " holds " +
             (k.text ? cell_words(Cell(db.*k.text)) : format_settings_number(k.number(db)));
  }
  if (!dates_real(saved_dates(), db)) return "the date is no real day";
  return {};
}

std::string cross_fault(const Db& db) {
  for (const CrossRule& rule : cross_rules())
    if (!rule.holds(db)) return rule.what;
  return {};
}

}  // namespace

std::vector<std::string> saved_key_values(Db& db) {
  std::vector<std::string> out;
  out.reserve(saved_keys().size());
  for (const SavedKey& k : saved_keys()) {
    if (!key_in_use(k, db)) {
      out.emplace_back();
    } else if (k.text) {
      out.push_back(db.*k.text);
    } else if (&k.number(db) == &db.pause) {
      out.emplace_back();  // the lock: a load lowers it, a dialog up is no progress
    } else {
      out.push_back(format_settings_number(k.number(db) * k.factor));
    }
  }
  return out;
}

std::string save_fault(Db& db) {
  if (std::string fault = frame_fault(db); !fault.empty()) return fault;
  for (const SavedTable& layout : saved_tables())
    if (std::string fault = table_fault(layout, layout.of(db), db); !fault.empty()) return fault;
  return cross_fault(db);
}

namespace {

FileStatus save(Game& g, int room, const std::string& path, bool later) {
  Db& db = g.db;
  SaveMemo& memo = g.save_memo;
  const std::vector<SavedTable>& tables = saved_tables();
  for (const SavedTable& layout : tables) {
    Table& t = layout.of(db);
    if (layout.parked && !t.present()) rebuild_table(t, db.*layout.parked);  // the text stays
  }
  // What the loader would refuse never replaces the slot: the career would be lost with it.
  // The cells the last save checked and wrote are taken as they were: only those that changed
  // since are checked and written again, unless a count an id is checked against got smaller.
  std::string fault = frame_fault(db);
  if (fault.empty() && !(value_allowed(room_rule(), room, db) && is_saved_room(room)))
    fault = "the screen " + std::to_string(room) + " cannot be reopened";
  const std::array<double, 5> counts = id_counts(db);
  bool all = !memo.sound;
  for (size_t k = 0; k < counts.size(); ++k) all = all || counts[k] < memo.counts[k];
  std::vector<const std::string*> texts(tables.size());
  std::vector<size_t> changed;
  for (size_t i = 0; i < tables.size() && fault.empty(); ++i) {
    changed.clear();
    const Table& t = tables[i].of(db);
    texts[i] = &memo.tables[i].encode(t, all ? nullptr : &changed);
    fault = table_fault(tables[i], t, db, all ? nullptr : &changed);
  }
  if (fault.empty()) fault = cross_fault(db);
  if (!fault.empty()) {
    memo.sound = false;  // the texts may hold the refused cells: check everything next time
    return FileStatus::failure(FileError::kBadText, path + ": would not load back: " + fault);
  }
  memo.sound = true;
  memo.counts = counts;

  // The autosave takes the file as the last save left it when nobody wrote it since: reading a
  // megabyte back every day would also wait for the write of the day before.
  const bool kept =
      later && memo.store && memo.store->path() == path && memo.store_writes == writes_begun(path);
  if (!kept) {
    memo.store = std::make_shared<SettingsStore>();
    FileStatus opened = memo.store->open(path);
    if (!opened.ok()) {
      memo.store.reset();
      return opened;
    }
  }
  SettingsStore& ini = *memo.store;
  ini.write_real(kSave, "room", room);
  for (const SavedKey& k : saved_keys()) {
    if (!key_in_use(k, db)) continue;
    if (k.text) {
      ini.write_string(kDb, k.key, db.*k.text);
    } else {
      ini.write_real(kDb, k.key, k.number(db) * k.factor);
    }
  }
  // The texts stay in the memo until the file is written.
  for (size_t i = 0; i < tables.size(); ++i) ini.write_borrowed(kDb, tables[i].key, *texts[i]);
  memo.slot = false;  // the memo holds the new texts; the slot has them only once written
  memo.later_path = later ? path : std::string();
  FileStatus written = later ? ini.commit_later() : ini.commit();
  memo.store_writes = writes_begun(path);
  if (written.ok()) {
    memo.keys = saved_key_values(db);
    memo.slot = true;
  } else {
    memo.store.reset();  // the next save reads the file as it stands
  }
  return written;
}

}  // namespace

FileStatus save_game(Game& g, int room, const std::string& path) {
  // A write made at once lands after every one handed over, and tells its own fate: an earlier
  // hand-over's failure is old news once it is written.
  settle_writes(path);
  return save(g, room, path, false);
}

FileStatus save_game_later(Game& g, int room, const std::string& path) {
  return save(g, room, path, true);
}

LoadResult load_game(Game& g, const std::string& path,
                     const std::function<bool(int)>& room_exists) {
  Db& db = g.db;
  LoadResult result;
  g.save_memo.store.reset();  // the next save reads the slot again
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
  std::vector<ReadText> texts;
  const int screen = to_int(room);
  const bool sound = opened.ok() && value_allowed(room_rule(), room, staged) &&
                     (!room_exists || room_exists(screen)) && read_slot(ini, staged, texts) &&
                     save_fault(staged).empty();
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
  const std::vector<SavedTable>& tables = saved_tables();
  for (const SavedTable& layout : tables) layout.of(db) = std::move(layout.of(staged));
  db.pause = 0;  // a game saved under a dialog must still answer taps
  db.Ads_Partita = 1;
  g.career_in_memory = true;
  // What was read is what the slot holds, every cell checked: the next save writes only what
  // changes from here, and until something does the career has no progress to lose.
  SaveMemo& memo = g.save_memo;
  for (size_t i = 0; i < tables.size(); ++i)
    memo.tables[i].adopt(tables[i].of(db), std::move(texts[i].text), texts[i].lengths);
  memo.sound = true;
  memo.counts = id_counts(db);
  memo.keys = saved_key_values(db);
  memo.slot = true;
  result.kind = LoadResult::Kind::loaded;
  result.room = screen;
  return result;
}

}  // namespace tarvolin
