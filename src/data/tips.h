// The did-you-know tips: 46 texts in each language, and which one a screen shows today.
#pragma once

#include <string>
#include <string_view>

#include "core/db.h"

namespace tarvolin {

struct Game;

inline constexpr int kTipCount = 46;

// First and last of the rule tips (playoffs, then the three winter cups): the box that
// shows them is taller.
inline constexpr int kFirstRuleTip = 38;
inline constexpr int kLastRuleTip = 45;

// Where the box is drawn.
inline constexpr int kTipPlaceList = 0;    // a list screen with nothing to list
inline constexpr int kTipPlaceCourts = 1;  // the other-courts panel of the off-screen runner

// Fills suggerimenti0/1/2 (English, Italian, Spanish): 46 tips each, the same index the same
// tip in every language. Replaces whatever the arrays held.
void Crea_Suggerimenti(Game& g);

// What the tip box shows for a place and a rule (schedule tab, or -1 for the tip of the day).
struct TipChoice {
  int index = -1;        // -1: nothing is drawn
  bool picture = false;  // draw picture `index` beside the text
  bool rule = false;     // a rules tip: the taller box

  bool drawn() const { return index >= 0; }
  friend bool operator==(const TipChoice&, const TipChoice&) = default;
};

TipChoice tip_choice(const Db& db, int place, int rule);

// The tip in the language of the moment (English for an unknown language); empty when the
// index is outside the tips or the tips were never filled.
const std::string& tip_text(const Db& db, int index);

// "DO YOU KNOW THAT...?" in the language, without the empty line that follows it.
std::string_view tip_heading(double language);

// The winter cup a cup tip describes (1001 Paradiso, 1002 Purgatorio, 1003 Inferno); 0 for
// every other tip. Its picture is that cup's trophy.
int tip_cup_code(int index);

}  // namespace tarvolin
