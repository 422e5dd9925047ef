// The match state: everything the engine reads and writes while one fixture is played. The
// off-screen runner and the live match each own one and call the same routines on it.
//
// The twenty called-up players are copied in when the state is filled, so a tick never reads
// the player table: their skills stay as they were, their condition, stamina and availability
// live here during the match and go back to the tables with sync_match_to_tables().
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>
#include <string>

#include "core/game.h"

namespace tarvolin {

// Kinds of the per-player match statistics (index of MatchPlayer::stats).
enum MatchStat : int {
  kStatFouls = 1,
  kStatMinutes = 2,
  kStatPoints = 3,
  kStatRebounds = 4,
  kStatAssists = 5,
  kStatSteals = 6,
  kStatBlocks = 7,
  kStatTurnovers = 8,
  kStatTwoMade = 9,
  kStatTwoTried = 10,
  kStatThreeMade = 11,
  kStatThreeTried = 12,
  kStatFreeMade = 13,
  kStatFreeTried = 14,
};

// Situations of the commentary, as the engine asks for them.
enum CommentSituation : int {
  kTipOff = 1,
  kThreeMade = 2,
  kInsideMade = 3,
  kThreeMissed = 4,
  kInsideMissed = 5,
  kThreeBlocked = 6,
  kInsideBlocked = 7,
  kFreeThrowsMade = 8,
  kFreeThrowsMissed = 9,
  kPassCompleted = 10,
  kPassStolen = 11,
  kPassLost = 12,
  kDribbleBeatsMan = 13,
  kDribbleStolen = 14,
  kDribbleLost = 15,
  kDefensiveFoul = 16,
  kOffensiveFoul = 17,
  kFifthFoul = 18,
  kDefensiveRebound = 19,
  kOffensiveRebound = 20,
  kBallBroughtUp = 21,
  kScreenWorks = 22,
  kScreenStolen = 23,
  kScreenFails = 24,
  kPostMoveWorks = 25,
  kPostStolen = 26,
  kPostLost = 27,
  kMidrangeMade = 28,
  kMidrangeMissed = 29,
  kMidrangeBlocked = 30,
};

// Index of a match player; kNobody is no player at all.
constexpr int kNobody = -1;
constexpr int kHome = 0;
constexpr int kAway = 1;
constexpr int kRegulationTicks = 640;
constexpr int kOvertimeTicks = 80;
constexpr int kLateTick = 560;  // the closer's factors count once more ticks than this are played

// One of the twenty line-up slots of a match and who stands in it. An empty slot holds a
// stand-in with no skills (id 999999) that no rule counts as a player. Its size a power of two:
// the engine finds a player by his index at every step.
struct alignas(64) MatchPlayer {
  double id = kNoPlayer;
  int side = kHome;   // the line-up he was called up in
  int slot = 0;       // his slot 1..10 in that line-up now
  int cond_row = 0;   // where his condition stands in SlotRows::cond (MatchState::seat)
  int marked_in = 0;  // the opponents' slot of his marker: his own, a reserve's the one it backs up

  // Read once at the start of the match.
  double ruolo = 0, ovr = 0, peso = 0;
  double tirolibero = 0, tiroinside = 0, tirooutside = 0, tiro3 = 0, palleggio = 0, passaggio = 0,
         difesa = 0, velocita = 0, elevazione = 0, intelligenza = 0, visione = 0, intuito = 0;
  int ab = 0;
  // His box-out in a rebound, a rebounder's (ability 1) bent once a match: the bend comes
  // first of all that touch it.
  double box_out = 0;
  // The sums of his height, weight and blocking that no factor touches, worked out once in the
  // order the actions add them (their divisions are slow and the same all match): the block's
  // reach of a shot, the body in a post-up and the body in a rebound.
  double reach = 0, post_body = 0, rebound_body = 0;

  // Worked out once from the skills above: the loss per tick on court without the user's
  // instructions, the gain per tick on the bench, and for each starting slot 1..5 the fit the
  // bench decisions weigh (overall less 6 per cent per step of role) and the bench value's
  // share of the overall (less 7 per cent per step).
  double fatigue_step = 0, bench_gain = 0;
  std::array<double, 5> slot_fit{}, bench_fit{};  // by starting slot 1..5 at [slot - 1]
  double fit(int slot) const { return slot_fit[slot - 1]; }
  double bench_share(int slot) const { return bench_fit[slot - 1]; }
  // The role-fit table's entry for his role in each slot 1..10 (1 on the bench, and for a
  // stand-in everywhere); the duels read it at every action.
  std::array<double, 11> role_fit = {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1};

