/*
 * Runs the user's match in real time from kick-off to booking and draws everything around the two
 * line-up panels. After on_create() builds the match state, two timers hand over to each other:
 * tick() plays one step and arms the clock check, and check_clock() handles breaks, overtime or
 * the end and arms the next tick. `st.finequarti` halts play for pauses, breaks and time-outs
 * alike without stopping that loop. Taps pass through on_release() and active() to act(), which
 * changes `st`. Once book() has closed the match, CONTINUE destroys the object, and on_destroy()
 * returns to the hub.
 */
#include "ui/match/live_match.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "core/rooms.h"
#include "match/fatigue.h"
#include "match/off_screen_match.h"
#include "platform/canvas.h"
#include "platform/rounding.h"
#include "platform/runtime.h"
#include "ui/art/badges.h"
#include "ui/art/icons.h"
#include "ui/art/match_icons.h"
#include "ui/art/sprite_book.h"
#include "ui/kit/modal.h"
#include "ui/kit/style.h"
#include "ui/match/lineup_panel.h"
#include "ui/match/match_kit.h"
#include "ui/match/temp_score.h"

namespace tarvolin {

namespace {

constexpr Text3 kShootInside{"SHOOT INSIDE", "TIRI DA DENTRO", "TIROS CORTOS"};
constexpr Text3 kShootOutside{"SHOOT OUTSIDE", "TIRI DA FUORI", "TIROS DE 3"};
constexpr Text3 kPickPlay{"PICK PLAY", "BLOCCHI", "BLOQUEOS"};
constexpr Text3 kPostPlay{"POST PLAY", "GIOCO IN POST", "JUEGO EN POST"};
constexpr Text3 kReboundLabel{"EVERYONE TO REBOUND", "TUTTI A RIMBALZO", "TODOS AL REBOTE"};
constexpr Text3 kPressLabel{"PRESS-DEFENSE", "PRESSING", "PRESSING"};
constexpr Text3 kPauseText{"PAUSE#Click here to continue...", "PAUSA#Clicca qua per continuare...",
                           "PAUSA#Click aqui para continuar..."};
constexpr Text3 kTimeOutHead{"TIME OUT: ", "TIME OUT: ", "TIME OUT: "};
constexpr Text3 kRema{"#(LEFT: ", "#(RIMASTI: ", "#(QUEDAN: "};
constexpr Text3 kTimeOutTail{") - Click here to continue...", ") - Clicca qua per continuare...",
                             ") - Click aqui para continuar..."};
constexpr Text3 kContinueLabel{"CONTINUE", "CONTINUA", "CONTINUA"};
constexpr Text3 kMinus{"-", "-", "-"};
constexpr Text3 kPlus{"+", "+", "+"};
constexpr Text3 kBreaks[3] = {{"End of First Quarter.#CLICK HERE TO CONTINUE...",
                               "Fine 1° Quarto.#CLICCA QUA PER CONTINUARE...",
                               "1° Cuarto finalizado.#CLICK AQUI PARA CONTINUAR..."},
                              {"End of Second Quarter.#CLICK HERE TO CONTINUE...",
                               "Fine 2° Quarto.#CLICCA QUA PER CONTINUARE...",
                               "2° Cuarto finalizado.#CLICK AQUI PARA CONTINUAR..."},
                              {"End of Third Quarter.#CLICK HERE TO CONTINUE...",
                               "Fine 3° Quarto.#CLICCA QUA PER CONTINUARE...",
                               "3° Cuarto finalizado.#CLICK AQUI PARA CONTINUAR..."}};

// The footer's pieces.
constexpr Text3 kLeagueRound{"° round", "^ giornata", "° round"};
constexpr Text3 kPlayoffRound{"° round", "° turno", "° round"};
struct Prefix {
  int code;
  Text3 text;
};
// Each text ends with an open bracket; footer_label() adds the round and closes it. Codes below
// 1000 get a round number, those from 1000 up a named cup round.
constexpr Prefix kPrefixes[] = {
    {501, {"Playoff 1^ Div. Gr.A(", "Playoff 1^ Div. Gir.A(", "Playoff 1^ Div. Gr.A("}},
    {502, {"Playoff 1^ Div. Gr.B(", "Playoff 1^ Div. Gir.B(", "Playoff 1^ Div. Gr.B("}},
    {503, {"Playoff League D(", "Playoff Serie D(", "Playoff Liga D("}},
    {504, {"Playoff League C(", "Playoff Serie C(", "Playoff Liga C("}},
    {505, {"Playoff League B(", "Playoff Serie B(", "Playoff Liga B("}},
    {506, {"Playoff League A(", "Playoff Serie A(", "Playoff Liga A("}},
    {510, {"Playout League D(", "Playout Serie D(", "Playout Liga D("}},
    {511, {"Playout League C(", "Playout Serie C(", "Playout Liga C("}},
    {512, {"Playout League B(", "Playout Serie B(", "Playout Liga B("}},
    {513, {"Playout League A(", "Playout Serie A(", "Playout Liga A("}},
    {1000, {"Universal Cup (", "Universal Cup (", "Universal Cup ("}},
    {1001, {"Paradiso Cup (", "Paradiso Cup (", "Paradiso Cup ("}},
    {1002, {"Purgatorio Cup (", "Purgatorio Cup (", "Purgatorio Cup ("}},
    {1003, {"Inferno Cup (", "Inferno Cup (", "Inferno Cup ("}},
};
// By the Universal Cup's round 1..6; the winter cups' rounds 1..4 are its 3..6.
constexpr Text3 kCupRounds[6] = {{"First Round", "Trentaduesimi", "Primer turno"},
                                 {"Sixteen-finals", "Sedicesimi", "Decimosextos"},
                                 {"Eight-finals", "Ottavi", "Octavos"},
                                 {"Quarterfinals", "Quarti", "Cuartos"},
                                 {"Semifinals", "Semifinali", "Semifinales"},
                                 {"Finals", "Finale", "Final"}};

// A text reaches live_match_texts() only through this list, and the entries of kPrefixes are named
// one by one. A new text or prefix above needs its own line here as well.
constexpr Text3 kRows[] = {kShootInside,
                           kShootOutside,
                           kPickPlay,
                           kPostPlay,
                           kReboundLabel,
                           kPressLabel,
                           kPauseText,
                           kTimeOutHead,
                           kRema,
                           kTimeOutTail,
                           kContinueLabel,
                           kMinus,
                           kPlus,
                           kBreaks[0],
                           kBreaks[1],
                           kBreaks[2],
                           kLeagueRound,
                           kPlayoffRound,
                           kCupRounds[0],
                           kCupRounds[1],
                           kCupRounds[2],
                           kCupRounds[3],
                           kCupRounds[4],
                           kCupRounds[5],
                           kPrefixes[0].text,
                           kPrefixes[1].text,
                           kPrefixes[2].text,
                           kPrefixes[3].text,
                           kPrefixes[4].text,
                           kPrefixes[5].text,
                           kPrefixes[6].text,
                           kPrefixes[7].text,
                           kPrefixes[8].text,
                           kPrefixes[9].text,
                           kPrefixes[10].text,
                           kPrefixes[11].text,
                           kPrefixes[12].text,
                           kPrefixes[13].text};

// The layout, in view units.
constexpr float kW = kViewWidth;
constexpr float kScoreBandBottom = 106;
constexpr float kSliderRight = kW * 3 / 5;  // the sliders over the left three fifths
// Half of kSliderRight, so the tap area reaches equally far on both sides of the zero point. act()
// relies on this to get a symmetric range.
constexpr float kSliderCentre = kW * 3 / 10;
constexpr float kCommentTop = 225, kCommentBottom = 318;
constexpr float kFinalBottom = 117;
constexpr float kTrackLeft = 16, kTrackRight = kSliderRight - 16;
constexpr float kToggleLeft = kSliderRight + 8, kToggleRight = kW - 8;
constexpr float kBoxLeft = 58, kBoxRight = kW - 58;  // the commentary's box between the buttons
// The tactics band's contents stay below the final panel, which reaches 11 units into it.
constexpr float kSliderLabelY[2] = {129, 185}, kTrackY[2] = {151, 207};
// The two boxes cover y 120 to 164 and 172 to 216, inside the tactics band that draw_controls()
// fills from 106 to 221.
constexpr float kToggleTop[2] = {120, 172}, kToggleHeight = 44;

// Order matters, because on_release() gives the tap to the first area here that can act. The
// time-out and pause buttons overlap the ends of the commentary area and so come before it: at x
// 40, y 260 both pause and commentary match, and pause must win. CONTINUE overlaps the top of the
// rebound area between y 106 and 117, but it acts only when the match is decided, while the
// rebound area stops acting once it is over.
constexpr TapArea kAreas[] = {
    {live_match::kTimeOut, kW - 60, 238, kW, 298, When::Release},
    {live_match::kPause, 0, 240, 56, 296, When::Release},
    {live_match::kCommentary, 31, kCommentTop, kW - 31, kCommentBottom, When::Release},
    {live_match::kSlower, 20, 4, 100, 40, When::Release, Edge::Strict, false, &kMinus},
    {live_match::kFaster, 318, 4, 398, 40, When::Release, Edge::Strict, false, &kPlus},
    {live_match::kContinue, kW * 2 / 3, 0, kW, kFinalBottom, When::Release},
    {live_match::kShotRange, 0, 106, kSliderRight, 163, When::Release},
    {live_match::kPlayType, 0, 164, kSliderRight, 220, When::Release},
    {live_match::kRebound, kSliderRight + 2, 106, kW, 163, When::Release},
    {live_match::kPress, kSliderRight + 2, 164, kW, 221, When::Release},
};

constexpr Color kPaper{248, 246, 240, 255};
constexpr Color kTacticsBand{234, 230, 220, 255};
constexpr Color kNavy{28, 40, 66, 255};
constexpr Color kNavyLight{52, 72, 112, 255};
constexpr Color kGold{240, 186, 62, 255};
constexpr Color kInkText{30, 36, 48, 255};
constexpr Color kMuted{96, 100, 110, 255};
constexpr Color kTrack{204, 198, 186, 255};
constexpr Color kRule{196, 188, 172, 255};
constexpr Color kHaltGreen{0, 64, 0, 255};  // half-way between green and black

// The limits are the steps of slower_corr() and faster_corr(). A smaller delay is a faster match,
// so it gets more arrows.
std::string_view speed_arrows(double corr) {
  if (corr <= 1) return ">>>>>";
  if (corr <= 6) return ">>>>";
  if (corr <= 10) return ">>>";
  if (corr <= 16) return ">>";
  return ">";
}

// Called up below full condition: marked tired, his condition the cap of his recovery. An
// injured or suspended player keeps his status, so the booking's clearing cannot heal him.
void mark_tired(Db& db, double club) {
  // Works on the club's line-up row in the tables, so it needs the call-ups to be complete. A
  // player at condition 83 gets the tired status with 83 in `dd_inj`; one at 100 is left as he is.
  for (int slot = 1; slot <= 10; ++slot) {
    const double p = slot_player(db, club, slot);
    if (p == kNoPlayer) continue;
    const double cond = db.cond_from_player(p), inj = db.inj_from_player(p);
    if (cond >= 100 || (inj != kAvailable && inj != kCalledUpTired)) continue;
    db.grid_player.set(PlayerCol::inj, row_of(p), static_cast<double>(kCalledUpTired));
    db.grid_player.set(PlayerCol::dd_inj, row_of(p), cond);
  }
}

// The largest size up to `size` at which the text stays within `width`.
float fitting_size(Canvas& c, const std::string& text, float size, float width, bool bold) {
  // Steps down one unit at a time and gives up at 12, so a very long text can still come out wider
  // than `width`. `bold` has to match the style the text is drawn in, or the measured width is
  // wrong.
  TextStyle s{.size = size, .bold = bold};
  while (s.size > 12 && c.measure_text(text, s).width > width) s.size -= 1;
  return s.size;
}

}  // namespace

TextTable live_match_texts() { return {"live match", kRows}; }

std::span<const TapArea> live_match::areas() { return kAreas; }

// The delays form a ladder of 1, 6, 10, 16 and 27, and a higher delay is slower. From 10 this
// gives 16; at 27 it stays at 27. A value between two steps counts as the step above it, so 8 also
// gives 16.
double slower_corr(double corr) {
  if (corr <= 1) return 6;
  if (corr <= 6) return 10;
  if (corr <= 10) return 16;
  return 27;
}

// One step down the same ladder: 27 gives 16, 10 gives 6, and 1 stays at 1. Change the steps here,
// in slower_corr() and in speed_arrows() together.
double faster_corr(double corr) {
  if (corr <= 6) return 1;
  if (corr <= 10) return 6;
  if (corr <= 16) return 10;
  return 16;
}

std::string footer_label(const Db& db, int row) {
  const double lang = db.language;
  const double code = db.champ_from_match(row);
  const double round = db.grid_gior.num(GiorCol::giornata, row_of(db.gior_from_match(row)));
  // Codes 0 to 5 are row numbers of the championship table, so a fractional code must not be used
  // as an index. The name there has no bracket, unlike the prefixes, so one is added.
  if (code >= 0 && code <= 5 && code == game_round(code))
    return db.grid_champ.str(ChampCol::name, to_int(code)) + "(" + number_text(round) +
           std::string(pick(kLeagueRound, lang)) + ")";
  for (const Prefix& p : kPrefixes) {
    if (p.code != code) continue;
    std::string label(pick(p.text, lang));
    if (code < 1000)
      return label + number_text(round) + std::string(pick(kPlayoffRound, lang)) + ")";
    // The Universal Cup starts at the first name, the other cups two names later. Round 1 of code
    // 1000 gives index 0, First Round; round 1 of code 1001 gives index 2, Eight-finals, and its
    // round 4 gives 5, Finals. A round that is fractional or out of range leaves the brackets
    // empty.
    const int k = to_int(round) + (code == 1000 ? -1 : 1);
    if (round == game_round(round) && k >= 0 && k < 6) label += pick(kCupRounds[k], lang);
    return label + ")";
  }
  // An unknown code gives an empty footer.
  return "";
}

std::string match_clock(double ticks) {
  const double m = ticks / 16;
  const double shown = std::floor(m) + (m - std::floor(m)) * 0.6;
  const double hundredths = game_round(shown * 100);
  const double whole = std::floor(hundredths / 100);
  const double rest = hundredths - whole * 100;
  if (rest == 0) return number_text(whole) + "'";
  char buf[32];
  std::snprintf(buf, sizeof buf, "%lld.%02d'", static_cast<long long>(to_int64(whole)),
                to_int(rest));
  return buf;
}

// Returns -1 when neither club is the user's. Callers that index or choose by side must allow for
// that.
int live_match::user_side() const {
  if (st.id_c == g_.db.squadra_id) return kHome;
  if (st.id_o == g_.db.squadra_id) return kAway;
  return -1;
}

std::string live_match::clock_text() const { return match_clock(st.minuti_rimanenti); }

void live_match::on_create() {
  set_depth(kDepthScreen - 1);  // its header and footer stand over the panels' rows
  Db& db = g_.db;
  const int row = row_of(db.selected[4]);
  if (row < 0 || row >= std::min(count_of(db.tot_match), db.grid_match.height())) {
    // Setting `booked_` is what lets on_destroy() go on to the hub; without it the object would
    // vanish and leave the room as it is. No state, panels or timers exist yet at this point.
    booked_ = true;  // no fixture to play: straight back to the hub and the day goes on
    destroy();
    return;
  }
  mark_tired(db, db.grid_match.num(MatchCol::casa, row));
  mark_tired(db, db.grid_match.num(MatchCol::ospiti, row));
  init_match_state(g_, st, row);
  st.live = true;
  st.corr = kStartSpeed;
  st.commento.assign(1, ' ');  // assign(): GCC 12 warns falsely on a literal here
  giornata = db.grid_gior.num(GiorCol::giornata, row_of(db.gior_from_match(row)));
  nomechamp = footer_label(db, row);
  casa_nome = db.name_from_team(st.id_c);
  ospiti_nome = db.name_from_team(st.id_o);
  rema = pick(kRema, db.language);
  ModalObject::sync_modal_lock(g_, runtime());
  // The panels hold a reference to this object and read `st` from it, so they are created after
  // the state is filled and removed in on_destroy().
  panels_[kHome] = runtime().create<home_panel>(g_, *this);
  panels_[kAway] = runtime().create<away_panel>(g_, *this);
  // The first timer leads to a clock check and not to a tick, so the match starts with one full
  // delay before any play.
  set_timer(kStartTimer, 1);
}

void live_match::on_timer(int k) {
  switch (k) {
    case kStartTimer:
      set_timer(kClockTimer, 1);
      break;
    case kTickTimer:
      tick();
      break;
    case kClockTimer:
      check_clock();
      break;
    default:
      break;
  }
}

// Play needs both locks open: `pause` belongs to the whole game, `finequarti` to this match.
void live_match::tick() {
  if (g_.db.pause == 0 && st.finequarti == 0) {
    play_tick(g_, st);
    sync_match_to_tables(g_, st);
  }
  // Armed even when nothing was played. The loop keeps turning during a halt, so resuming means no
  // more than clearing the flag. Both timers wait `corr`, so two ticks lie two delays apart: at
  // speed 10, 20 timer steps.
  set_timer(kClockTimer, to_int(st.corr));
}

// Runs between ticks and decides what follows. It arms the next tick on each path except after
// booking, which is how the loop ends.
void live_match::check_clock() {
  if (booked_) return;
  const double lang = g_.db.language;
  if (!over()) {
    const double m = st.minuti_rimanenti;
    // Only the first quarter's break waits for a halt to end; the others replace its text.
    if (m == 160 && quarto1 == 0 && st.finequarti == 0) {
      // The clock stands still during a halt, so this check sees the same 160 again and again. The
      // flag makes the break happen once; without it, play would be halted again as soon as the
      // user continued. `meta` and `quarto3` do the same at 320 and 480.
      quarto1 = 1;
      st.finequarti = 1;
      st.commento = pick(kBreaks[0], lang);
      Fine_1Quarto(g_, st);
    }
    if (m == 320 && meta == 0) {
      meta = 1;
      st.finequarti = 1;
      st.commento = pick(kBreaks[1], lang);
      Fine_2Quarto(g_, st);
    }
    if (m == 480 && quarto3 == 0) {
      quarto3 = 1;
      st.finequarti = 1;
      st.commento = pick(kBreaks[2], lang);
      // The third break runs the same routine as the first, and so does a time-out; the half-time
      // break alone uses Fine_2Quarto().
      Fine_1Quarto(g_, st);
    }
    set_timer(kTickTimer, to_int(st.corr));
    return;
  }
  // Reached each time the clock runs out, so a score still level after one overtime leads to
  // another.
  if (st.pti_casa == st.pti_ospiti) {
    add_overtime(g_, st);  // play goes on at once, with no break and no text
    set_timer(kTickTimer, to_int(st.corr));
    return;
  }
  book();
}

// Called from check_clock() alone, whose first line returns once `booked_` is set, so a match is
// closed a single time. The box score is filled while the match closes and then moved into the
// object that keeps it, since `snapshot` ends with this function.
void live_match::book() {
  BoxScoreSnapshot snapshot;
  Chiudi_Partita_Live(g_, st, &snapshot);
  booked_ = true;
  keep_temp_score(runtime(), std::move(snapshot));
}

bool live_match::time_out_live() const {
  const int side = user_side();
  // No time-out during a halt, so it cannot be stacked on a pause, a break or another time-out and
  // use up a second one.
  if (side < 0 || over() || st.finequarti != 0) return false;
  return (side == kHome ? st.time_c : st.time_o) > 0;
}

// Shared by tap areas of every kind: speed, sliders, instructions and pause fall to the default
// and end with the clock. The commentary stays active because its action, clearing the halt, does
// nothing while play is running.
bool live_match::active(int area) const {
  switch (area) {
    case kCommentary:
      return true;
    case kTimeOut:
      return time_out_live();
    case kContinue:
      return decided();
    default:
      return !over();
  }
}

bool live_match::on_release(double x, double y) {
  if (g_.db.pause != 0) return false;
  for (const TapArea& a : kAreas) {
    if (!inside(a, x, y)) continue;
    // An area that cannot act lets the search go on, so an overlapping area further down the table
    // may still take the tap.
    const bool acts = active(a.id);
    if (acts) act(a.id, x);
    // The two buttons keep their releases from the commentary box even when they are idle.
    if (acts || a.id == kTimeOut || a.id == kPause) return true;
  }
  return false;
}

void live_match::act(int area, double x) {
  switch (area) {
    case kCommentary:
      // Ends whatever halt is in force, be it a pause, a break or a time-out.
      st.finequarti = 0;
      break;
    case kSlower:
      st.corr = slower_corr(st.corr);
      break;
    case kFaster:
      st.corr = faster_corr(st.corr);
      break;
    case kTimeOut:
      time_out();
      break;
    case kPause:
      pause_or_resume();
      break;
    case kShotRange:
      // The tap's distance from the centre is scaled to -2 at the left edge and 2 at the right; a
      // tap halfway between the centre and the right edge gives 1. The play type below uses the
      // same scale from -10 to 10, where that tap gives 5.
      st.istruzione3 = 2 * (x - kSliderCentre) / kSliderCentre;
      break;
    case kPlayType:
      st.istruzione4 = 10 * (x - kSliderCentre) / kSliderCentre;
      break;
    case kRebound:
      st.istruzione1 = st.istruzione1 == 0 ? 1 : 0;
      break;
    case kPress:
      st.istruzione2 = st.istruzione2 == 0 ? 1 : 0;
      break;
    case kContinue:
      // A tap between the final tick and the clock check books the match at once.
      if (!booked_) {
        // Both timers are cancelled first because check_clock() is called by hand here. One left
        // running would start a second chain beside the one that call may arm.
        cancel_timer(kClockTimer);
        cancel_timer(kTickTimer);
        check_clock();
      }
      if (booked_) destroy();
      break;
    default:
      break;
  }
}

void live_match::time_out() {
  // Reached only through active(), so the user has a side and at least one time-out left. The away
  // branch needs that, as it would also catch a side of -1.
  double& left = user_side() == kHome ? st.time_c : st.time_o;
  // Taken off before the text is built, so the text shows what remains: with 2 in hand it reads 1.
  left -= 1;
  st.finequarti = 1;
  const double lang = g_.db.language;
  st.commento = std::string(pick(kTimeOutHead, lang)) + g_.db.name_from_team(g_.db.squadra_id) +
                rema + number_text(left) + std::string(pick(kTimeOutTail, lang));
  Fine_1Quarto(g_, st);
}

// Uses the same flag as the breaks and time-outs, so the button also ends those. The old
// commentary is overwritten, not kept for later.
void live_match::pause_or_resume() {
  if (st.finequarti == 0) {
    st.finequarti = 1;
    st.commento = pick(kPauseText, g_.db.language);
  } else {
    st.finequarti = 0;
  }
}

void live_match::on_destroy() {
  // The pointers are null when on_create() found no fixture, hence the test.
  for (lineup_panel* p : panels_)
    if (p != nullptr) p->destroy();
  panels_ = {};
  // Left only once booked: a fixture is never left with its players marked for the match.
  if (!booked_) return;
  // The tap that closed this screen is used up before the room changes, so the hub does not act on
  // it too.
  input().consume();
  ModalObject::sync_modal_lock(g_, runtime());
  runtime().goto_room(kRoomHub);
  if (g_.screens) g_.screens->arm_daily_tick(g_);
}

// Builds the texts from the live state on each call. Clock, speed and score lines appear until the
// match is decided; from then on final_slots() supplies the score for the same area.
std::vector<TextSlot> live_match::upper_slots(Canvas& c) const {
  const double lang = g_.db.language;
  std::vector<TextSlot> out;
  auto text = [&](std::string t, float size, Color colour, HAlign h, float x, float y, TextBox box,
                  float wrap = 0) {
    out.push_back({std::move(t),
                   TextStyle{.size = size,
                             .bold = true,
                             .color = colour,
                             .halign = h,
                             .valign = VAlign::Middle,
                             .wrap_width = wrap},
                   x, y, box});
  };
  if (!decided()) {
    text(clock_text(), 32, kInkText, HAlign::Right, kW - 16, 22, {404, 2, kW - 4, 42});
    text(std::string(speed_arrows(st.corr)), 24, kGold, HAlign::Center, 208, 22, {104, 4, 314, 40});
    // Of the tap areas, the two speed buttons alone carry a label, so this draws the minus and the
    // plus centred in their own areas.
    for (const TapArea& a : kAreas)
      if (a.label != nullptr)
        text(std::string(pick(*a.label, lang)), 34, kWhite, HAlign::Center, (a.left + a.right) / 2,
             (a.top + a.bottom) / 2 - 2, {a.left, a.top - 4, a.right, a.bottom});
    const std::string home = casa_nome + " :" + number_text(st.pti_casa);
    const std::string away = ospiti_nome + " : " + number_text(st.pti_ospiti);
    text(home, fitting_size(c, home, 28, kW - 32, true), kHomeRed, HAlign::Left, 16, 60,
         {8, 42, kW - 8, 78});
    text(away, fitting_size(c, away, 28, kW - 32, true), kAwayBlue, HAlign::Right, kW - 16, 89,
         {8, 71, kW - 8, 107});
  }
  // The sliders' ends, over each track.
  const Text3* ends[2][2] = {{&kShootInside, &kShootOutside}, {&kPickPlay, &kPostPlay}};
  for (int k = 0; k < 2; ++k) {
    const float y = kSliderLabelY[k];
    text(std::string(pick(*ends[k][0], lang)), 16, kMuted, HAlign::Left, kTrackLeft, y,
         {kTrackLeft - 4, y - 12, kSliderCentre - 4, y + 12});
    text(std::string(pick(*ends[k][1], lang)), 16, kMuted, HAlign::Right, kTrackRight, y,
         {kSliderCentre + 4, y - 12, kTrackRight + 4, y + 12});
  }
  const Text3* toggles[2] = {&kReboundLabel, &kPressLabel};
  for (int k = 0; k < 2; ++k) {
    const float top = kToggleTop[k], bottom = top + kToggleHeight;
    text(std::string(pick(*toggles[k], lang)), 17, kInkText, HAlign::Left, kToggleLeft + 48,
         (top + bottom) / 2, {kToggleLeft + 44, top, kToggleRight - 4, bottom},
         kToggleRight - kToggleLeft - 56);
  }
  // The commentary, in the colour of the side that has the ball, dark green while halted; none
  // once the clock has run out.
  if (!over()) {
    // The halt is tested first: while halted the text is a break, pause or time-out message, which
    // belongs to neither side, whoever has the ball.
    const Color colour = st.finequarti != 0 ? kHaltGreen
                         : st.palla == 1    ? kHomeRed
                         : st.palla == 2    ? kAwayBlue
                                            : kBlack;
    TextStyle style{.size = 22, .bold = true, .wrap_width = kW - 118};
    while (style.size > 14 && c.measure_text(st.commento, style).height > 84) style.size -= 1;
    text(st.commento, style.size, colour, HAlign::Center, kW / 2,
         (kCommentTop + kCommentBottom) / 2, {kBoxLeft - 2, 228, kBoxRight + 2, 315}, kW - 118);
  }
  text(nomechamp, fitting_size(c, nomechamp, 22, kW - 20, false), kWhite, HAlign::Center, kW / 2,
       kViewHeight - kFooterHeight / 2, {0, kViewHeight - kFooterHeight, kW, kViewHeight});
  // The helper makes each text bold. The footer was measured as plain, so it is set back to plain
  // here; this must directly follow the call that added it.
  out.back().style.bold = false;
  return out;
}

// Empty until the match is decided, so text_slots() can append the result without a test of its
// own.
std::vector<TextSlot> live_match::final_slots(Canvas& c) const {
  std::vector<TextSlot> out;
  if (!decided()) return out;
  const std::string lines[2] = {casa_nome + " : " + number_text(st.pti_casa),
                                ospiti_nome + " : " + number_text(st.pti_ospiti)};
  for (int k = 0; k < 2; ++k) {
    const float y = k == 0 ? 36 : 80;
    out.push_back({lines[k],
                   TextStyle{.size = fitting_size(c, lines[k], 26, 356, true),
                             .bold = true,
                             .color = k == 0 ? kHomeRed : kAwayBlue,
                             .valign = VAlign::Middle},
                   112,
                   y,
                   {108, y - 22, 474, y + 22}});
  }
  const std::string label(pick(kContinueLabel, g_.db.language));
  out.push_back({label,
                 TextStyle{.size = fitting_size(c, label, 28, 150, true),
                           .bold = true,
                           .color = kWhite,
                           .halign = HAlign::Center,
                           .valign = VAlign::Middle},
                 630,
                 kFinalBottom / 2,
                 {548, 20, kW - 6, kFinalBottom - 20}});
  return out;
}

std::vector<TextSlot> live_match::text_slots(Canvas& c) const {
  std::vector<TextSlot> out = upper_slots(c);
  for (TextSlot& s : final_slots(c)) out.push_back(std::move(s));
  return out;
}

void live_match::draw_controls(Canvas& c) const {
  c.fill_rect(0, 0, kW, kUpperHeight, kPaper);
  c.vertical_gradient(0, 0, kW, kScoreBandBottom, kWhite, kPaper);
  c.fill_rect(0, kScoreBandBottom, kW, 221 - kScoreBandBottom, kTacticsBand);
  c.fill_rect(0, kScoreBandBottom, kW, 2, kRule);
  c.fill_rect(0, 221, kW, 2, kRule);
  c.fill_rect(0, kUpperHeight - 3, kW, 3, kNavy);

  // Speed: "-", the indicator, "+".
  c.fill_round_rect(20, 4, 80, 36, 9, kNavy);
  c.fill_round_rect(318, 4, 80, 36, 9, kNavy);
  c.fill_round_rect(106, 6, 204, 32, 9, kNavyLight);

  // Sliders: the track, the fill from the centre to the value, the centre mark and the knob.
  const double values[2] = {st.istruzione3 / 2, st.istruzione4 / 10};
  for (int k = 0; k < 2; ++k) {
    const float y = kTrackY[k];
    c.fill_round_rect(kTrackLeft, y - 5, kTrackRight - kTrackLeft, 10, 5, kTrack);
    // A value of -0.5 puts the knob halfway between the left edge and the centre. The clamp keeps
    // it on the track, which is 16 units shorter at each end than the tap area, so a tap at the
    // very edge still stores the full value.
    const float at = std::clamp(kSliderCentre + static_cast<float>(values[k]) * kSliderCentre,
                                kTrackLeft, kTrackRight);
    // Starts at whichever of knob and centre is further left, so the fill grows left for negative
    // values and right for positive ones.
    c.fill_rect(std::min(at, kSliderCentre), y - 5, std::fabs(at - kSliderCentre), 10, kGold);
    c.fill_rect(kSliderCentre - 1.5f, y - 11, 3, 22, kNavy);
    c.fill_circle(at, y, 11, kNavy);
    c.outline_circle(at, y, 11, kWhite, 2);
  }

  // The two instructions: highlighted while on.
  const double on[2] = {st.istruzione1, st.istruzione2};
  for (int k = 0; k < 2; ++k) {
    const float top = kToggleTop[k];
    const bool lit = on[k] != 0;
    c.fill_round_rect(kToggleLeft, top, kToggleRight - kToggleLeft, kToggleHeight, 10,
                      lit ? kGold : kWhite);
    c.outline_round_rect(kToggleLeft, top, kToggleRight - kToggleLeft, kToggleHeight, 10,
                         lit ? Color{168, 112, 20, 255} : kRule, 2);
    art::draw_picture(c, {art::Family::Icon, art::kIconTactics}, kToggleLeft + 5, top + 4,
                      kToggleHeight - 8, lit ? 1.0f : 0.6f);
  }

  // The commentary's box with the pause button at its left end and the time-out at its right.
  c.fill_round_rect(kBoxLeft, 228, kBoxRight - kBoxLeft, 87, 12, kWhite);
  c.outline_round_rect(kBoxLeft, 228, kBoxRight - kBoxLeft, 87, 12, kRule, 2);
  art::draw_picture(c,
                    {art::Family::Icon, st.finequarti != 0 ? art::kIconPlay : art::kIconPauseBars},
                    2, 242, 52);
  // Dimmed by the same test that active() uses, so the icon looks idle exactly when a tap on it
  // does nothing.
  art::draw_picture(c, {art::Family::Icon, art::kIconClock}, kW - 57, 240, 56,
                    time_out_live() ? 1.0f : 0.45f);

  c.fill_rect(0, kViewHeight - kFooterHeight, kW, kFooterHeight, kBlack);
}

void live_match::draw_final_panel(Canvas& c) const {
  c.vertical_gradient(0, 0, kW, kFinalBottom, Color{255, 248, 226, 255}, Color{244, 230, 190, 255});
  c.fill_rect(0, kFinalBottom - 3, kW, 3, kNavy);
  // Needs an untied score, since equal points would pick the away club.
  const double winner = st.pti_casa > st.pti_ospiti ? st.id_c : st.id_o;
  art::draw_badge(c, g_.db, winner, 16, 16, 84);
  c.fill_round_rect(kW * 2 / 3 + 2, 6, kW / 3 - 8, kFinalBottom - 14, 10, kNavy);
  c.outline_round_rect(kW * 2 / 3 + 2, 6, kW / 3 - 8, kFinalBottom - 14, 10, kGold, 2);
  art::draw_picture(c, {art::Family::Icon, art::kIconMenu}, kW * 2 / 3 + 14, kFinalBottom / 2 - 20,
                    40);
}

// The final panel goes over the finished controls and covers the top 117 units, so its texts are
// drawn last, after its background.
void live_match::draw(Canvas& c) {
  draw_controls(c);
  draw_slots(c, upper_slots(c));
  if (!decided()) return;
  draw_final_panel(c);
  draw_slots(c, final_slots(c));
}

}  // namespace tarvolin
