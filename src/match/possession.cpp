#include "match/possession.h"

#include <cmath>
#include <limits>

#include "match/ball_actions.h"
#include "match/draws.h"
#include "match/duel.h"
#include "match/fouls_rebounds.h"
#include "match/shots.h"

namespace tarvolin {

namespace {

// The states' own work is kept out of line (gnu::noinline below), so that the dispatch of
// Azione_Altra, run every tick, saves no registers and hands over to each action directly.

// The play drawn by the side that keeps the ball (a draw of 17) and by the side that gets a
// new possession (a draw of 15).
constexpr int kPlaysKeeping[18] = {2,  3,  6,  2,  14, 16, 18, 20, 23,
                                   25, 27, 16, 14, 23, 27, 11, 11, 11};
constexpr int kPlaysNew[16] = {2, 3, 6, 3, 14, 16, 18, 20, 23, 25, 27, 16, 14, 23, 27, 11};

// No mid-range bound: every distance, a finite whole number, lies within it.
constexpr double kNoBound = std::numeric_limits<double>::infinity();

// The distance class of the shot that ends the chain; the shooting-range slider moves the
// draw towards the three-point line or the basket.
[[gnu::noinline]] void draw_distance(Game& g, MatchState& st, double three_bound,
                                     double mid_bound) {
  // The slider can make the draw negative. At 0, as it always stands off screen, the draw of 9
  // is never negative and its rounding is the rounded draw's, in whole numbers.
  const double slider = st.istruzione3;
  const double d = slider == 0 ? rounded_draw(g.rng.next_unit(), 18)
                               : round_signed(uniform(g, 9) - slider);
  // 2 up to the three-point bound, else 1 up to the middle bound, else 0; worked out as a sum,
  // as the draw is a coin no branch could guess.
  const int three = d <= three_bound;
  const int mid = d <= mid_bound;
  st.distanza = 2 * three + (1 - three) * mid;
}

// What every chain state does before its action.
void begin_action(MatchState& st, bool clears_passer) {
  if (clears_passer) st.gioc_pass = kNobody;
  Senza_Palla_Altra(st, st.gioc_poss);
}

[[gnu::noinline]] void tip_off(Game& g, MatchState& st) {
  const int side = rr(g, 3) <= 1 ? kHome : kAway;
  Palla_Giocatore_Altra(g, st, side);
  Senza_Palla_Altra(st, st.gioc_poss);
  comment(g, st, kTipOff);
  st.situazione = uniform(g, 1) > 0.5 ? 1 : 5;
}

[[gnu::noinline]] void play_choice(Game& g, MatchState& st) {
  st.gioc_pass = kNobody;
  comment(g, st, kBallBroughtUp, st.gioc_poss);
  int play = kPlaysKeeping[rr_index<17>(g)];
  // The play-type slider may turn a post play into a pick play, or the other way round.
  // The slider first: it is rarely moved, and the play is a draw no branch could guess.
  const double k = st.istruzione4;
  if (k != 0) {
    const bool post = play == 23 || play == 25 || play == 27;
    const bool pick = play == 16 || play == 18 || play == 20;
    if ((k < 0 && post) || (k > 0 && pick)) {
      const double n = round_nonneg(1 + std::fabs(k));
      if (rr(g, n) > 1) play = post ? play - 7 : play + 7;
    }
  }
  st.situazione = play;
}

[[gnu::noinline]] void new_possession(Game& g, MatchState& st) {
  st.palla = st.palla == 1 ? 2 : 1;
  st.gioc_pass = kNobody;
  Palla_Giocatore_Altra(g, st, st.side_of_palla());
  Senza_Palla_Altra(st, st.gioc_poss);
  comment(g, st, kBallBroughtUp, st.gioc_poss);
  st.situazione = kPlaysNew[rr_index<15>(g)];
}

}  // namespace

void Azione_Altra(Game& g, MatchState& st) {
  switch (st.situazione) {
    case 0:
      tip_off(g, st);
      break;
    case 1:
      play_choice(g, st);
      break;
    case 5:
      new_possession(g, st);
      break;

    case 2:  // drive
      begin_action(st, true);
      st.distanza = 0;
      Palleggio_Altra(g, st);
      break;
    case 3:  // dribble, then a pass
      begin_action(st, true);
      Palleggio_Altra(g, st);
      break;
    case 4:
      begin_action(st, true);
      draw_distance(g, st, 1, 3);
      Passaggio_Altra(g, st);
      break;
    case 6:  // two passes
      begin_action(st, true);
      Passaggio_Altra(g, st);
      break;
    case 7:
      begin_action(st, false);
      draw_distance(g, st, 3, kNoBound);
      Passaggio_Altra(g, st);
      break;

    case 8:  // the shot
      begin_action(st, false);
      Tiro_Altra(g, st);
      break;
    case 9:  // the rebound takes no marker
      st.gioc_pass = kNobody;
      Rimbalzo_Altra(g, st);
      break;
    case 10:  // put-back by the offensive rebounder
      st.gioc_pass = kNobody;
      draw_distance(g, st, 1, 3);
      st.situazione = 8;
      break;
    case 11:  // foul in play
      begin_action(st, true);
      Fallo_Altra(g, st, st.gioc_poss, st.gioc_senza);
      st.situazione = 5;
      break;
    case 12:
      begin_action(st, true);
      Tiri_Liberi_Altra(g, st, 0);
      break;
    case 13:
      begin_action(st, true);
      Tiri_Liberi_Altra(g, st, 2);
      break;

    case 14:  // screen, then a pass
      begin_action(st, true);
      Blocco_Altra(g, st);
      break;
    case 15:
      begin_action(st, true);
      draw_distance(g, st, 3, 6);
      Passaggio_Altra(g, st);
      break;
    case 16:  // pick: pass, then a screen
      begin_action(st, true);
      Passaggio_Altra(g, st);
      break;
    case 17:
      begin_action(st, false);
      draw_distance(g, st, 3, 6);
      Blocco_Altra(g, st);
      break;
    case 18:  // pick: screen, then a drive
      begin_action(st, true);
      Blocco_Altra(g, st);
      break;
    case 19:
      begin_action(st, true);
      draw_distance(g, st, 1, 4);
      Palleggio_Altra(g, st);
      break;
    case 20:  // pick: two passes and a screen
      begin_action(st, true);
      Passaggio_Altra(g, st);
      break;
    case 21:
      begin_action(st, false);
      Passaggio_Altra(g, st);
      break;
    case 22:
      begin_action(st, false);
      draw_distance(g, st, 2, 5);
      Blocco_Altra(g, st);
      break;

    case 23:  // pass to the post
      begin_action(st, true);
      Passaggio_Altra(g, st);
      break;
    case 24:
      begin_action(st, false);
      st.distanza = 0;
      Post_Basso_Altra(g, st);
      break;
    case 25:  // dribble to the post
      begin_action(st, true);
      Palleggio_Altra(g, st);
      break;
    case 26:
      begin_action(st, true);
      st.distanza = 0;
      Post_Basso_Altra(g, st);
      break;
    case 27:  // screen, pass and post
      begin_action(st, true);
      Blocco_Altra(g, st);
      break;
    case 28:
      begin_action(st, true);
      Passaggio_Altra(g, st);
      break;
    case 29:
      begin_action(st, false);
      st.distanza = 0;
      Post_Basso_Altra(g, st);
      break;

    default:  // no such state: the ball simply changes hands
      st.situazione = 5;
      break;
  }
}

}  // namespace tarvolin
