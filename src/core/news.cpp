/*
 * Files news items at the end of grid_new, ages them out and fills in text patterns. tot_news is
 * both the number of items and the next free row, so Crea_News writes there and raises it, while
 * Archivia closes the gaps and sets it to what is left. news_today is Crea_News with the current
 * date.
 */
#include "core/news.h"

#include <algorithm>
#include <utility>

namespace tarvolin {

void Crea_News(Game& g, std::string title, std::string text, double day, double month, double year,
               double rif1, double rif2) {
  Db& db = g.db;
  NewTable& t = db.grid_new;
  const int row = count_of(db.tot_news);
  // Rows past the count are never read, so one left behind is simply reused.
  if (t.width() != NewTable::columns || t.height() <= row) {
    // Growing to row + 1 makes room for this item; max keeps a taller table from being cut when
    // only its width is wrong.
    t.resize(NewTable::columns, std::max(t.height(), row + 1));
  }
  db.tot_news = row + 1;
  t.set(NewCol::id, row, row);
  t.set(NewCol::title, row, std::move(title));
  t.set(NewCol::msg, row, std::move(text));
  t.set(NewCol::giorno, row, day);
  t.set(NewCol::mese, row, month);
  t.set(NewCol::anno, row, year);
  t.set(NewCol::arrivo, row, 1.0);
  t.set(NewCol::archiviata, row, 0.0);
  t.set(NewCol::letta, row, 0.0);
  t.set(NewCol::rif1, row, rif1);
  t.set(NewCol::rif2, row, rif2);
}

std::string fill_text(std::string_view pattern, std::span<const TextValue> values) {
  std::string out;
  out.reserve(pattern.size() + 64);
  size_t at = 0;
  while (at < pattern.size()) {
    const size_t first = pattern.find('{', at);
    if (first == std::string_view::npos) break;
    const size_t close = pattern.find('}', first);
    if (close == std::string_view::npos) break;
    // In "{a {0}" the first brace is at 0 and the closing one at 5, so open is 3: "{a " is copied
    // as plain text and the mark is "0".
    const size_t open = pattern.rfind('{', close);  // the mark is what the last brace opens
    out.append(pattern, at, open - at);
    const std::string_view mark = pattern.substr(open + 1, close - open - 1);
    const auto v = std::find_if(values.begin(), values.end(),
                                [&](const auto& kv) { return kv.first == mark; });
    if (v != values.end()) {
      out.append(v->second);
    } else {
      out.append(pattern, open, close - open + 1);
    }
    at = close + 1;
  }
  out.append(pattern, at, std::string_view::npos);
  return out;
}

void news_today(Game& g, std::string title, std::string text, double rif1, double rif2) {
  const Db& db = g.db;
  Crea_News(g, std::move(title), std::move(text), db.giorno_curr, db.mese_curr, db.anno_curr, rif1,
            rif2);
}

void Archivia(Game& g) {
  Db& db = g.db;
  NewTable& t = db.grid_new;
  const int n = std::min(count_of(db.tot_news), t.height());
  const bool second_of_month = db.giorno_curr == 2;

  // One pass: each item is marked or kept, and a kept item moves up over the
  // gaps left by the removed ones.
  int kept = 0;
  for (int i = 0; i < n; ++i) {
    // An item of the 5th is not aged on the 7th but is on the 8th, as 8 > 5 + 2. Last month's
    // items fail the month test and wait for the 2nd, which clears everything.
    const bool aged = t.num(NewCol::anno, i) == db.anno_curr &&
                      t.num(NewCol::mese, i) == db.mese_curr &&
                      db.giorno_curr > t.num(NewCol::giorno, i) + 2;
    if (aged || second_of_month || t.num(NewCol::archiviata, i) != 0) continue;
    if (kept != i) {
      for (int c = 0; c < NewTable::columns; ++c) t.set(c, kept, t.at(c, i));
    }
    ++kept;
  }
  db.tot_news = kept;
  if (t.present() && t.height() > kept) t.resize(t.width(), kept);
}

}  // namespace tarvolin