  // Written back to the player table. The condition lives in the slot rows of the match state
  // (MatchState::cond); the availability changes through MatchState::set_status.
  double resistenza = 5, inj = -1, dd_inj = 0;
  // The stamina the fatigue and the recovery work with: a stamina of 0 counts as 5, and
  // becomes 5 for good once they meet it (MatchState::meet_stamina); the break lifts take it
  // as it stands.
  double stamina() const { return resistenza == 0 ? 5 : resistenza; }

  std::array<double, 15> stats{};  // kinds 1..14; 0 unused

  bool is_player() const { return id != kNoPlayer; }
  // Whether an automatic substitution may bring him on: available or called up tired. Joined
  // with & and |: one branch on the whole guesses better than one on every part.
  bool may_come_on() const { return is_player() & ((inj == kAvailable) | (inj == kCalledUpTired)); }
};

// The condition of whoever stands in each slot, with what moves it every tick, row by row so
// that a tick's fatigue and recovery run over plain arrays. Court row side * 5 + k holds
// starting slot k + 1 of that side, bench row side * 5 + k its reserve slot k + 6: the reserve
// who backs that starter up.
struct SlotRows {
  // Ten rows of each kind, padded to whole vectors of four: rows 10 and 11 of a kind belong to
  // nobody.
  static constexpr int kRows = 12;
  // A bar no condition passes.
  static constexpr double kNever = std::numeric_limits<double>::infinity();
  static constexpr std::array<double, kRows> filled(double v) {
    std::array<double, kRows> a{};
    a.fill(v);
    return a;
  }
  static constexpr std::array<double, kRows> never() { return filled(kNever); }
  // The conditions: court row k at cond[k], bench row k at cond[kRows + k].
  alignas(64) std::array<double, 2 * kRows> cond{};
  alignas(64) std::array<double, kRows> court_step{};
  // The minute count (MatchState::minute_ticks) at which the spell on court of whoever stands
  // in the slot began; the spell's minutes go to his statistics when he leaves it (see
  // MatchState::minutes).
  std::array<int, 10> court_since{};
  alignas(64) std::array<double, kRows> bench_gain{}, bench_limit{}, bench_cap{};
  // The substitution rule of each starting slot as bars over a condition, set by the
  // starter's condition: rested (tired_below and above), tired (below tired_below) or spent
  // (below 50). Between a starter and his direct backup the bars are over the backup's
  // condition (tired_below 75): he comes on when it passes the bar. Where the rule is the bench
  // search (searched), they are over the best condition among the side's reserves who may come
  // on (tired_below 70), passed exactly when some reserve is fit enough for the search to be
  // worth running. On a side the engine does not manage no bar is ever passed
  // (MatchState::rule_of_slot). One set of bars for both rules: the tick compares each row
  // once.
  alignas(64) std::array<double, kRows> bar_rested = never(), bar_tired = never(),
                                        bar_spent = never();
  alignas(64) std::array<double, kRows> tired_below = filled(75);
  // -1 (every bit) on the rows whose rule is the bench search, 0 elsewhere.
  alignas(64) std::array<int64_t, kRows> searched{};
  // By bench row: 0 where the reserve may come on in a bench search, -infinity elsewhere, so
  // that the best condition among them is a plain maximum of the sums.
  alignas(64) std::array<double, kRows> candidate_off = nowhere();
  static constexpr std::array<double, kRows> nowhere() { return filled(-kNever); }
  // Ticks to come in which no rule can hold, as tire_and_rest works out after a tick whose
  // rules all fail; it then moves only the conditions, and only those on court where the
  // bench's stand still (bench_still, worked out with quiet and again by every eighth quiet
  // tick that moves the bench).
  int quiet = 0;
  bool bench_still = false;
  // Ticks to come in which the bench searches of the rows in `futile` (bits as tire_and_rest
  // gives them) certainly bring nobody on, as Auto_Sostituzione_Rapida works out after they
  // found nobody fit enough.
  int futile_ticks = 0;
  unsigned futile = 0;
  // Every write to the rows but a tick's own ends both stretches.
  void written() {
    quiet = 0;
    futile_ticks = 0;
  }
};

static_assert(sizeof(MatchPlayer) == 512);

// What the actions take from a player's skills that only the bends of the moment change,
// worked out once a match in the order the actions add them, so every sum is the same to the
// last bit. In a screen: the handler's drive and read, the screener's body and read (his marker
// reads the same way), the marker's fight through and recovery, the help of the screener's
// marker. Then the reach of a block on a missed shot, and of a pass as an assist; a marker's
// defence against a pass and a dribble and his chase of a dribble, a man-marker's (ability 4)
// bent first; the shooting skill by distance class, for a lookup of a class that is a coin.
// Kept beside the players rather than in them, whose size stays a power of two.
struct alignas(128) SkillSums {
  double drive, read_play, body, read_screen, fight, recover, help, block_margin, assist_reach;
  double pass_guard, dribble_guard, dribble_chase;
  std::array<double, 3> shot;
};
static_assert(sizeof(SkillSums) == 128);
SkillSums skill_sums(const MatchPlayer& p);

struct MatchState {
  // The fixture and its clubs.
  int match_curr = -1;
  double id_c = kNoClub, id_o = kNoClub;
  double COCC = kNoClub, COCO = kNoClub;
  double difficolta = 49;
  double bonus_casa = 0.33;
  double att_casa = 0, dif_casa = 0, att_ospiti = 0, dif_ospiti = 0;
  // The fields above by side, as init_match_state leaves them: the club, and the terms every
  // duel adds to the attack and the defence (the home bonus with the home coach's terms). A
  // player's side is a coin to any branch, so the actions look these up instead.
  std::array<double, 2> side_club{kNoClub, kNoClub};
  std::array<double, 2> attack_term{}, defence_term{};
  // What each side's players lose of their role fit: the user's handicap on his club's side
  // (follow_handicap), 0 on the other.
  std::array<double, 2> handicap{};
  // Twice the sizes of the draws every duel and shot makes, the equalisers' 11 + difficolta and
  // the threshold's difficolta, worked out with the difficulty rather than at each draw: it is
  // one of the competitions' sizes, well inside the range the rounded draw works in.
  double twice_equaliser = (11 + difficolta) + (11 + difficolta);
  double twice_difficulty = difficolta + difficolta;

