#include "core/save_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <thread>
#include <variant>

#include "core/table_parking.h"
#include "core/table_text.h"
#include "core/unsaved_progress.h"
#include "platform/settings_store.h"
#include "real_career.h"
#include "save_edits.h"
#include "test_support.h"

namespace tarvolin {
namespace {

namespace fs = std::filesystem;
using testing::bytes_of;
using testing::put_bytes;
using testing::table_in;
using testing::value_of;
using testing::with_cell;
using testing::with_key;
using testing::with_table;

constexpr const char* kDamaged = "The saved game is damaged and cannot be loaded.";

// One real save, written once per test program: a career played for some days with texts
// that need the settings file's escapes. Each damaged copy is made from its bytes.
struct RealSave {
  testing::TempDir dir;
  Game career;
  std::string bytes;
  RealSave() {
    testing::InDir in(dir.path());
    testing::play_real_career(career, 7, 20, 80);
    Db& db = career.db;
    db.grid_player.set(PlayerCol::surname, 4, "O'Neil\nline two");
    Crea_News(career, "Title; with = and [x]", "Body#with breaks\r\nand\ttabs ", db.giorno_curr,
              db.mese_curr, db.anno_curr, 4, 20);
    db.pause = 1;  // saved under the save dialog
    EXPECT_TRUE(save_game(career, kRoomHub, "save.ini").ok());
    bytes = bytes_of(dir.file("save.ini"));
  }
};

const RealSave& real_save() {
  static const RealSave save;  // made once, its folder removed when the program ends
  return save;
}

// A refused load leaves the career in memory as it was and shows the damaged-save message.
class DamagedSave {
 public:
  DamagedSave() {
    keep_.sys = &messages_;
    EXPECT_EQ(load_game(keep_, real_save().dir.file("save.ini")).kind, LoadResult::Kind::loaded);
    before_ = keep_.db;
  }
  void expect_refused(const std::string& bytes, const std::string& what) {
    put_bytes(dir_.file("save.ini"), bytes);
    const LoadResult r = load_game(keep_, dir_.file("save.ini"));
    EXPECT_EQ(r.kind, LoadResult::Kind::damaged) << what;
    EXPECT_EQ(messages_.messages().back(), kDamaged) << what;
    if (!(keep_.db == before_)) {
      ADD_FAILURE() << what << ": the career in memory changed";
      keep_.db = before_;
    }
  }
  // A sound save loads; `same` when it is the very career in memory.
  void expect_loads(const std::string& bytes, bool same = true) {
    put_bytes(dir_.file("save.ini"), bytes);
    EXPECT_EQ(load_game(keep_, dir_.file("save.ini")).kind, LoadResult::Kind::loaded);
    if (same) {
      EXPECT_TRUE(keep_.db == before_);
    }
    keep_.db = before_;
  }

