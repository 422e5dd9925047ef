// The amounts a career of many seasons reaches, on every screen that shows money: a club's
// money doubles each season, so a long career holds amounts of twenty and thirty digits, and the
// user's coach has skills far past 100. Pictures for a person to look at.
#include <gtest/gtest.h>

#include "season/sponsors.h"
#include "ui/cards/card_driver.h"

namespace tarvolin {
namespace {

using testing::CardDriver;

TEST(MoneyPictures, AmountsOfThirtyDigitsOnEveryScreenThatShowsMoney) {
  CardDriver d;
  Db& db = d.g.db;
  const int club = to_int(db.squadra_id), coach = to_int(db.id_allenatore);
  const int own = d.own_player();
  db.grid_team.set(TeamCol::finanze, club, -1.234567890123e30);
  db.grid_team.set(TeamCol::budget, club, 9.87654321e29);
  db.grid_team.set(TeamCol::tetto, club, 4.5e17);
  db.grid_team.set(TeamCol::stip, club, 3.3e17);
  db.grid_player.set(PlayerCol::stip, own, 2.5e16);
  db.grid_player.set(PlayerCol::prezzo, own, 7.7e18);
  db.grid_player.set(PlayerCol::scadenza, own, 1460.0);
  db.grid_coach.set(CoachCol::stip, coach, 1.1e16);
  for (CoachCol c : {CoachCol::ab, CoachCol::att, CoachCol::dif, CoachCol::lg, CoachCol::lv,
                     CoachCol::mercato})
    db.grid_coach.set(c, coach, 1234.0);
  db.dmds = 8.8e15;
  db.soldi = 6.6e18;
  db.grid_sponsor.set(SponsorCol::soldi, 0, 5.5e16);
  for (int lang : {0, 1, 2}) {
    db.language = lang;
    const std::string t = lang == 1 ? "_it" : lang == 2 ? "_es" : "_en";
    d.rt.destroy_all<HubScreen>();
    d.frames(1);
    d.shot("money_hub" + t);
    db.selected[1] = club;
    for (int tab : {nav::kTeamInfo, nav::kTeamFinance}) {
      d.rt.destroy_all<HubScreen>();
      open(d.rt, d.g, {nav::Screen::TeamCard, tab});
      d.frames(2);
      d.shot(std::string(tab == nav::kTeamInfo ? "money_team_info" : "money_team_finance") + t);
    }
    d.open_player(own, 0, kNoClub, nav::kCardInfo);
    d.shot("money_player_info" + t);
    d.open_coach(coach, 0);
    d.shot("money_coach_card" + t);
    d.rt.goto_room(kRoomLevelUp);
    d.frames(2);
    d.close_messages();
    d.shot("money_level_up" + t);
    d.rt.goto_room(kRoomDiamondSpending);
    d.frames(2);
    d.shot("money_diamond_spending" + t);
    d.rt.goto_room(kRoomCurrency);
    d.frames(2);
    d.shot("money_currency" + t);
    d.rt.goto_room(kRoomHub);
    d.frames(2);
  }
}

}  // namespace
}  // namespace tarvolin