  // Clock and score.
  double durata_match = kRegulationTicks;
  // Sixteenths of a minute counted so far (Conteggio_Minuti); a spell of n of them is n / 16
  // minutes, the very sum of n sixteenths.
  int minute_ticks = 0;
  double minuti_rimanenti = 0;  // ticks played so far
  double pti_casa = 0, pti_ospiti = 0;

  // Possession machine. The three players are indexes into players, kNobody for none.
  int situazione = 0;
  int palla = 0;  // 1 home, 2 away, 0 before the tip-off
  int distanza = 0;
  int gioc_poss = kNobody;
  int gioc_senza = kNobody;
  int gioc_pass = kNobody;

  // The user's live instructions; they stay 0 off screen.
  double istruzione1 = 0, istruzione2 = 0, istruzione3 = 0, istruzione4 = 0;

  double corr = 3;  // period of the runner's timers in frames

  // Home players are 0..9, away players 10..19, in the order of the call-up's slots.
  std::array<MatchPlayer, 20> players;
  // By the players' index; left unmade here, as init_match_state writes every one.
  std::array<SkillSums, 20> sums;
  // lineup[side][slot] is the index of the player standing in slot 1..10; [0] unused.
  std::array<std::array<int, 11>, 2> lineup{};
  // A general on court (ability 5) / a defense's anchor (ability 6) among each side's five.
  std::array<bool, 2> general{}, anchor{};

  // Only a live match sets these; the engine touches them only while live is true.
  bool live = false;
  double finequarti = 0;
  double time_c = 5, time_o = 5;
  double pr_off_c = 1, pr_off_o = 1;
  std::string commento;  // the comment line the live match screen shows

  // The conditions of the twenty slots (see SlotRows), and the fatigue surcharge of each side
  // that the court steps were worked out with.
  SlotRows rows;
  std::array<double, 2> surcharge{};
  // Whether the engine manages each side's bench (Auto_Sostituzione), as the rows' bars were
  // last worked out with (set_managed).
  std::array<bool, 2> managed{};
  // By side, bit i for starting slot i: slots whose direct backup cannot come on, so that their
  // rule is the bench search (search), and among them those where a reserve who may come on
  // fits the slot better than its starter (search_fit); bit k for reserve slot k: the reserves
  // who may come on (candidates). Kept with the line-up by refresh_rules.
  std::array<unsigned, 2> search{}, search_fit{}, candidates{};
  // The side's reserves who may come on now, bit k for reserve slot k (what candidates holds
  // on a side the engine manages).
  unsigned reserves_who_may_come_on(int side) const;
  // Sets a side's candidates, all of them or the one of reserve slot k, and with them the
  // rows' candidate_off.
  void set_candidates(int side, unsigned may);
  void set_candidate(int side, int k, bool may);