 private:
  testing::TempDir dir_;
  RecordingSystemServices messages_;
  Game keep_;
  Db before_;
};

std::string number(double v) { return format_settings_number(v); }

// Values a rule refuses: below, above and between its ranges, a fraction where it counts whole,
// the other kind, and (when asked) numbers far out of range.
std::vector<Cell> refused_cells(const ValueRule& rule, const Db& counts, bool huge = true) {
  std::vector<Cell> out;
  if (rule.kind == ValueKind::text) {
    out.emplace_back(7.0);
    if (rule.max_chars) out.emplace_back(std::string(rule.max_chars + 1, 'x'));
    return out;
  }
  std::vector<std::pair<double, double>> spans;
  for (const Span& s : rule.spans) {
    double hi = s.hi;
    if (s.counted) {
      hi = s.ids == IdsOf::team      ? counts.tot_team - 1
           : s.ids == IdsOf::coach   ? counts.tot_coach - 1
           : s.ids == IdsOf::player  ? counts.tot_player - 1
           : s.ids == IdsOf::sponsor ? counts.tot_sponsor - 1
                                     : counts.tot_acquisto - 1;
    }
    spans.push_back({s.lo, hi});
  }
  std::sort(spans.begin(), spans.end());
  // Just outside a bound: a whole step, or a small one that a double can still tell apart.
  auto step = [&](double x) { return rule.whole ? 1 : std::max(0.001, std::fabs(x) * 1e-9); };
  out.emplace_back(spans.front().first - step(spans.front().first));
  double top = spans.front().second;
  for (size_t i = 1; i < spans.size(); ++i) {
    if (spans[i].first - top > step(top)) out.emplace_back(top + step(top));
    top = std::max(top, spans[i].second);
  }
  out.emplace_back(top + step(top));
  if (rule.whole) out.emplace_back(spans.front().first + 0.5);
  if (huge) {
    for (double far : {1e300, -1e300}) out.emplace_back(far);
  }
  if (rule.kind == ValueKind::shirt) {
    for (const char* t : {"", "100", "7a", " 7"}) out.emplace_back(std::string(t));
  } else {
    out.emplace_back(std::string(number(spans.front().first)));  // the right number as a text
  }
  // Past a bound of the size of the largest numbers, no double lies just outside it.
  std::erase_if(out, [&](const Cell& c) { return cell_allowed(rule, c, counts); });
  return out;
}

std::string cell_words(const Cell& c) {
  return c.is_text() ? "text \"" + c.raw_text() + "\"" : number(c.raw_number());
}

TEST(SaveLayout, EveryColumnOfEverySavedTableHasItsRule) {
  ASSERT_EQ(saved_tables().size(), 12u);
  for (const SavedTable& t : saved_tables()) {
    ASSERT_EQ(t.columns.size(), static_cast<size_t>(t.width)) << t.key;
    for (size_t c = 0; c < t.columns.size(); ++c) {
      EXPECT_NE(t.columns[c].kind, ValueKind::unset) << t.key << " column " << c;
      if (t.columns[c].kind != ValueKind::text) {
        EXPECT_FALSE(t.columns[c].spans.empty()) << t.key << " column " << c;
      }
    }
  }
  for (const SavedKey& k : saved_keys()) EXPECT_TRUE(k.text || k.number) << k.key;
}

// The damaged copies, by the part of the save they damage; each is refused whole.
class DamagedSaves : public ::testing::TestWithParam<std::string> {};

TEST_P(DamagedSaves, AreRefusedWholeAndTheCareerStays) {
  const std::string& good = real_save().bytes;
  const Db& counts = real_save().career.db;
  DamagedSave check;
  const std::string part = GetParam();
  int cases = 0;
  auto refused = [&](const std::string& bytes, const std::string& what) {
    check.expect_refused(bytes, what);
    ++cases;
  };
  if (part == "keys" || part == "more_keys") {
    // Two halves of the keys the real save holds, so that two test programs share them.
    std::vector<const SavedKey*> keys;
    for (const SavedKey& k : saved_keys())
      if (k.when != SavedKey::When::favourite || k.index <= counts.lista_selezionati[0])
        keys.push_back(&k);
    const size_t half = keys.size() / 2;
    for (size_t i = part == "keys" ? 0 : half; i < (part == "keys" ? half : keys.size()); ++i) {
      const SavedKey& k = *keys[i];
      if (k.if_missing) {
        check.expect_loads(with_key(good, k.key, std::nullopt), false);  // a save from before it
      } else {
        refused(with_key(good, k.key, std::nullopt), k.key + " missing");
      }
      if (k.text) {
        if (k.rule.max_chars)
          refused(with_key(good, k.key, std::string(k.rule.max_chars + 1, 'x')), k.key + " long");
        continue;
      }
      const std::string v = value_of(good, k.key);
      for (const std::string& garbled : {std::string(), v.substr(0, 1) + "x" + v.substr(1)})
        refused(with_key(good, k.key, garbled), k.key + " garbled as " + garbled);
      for (const Cell& c : refused_cells(k.rule, counts)) {
        if (c.is_text()) continue;  // a key holds a number or a text, not a kind
        refused(with_key(good, k.key, number(c.raw_number() * k.factor)),
                k.key + " = " + cell_words(c));
      }
    }
    if (part == "more_keys") {
      // A count beyond the rows of its table, or short of them.
      Db probe = counts;
      for (const SavedTable& t : saved_tables()) {
        if (!t.count) continue;
        const int rows = table_in(good, t.key).height();
        for (const SavedKey& k : saved_keys())
          if (k.number && &k.number(probe) == &(probe.*t.count))
            for (int n : {rows + 1, rows - 1})
              refused(
                  with_key(good, k.key, number(n)),
                  k.key + " = " + number(n) + " for " + std::to_string(rows) + " rows of " + t.key);
      }
      for (const char* room : {"", "0x", "-3", "2.5", "99", "1e300"})
        refused(with_key(good, "room", std::string(room)), std::string("room ") + room);
    }
  } else if (part == "dates") {
    const double bad[][3] = {{31, 4, 2018}, {29, 2, 2018},  {30, 2, 2020}, {31, 6, 2018},
                             {31, 9, 2017}, {31, 11, 2017}, {0, 7, 2017},  {32, 7, 2017},
                             {1, 0, 2017},  {1, 13, 2017},  {1, 7, 2016},  {1, 7, 10000}};
    for (const auto& d : bad) {
      const std::string what = number(d[0]) + "/" + number(d[1]) + "/" + number(d[2]);
      std::string file = good;
      for (int i = 0; i < 3; ++i) file = with_key(file, "i1" + std::to_string(2 + i), number(d[i]));
      refused(file, "the date " + what);
      for (const SavedTable& t : saved_tables())
        for (const DateParts& p : t.dates) {
          Table table = table_in(good, t.key);
          for (int i = 0; i < 3; ++i) table.set(p.cols[static_cast<size_t>(i)], 0, d[i]);
          refused(with_table(good, t.key, table), std::string(t.key) + " dated " + what);
        }
    }
    // 29 February stands in a leap year.
    check.expect_loads(with_key(with_key(with_key(good, "i12", "29"), "i13", "2"), "i14", "2020"),
                       false);
  } else {
    const SavedTable* layout = nullptr;
    for (const SavedTable& t : saved_tables())
      if (t.key == part) layout = &t;
    ASSERT_TRUE(layout);
    const Table table = table_in(good, part);
    ASSERT_GT(table.height(), 0) << "the real save holds rows of " << part;
    refused(with_key(good, part, std::nullopt), part + " missing");
    for (const std::string& text :
         {std::string("garbage"), value_of(good, part).substr(0, value_of(good, part).size() / 2),
          "TBL1 " + std::to_string(layout->width) + " 1999999|n0;", std::string("TBL1 3 0|")})
      refused(with_key(good, part, escape_settings_text(text)), part + " as " + text.substr(0, 40));
    if (layout->fixed_rows >= 0) {
      Table shorter = table;
      shorter.resize(table.width(), table.height() - 1);
      refused(with_table(good, part, shorter), part + " a row short");
    }
    // Far out of range takes the same check as just out of range: the reported cases below
    // try it in the player and fixture tables.
    for (int c = 0; c < layout->width; ++c)
      for (const Cell& bad : refused_cells(layout->columns[static_cast<size_t>(c)], counts, false))
        refused(with_cell(good, part, table, c, table.height() - 1, bad),
                part + " column " + std::to_string(c) + " = " + cell_words(bad));
  }
  EXPECT_GT(cases, 0);
  check.expect_loads(good);  // the save the game wrote still loads
}

INSTANTIATE_TEST_SUITE_P(Parts, DamagedSaves,
                         ::testing::Values("keys", "more_keys", "dates", "grid_sponsor",
                                           "grid_champ", "grid_team", "grid_coach", "grid_gior",
                                           "grid_match", "grid_player", "grid_stat", "grid_lineup",
                                           "grid_new", "grid_ingaggio", "grid_acquisto"),
                         [](const ::testing::TestParamInfo<std::string>& p) { return p.param; });

// The faults found with damaged copies of real saves, each as it was found.
TEST(ReportedDamage, EachCaseFoundIsRefused) {
  const std::string& good = real_save().bytes;
  DamagedSave check;
  check.expect_refused(with_key(good, "t[6]", std::nullopt), "no fixture count: no fixtures");
  check.expect_refused(with_key(good, "i11", std::nullopt), "no club: coach of club 0");
  std::string money = value_of(good, "current_room1");
  check.expect_refused(with_key(good, "current_room1", money.insert(3, "\x01")), "stray byte");
  check.expect_refused(with_key(with_key(good, "i12", "31"), "i13", "4"), "31 April");
  check.expect_refused(
      with_cell(good, "grid_player", static_cast<int>(PlayerCol::tiro3), 0, Cell(1e300)),
      "a huge skill");
  check.expect_refused(
      with_cell(good, "grid_match", static_cast<int>(MatchCol::casa), 0, Cell(4e18)),
      "a huge home club");
  check.expect_refused(with_cell(good, "grid_player", static_cast<int>(PlayerCol::altezza), 0,
                                 Cell(std::string("1e400"))),
                       "a number column holding a text");
}

TEST(RealSave, LoadsBackCellForCellAndKeepsItsAwkwardTexts) {
  const Db& saved = real_save().career.db;
  Game fresh;
  RecordingSystemServices messages;
  fresh.sys = &messages;
  LoadResult r = load_game(fresh, real_save().dir.file("save.ini"));
  ASSERT_EQ(r.kind, LoadResult::Kind::loaded);
  EXPECT_EQ(r.room, kRoomHub);
  EXPECT_EQ(messages.messages().back(), "Loading last saved game...");
  EXPECT_EQ(fresh.db.pause, 0);
  EXPECT_EQ(fresh.db.Ads_Partita, 1);
  EXPECT_EQ(fresh.db.grid_player.str(PlayerCol::surname, 4), "O'Neil\nline two");
  EXPECT_EQ(fresh.db.grid_new.str(NewCol::msg, count_of(fresh.db.tot_news) - 1),
            "Body#with breaks\r\nand\ttabs ");
  EXPECT_FALSE(fresh.db.grid_player.at(PlayerCol::numero, 0).is_text());    // a seed number
  EXPECT_TRUE(fresh.db.grid_player.at(PlayerCol::numero, 1200).is_text());  // a generated one
  for (const SavedTable& t : saved_tables())
    EXPECT_TRUE(t.of(const_cast<Db&>(saved)) == t.of(fresh.db)) << t.key;
  EXPECT_EQ(fresh.db.dmds, saved.dmds);
  EXPECT_EQ(fresh.db.soldi, saved.soldi);
  EXPECT_EQ(fresh.db.PENALIZ, saved.PENALIZ);
  // Many cycles change nothing, the disguised values included.
  testing::TempDir dir;
  for (int i = 0; i < 3; ++i) {
    ASSERT_TRUE(save_game(fresh, kRoomHub, dir.file("save.ini")).ok());
    Game again;
    ASSERT_EQ(load_game(again, dir.file("save.ini")).kind, LoadResult::Kind::loaded);
    EXPECT_TRUE(again.db.grid_player == fresh.db.grid_player);
    EXPECT_EQ(again.db.dmds, fresh.db.dmds);
    EXPECT_EQ(again.db.soldi, fresh.db.soldi);
    EXPECT_EQ(again.db.PENALIZ, fresh.db.PENALIZ);
  }
}

class SaveFile : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(load_game(g, real_save().dir.file("save.ini")).kind, LoadResult::Kind::loaded);
    g.sys = &messages;
    fresh.sys = &messages;
  }
  std::string file() const { return dir.file("save.ini"); }
  testing::TempDir dir;
  RecordingSystemServices messages;
  Game g;
  Game fresh;
};

