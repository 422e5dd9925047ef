// The seed sponsors against every figure they must hold, in all three
// languages, and the routine that builds them.
#include "data/seed_sponsors.h"

#include <gtest/gtest.h>

#include <cmath>

#include <algorithm>
#include <array>
#include <cctype>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "data/reference_tables.h"
#include "seed_checks.h"

namespace tarvolin {
namespace {

using seed_checks::chars;
using seed_checks::histogram;
using seed_checks::want_got;
using seed_checks::words;

// League / minimum objective of every row, ten rows to a line.
const char* kOrder = R"(
2/5 5/1 3/5 0/5 5/2 3/3 5/3 3/4 0/1 4/5  5/1 5/1 5/5 5/4 4/3 4/2 4/3 4/4 2/2 2/4
3/4 0/1 1/5 5/3 4/1 4/2 3/1 3/2 3/3 4/5  0/1 3/5 2/2 3/1 5/1 4/3 0/3 0/5 0/4 0/3
5/5 0/1 2/4 0/2 2/2 2/5 0/1 3/3 2/1 2/2  1/3 2/2 0/2 2/3 5/2 5/2 4/3 3/3 3/4 4/2
4/1 4/2 4/5 5/4 4/5 4/1 3/2 4/3 2/5 2/5  4/1 0/4 0/4 4/4 4/4 5/3 4/5 2/3 3/3 3/5
3/2 4/2 3/4 4/4 5/2 4/1 4/1 5/3 0/2 3/5  3/4 3/3 3/2 4/2 3/1 3/2 2/1 2/2 4/4 2/3
5/1 3/4 3/5 5/3 5/5 5/5 5/5 5/4 5/4 5/5  2/3 2/3 2/4 2/1 5/2 5/1 0/5 0/3 5/2 5/4
4/1 4/2 4/3 4/5 4/3 3/1 3/1 3/2 2/1 2/2  4/4 2/1 2/3 2/4 5/4 5/5 2/4 2/5 4/1 3/5
3/4 3/3 3/3 3/4 3/5 2/1 4/3 3/1 3/1 3/2  5/3 1/1 1/1 1/1 1/1 1/2 1/2 1/2 1/3 1/3
2/3 1/3 1/4 1/4 1/4 1/5 1/5 1/5 0/1 5/1  2/5 0/1 0/2 0/2 0/2 0/3 0/3 0/3 0/3 0/4
5/3 0/4 0/5 0/5 0/5 1/1 5/2 1/1 1/1 1/2  4/2 1/2 1/3 1/3 1/2 1/3 1/4 1/4 1/4 1/5
4/5 1/5 0/5 1/5 0/4 2/5 2/4 2/4 2/4 5/4  1/4 0/2 0/2 2/1 1/2 2/2 4/4
)";

// Base amount by league (row, 0 to 5) and minimum objective (column, 1 to 5 stored as 0 to 4). A
// 2/5 sponsor such as row 0 is expected at kBase[2][4] = 40000. Leagues 0 and 1 share the same
// figures.
const int kBase[6][5] = {
    {40000, 35000, 30000, 25000, 20000},     {40000, 35000, 30000, 25000, 20000},
    {60000, 50000, 45000, 43000, 40000},     {80000, 75000, 70000, 65000, 60000},
    {200000, 150000, 120000, 100000, 80000}, {500000, 400000, 300000, 250000, 200000}};

// Rows whose amount departs from kBase, keyed by row number; a row listed here ignores the base
// table. Row 66 is 3/2, so its base would be 75000, but it must hold 74040. Changing an entry also
// shifts the league sums, and possibly the extremes, in the Amounts test.
const std::map<int, double> kOwnAmount = {{1, 600000},   {4, 420000},   {11, 480000},  {35, 130000},
                                          {66, 74040},   {100, 490000}, {115, 490000}, {116, 21000},
                                          {119, 260000}, {141, 73000},  {142, 43000},  {149, 73000},
                                          {180, 314000}, {182, 25000}};

// Indexed by the league code, which runs upwards: 5 is League A and 0 is First Division Gr.A. Used
// in failure messages.
const char* kLeagueName[6] = {
    "First Division Gr.A", "First Division Gr.B", "League D", "League C", "League B", "League A"};

// Parses kOrder into (league, objective) pairs, one per row. Stream extraction skips newlines and
// double spaces, so the layout of the text is free, but each token must be digit, slash, digit:
// "5/1" gives (5, 1) from characters 0 and 2.
std::vector<std::pair<int, int>> order() {
  std::vector<std::pair<int, int>> out;
  std::istringstream in(kOrder);
  std::string item;
  while (in >> item) out.push_back({item[0] - '0', item[2] - '0'});
  return out;
}

// Returns a fresh game with just the sponsor table built. The language has to be set before
// Sponsor_Db12 runs, because the names are chosen while the table is being built.
Game built_in(int language) {
  Game g;
  g.db.language = language;
  Sponsor_Db12(g);
  return g;
}

// Builds the table once per language and shares the results among the tests below, which only read
// them. Index 0 is English, 1 Italian and 2 Spanish.
class SeedSponsors : public ::testing::Test {
 protected:
  // GoogleTest runs this once before the first test of the suite, so the static tables are filled
  // by the time a test body reads them.
  static void SetUpTestSuite() {
    for (int lang = 0; lang < 3; ++lang) {
      Game g = built_in(lang);
      tables[lang] = g.db.grid_sponsor;
      counts[lang] = g.db.tot_sponsor;
    }
  }
  // Numeric checks read the English table alone; TableInEveryLanguage proves that the other two
  // hold the same numbers.
  static const SponsorTable& en() { return tables[0]; }
  static std::string name(int lang, int r) { return tables[lang].str(SponsorCol::name, r); }
  static inline std::array<SponsorTable, 3> tables;
  static inline std::array<double, 3> counts;
};

TEST_F(SeedSponsors, TableInEveryLanguage) {
  for (int lang = 0; lang < 3; ++lang) {
    // The size checks are fatal because the loop below reads 217 rows and would run past a shorter
    // table.
    ASSERT_EQ(tables[lang].width(), 7) << "language " << lang;
    ASSERT_EQ(tables[lang].height(), 217) << "language " << lang;
    EXPECT_EQ(counts[lang], 217) << "language " << lang;
    for (int r = 0; r < 217; ++r) {
      // The id must equal the row number, so either can be used to find a sponsor.
      EXPECT_EQ(tables[lang].num(SponsorCol::id, r), r);
      // A new sponsor starts unattached: no club and no contract days left.
      EXPECT_EQ(tables[lang].num(SponsorCol::team, r), kNoClub) << "sponsor " << r << " free";
      EXPECT_EQ(tables[lang].num(SponsorCol::contract_days, r), 0);
      EXPECT_TRUE(tables[lang].at(SponsorCol::name, r).is_text()) << "sponsor " << r;
      // League, amount and objective may not vary with the language; only the names do.
      for (SponsorCol c : {SponsorCol::champ, SponsorCol::soldi, SponsorCol::obmin})
        EXPECT_EQ(tables[lang].num(c, r), en().num(c, r))
            << "sponsor " << r << " column " << static_cast<int>(c) << " language " << lang;
    }
  }
}

TEST_F(SeedSponsors, RowOrderByLeagueAndObjective) {
  auto want = order();
  // Stops here if kOrder was edited to the wrong length, since want is indexed up to 216 below.
  ASSERT_EQ(want.size(), 217u);
  for (int r = 0; r < 217; ++r) {
    EXPECT_EQ(en().num(SponsorCol::champ, r), want[r].first) << "sponsor " << r << " league";
    EXPECT_EQ(en().num(SponsorCol::obmin, r), want[r].second) << "sponsor " << r << " objective";
  }
}

// Counts the sponsors in each league and objective pair. Each league total is the sum of its five
// objective counts, for example 7 + 8 + 7 + 6 + 7 = 35 for league 0, and the six totals add up to
// 217.
TEST_F(SeedSponsors, SponsorsPerLeagueAndObjective) {
  const int want[6][5] = {{7, 8, 7, 6, 7}, {7, 7, 7, 7, 7}, {7, 8, 7, 8, 7},
                          {7, 7, 8, 8, 7}, {8, 8, 8, 7, 7}, {7, 7, 7, 7, 7}};
  const int want_league[6] = {35, 35, 37, 37, 38, 35};
  int got[6][5] = {}, got_league[6] = {};
  for (int r = 0; r < 217; ++r) {
    int l = static_cast<int>(en().num(SponsorCol::champ, r));
    int o = static_cast<int>(en().num(SponsorCol::obmin, r));
    // Fatal, because l and o - 1 index the counters on the next lines and a value out of range
    // would write outside them.
    ASSERT_TRUE(l >= 0 && l <= 5 && o >= 1 && o <= 5) << "sponsor " << r;
    ++got[l][o - 1];
    ++got_league[l];
  }
  for (int l = 0; l < 6; ++l) {
    EXPECT_EQ(got_league[l], want_league[l])
        << want_got(std::string(kLeagueName[l]) + " sponsors", want_league[l], got_league[l]);
    for (int o = 0; o < 5; ++o)
      EXPECT_EQ(got[l][o], want[l][o]) << want_got(
          std::string(kLeagueName[l]) + " objective " + std::to_string(o + 1) + " sponsors",
          want[l][o], got[l][o]);
  }
}

// Checks each amount against kOwnAmount or kBase, then the sum, lowest and highest per league, so
// an error in the expected tables themselves also shows up.
TEST_F(SeedSponsors, Amounts) {
  // League 3 shows how the own amounts enter: its base figures sum to 2585000, and rows 66, 141,
  // 142 and 149 change that by -960, +3000, -27000 and -2000, giving 2558040. Row 142 also sets
  // that league's lowest amount, 43000.
  const double want_sum[6] = {1066000, 1050000, 1759000, 2558040, 5030000, 11654000};
  const double want_lo[6] = {20000, 20000, 40000, 43000, 80000, 200000};
  const double want_hi[6] = {40000, 40000, 60000, 80000, 200000, 600000};
  double sum[6] = {}, lo[6], hi[6], total = 0;
  // Starting values beyond any real amount, so the first sponsor of each league replaces both.
  std::fill(lo, lo + 6, 1e12);
  std::fill(hi, hi + 6, -1e12);
  int not_thousands = 0;
  for (int r = 0; r < 217; ++r) {
    int l = static_cast<int>(en().num(SponsorCol::champ, r));
    int o = static_cast<int>(en().num(SponsorCol::obmin, r));
    double a = en().num(SponsorCol::soldi, r);
    auto own = kOwnAmount.find(r);
    // The own amount wins over the base. Exact comparison of doubles is sound here because these
    // whole numbers are represented exactly.
    double want = own != kOwnAmount.end() ? own->second : kBase[l][o - 1];
    EXPECT_EQ(a, want) << want_got("sponsor " + std::to_string(r) + " amount", want, a);
    EXPECT_GT(a, 0) << "sponsor " << r;
    EXPECT_EQ(std::fmod(a, 2), 0) << "sponsor " << r << " amount is even";
    // Adds 1 when a remainder is left: 74040 leaves 40, while 73000 leaves 0.
    not_thousands += std::fmod(a, 1000) != 0;
    sum[l] += a;
    total += a;
    lo[l] = std::min(lo[l], a);
    hi[l] = std::max(hi[l], a);
  }
  for (int l = 0; l < 6; ++l) {
    std::string L = kLeagueName[l];
    EXPECT_EQ(sum[l], want_sum[l]) << want_got(L + " sponsor amounts sum", want_sum[l], sum[l]);
    EXPECT_EQ(lo[l], want_lo[l]) << want_got(L + " lowest amount", want_lo[l], lo[l]);
    EXPECT_EQ(hi[l], want_hi[l]) << want_got(L + " highest amount", want_hi[l], hi[l]);
  }
  EXPECT_EQ(total, 23117040) << want_got("sponsor amounts total", 23117040, total);
  EXPECT_EQ(not_thousands, 1) << "amounts that are not whole thousands (only row 66)";
}

TEST_F(SeedSponsors, RichestFreeSponsorOrder) {
  // The 3 July assignment takes the largest amount, the lowest row among equals.
  auto ranking = [&](int league, int obj) {
    std::vector<int> rows;
    for (int r = 0; r < 217; ++r)
      if (en().num(SponsorCol::champ, r) == league && en().num(SponsorCol::obmin, r) == obj)
        rows.push_back(r);
    // Rows were collected in ascending order and a stable sort keeps that order among equal
    // amounts, which gives the lowest-row tie-break. In league 5, objective 1, row 1 leads with
    // 600000, then 10, 34 and 169 tie at 500000, 100 and 115 at 490000, and 11 comes last with
    // 480000.
    std::stable_sort(rows.begin(), rows.end(), [&](int a, int b) {
      return en().num(SponsorCol::soldi, a) > en().num(SponsorCol::soldi, b);
    });
    return rows;
  };
  EXPECT_EQ(ranking(5, 1), (std::vector<int>{1, 10, 34, 169, 100, 115, 11}));
  auto c = ranking(3, 1);
  ASSERT_GE(c.size(), 2u);
  // Rows 26 and 33 both hold 80000, so this pair tests the tie-break alone.
  EXPECT_EQ(c[0], 26);
  EXPECT_EQ(c[1], 33);
}

// Checks the spelling rules name by name, then the statistics of each language: lengths, word
// counts, digits and accents.
TEST_F(SeedSponsors, NameForms) {
  const std::string marks = " &-.'!";
  int longest = 0;
  for (int lang = 0; lang < 3; ++lang) {
    std::set<std::string> seen;
    // lo starts above and hi below any expected length, so the first name sets both.
    int lo = 99, hi = 0, with_digits = 0, with_grave = 0, mid = 0;
    std::map<int, int> by_words;
    for (int r = 0; r < 217; ++r) {
      const std::string n = name(lang, r);
      const std::string where =
          "language " + std::to_string(lang) + " sponsor " + std::to_string(r) + " \"" + n + "\"";
      // Fatal, because front() and back() below are undefined on an empty string.
      ASSERT_FALSE(n.empty()) << where;
      EXPECT_EQ(n.find('#'), std::string::npos) << where;
      EXPECT_NE(n.front(), ' ') << where;
      EXPECT_NE(n.back(), ' ') << where;
      EXPECT_EQ(n.find("  "), std::string::npos) << where;
      std::string lower;
      // The unsigned char matters: passing a negative char to tolower is undefined, and the bytes
      // of accented letters are negative where char is signed.
      for (unsigned char c : n) lower += static_cast<char>(std::tolower(c));
      // insert reports false when the key is already present, so two names differing only in the
      // case of plain letters count as duplicates within a language.
      EXPECT_TRUE(seen.insert(lower).second) << where << " twice";
      lo = std::min(lo, chars(n));
      hi = std::max(hi, chars(n));
      mid += chars(n) >= 8 && chars(n) <= 15;
      ++by_words[static_cast<int>(words(n).size())];
      bool digit = false, grave = false;
      for (size_t i = 0; i < n.size(); ++i) {
        unsigned char c = n[i];
        // A byte from 0x80 up starts a two-byte UTF-8 letter. If the second byte were missing,
        // substr would return one byte and the comparison would fail.
        if (c >= 0x80) {
          // Only a, e, o with a grave accent: U+00E0, U+00E8, U+00F2.
          std::string cp = n.substr(i, 2);
          EXPECT_TRUE(cp == "\xC3\xA0" || cp == "\xC3\xA8" || cp == "\xC3\xB2") << where;
          grave = true;
          // Skips the second byte of the letter; the loop's own increment then moves to the next
          // character.
          ++i;
          continue;
        }
        digit |= std::isdigit(c) != 0;
        // Double quotes are accepted in one name only, row 0 in Italian.
        bool ok = std::isalnum(c) || marks.find(static_cast<char>(c)) != std::string::npos ||
                  (c == '"' && lang == 1 && r == 0);
        EXPECT_TRUE(ok) << where << " character '" << c << "'";
      }
      with_digits += digit;
      with_grave += grave;
    }
    const std::string L = "language " + std::to_string(lang);
    EXPECT_EQ(lo, 3) << L << " shortest name";
    EXPECT_LE(hi, lang == 2 ? 26 : 27) << L << " longest name";
    longest = std::max(longest, hi);
    EXPECT_TRUE(with_digits == 5 || with_digits == 6) << L << " names with digits: " << with_digits;
    EXPECT_GE(with_grave, 2) << L << " names with a grave accent";
    // The tolerance allows a share from 0.45 to 0.55, which is 98 to 119 of the 217 names.
    EXPECT_NEAR(mid / 217.0, 0.5, 0.05) << L << " share of names of 8 to 15 characters";
    if (lang == 0) {
      // The word counts add up to 217: 86 + 99 + 29 + 2 + 1.
      EXPECT_EQ(by_words, (std::map<int, int>{{1, 86}, {2, 99}, {3, 29}, {4, 2}, {5, 1}}))
          << "English names by words:" << histogram(by_words);
    }
  }
  // The limits above are upper bounds; this requires that one name really reaches 27. Spanish is
  // capped at 26, so it must be English or Italian.
  EXPECT_EQ(longest, 27) << "longest name in any language";
}

TEST_F(SeedSponsors, RowsSingledOut) {
  // Italian row 0 quotes its last three words.
  const std::string it0 = name(1, 0);
  auto w = words(it0);
  // Four words are needed: three inside the quotes and at least one before them. The check also
  // keeps w.size() - 3 from wrapping round, as the size is unsigned.
  ASSERT_GE(w.size(), 4u) << it0;
  std::string tail = w[w.size() - 3] + " " + w[w.size() - 2] + " " + w[w.size() - 1];
  EXPECT_EQ(tail.front(), '"') << it0;
  EXPECT_EQ(tail.back(), '"') << it0;
  EXPECT_EQ(std::count(it0.begin(), it0.end(), '"'), 2) << it0;
  // Row 119: a dotted all-capital initialism in every language.
  for (int lang = 0; lang < 3; ++lang) {
    const std::string n = name(lang, 119);
    ASSERT_GE(n.size(), 4u);
    // The length must be even, with a capital at each even index and a dot at each odd one, as in
    // the shape "X.Y.". The final dot is therefore required.
    bool dotted = n.size() % 2 == 0;
    for (size_t i = 0; i < n.size(); ++i)
      dotted &= i % 2 ? n[i] == '.' : std::isupper(static_cast<unsigned char>(n[i])) != 0;
    EXPECT_TRUE(dotted) << "language " << lang << " row 119 \"" << n << "\"";
  }
}

// Sorts each row into one pattern of equal names and compares it with the three sets. A row in
// none of them must read the same everywhere.
TEST_F(SeedSponsors, LanguagesAgreeWhereTheyShould) {
  const std::set<int> en_it = {12, 34, 36, 37, 90, 151, 167};
  const std::set<int> it_es = {1, 8, 49, 55, 56, 92, 117, 121, 185, 195, 199};
  const std::set<int> all_differ = {0,   4,   40,  46,  52,  54,  66,  78,  82,  96,
                                    100, 112, 140, 142, 144, 163, 164, 186, 193, 203};
  int same = 0;
  for (int r = 0; r < 217; ++r) {
    const std::string e = name(0, r), i = name(1, r), s = name(2, r);
    // Full equality is tested first, otherwise such rows would be reported as "en=it". No set
    // lists "en=es", so a row with that pattern fails.
    std::string pattern = e == i && i == s ? "same"
                          : e == i         ? "en=it"
                          : i == s         ? "it=es"
                          : e == s         ? "en=es"
                                           : "all differ";
    std::string want = en_it.count(r)        ? "en=it"
                       : it_es.count(r)      ? "it=es"
                       : all_differ.count(r) ? "all differ"
                                             : "same";
    EXPECT_EQ(pattern, want) << "sponsor " << r << ": \"" << e << "\" / \"" << i << "\" / \"" << s
                             << "\"";
    same += pattern == "same";
  }
  // The sets hold 7, 11 and 20 rows, leaving 217 - 38 = 179. Moving a row into or out of a set
  // changes this figure.
  EXPECT_EQ(same, 179) << "rows with one name in all three languages";
}

// Names are fixed when the table is built: after a build in Italian, changing the language and
// running the three Car_Db routines must leave the sponsor table as it was.
TEST(SponsorDb12, NamesKeepTheLanguageOfTheBuild) {
  Game g;
  Chamo_Db6(g);
  Nat_Db4(g);
  Inj_Db5(g);
  g.db.language = 1;
  Sponsor_Db12(g);
  // Snapshot of the Italian table, compared in full after each language change.
  const SponsorTable built = g.db.grid_sponsor;
  EXPECT_EQ(g.db.grid_sponsor.str(SponsorCol::name, 0), "Pizzeria \"Il Forno Matto\"");
  for (double lang : {0.0, 2.0}) {
    g.db.language = lang;
    Car_Db1(g);
    Car_Db2(g);
    Car_Db3(g);
    EXPECT_EQ(g.db.grid_sponsor, built) << "after the language became " << lang;
  }
}

// Starts from a larger table with a signed sponsor in row 5, so leftover rows, an old count or an
// old contract would show after the rebuild.
TEST(SponsorDb12, ReplacesAnEarlierTable) {
  Game g;
  g.db.grid_sponsor.create(300);
  g.db.grid_sponsor.set(SponsorCol::team, 5, 12.0);
  g.db.grid_sponsor.set(SponsorCol::contract_days, 5, 360.0);
  g.db.tot_sponsor = 300;
  Sponsor_Db12(g);
  EXPECT_EQ(g.db.grid_sponsor.height(), 217);
  EXPECT_EQ(g.db.tot_sponsor, 217);
  EXPECT_EQ(g.db.grid_sponsor.num(SponsorCol::team, 5), kNoClub);
  EXPECT_EQ(g.db.grid_sponsor.num(SponsorCol::contract_days, 5), 0);
}

// Values on both sides of the range 0 to 2 must give a table equal to the English one, names
// included.
TEST(SponsorDb12, AnUnknownLanguageReadsAsEnglish) {
  Game english = built_in(0);
  for (int lang : {-1, 3, 7}) {
    Game g = built_in(lang);
    EXPECT_EQ(g.db.grid_sponsor, english.db.grid_sponsor) << "language " << lang;
  }
}

}  // namespace
}  // namespace tarvolin