  // Whether the first tick's fatigue and recovery have met every called-up player yet.
  bool stamina_met = false;
  // Their first meeting: a stamina of 0 becomes 5, for the match and for the player table.
  void meet_stamina();

  // The condition of a player and its change; a change of his availability also changes how
  // he recovers.
  double cond(int idx) const { return rows.cond[players[idx].cond_row]; }
  // His minutes on court so far (kind 2 of his statistics and his current spell).
  double minutes(int idx) const;
  // The minutes of the spell of whoever stands in court row k.
  double spell_minutes(int k) const { return (minute_ticks - rows.court_since[k]) * 0.0625; }
  void set_cond(int idx, double value);
  void set_status(int idx, double inj);
  // Exchanges the players of two slots of one side (substitutions of every kind).
  void exchange(int side, int slot_a, int slot_b);
  // The same for a starting slot 1..5 and its direct backup, the common substitution.
  void exchange_with_backup(int side, int slot);
  // After a starter's slot and a reserve slot changed hands: the reserve's candidacy, the rules
  // of the slot and of the one the reserve slot backs up, and every bench search, whose
  // reserves changed.
  void rules_after_move(int side, int slot, int reserve);
  // Works the court steps of a side out again for a new fatigue surcharge.
  void set_surcharge(int side, double s);
  // Writes what moves a player's condition into his slot's row.
  void place(int idx);
  // The same for a player known to stand in court row k, or in bench row k.
  void place_on_court(const MatchPlayer& p, int k);
  void place_on_bench(const MatchPlayer& p, int k);
  // Works a side's substitution rules out again (the rows' bars, search, search_fit and
  // candidates) after a change of its line-up or of an availability.
  void refresh_rules(int side);
  // The rule of one starting slot, with the side's candidates as they stand.
  void rule_of_slot(int side, int i);
  // Whether the engine manages the side's bench; the rules follow.
  void set_managed(int side, bool engine);
  // Puts a player into a slot of his line-up (the slot's row then holds his condition).
  void seat(int idx, int slot);

  double club(int side) const { return side_club[side]; }
  // Fills the by-side arrays from the clubs and the coaches' terms.
  void fill_side_terms();
  int side_of_palla() const { return palla == 1 ? kHome : kAway; }
  MatchPlayer& at(int side, int slot) { return players[lineup[side][slot]]; }
  const MatchPlayer& at(int side, int slot) const { return players[lineup[side][slot]]; }
  // The player id behind an index, 999999 for nobody.
  double id_of(int idx) const { return idx == kNobody ? kNoPlayer : players[idx].id; }
  // The index of a player id among the twenty, kNobody when he is not called up.
  int index_of(double player_id) const;
};

// A break's lift: a player called up tired never rises above his condition at the call-up,
// nobody above 100, and a fouled-out player gains nothing. (The bench's own recovery is the
// same rule, worked into the slot rows by MatchState::place.)
inline double recovered(double cond, double inj, double d, double gain) {
  const double c = cond;
  if (inj == kAvailable && c < 100) cond += gain;
  if (inj == kCalledUpTired && c < d && c < 100) cond += gain;
  if (inj == kCalledUpTired && cond > d) cond = d;
  if (cond > 100) cond = 100;
  return cond;
}

// Difficulty of a competition code; an unknown code plays as the First Division.
double difficolta_for(double competition);
// The competition's name in a language (0 English, 1 Italian, 2 Spanish); "" for no code.
const char* competition_name(double competition, double language);

// Fills the state with the starting values of the fixture in grid_match row `row`: clubs,
// coaches and their terms, difficulty, the ten of each line-up with zero statistics.
void init_match_state(Game& g, MatchState& st, int row);

// Writes the condition, stamina and availability of the called-up players and the line-up
// rows back to the tables, so anything outside the engine sees the match as it stands.
void sync_match_to_tables(Game& g, const MatchState& st);

// Recomputes the general-on-court and defense's-anchor flags after a line-up change.
void refresh_lineup_flags(MatchState& st, int side);

}  // namespace tarvolin
