// A small world for the market tests: the 92 clubs of the competitions' world, each with a
// salary cap, a budget and finances, no coaches (so every market-skill factor is its
// no-coach value), and players made to measure; a screens seam that keeps the offer dialogs
// and messages the market asked for.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/offers.h"
#include "platform/system_services.h"
#include "season/world_fixture.h"

namespace tarvolin::testing {

struct MarketScreens : ScreenSeam {
  std::vector<Offerta> offers;  // every offer dialog opened, in order
  std::vector<std::string> messages;
  std::vector<TradeProposal> trades;  // every trade dialog opened, in order
  bool dialog_up = false;
  bool trade_up = false;

  void message_box(Game&, std::string_view text, std::string_view, double, double) override {
    messages.emplace_back(text);
  }
  bool offer_dialog_exists(const Game&) const override { return dialog_up; }
  void open_offer_dialog(Game&, const Offerta& o) override {
    offers.push_back(o);
    dialog_up = true;
  }
  bool trade_dialog_exists(const Game&) const override { return trade_up; }
  void open_trade_dialog(Game&, const TradeProposal& t) override {
    trades.push_back(t);
    trade_up = true;
  }
};

class MarketWorld : public WorldTest {
 protected:
  static constexpr int kUser = 90;

  void SetUp() override {
    WorldTest::SetUp();
    Db& db = g.db;
    db.squadra_id = kUser;
    db.anno_curr = 2018;
    db.giorno_curr = 10;
    db.mese_curr = 7;
    db.grid_ingaggio.create(0);
    db.grid_acquisto.create(0);
    db.tot_ingaggio = db.tot_acquisto = 0;
    for (int t = 0; t < 92; ++t) {
      db.grid_team.set(TeamCol::coach, t, kNoClub);
      db.grid_team.set(TeamCol::cat, t, 5.0);
      db.grid_team.set(TeamCol::tetto, t, 100000.0);
      db.grid_team.set(TeamCol::budget, t, 1000000.0);
      db.grid_team.set(TeamCol::finanze, t, 1000000.0);
      db.grid_coach.set(CoachCol::team, t, kNoClub);
    }
    g.screens = &screens;
    g.sys = &sys;
  }

  // A player of a club (999: a free agent) with the columns the market reads.
  int player(double club, double role = 1, double ovr = 60) {
    Db& db = g.db;
    const int id = count_of(db.tot_player);
    db.tot_player = id + 1;
    db.grid_player.resize(PlayerTable::columns, id + 1);
    PlayerTable& p = db.grid_player;
    p.set(PlayerCol::surname, id, "Surname" + std::to_string(id));
    p.set(PlayerCol::name, id, "Name" + std::to_string(id));
    p.set(PlayerCol::team, id, club);
    p.set(PlayerCol::ruolo, id, role);
    p.set(PlayerCol::ovr, id, ovr);
    p.set(PlayerCol::born, id, 1990.0);
    p.set(PlayerCol::resistenza, id, 80.0);
    p.set(PlayerCol::potenziale, id, 60.0);
    p.set(PlayerCol::valore_reale, id, 100000.0);
    p.set(PlayerCol::ingaggio_voluto, id, 3000.0);
    p.set(PlayerCol::prezzo, id, club == kNoClub ? 0.0 : 100000.0);
    p.set(PlayerCol::stip, id, club == kNoClub ? 0.0 : 3000.0);
    p.set(PlayerCol::scadenza, id, club == kNoClub ? 0.0 : 730.0);
    p.set(PlayerCol::futuro, id, kNoClub);
    p.set(PlayerCol::pres, id, kNoClub);
    p.set(PlayerCol::inj, id, kAvailable);
    if (club != kNoClub) db.grid_team.add(TeamCol::numgioc, row_of(club), 1);
    return id;
  }
  // n players of a club, roles 1..5 in turn, of one overall.
  void squad(int club, int n, double ovr = 45) {
    for (int k = 0; k < n; ++k) player(club, k % 5 + 1, ovr);
  }
  void set(PlayerCol c, int id, double v) { g.db.grid_player.set(c, id, v); }
  void set(TeamCol c, int club, double v) { g.db.grid_team.set(c, club, v); }
  double num(PlayerCol c, int id) const { return g.db.grid_player.num(c, id); }
  double num(TeamCol c, int club) const { return g.db.grid_team.num(c, club); }
  void set_date(double d, double m, double y) {
    g.db.giorno_curr = d;
    g.db.mese_curr = m;
    g.db.anno_curr = y;
  }
  std::string last_title() const {
    const Db& db = g.db;
    return db.tot_news > 0 ? db.grid_new.str(NewCol::title, count_of(db.tot_news) - 1) : "";
  }
  std::string last_text() const {
    const Db& db = g.db;
    return db.tot_news > 0 ? db.grid_new.str(NewCol::msg, count_of(db.tot_news) - 1) : "";
  }

  MarketScreens screens;
  RecordingSystemServices sys;
};

}  // namespace tarvolin::testing