TEST_F(SaveFile, DisguisedKeysAndTheJuneOffers) {
  g.db.PROPOSTA = 0;
  g.db.opz1 = 33;
  ASSERT_TRUE(save_game(g, kRoomHub, file()).ok());
  SettingsStore ini;
  ASSERT_TRUE(ini.open(file(), SettingsStore::Mode::kReadOnly).ok());
  EXPECT_EQ(ini.read_real("db", "current_page", 0), 123456789 * kDisguiseFactor);
  EXPECT_EQ(ini.read_real("db", "opz1", -5), -5);  // not written while no offer stands
  fresh.db.opz1 = 44;
  ASSERT_EQ(load_game(fresh, file()).kind, LoadResult::Kind::loaded);
  EXPECT_EQ(fresh.db.opz1, 44);
  g.db.PROPOSTA = 1;
  g.db.opz2 = 12;
  ASSERT_TRUE(save_game(g, kRoomHub, file()).ok());
  ASSERT_EQ(load_game(fresh, file()).kind, LoadResult::Kind::loaded);
  EXPECT_EQ(fresh.db.opz1, 33);
  EXPECT_EQ(fresh.db.opz2, 12);
}

TEST_F(SaveFile, FewerFavouritesLeaveOlderEntriesUnread) {
  g.db.lista_selezionati[0] = 5;
  for (int k = 1; k <= 5; ++k) g.db.lista_selezionati[k] = k;
  ASSERT_TRUE(save_game(g, kRoomHub, file()).ok());
  g.db.lista_selezionati[0] = 3;
  ASSERT_TRUE(save_game(g, kRoomHub, file()).ok());
  SettingsStore ini;
  ASSERT_TRUE(ini.open(file(), SettingsStore::Mode::kReadOnly).ok());
  EXPECT_EQ(ini.read_real("db", "pref[5]", -1), 5);
  ASSERT_EQ(load_game(fresh, file()).kind, LoadResult::Kind::loaded);
  EXPECT_EQ(fresh.db.lista_selezionati[0], 3);
  EXPECT_EQ(fresh.db.lista_selezionati[4], 0);
}

