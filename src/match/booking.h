// Booking a decided match: the result, the standings or knock-out points, the coaches'
// experience, the season statistics, the box-score snapshot and news of the user's match, the
// outstanding-game news and the end of the match-only statuses.
#pragma once

#include <array>
#include <utility>
#include <vector>

#include "core/game.h"
#include "match/match_state.h"

namespace tarvolin {

// The user's last match as the box score shows it: kinds 2..14 of each called-up player,
// rounded to whole numbers.
struct BoxScoreSnapshot {
  int match_row = -1;
  std::vector<std::pair<double, std::array<double, 15>>> stats;  // player id, kinds
  // Kind `kind` of a player, 0 when he is not in the snapshot.
  double get(int kind, double player) const;
};

// Books the match in its tables (sync_match_to_tables() first). The outstanding-game news is
// filed only when off_screen is true. Fills *snapshot and sets match_score when the user's
// club played.
void Registra_Partita(Game& g, const MatchState& st, bool off_screen, BoxScoreSnapshot* snapshot);

// The news item of an outstanding individual game.
void Amazing_Segnalare(Game& g, double opponent, double competition, double player, double points,
                       double rebounds, double assists, double steals, double blocks,
                       double minutes);

// Called up tired (500) and fouled out (1000) in either line-up become available again.
void Togli_Squalifica(Game& g, double home, double away);

}  // namespace tarvolin
