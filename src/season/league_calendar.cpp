/*
 * Builds a league's whole season from a fixed pairing table. The two entry points differ only in
 * the table they hand to draw_league, which numbers the league's clubs as slots, turns slot pairs
 * into clubs and passes each game to append_fixture. Nothing clears earlier fixtures, so a second
 * call for the same championship would add its games again.
 */
#include "season/league_calendar.h"

#include <array>
#include <utility>
#include <vector>

#include "season/fixtures.h"
#include "season/standings.h"

namespace tarvolin {
namespace {

using Pair = std::pair<int, int>;  // home slot, away slot

// First halves; the second half repeats each round with home and away exchanged.
constexpr std::array<std::array<Pair, 8>, 15> kPairs16 = {{
    {{{1, 2}, {4, 3}, {5, 6}, {8, 7}, {9, 10}, {12, 11}, {13, 14}, {16, 15}}},
    {{{3, 1}, {2, 4}, {7, 5}, {6, 8}, {11, 9}, {10, 12}, {15, 13}, {14, 16}}},
    {{{1, 4}, {2, 3}, {5, 8}, {7, 6}, {9, 12}, {10, 11}, {13, 16}, {15, 14}}},
    {{{5, 1}, {6, 2}, {3, 7}, {4, 8}, {13, 9}, {14, 10}, {11, 15}, {16, 12}}},
    {{{1, 6}, {2, 5}, {8, 3}, {7, 4}, {9, 14}, {10, 13}, {11, 16}, {12, 15}}},
    {{{7, 1}, {2, 8}, {3, 5}, {4, 6}, {15, 9}, {16, 10}, {13, 11}, {14, 12}}},
    {{{1, 8}, {7, 2}, {6, 3}, {5, 4}, {9, 16}, {10, 15}, {11, 14}, {12, 13}}},
    {{{9, 1}, {2, 10}, {3, 11}, {4, 12}, {13, 5}, {14, 6}, {15, 7}, {16, 8}}},
    {{{10, 1}, {2, 9}, {12, 3}, {11, 4}, {5, 14}, {6, 13}, {7, 16}, {8, 15}}},
    {{{1, 11}, {12, 2}, {3, 13}, {4, 14}, {15, 5}, {16, 6}, {9, 7}, {10, 8}}},
    {{{1, 12}, {2, 11}, {14, 3}, {13, 4}, {5, 16}, {6, 15}, {7, 10}, {8, 9}}},
    {{{13, 1}, {2, 14}, {3, 15}, {4, 16}, {9, 5}, {10, 6}, {11, 7}, {12, 8}}},
    {{{14, 1}, {13, 2}, {16, 3}, {15, 4}, {5, 10}, {6, 9}, {7, 12}, {8, 11}}},
    {{{1, 15}, {2, 16}, {9, 3}, {4, 10}, {11, 5}, {12, 6}, {7, 13}, {14, 8}}},
    {{{16, 1}, {15, 2}, {3, 10}, {4, 9}, {5, 12}, {6, 11}, {14, 7}, {8, 13}}},
}};

// Any edit must keep two rules: each round names slots 1 to 14 once each, and over the 13 rounds
// each pair of slots meets once.
constexpr std::array<std::array<Pair, 7>, 13> kPairs14 = {{
    {{{1, 2}, {3, 4}, {5, 6}, {8, 7}, {9, 10}, {11, 12}, {13, 14}}},
    {{{14, 1}, {2, 4}, {7, 5}, {6, 8}, {11, 13}, {12, 10}, {3, 9}}},
    {{{1, 13}, {2, 3}, {5, 8}, {7, 6}, {9, 12}, {10, 11}, {4, 14}}},
    {{{6, 2}, {3, 7}, {4, 8}, {13, 9}, {14, 10}, {1, 11}, {5, 12}}},
    {{{2, 5}, {8, 3}, {7, 4}, {9, 14}, {10, 13}, {11, 6}, {12, 1}}},
    {{{8, 2}, {3, 5}, {4, 6}, {11, 9}, {1, 10}, {13, 7}, {14, 12}}},
    {{{7, 2}, {6, 3}, {5, 4}, {9, 1}, {10, 8}, {11, 14}, {12, 13}}},
    {{{2, 10}, {3, 11}, {4, 12}, {13, 5}, {14, 6}, {9, 7}, {1, 8}}},
    {{{2, 9}, {12, 3}, {4, 11}, {8, 14}, {6, 13}, {7, 1}, {5, 10}}},
    {{{12, 2}, {3, 10}, {4, 9}, {11, 5}, {1, 6}, {14, 7}, {13, 8}}},
    {{{2, 11}, {14, 3}, {13, 4}, {5, 1}, {6, 12}, {10, 7}, {8, 9}}},
    {{{2, 14}, {3, 13}, {4, 1}, {9, 5}, {10, 6}, {11, 7}, {12, 8}}},
    {{{13, 2}, {1, 3}, {14, 5}, {10, 4}, {6, 9}, {7, 12}, {8, 11}}},
}};

// The table's dimensions set the season's length: 15 rounds of 8 pairs give 30 rounds and 240
// games, 13 rounds of 7 give 26 and 182.
template <size_t Rounds, size_t Pairs>
void draw_league(Game& g, int champ, const std::array<std::array<Pair, Pairs>, Rounds>& half) {
  Ordina_Classifica(g, champ);
  std::vector<int> slot{-1};  // slots count from 1
  // Slots follow the row order of the team table, not the clubs' places.
  for (int t = 0; t < count_of(g.db.tot_team); ++t)
    if (g.db.champ_from_team(t) == champ) slot.push_back(t);
  // A league with too few clubs gets kNoClub in the empty slots instead of a read past the end.
  auto club = [&](int s) { return s < static_cast<int>(slot.size()) ? slot[s] : kNoClub; };
  for (size_t r = 0; r < 2 * Rounds; ++r) {
    bool second_half = r >= Rounds;
    // With 16 clubs, round 15 goes back to table round 0, where the pair {1, 2} now has slot 2 at
    // home.
    for (const Pair& p : half[second_half ? r - Rounds : r]) {
      NewFixture f;
      // Rounds count from 0 and serve directly as calendar rows.
      f.gior = static_cast<int>(r);
      f.casa = club(second_half ? p.second : p.first);
      f.ospiti = club(second_half ? p.first : p.second);
      f.champ = champ;
      append_fixture(g, f);
    }
  }
}

}  // namespace

void Generazione_Cale(Game& g, int champ) { draw_league(g, champ, kPairs16); }
void Generazione_Cale14S(Game& g, int champ) { draw_league(g, champ, kPairs14); }

}  // namespace tarvolin