// The autosave hands its file over and keeps the file as it wrote it for the next one, unless
// someone wrote it since: the files it leaves are the very files saves made at once leave, keys
// no longer written and another writer's keys included.
TEST_F(SaveFile, AutosavesLeaveTheFilesSavesMadeAtOnceLeave) {
  const std::string now = dir.file("now.ini"), later = dir.file("later.ini");
  const std::function<void(Game&)> steps[] = {
      [](Game&) {},
      [](Game& x) { x.db.soldi += 10; },
      [](Game& x) {
        x.db.lista_selezionati[0] = 5;
        for (int k = 1; k <= 5; ++k) x.db.lista_selezionati[k] = k;
      },
      [](Game& x) { x.db.lista_selezionati[0] = 3; },  // the old entries stay in the file
      [&](Game&) {                                     // another writer's key
        for (const std::string& path : {now, later}) {
          SettingsStore ini;
          ASSERT_TRUE(ini.open(path).ok());
          ini.write_real("extra", "k", 7);
          ASSERT_TRUE(ini.commit().ok());
        }
      },
      [](Game& x) { x.db.grid_player.set(PlayerCol::ovr, 3, 77.0); },
      [](Game&) {},
  };
  Game at_once, handed;
  ASSERT_EQ(load_game(at_once, real_save().dir.file("save.ini")).kind, LoadResult::Kind::loaded);
  ASSERT_EQ(load_game(handed, real_save().dir.file("save.ini")).kind, LoadResult::Kind::loaded);
  for (size_t i = 0; i < std::size(steps); ++i) {
    steps[i](at_once);
    if (i != 4) steps[i](handed);  // the other writer's key goes into both files at once
    ASSERT_TRUE(save_game(at_once, kRoomHub, now).ok());
    ASSERT_TRUE(save_game_later(handed, kRoomHub, later).ok());
    EXPECT_EQ(testing::bytes_of(later), testing::bytes_of(now)) << "step " << i;
  }
  EXPECT_NE(testing::bytes_of(later).find("[extra]"), std::string::npos);
  EXPECT_FALSE(has_unsaved_progress(handed));
}

