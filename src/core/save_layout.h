// What the save slot holds, as data: one row for every saved field of db and one
// rule for every column of every saved table. Saving writes by these rows,
// loading reads and checks by them, and the tests make their damaged saves from
// them; a saved field or a column added later is one more row here.
#pragma once

#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "core/db.h"

namespace tarvolin {

// Money, diamonds and the handicap are written times this factor under keys
// that do not say what they hold. A power of two: x * f / f is x exactly.
constexpr double kDisguiseFactor = 4096;

// The years a career can reach: it starts in 2017 and a season takes a year.
constexpr double kFirstYear = Db::anno_partenza;
constexpr double kLastYear = 9999;
// Bounds of whole numbers the game only ever counts up in small steps (points,
// statistics, levels, days): a season adds a few thousand at most.
constexpr double kMaxTally = 1e9;
// Money has no bound of its own: left over at a season's end it almost doubles, and so does a
// debt. Any finite amount.
constexpr double kMaxMoney = std::numeric_limits<double>::max();
// Experience turns into a level at every call of the daily tick once it reaches 50, and a day
// adds a few tens at most; a saved coach far above that would level up for ever.
constexpr double kMaxExperience = 10000;
// The coach form keeps the typed age whole; it holds it to this.
constexpr double kMaxCoachAge = 999;
// Ids a record that may since have left its table still names (an old offer, a
// news link, a screen's last selection): below the no-player sentinel 999999.
constexpr double kMaxPlayerId = 999998;

// A table whose record count bounds an id: an id of it is 0 .. count - 1.
enum class IdsOf { team, coach, player, sponsor, acquisto };

// A range a value may lie in; the game's sentinels are ranges of one value.
struct Span {
  double lo = 0, hi = 0;
  bool counted = false;  // hi is the count of `ids` minus 1
  IdsOf ids = IdsOf::team;
};

enum class ValueKind {
  number,
  text,
  shirt,  // a number 0..99, or the text of one or two digits ("7", "00")
  unset,  // a column nobody described: nothing is allowed
};

struct ValueRule {
  ValueKind kind = ValueKind::unset;
  bool whole = true;
  std::vector<Span> spans;  // a number must lie in one of them
  size_t max_chars = 0;     // texts: at most this many characters, 0 = any length

  ValueRule& or_value(double v);
  ValueRule& or_range(double lo, double hi);
  ValueRule& or_ids(IdsOf of);
};

ValueRule whole(double lo, double hi);
ValueRule real(double lo, double hi);
ValueRule flag();
ValueRule ids(IdsOf of);
ValueRule text(size_t max_chars = 0);
ValueRule shirt_number();

// Whether a value (a cell) keeps its rule; counted ranges take their counts from `counts`.
bool value_allowed(const ValueRule& rule, double v, const Db& counts);
bool cell_allowed(const ValueRule& rule, const Cell& cell, const Db& counts);

// A rule with its counted ranges read off the counts once, for the many cells of a column.
class ColumnCheck {
 public:
  ColumnCheck(const ValueRule& rule, const Db& counts);
  // Inline: a whole career's cells pass through it when a save is loaded.
  bool allows(const Cell& cell) const {
    if (kind_ == ValueKind::number) return !cell.is_text() && number_allowed(cell.raw_number());
    return other_allows(cell);
  }

 private:
  bool number_allowed(double v) const {
    if (!std::isfinite(v)) return false;
    // Whole below 2^53 by a cast there and back; every double past it is whole.
    if (whole_ && std::fabs(v) < 9007199254740992.0 &&
        v != static_cast<double>(static_cast<int64_t>(v)))
      return false;
    for (const auto& [lo, hi] : spans_)
      if (v >= lo && v <= hi) return true;
    return false;
  }
  bool other_allows(const Cell& cell) const;
  ValueKind kind_;
  bool whole_;
  size_t max_chars_;
  std::vector<std::pair<double, double>> spans_;
};

// The counts that counted ranges read, in the order of IdsOf.
std::array<double, 5> id_counts(const Db& db);

// One key of the section "db".
struct SavedKey {
  enum class When {
    always,
    job_offers,  // only while PROPOSTA is 1
    favourite,   // favourite `index`: only while the favourites count reaches it
  };
  std::string key;
  ValueRule rule;
  std::function<double&(Db&)> number;  // a number field, or
  std::string Db::*text = nullptr;     // a text field
  double factor = 1;                   // written times this, read divided by it
  When when = When::always;
  int index = 0;
  // A key added after saves were first written: a save without it still loads, with this.
  std::optional<double> if_missing;
};

// In the order saving writes them.
const std::vector<SavedKey>& saved_keys();

// Three keys or columns that hold one date: a day, its month, its year.
struct DateParts {
  std::array<std::string, 3> keys;  // for db's fields
  std::array<int, 3> cols{};        // for a table's columns
  bool or_none = false;             // 0/0/0 stands for no date (a cancelled offer's answer)
};
const std::vector<DateParts>& saved_dates();

// One saved table.
struct SavedTable {
  const char* key;
  Table& (*of)(Db&);
  std::string Db::*parked = nullptr;  // the parked text a save may take instead
  int width = 0;
  double Db::*count = nullptr;     // its record count, at most its rows
  int fixed_rows = -1;             // the rows it must have, when fixed
  std::vector<ValueRule> columns;  // one per column
  std::vector<DateParts> dates;    // column triples that hold dates
};

// The twelve saved tables in the order they are written and replaced.
const std::vector<SavedTable>& saved_tables();

// A rule across tables that the season's routines rely on and no single cell shows.
struct CrossRule {
  const char* what;  // the rule, in words: what a broken save is told by
  bool (*holds)(const Db&);
};
const std::vector<CrossRule>& cross_rules();

// The screen number under "save"/"room".
ValueRule room_rule();

}  // namespace tarvolin
