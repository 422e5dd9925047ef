/*
 * Plays a career frame by frame with the user's decisions made by code. When the game opens a
 * screen, the autopilot only notes what is pending; play_day steps the runtime and, after a frame
 * that leaves something waiting, has the autopilot answer it through the game's own routines. A
 * bid or a trade raises the pause flag when it opens and its answer lowers it, so the two halves
 * must stay paired. A career has to be started or loaded before days are played.
 */
#include "career.h"

#include "core/startup.h"
#include "market/computer_offers.h"
#include "market/trades.h"
#include "season/career_start.h"
#include "season/coach_career.h"
#include "season/coach_levels.h"
#include "season/daily_tick.h"
#include "season/sponsors.h"
#include "ui/match/boxscore.h"

namespace tarvolin::sim {

int first_fixture_of(const Db& db, double club) {
  int row = -1;
  double best = 1e18;
  for (int r = 0; r < count_of(db.tot_match); ++r) {
    const MatchTable& m = db.grid_match;
    if (m.num(MatchCol::casa, r) != club && m.num(MatchCol::ospiti, r) != club) continue;
    const int day = row_of(m.num(MatchCol::gior, r));
    // Months stay below 13 and days below 32, so keys sort as dates do: 31 October 2020 gives
    // (2020 * 13 + 10) * 32 + 31 = 840671, and 1 November gives 840673. On equal dates the lower
    // row stays.
    const double key =
        (db.grid_gior.num(GiorCol::anno, day) * 13 + db.grid_gior.num(GiorCol::mese, day)) * 32 +
        db.grid_gior.num(GiorCol::giorno, day);
    if (key < best) {
      best = key;
      row = r;
    }
  }
  return row;
}

void Autopilot::go_to(Game&, Room room) { room_ = room; }

void Autopilot::answer_offer(Game& g) {
  // A copy, because the reset destroys the held offer while the calls below still need it.
  const NewTeamOffer offer = *offer_;
  offer_.reset();  // the dialog closes with its answer
  ++(offer.opt0 == 1 ? dismissal_offers : june_offers);
  // A take that fails falls through and is closed like a refusal.
  if (accept_offers && take_offer(g, offer, OfferOption::left)) {
    ++clubs_taken;
    return;
  }
  close_offer(g, offer);
}

void Autopilot::open_offer_dialog(Game& g, const Offerta& o) {
  bid_ = o;
  // Bids come inside the daily tick; the user's own market offer comes from his tap.
  bid_asked_for_ = !g.tick_running;
  g.db.pause = 1;
}

void Autopilot::open_trade_dialog(Game& g, const TradeProposal& t) {
  trade_ = t;
  g.db.pause = 1;
}

void Autopilot::answer(Game& g) {
  Db& db = g.db;
  if (trade_) {
    // The first option's button: the wanted player is still the card's.
    const double in = db.selected[2], out = trade_->opt01, club = db.team_from_player(in);
    // The player's club is read before this call, which may change it. The swap is logged only if
    // he ends up at the user's club.
    Esegui_Scambio(g, out, in);
    if (db.team_from_player(in) == db.squadra_id)
      market.swaps.push_back({in, out, club, {db.giorno_curr, db.mese_curr, db.anno_curr}});
    trade_.reset();
    db.pause = 0;  // the dialog closes
  }
  if (bid_) {
    const Offerta o = *bid_;
    const bool yes = accepts_bid(g, o.opt0, o.opt0000, bid_asked_for_);
    Offerta_Scelta(g, o, yes ? kOfferAccept : kOfferReject);
    if (yes) {
      ++market.bids_accepted;
      market.sales.push_back({o.opt0, o.opt00, {db.giorno_curr, db.mese_curr, db.anno_curr}});
    } else {
      ++market.bids_rejected;
    }
    bid_.reset();
    db.pause = 0;  // the dialog closes
  }
  if (box_score_up_) {
    close_box_score(runtime(), g);  // the box score's close box
    box_score_up_ = false;
  }
  if (offer_) answer_offer(g);
  switch (room_) {
    case kRoomSponsorChoice: {
      int best = -1;
      for (int s : Sponsor_Disponibili(g))
        if (best < 0 || db.soldi_from_sponsor(s) > db.soldi_from_sponsor(best)) best = s;
      ++sponsor_choices;
      if (best >= 0) {
        Firma_Sponsor(g, best);  // back to the hub, the tick on the next frame
      } else {
        room_ = kRoomHub;  // never happens: the gate lets a day pass with an empty list
      }
      break;
    }
    case kRoomLevelUp: {
      ++level_ups;
      constexpr CoachCol kSkills[5] = {CoachCol::att, CoachCol::dif, CoachCol::lg, CoachCol::lv,
                                       CoachCol::mercato};
      const int coach = row_of(db.id_allenatore);
      // The weakest skill is looked up again for each point, so the previous point counts in the
      // choice. A tie goes to the earlier entry of kSkills, whose order must match the numbers 1
      // to 5 passed on.
      for (int point = 0; point < 5; ++point) {
        int weakest = 0;
        for (int k = 1; k < 5; ++k)
          if (db.grid_coach.num(kSkills[k], coach) < db.grid_coach.num(kSkills[weakest], coach))
            weakest = k;
        Punto_Livello_Coach(g, weakest + 1);
      }
      room_ = kRoomHub;  // the level-up screen does not call the tick again
      break;
    }
    case kRoomCallUp:
      ++call_ups;
      db.questalasimulo = 1;  // SIMULATE
      // Set before the call below, so that a room opened during it is not overwritten.
      room_ = kRoomHub;
      Giorno_Avanti(g);  // the hub screen's start with questalasimulo set
      break;
    default:
      room_ = kRoomHub;
      break;
  }
}

Career::Career(uint64_t seed, SystemServices* sys) {
  g.sys = sys;
  // Seeded before Create_Db, so that draws made from this generator while the tables are built
  // repeat with the seed.
  g.rng.set_fixed_seed(seed);
  rt_.set_drawing(false);
  g.screens = &pilot_;
  state_ = rt_.create<StateObject>(g);
  Create_Db(g);
}

void Career::start(const std::string& first, const std::string& last, int club) {
  g.db.coachname = first;
  g.db.coachsurname = last;
  New_Career_Load(g);
  g.db.squadra_id = club;
  Inizio_Partita(g);
}

bool Career::load(const std::string& path) {
  LoadResult r = load_game(g, path, is_saved_room);
  if (r.kind != LoadResult::Kind::loaded) return false;
  Relabel_Reference_Tables(g);
  offer_job_if_out_of_work(g);
  return true;
}

bool Career::idle() const {
  // A negative time left means that the daily tick is not armed.
  return !pilot_.off_screen_runner_exists(g) &&
         state_->timer_left(StateObject::kDailyTickTimer) < 0 && !pilot_.waiting();
}

bool Career::play_day() {
  if (market) {
    const auto start = std::chrono::steady_clock::now();
    market_moves(g, pilot_.market);
    autopilot_time += std::chrono::steady_clock::now() - start;
    if (pilot_.waiting()) pilot_.answer(g);
  }
  // Read after the market moves and their answers; the day counts as closed once any of the three
  // differs and the game is idle.
  const double d = g.db.giorno_curr, m = g.db.mese_curr, y = g.db.anno_curr;
  auto moved = [&] { return g.db.giorno_curr != d || g.db.mese_curr != m || g.db.anno_curr != y; };
  constexpr long kMaxFrames = 200000;
  for (long frame = 0; frame < kMaxFrames; ++frame) {
    if (game_over()) return true;
    if (idle()) {
      if (moved()) {
        // The hub shows the closed day: the reward cards fly to their counters.
        for (const RewardCard& card : g.reward_cards) credit_reward(g, card);
        g.reward_cards.clear();
        return true;
      }
      // Idle on the same date: the day has not begun, or an answered screen left it without a
      // tick, so it is armed again.
      state_->arm_daily_tick();  // the hub menu's Continue
    }
    rt_.step_frame();
    if (pilot_.waiting()) pilot_.answer(g);
  }
  return false;
}

}  // namespace tarvolin::sim