TEST_F(SaveFile, NoSlotWhenTheFileOrTheRoomIsMissing) {
  fresh.db.language = 1;
  EXPECT_EQ(load_game(fresh, file()).kind, LoadResult::Kind::no_save);
  EXPECT_EQ(messages.messages().back(), "Nessun salvataggio trovato");
  ASSERT_TRUE(save_game(g, kRoomHub, file()).ok());
  const std::string saved = bytes_of(file());
  put_bytes(file(), with_key(saved, "room", "0"));  // room 0: no saved game
  Db before = fresh.db;
  EXPECT_EQ(load_game(fresh, file()).kind, LoadResult::Kind::no_save);
  EXPECT_TRUE(fresh.db == before);
  put_bytes(file(), with_key(saved, "room", std::nullopt));
  EXPECT_EQ(load_game(fresh, file()).kind, LoadResult::Kind::no_save);
  // A screen the saved game cannot reopen is refused by loading, and never written.
  put_bytes(file(), with_key(saved, "room", number(kRoomTeamChoice)));
  EXPECT_EQ(load_game(fresh, file()).kind, LoadResult::Kind::damaged);
  EXPECT_TRUE(fresh.db == before);
  put_bytes(file(), saved);
  for (int room : {0, static_cast<int>(kRoomTeamChoice)}) {
    EXPECT_EQ(save_game(g, room, file()).error, FileError::kBadText) << room;
    EXPECT_EQ(bytes_of(file()), saved) << room;
  }
}

