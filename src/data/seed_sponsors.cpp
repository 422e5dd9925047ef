/*
 * Builds grid_sponsor by finding the seed columns by header name, sizing the table to the record
 * count and copying each record into the row of the same number.
 */
#include "data/seed_sponsors.h"

#include <cstddef>

#include "data/seed_tsv.h"

namespace tarvolin {

extern const unsigned char kSponsorsTsv[];
extern const std::size_t kSponsorsTsv_size;

void Sponsor_Db12(Game& g) {
  Db& db = g.db;
  const SeedTsv seed(kSponsorsTsv, kSponsorsTsv_size);
  // Any language code other than Italian or Spanish reads as English.
  const char* names = db.language == 1 ? "name_it" : db.language == 2 ? "name_es" : "name_en";
  // A header name that is not found gives -1, which text and number turn into an empty string and
  // 0 instead of failing.
  const int name = seed.column(names), champ = seed.column("champ"), soldi = seed.column("soldi"),
            obmin = seed.column("obmin");

  // The count comes from the data, so adding a sponsor record needs no constant changed here.
  db.tot_sponsor = seed.rows();
  SponsorTable& t = db.grid_sponsor;
  t.create(seed.rows());
  for (int r = 0; r < t.height(); ++r) {
    t.set(SponsorCol::id, r, r);
    t.set(SponsorCol::name, r, seed.text(r, name));
    t.set(SponsorCol::champ, r, seed.number(r, champ));
    t.set(SponsorCol::soldi, r, seed.number(r, soldi));
    t.set(SponsorCol::team, r, kNoClub);
    t.set(SponsorCol::contract_days, r, 0.0);
    t.set(SponsorCol::obmin, r, seed.number(r, obmin));
  }
}

}  // namespace tarvolin
