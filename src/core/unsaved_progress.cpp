#include "core/unsaved_progress.h"

#include <bit>
#include <string_view>

#include "core/save_layout.h"

namespace tarvolin {

namespace {

// FNV-1a over whole words: a few milliseconds for a whole career.
class Fingerprint {
 public:
  void word(uint64_t w) {
    h_ ^= w;
    h_ *= 0x100000001b3ULL;
  }
  void number(double d) { word(std::bit_cast<uint64_t>(d == 0 ? 0.0 : d)); }  // -0 is 0
  void text(std::string_view s) {
    word(s.size());
    for (unsigned char c : s) word(c);
  }
  uint64_t value() const { return h_; }

 private:
  uint64_t h_ = 0xcbf29ce484222325ULL;
};

}  // namespace

uint64_t save_fingerprint(Db& db) {
  Fingerprint f;
  for (const SavedKey& k : saved_keys()) {
    if (k.text) {
      f.text(db.*k.text);
      continue;
    }
    double& v = k.number(db);
    // The modal lock is written too, but a load always lowers it: a dialog up is no progress.
    if (&v != &db.pause) f.number(v);
  }
  for (const SavedTable& layout : saved_tables()) {
    const Table& t = layout.of(db);
    // A parked table is saved as its parked text.
    if (layout.parked && !t.present()) {
      f.text(db.*layout.parked);
      continue;
    }
    f.word(static_cast<uint64_t>(t.width()));
    f.word(static_cast<uint64_t>(t.height()));
    for (int r = 0; r < t.height(); ++r)
      for (int c = 0; c < t.width(); ++c) {
        const Cell& cell = t.at(c, r);
        if (cell.is_text()) {
          f.word(1);
          f.text(cell.raw_text());
        } else {
          f.number(cell.raw_number());
        }
      }
  }
  return f.value();
}

void note_saved_state(Game& g) { g.saved_fingerprint = save_fingerprint(g.db); }

bool has_unsaved_progress(Game& g) {
  return g.career_in_memory &&
         (!g.saved_fingerprint || *g.saved_fingerprint != save_fingerprint(g.db));
}

}  // namespace tarvolin