TEST_F(SaveFile, AFailedWriteIsReportedAndTheOldSlotStays) {
  ASSERT_TRUE(save_game(g, kRoomHub, file()).ok());
  const std::string old = bytes_of(file());
  g.db.dmds = 1;
  {
    testing::FileSizeLimit small(4096);  // the new slot cannot be written whole
    EXPECT_EQ(save_game(g, kRoomHub, file()).error, FileError::kWriteFailed);
  }
  EXPECT_EQ(bytes_of(file()), old);
  for (const auto& e : fs::directory_iterator(dir.path()))
    EXPECT_EQ(e.path().filename(), "save.ini") << "a temp file was left behind";
  put_bytes(dir.file("block"), "x");
  EXPECT_FALSE(save_game(g, kRoomHub, dir.file("block/save.ini")).ok());
  ASSERT_EQ(load_game(fresh, file()).kind, LoadResult::Kind::loaded);
  EXPECT_EQ(fresh.db.dmds, 123456789);
}

TEST_F(SaveFile, AParkedStatisticsTableIsSavedAndPresentAfterwards) {
  g.db.grid_stat.set(StatCol::pti, 5, 17.0);
  D_GRID_STAT(g);
  ASSERT_FALSE(g.db.grid_stat.present());
  ASSERT_TRUE(save_game(g, kRoomHub, file()).ok());
  EXPECT_TRUE(g.db.grid_stat.present());
  EXPECT_EQ(g.db.grid_stat.num(StatCol::pti, 5), 17);
  C_GRID_STAT(g);  // finds it present: nothing to do
  ASSERT_EQ(load_game(fresh, file()).kind, LoadResult::Kind::loaded);
  EXPECT_EQ(fresh.db.grid_stat.num(StatCol::pti, 5), 17);
}

// A pipe, a folder or a link at the slot's name is refused at once, by loading and by saving,
// and nothing is written through the link.
TEST_F(SaveFile, OnlyARegularFileIsTheSlot) {
  ASSERT_EQ(::mkfifo(file().c_str(), 0644), 0);
  Db before = fresh.db;
  EXPECT_EQ(load_game(fresh, file()).kind, LoadResult::Kind::damaged);  // no writer: would block
  EXPECT_EQ(save_game(g, kRoomHub, file()).error, FileError::kReadFailed);
  fs::remove(file());

  fs::create_directory(file());
  EXPECT_EQ(load_game(fresh, file()).kind, LoadResult::Kind::damaged);
  EXPECT_FALSE(save_game(g, kRoomHub, file()).ok());
  fs::remove(file());

  const std::string other = dir.file("elsewhere.ini");
  put_bytes(other, real_save().bytes);
  fs::create_symlink(other, file());
  EXPECT_EQ(load_game(fresh, file()).kind, LoadResult::Kind::damaged);
  EXPECT_FALSE(save_game(g, kRoomHub, file()).ok());
  EXPECT_EQ(bytes_of(other), real_save().bytes);
  EXPECT_TRUE(fresh.db == before);
}

// Saves to one slot at once, from threads: each writes through a temp of its own and reports
// its own outcome, and the slot ends as one whole save, never a mix.
TEST_F(SaveFile, ConcurrentSavesEachReportTheirOwnOutcome) {
  constexpr int kWriters = 6;
  std::vector<std::unique_ptr<Game>> games;
  for (int i = 0; i < kWriters; ++i) {
    games.push_back(std::make_unique<Game>());
    games.back()->db = g.db;
    games.back()->db.dmds = 1000 + i;
  }
  std::vector<FileStatus> status(kWriters);
  std::vector<std::thread> writers;
  for (int i = 0; i < kWriters; ++i)
    writers.emplace_back([&, i] {
      for (int round = 0; round < 3 && status[i].ok(); ++round)
        status[i] = save_game(*games[i], kRoomHub, file());
    });
  for (std::thread& t : writers) t.join();
  for (int i = 0; i < kWriters; ++i) EXPECT_TRUE(status[i].ok()) << status[i].detail;
  ASSERT_EQ(load_game(fresh, file()).kind, LoadResult::Kind::loaded);
  EXPECT_GE(fresh.db.dmds, 1000);
  EXPECT_LT(fresh.db.dmds, 1000 + kWriters);
  EXPECT_TRUE(fresh.db.grid_player == g.db.grid_player);
  for (const auto& e : fs::directory_iterator(dir.path()))
    EXPECT_EQ(e.path().filename(), "save.ini") << "a temp file was left behind";
}

}  // namespace
}  // namespace tarvolin
