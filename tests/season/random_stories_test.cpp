// The random daily stories with chosen draws: a death and its new young free agent, a long
// ban and its release, the gossip kinds and the coaches' insults, the rolls that file nothing,
// and the user's offers and favourites that a death or a ban leaves behind.
#include "season/random_stories.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "core/news.h"
#include "platform/rounding.h"
#include "season/career_fixture.h"
#include "season/random_story_texts.h"

namespace tarvolin {
namespace {

// The unit draw that makes random_round(n) give v.
double unit_for(double v, double n) { return v == n ? (n - 0.25) / n : v / n; }

// Each test scripts the unit draws a routine will take, in order, then checks the news, the tables
// and how many scripted draws are left. Tests with several cases go back to base_->db between
// them, since a death or a ban changes the player table for good.
class RandomStories : public testing::CareerTest {
 protected:
  void SetUp() override {
    CareerTest::SetUp();
    set_date(14, 10, 2017);
    // This is the range of the row draw. A death refills the dead man's row instead of removing
    // it, so the number holds for a whole test.
    n_ = g.db.tot_player;
  }

  // The first player of the table that passes the test.
  template <class Pred>
  int first_player(Pred pass) const {
    for (int id = 0; id < count_of(g.db.tot_player); ++id)
      if (pass(id)) return id;
    // ADD_FAILURE marks the test as failed but lets it run on, so row 0 is returned to keep the
    // callers' indexing valid.
    ADD_FAILURE() << "no such player";
    return 0;
  }
  int computer_player() const {
    return first_player([&](int id) {
      const double t = g.db.team_from_player(id);
      // Row 0 is passed over too, along with free agents and the user's own players.
      return id > 0 && t != kNoClub && t != g.db.squadra_id;
    });
  }
  int user_player() const {
    return first_player([&](int id) { return g.db.team_from_player(id) == g.db.squadra_id; });
  }
  int free_agent() const {
    return first_player([&](int id) { return g.db.team_from_player(id) == kNoClub; });
  }
  // Surname first, while ns() below puts the name first; the story forms use both orders. Read it
  // before a death, because the same row then holds somebody else.
  std::string sn(int id) const {
    return g.db.surname_from_player(id) + " " + g.db.name_from_player(id);
  }
  std::string ns(int id) const {
    return g.db.name_from_player(id) + " " + g.db.surname_from_player(id);
  }

  // Counts the club's players from the rows themselves, to hold against the stored numgioc, which
  // the routines have to adjust on their own.
  int recount(int club) const {
    int n = 0;
    for (int id = 0; id < count_of(g.db.tot_player); ++id) n += g.db.team_from_player(id) == club;
    return n;
  }
  // The base world may already hold news, so the tests compare this with base_->db.tot_news and
  // read the newest item at news() - 1.
  int news() const { return count_of(g.db.tot_news); }
  std::string title(int i) const { return g.db.grid_new.str(NewCol::title, i); }
  std::string body(int i) const { return g.db.grid_new.str(NewCol::msg, i); }
  double link1(int i) const { return g.db.grid_new.num(NewCol::rif1, i); }
  double link2(int i) const { return g.db.grid_new.num(NewCol::rif2, i); }
  void expect_dated_today(int i) const {
    EXPECT_EQ(g.db.grid_new.num(NewCol::giorno, i), 14);
    EXPECT_EQ(g.db.grid_new.num(NewCol::mese, i), 10);
    EXPECT_EQ(g.db.grid_new.num(NewCol::anno, i), 2017);
  }

  // A contract offer (to a free agent) or a purchase offer answered on the given date.
  void contract_offer(int player, double d, double m, double y) {
    // The offer is appended as the last row, so a test's first call makes row 0. The array needs
    // one value for every column, as the loop indexes it by column. Setting impegnato marks the
    // player as having an offer open, which a withdrawal has to undo.
    Db& db = g.db;
    const int r = count_of(db.tot_ingaggio);
    db.grid_ingaggio.resize(IngaggioTable::columns, r + 1);
    const double row[] = {double(r), d, m, y, double(player), kNoClub, 2000, 0, 1, 2};
    for (int c = 0; c < IngaggioTable::columns; ++c) db.grid_ingaggio.set(c, r, row[c]);
    db.tot_ingaggio = r + 1;
    db.grid_player.set(PlayerCol::impegnato, player, 1.0);
  }
  void purchase_offer(int player, double d, double m, double y) {
    // Works as contract_offer() does, on the purchase table. The club column takes the player's
    // club at the time of the call, which is kNoClub for a free agent.
    Db& db = g.db;
    const int r = count_of(db.tot_acquisto);
    db.grid_acquisto.resize(AcquistoTable::columns, r + 1);
    const double row[] = {double(r), d, m, y, double(player), db.team_from_player(player),
                          50000,     1};
    for (int c = 0; c < AcquistoTable::columns; ++c) db.grid_acquisto.set(c, r, row[c]);
    db.tot_acquisto = r + 1;
    db.grid_player.set(PlayerCol::impegnato, player, 1.0);
  }
  // The whole row as one vector, so a single comparison shows both what a withdrawal wrote and
  // that the other columns kept their values.
  std::vector<double> ingaggio_row(int r) const {
    std::vector<double> v;
    for (int c = 0; c < IngaggioTable::columns; ++c) v.push_back(g.db.grid_ingaggio.num(c, r));
    return v;
  }
  std::vector<double> acquisto_row(int r) const {
    std::vector<double> v;
    for (int c = 0; c < AcquistoTable::columns; ++c) v.push_back(g.db.grid_acquisto.num(c, r));
    return v;
  }

  double n_ = 0;  // player rows
};

// ---- deaths

TEST_F(RandomStories, ADeathComesOnlyOnTheRollOfZero) {
  struct Case {
    double unit;
    bool dies;
  };
  // random_round(2000) gives 0 below half a step: 1 in 4000.
  for (const Case& c : {Case{0.0, true}, Case{0.4999 / 2000, true}, Case{0.5 / 2000, false},
                        Case{0.5, false}, Case{0.99999, false}}) {
    SCOPED_TRACE(c.unit);
    // The random source is restored along with the tables, because a case without a death leaves a
    // scripted draw behind that the next case would otherwise take first.
    g.db = base_->db;
    g.rng = base_->rng;
    set_date(14, 10, 2017);
    const int victim = computer_player();
    // The first unit is the daily roll, the second the row. Morte reseeds between the two, so the
    // script has to be one that outlasts a reseed.
    g.rng.script_across_reseeds({c.unit, unit_for(victim, n_)});
    Morte(g);
    EXPECT_EQ(news(), base_->db.tot_news + (c.dies ? 1 : 0));
    EXPECT_EQ(g.db.team_from_player(victim) == kNoClub, c.dies);
    EXPECT_EQ(g.rng.scripted_left(), c.dies ? 0u : 1u) << "a row is drawn only for a death";
  }
}

TEST_F(RandomStories, ADeadClubPlayerLeavesHisClubAndComesBackAsAYoungFreeAgent) {
  for (bool users : {false, true}) {
    SCOPED_TRACE(users ? "the user's player" : "a computer club's player");
    g.db = base_->db;
    // Going back to the base copy also drops the date that SetUp chose, and expect_dated_today()
    // needs it again.
    set_date(14, 10, 2017);
    const int victim = users ? user_player() : computer_player();
    const int club = row_of(g.db.team_from_player(victim));
    // Names and head count are read before the death: afterwards the row belongs to the newcomer
    // and the club has one player fewer.
    const std::string name = sn(victim), club_name = g.db.name_from_team(club);
    const double players = g.db.numgioc_from_team(club);
    // A score other than 0 is planted here, so that the last check shows the statistics row was
    // cleared for the newcomer.
    g.db.grid_stat.set(StatCol::pti, victim, 120.0);
    // The top value of the row draw is drawn again.
    g.rng.script_across_reseeds({0.0, unit_for(n_, n_), unit_for(victim, n_)});
    // All three draws are used: the roll of 0, the value n_, which is one past the last row and so
    // is refused, and the victim's row.
    Morte(g);
    ASSERT_EQ(news(), base_->db.tot_news + 1);
    const int i = news() - 1;
    EXPECT_EQ(title(i), club_name + " : one died!");
    EXPECT_EQ(body(i), name + ", from " + club_name +
                           ", died last night sleeping. Yet unknown the reason of death. Funeral "
                           "will be tomorrow afternoon.#Fans of " +
                           club_name + ", and entire League, say goodbye to him.");
    // The news links to nobody, since the row it could point to now holds a different player.
    EXPECT_EQ(link1(i), kLinkNoPlayer);
    EXPECT_EQ(link2(i), kLinkNoClub);
    expect_dated_today(i);
    EXPECT_EQ(g.db.numgioc_from_team(club), players - 1);
    // The stored count must drop by one and also agree with the rows, which catches a newcomer
    // left in the dead man's club.
    EXPECT_EQ(g.db.numgioc_from_team(club), recount(club));
    EXPECT_EQ(g.db.team_from_player(victim), kNoClub);
    EXPECT_NE(sn(victim), name);
    EXPECT_GE(g.db.age_from_player(victim), 12);
    EXPECT_LE(g.db.age_from_player(victim), 19);
    EXPECT_EQ(g.db.inj_from_player(victim), kAvailable);
    EXPECT_EQ(g.db.cond_from_player(victim), 100);
    EXPECT_EQ(g.db.pti_from_stat(victim), 0);
  }
}

TEST_F(RandomStories, ADeadFreeAgentChangesNoClubsCount) {
  const int victim = free_agent();
  const std::string name = sn(victim);
  // All 92 counts are kept, not one club's, because a free agent has no club whose count could be
  // expected to move.
  std::vector<double> counts;
  for (int t = 0; t < 92; ++t) counts.push_back(g.db.numgioc_from_team(t));
  g.rng.script_across_reseeds({0.0, unit_for(victim, n_)});
  Morte(g);
  const int i = news() - 1;
  EXPECT_EQ(title(i), "One Free Agent died!");
  EXPECT_EQ(body(i), name +
                         ", currently free agent, died last night sleeping. Still unknown the "
                         "reason of death. Funeral will be tomorrow afternoon.#The entire League, "
                         "say goodbye to him.");
  EXPECT_EQ(link1(i), kLinkNoPlayer);
  EXPECT_EQ(link2(i), kLinkNoClub);
  for (int t = 0; t < 92; ++t) EXPECT_EQ(g.db.numgioc_from_team(t), counts[t]) << "club " << t;
  EXPECT_NE(sn(victim), name);
}

TEST_F(RandomStories, DeathTitlesInEachLanguage) {
  struct Case {
    double language;
    const char* club_title;  // after the club's name
    const char* free_title;
  };
  for (const Case& c :
       {Case{0, " : one died!", "One Free Agent died!"},
        Case{1, " : è morto uno!", "Morto un giocatore tra le file dei free agents!"},
        Case{2, " : un jugador  muriò!", "Muerto un jugador de los free agents!"}}) {
    g.db = base_->db;
    g.db.language = c.language;
    // Both players are picked before the first death. That death turns the club player's row into
    // a free agent, which a later call to free_agent() might return instead.
    const int club_player = computer_player(), free = free_agent();
    const std::string club = g.db.name_from_team(g.db.team_from_player(club_player));
    g.rng.script_across_reseeds({0.0, unit_for(club_player, n_)});
    Morte(g);
    EXPECT_EQ(title(news() - 1), club + c.club_title);
    EXPECT_NE(body(news() - 1).find(club), std::string::npos);
    g.rng.script_across_reseeds({0.0, unit_for(free, n_)});
    Morte(g);
    EXPECT_EQ(title(news() - 1), c.free_title);
  }
}

// The user's offers and favourites must not pass to the new player who takes a dead man's row.
TEST_F(RandomStories, ADeathWithdrawsTheUsersPendingOffersAndDropsTheFavourite) {
  Db& db = g.db;
  const int victim = free_agent(), other = computer_player();
  // Today is 14 October 2017, so an offer dated the 16th is still waiting while one dated the 14th
  // has had its answer. The three calls make contract rows 0, 1 and 2.
  contract_offer(victim, 16, 10, 2017);  // pending
  contract_offer(victim, 14, 10, 2017);  // answered today, before the stories
  contract_offer(other, 16, 10, 2017);   // someone else's
  purchase_offer(victim, 1, 11, 2017);   // pending (a row made by hand: he has no club)
  // Copies of the two rows that must survive: the answered offer, although it names the victim,
  // and the pending one, although it is for someone else.
  const std::vector<double> answered = ingaggio_row(1), others = ingaggio_row(2);
  // Three favourites with the victim in the middle, so that removing him has to close a gap: the
  // count falls from 3 to 2 and the 7 moves from slot 3 to slot 2.
  db.lista_selezionati[0] = 3;
  db.lista_selezionati[1] = other;
  db.lista_selezionati[2] = victim;
  db.lista_selezionati[3] = 7;
  const std::string name = sn(victim), surname = db.surname_from_player(victim);

  g.rng.script_across_reseeds({0.0, unit_for(victim, n_)});
  Morte(g);

  // He had two pending offers, a contract and a purchase, yet a single item reports both as
  // withdrawn.
  ASSERT_EQ(news(), base_->db.tot_news + 2) << "the death, then the withdrawn offers";
  const int i = news() - 1;
  EXPECT_EQ(title(i), "Offer for " + surname + " withdrawn");
  EXPECT_EQ(body(i), "Your offer for " + name +
                         " has been withdrawn: sadly, the player passed away last "
                         "night.");
  EXPECT_EQ(link1(i), kLinkNoPlayer);
  EXPECT_EQ(link2(i), db.squadra_id);
  // A withdrawn offer keeps its row, so later rows do not move. Its date becomes zeros and its
  // player kNoPlayer, while the terms stay as they were.
  EXPECT_EQ(ingaggio_row(0), (std::vector<double>{0, 0, 0, 0, kNoPlayer, kNoClub, 2000, 0, 1, 2}));
  EXPECT_EQ(acquisto_row(0), (std::vector<double>{0, 0, 0, 0, kNoPlayer, kNoClub, 50000, 1}));
  EXPECT_EQ(ingaggio_row(1), answered);
  EXPECT_EQ(ingaggio_row(2), others);
  // The mark goes with the offers, or the newcomer would start out as a player already under
  // negotiation.
  EXPECT_EQ(db.impegnato_from_player(victim), 0);
  EXPECT_EQ(db.impegnato_from_player(other), 1) << "his offer still stands";
  EXPECT_EQ(db.lista_selezionati[0], 2);
  EXPECT_EQ(db.lista_selezionati[1], other);
  EXPECT_EQ(db.lista_selezionati[2], 7);
}

TEST_F(RandomStories, ADeathWithNoOfferFilesOnlyItsOwnNews) {
  const int victim = computer_player();
  // An answer due today counts as given, just like the one from 3 October below. With nothing
  // pending there is nothing to withdraw, and the old row goes on naming this player number.
  contract_offer(victim, 14, 10, 2017);  // answered today
  purchase_offer(victim, 3, 10, 2017);   // long answered
  g.rng.script_across_reseeds({0.0, unit_for(victim, n_)});
  Morte(g);
  EXPECT_EQ(news(), base_->db.tot_news + 1);
  EXPECT_EQ(g.db.grid_ingaggio.num(IngaggioCol::player, 0), victim) << "history stays";
}

// ---- long bans

TEST_F(RandomStories, ABanComesOnlyOnTheRollOfOne) {
  struct Case {
    double unit;
    bool banned;
  };
  // random_round(2000) gives 1 from half a step to one and a half: 1 in 2000.
  for (const Case& c : {Case{0.0, false}, Case{0.4999 / 2000, false}, Case{0.5 / 2000, true},
                        Case{1.4999 / 2000, true}, Case{1.5 / 2000, false}, Case{0.99999, false}}) {
    SCOPED_TRACE(c.unit);
    g.db = base_->db;
    g.rng = base_->rng;
    set_date(14, 10, 2017);
    const int player = computer_player();
    // Four draws make a ban: the roll, the row, the reason and the length. Any roll but 1 stops
    // after the first and leaves three.
    g.rng.script_across_reseeds({c.unit, unit_for(player, n_), 0.0, 0.0});
    Squalifiche_Varie(g);
    EXPECT_EQ(g.db.inj_from_player(player) == kSuspended, c.banned);
    EXPECT_EQ(g.rng.scripted_left(), c.banned ? 0u : 3u);
  }
}

// The reason from random_round(3) + 1, the length 365 + 30 m days from m = random_round(24),
// shown as whole years.
TEST_F(RandomStories, TheBansReasonLengthAndNews) {
  struct Case {
    double reason_draw, m;
    const char* reason;
    int days, years;
  };
  // The reason draws 2 and 3 share one text. The lengths 725 and 755 lie on either side of two
  // full years: 365 + 30 * 12 = 725 is shown as 1 year, 365 + 30 * 13 = 755 as 2. The longest, 365
  // + 30 * 24 = 1085, is still 2, because years are cut and not rounded.
  for (const Case& c : {Case{0, 0, " bank fraud.", 365, 1}, Case{1, 12, " doping.", 725, 1},
                        Case{2, 13, " sentence for sexual abuses.", 755, 2},
                        Case{3, 24, " sentence for sexual abuses.", 1085, 2}}) {
    SCOPED_TRACE(c.days);
    g.db = base_->db;
    set_date(14, 10, 2017);
    Db& db = g.db;
    const int player = computer_player();
    const int club = row_of(db.team_from_player(player));
    const std::string name = sn(player), surname = db.surname_from_player(player);
    const std::string club_name = db.name_from_team(club);
    // Taken before the ban, as the release lowers it in the same call.
    const double players = db.numgioc_from_team(club);
    db.grid_player.set(PlayerCol::inj, player, 3.0);  // an injury the ban replaces
    db.grid_player.set(PlayerCol::dd_inj, player, 20.0);
    g.rng.script_across_reseeds(
        {0.5 / 2000, unit_for(player, n_), unit_for(c.reason_draw, 3), unit_for(c.m, 24)});
    Squalifiche_Varie(g);

    EXPECT_EQ(db.inj_from_player(player), kSuspended);
    EXPECT_EQ(db.grid_player.num(PlayerCol::dd_inj, player), c.days);
    ASSERT_EQ(news(), base_->db.tot_news + 1);
    const int i = news() - 1;
    EXPECT_EQ(title(i), club_name + " : squalified " + surname + "!");
    EXPECT_EQ(body(i), name + ", from " + club_name + ", was squalified for about " +
                           std::to_string(c.years) + " years (" + std::to_string(c.days) +
                           " days), from disciplinary committee because " + c.reason +
                           "#His team, " + club_name +
                           ", suddendly rescinded his contract. The player now is without hope "
                           "in free agents list.");
    // Unlike a death, a ban leaves the same man in the row, so the news can link to him. The club
    // link is the club that let him go, not his present one.
    EXPECT_EQ(link1(i), player);
    EXPECT_EQ(link2(i), club);
    expect_dated_today(i);
    // Released, and his old club counts him no more at once.
    EXPECT_EQ(db.team_from_player(player), kNoClub);
    // The release clears his price, wage, contract length, offer mark and sale status along with
    // his club.
    for (PlayerCol col : {PlayerCol::prezzo, PlayerCol::stip, PlayerCol::scadenza,
                          PlayerCol::impegnato, PlayerCol::stato})
      EXPECT_EQ(db.grid_player.num(col, player), 0);
    EXPECT_EQ(db.numgioc_from_team(club), players - 1);
    EXPECT_EQ(db.numgioc_from_team(club), recount(club)) << "as the next recount will have it";
  }
}

TEST_F(RandomStories, TheBanNewsInItalianAndSpanish) {
  // The expected texts below are built from these names once. They hold for both cases because
  // each goes back to the same base world, where this row is the same player.
  const int player = computer_player();
  const std::string name = sn(player), surname = g.db.surname_from_player(player);
  const std::string club = g.db.name_from_team(g.db.team_from_player(player));
  struct Case {
    double language, reason_draw, m;
    std::string title, body;
  };
  // Reason draw 1 with m = 12 gives doping and 725 days; reason draw 3 with m = 0 gives the third
  // reason and 365 days. The Italian text gives the length in words and in days, the Spanish one
  // in days alone.
  const Case cases[] = {
      {1, 1, 12, club + " : squalificato " + surname + "!",
       name + ", di " + club +
           ", è stato squalificato per circa un anno (725 giorni) dalla commissione disciplinare "
           "a causa di uso di sostanze dopanti.#La sua squadra, " +
           club +
           ", gli ha rescisso il contratto all'istante. Ora il giocatore attende senza speranze "
           "nella lista degli svincolati."},
      {2, 3, 0, club + " : descalificado " + surname + "!",
       name + ", de " + club +
           ", ha sido descalificado durante 365 días por el comité disciplinario por una condena "
           "por abusos sexuales.#Su equipo, " +
           club +
           ", le ha rescindido el contrato de inmediato. Ahora el jugador espera sin esperanza en "
           "la lista de agentes libres."}};
  for (const Case& c : cases) {
    g.db = base_->db;
    g.db.language = c.language;
    g.rng.script_across_reseeds(
        {0.5 / 2000, unit_for(player, n_), unit_for(c.reason_draw, 3), unit_for(c.m, 24)});
    Squalifiche_Varie(g);
    EXPECT_EQ(title(news() - 1), c.title);
    EXPECT_EQ(body(news() - 1), c.body);
  }
}

TEST_F(RandomStories, AFreeAgentIsBannedSilently) {
  Db& db = g.db;
  const int player = free_agent();
  db.grid_player.set(PlayerCol::inj, player, 7.0);
  db.grid_player.set(PlayerCol::dd_inj, player, 40.0);
  // A full copy made after the old injury is planted, so that the loop at the end can compare
  // every column but the two a ban writes.
  const Db before = db;
  // The reason is drawn for a free agent as well, though no news will print it, so the length is
  // still the fourth draw: 365 + 30 * 5 = 515 days.
  g.rng.script_across_reseeds({0.5 / 2000, unit_for(player, n_), 0.0, unit_for(5, 24)});
  Squalifiche_Varie(g);
  EXPECT_EQ(news(), base_->db.tot_news);
  EXPECT_EQ(db.inj_from_player(player), kSuspended);
  EXPECT_EQ(db.grid_player.num(PlayerCol::dd_inj, player), 515);
  for (int c = 0; c < PlayerTable::columns; ++c) {
    if (c == static_cast<int>(PlayerCol::inj) || c == static_cast<int>(PlayerCol::dd_inj)) continue;
    EXPECT_EQ(db.grid_player.at(c, player), before.grid_player.at(c, player)) << "column " << c;
  }
}

// A banned man's club lets him go, so a purchase offer for him has nobody left to answer it;
// a contract offer to a banned free agent is withdrawn too.
TEST_F(RandomStories, ABanWithdrawsTheUsersPendingOffersForHim) {
  Db& db = g.db;
  // Both are picked before any ban, since the first one releases its player and so adds a free
  // agent to the table.
  const int bought = computer_player(), signed_up = free_agent();
  // The seller must be noted now: after the ban the player's own row says kNoClub.
  const int seller = row_of(db.team_from_player(bought));
  db.lista_selezionati[0] = 1;
  db.lista_selezionati[1] = bought;
  purchase_offer(bought, 15, 10, 2017);
  // Reason draw 0 and m = 0 give the shortest ban, the 365 days named in the offer's news.
  g.rng.script_across_reseeds({0.5 / 2000, unit_for(bought, n_), 0.0, 0.0});
  Squalifiche_Varie(g);
  ASSERT_EQ(news(), base_->db.tot_news + 2) << "the ban, then the withdrawn offer";
  int i = news() - 1;
  EXPECT_EQ(title(i), "Offer for " + db.surname_from_player(bought) + " withdrawn");
  EXPECT_EQ(body(i), "Your offer for " + sn(bought) +
                         " has been withdrawn: the disciplinary committee has banned him for 365 "
                         "days.");
  EXPECT_EQ(link1(i), bought) << "still the same man";
  EXPECT_EQ(link2(i), db.squadra_id);
  // The withdrawn row still names the selling club; the date and the player are what is wiped.
  EXPECT_EQ(acquisto_row(0),
            (std::vector<double>{0, 0, 0, 0, kNoPlayer, double(seller), 50000, 1}));
  EXPECT_EQ(db.lista_selezionati[0], 1) << "a banned favourite stays a favourite";

  // This second half carries on from the first without going back to the base world, which is why
  // the news count below is three above the base.
  contract_offer(signed_up, 1, 11, 2017);
  g.rng.script_across_reseeds({0.5 / 2000, unit_for(signed_up, n_), 0.0, unit_for(24, 24)});
  Squalifiche_Varie(g);
  ASSERT_EQ(news(), base_->db.tot_news + 3) << "no ban news for a free agent, only the offer's";
  i = news() - 1;
  EXPECT_EQ(body(i), "Your offer for " + sn(signed_up) +
                         " has been withdrawn: the disciplinary committee has banned him for 1085 "
                         "days.");
  // The contract table was empty until now, so this offer is row 0.
  EXPECT_EQ(db.grid_ingaggio.num(IngaggioCol::player, 0), kNoPlayer);
  EXPECT_EQ(db.impegnato_from_player(signed_up), 0) << "he may be offered a contract again";
}

// ---- gossip

TEST_F(RandomStories, GossipIsTriedOnlyOnTheRollOfZeroAndNeverAboutAFreeAgent) {
  struct Case {
    double roll;
    bool free;
    bool filed;
  };
  // The roll is random_round(5), and 0 covers half a step, 0.5 / 5 of the range, or 1 day in 10. A
  // unit of 0.4999 / 5 still rounds to 0, while 0.5 / 5 already gives 1.
  for (const Case& c :
       {Case{0.0, false, true}, Case{0.4999 / 5, false, true}, Case{0.5 / 5, false, false},
        Case{0.99, false, false}, Case{0.0, true, false}}) {
    SCOPED_TRACE(std::to_string(c.roll) + (c.free ? " free agent" : ""));
    g.db = base_->db;
    g.rng = base_->rng;
    const int player = c.free ? free_agent() : computer_player();
    // The gossip routine does not reseed between its draws, so a plain script is enough: the roll,
    // the row and the kind.
    g.rng.script({c.roll, unit_for(player, n_), 0.0});
    Notizia_Ganza(g);
    EXPECT_EQ(news(), base_->db.tot_news + (c.filed ? 1 : 0));
    // A roll that fails draws no row; a free agent ends the day's try before the kind.
    EXPECT_EQ(g.rng.scripted_left(), c.filed ? 0u : c.free ? 1u : 2u);
  }
}

// The kind from random_round(65) + 1, its form filled with the player, his club and its
// president in the current language, linked to the player and his club.
TEST_F(RandomStories, TheGossipKindAndItsNames) {
  struct Case {
    double unit;
    int kind;
    double language;
  };
  // The unit times 65 is rounded and raised by one: 0.99 gives 64.35, so 64 and kind 65; 64.5 / 65
  // gives the top value 65 and kind 66; 14.6 / 65 gives 15 and kind 16. The English kind 16 has to
  // stay last, because the check after the loop reads the newest item.
  for (const Case& c :
       {Case{0.0, 1, 0}, Case{0.5 / 65, 2, 1}, Case{0.99, 65, 2}, Case{64.5 / 65, 66, 0},
        Case{64.5 / 65, 66, 1}, Case{64.5 / 65, 66, 2}, Case{14.6 / 65, 16, 0}}) {
    SCOPED_TRACE("kind " + std::to_string(c.kind));
    g.db = base_->db;
    set_date(14, 10, 2017);
    Db& db = g.db;
    db.language = c.language;
    const int player = user_player();  // the user's own players get stories like anyone
    const double club = db.team_from_player(player);
    // The president gets a name of the test's own, so that it can be recognised in the text.
    db.grid_team.set(TeamCol::pres, row_of(club), "Ottavio Presidenti");
    g.rng.script({0.0, unit_for(player, n_), c.unit});
    Notizia_Ganza(g);
    ASSERT_EQ(news(), base_->db.tot_news + 1);
    const int i = news() - 1;
    // The expected text comes from the form table itself, so rewording a story needs no change
    // here. What is tested is the choice of kind and language and the names put in.
    const StoryForm& f = gossip_forms(c.kind).in(static_cast<int>(c.language));
    const std::string club_name = db.name_from_team(club);
    const auto fill = [&](const char* form) {
      return fill_form(form, {{"SN", sn(player)},
                              {"NS", ns(player)},
                              {"club", club_name},
                              {"pres", "Ottavio Presidenti"}});
    };
    EXPECT_EQ(title(i), fill(f.title));
    EXPECT_EQ(body(i), fill(f.body));
    // Both sides are filled by fill_form, so a placeholder with no value could pass the
    // comparisons above. A brace left in the text gives it away.
    EXPECT_EQ(body(i).find('{'), std::string::npos);
    EXPECT_EQ(link1(i), player);
    EXPECT_EQ(link2(i), club);
    expect_dated_today(i);
  }
  // The English kind 16 names the president; its Italian form does not.
  EXPECT_NE(body(news() - 1).find("President Ottavio Presidenti"), std::string::npos);
}

// ---- coach insults

class CoachInsults : public RandomStories {
 protected:
  // Both counts are kept as doubles, the form unit_for() takes, and are the ranges of the
  // speaker's and the target's draws.
  void SetUp() override {
    RandomStories::SetUp();
    coaches_ = g.db.tot_coach;
    clubs_ = g.db.tot_team;
  }
  // The coach of a club.
  int coach_of(int club) const { return to_int(g.db.coach_from_team(club)); }
  double coaches_ = 0, clubs_ = 0;
};

TEST_F(CoachInsults, TheRollTheSpeakerAndTheCasesThatFileNothing) {
  // Club 3's coach speaks in these tests. The target unit 0.0 stands for club 0, which fits him
  // only while both clubs are in the same championship.
  const int speaker = coach_of(3), user_coach = to_int(g.db.id_allenatore);
  ASSERT_EQ(g.db.champ_from_team(3), 5);
  int jobless = -1;
  // Row 0 is left out because the speaker's draw refuses it. If several coaches have no club, the
  // last of them is used.
  for (int c = 1; c < count_of(coaches_); ++c)
    if (g.db.team_from_coach(c) == kNoClub) jobless = c;
  ASSERT_GT(jobless, 0) << "the user's club's seed coach lost his job at the career start";
  struct Case {
    std::vector<double> units;  // the roll, then the speaker's draws
    bool filed;
    size_t left;  // draws not taken
  };
  // A full story takes the roll, the speaker, the kind and the target. The roll is
  // random_round(20), so 0.5 / 20 already gives 1 and leaves three draws. A coach without a club,
  // or the user's own, ends the try after the second draw and leaves two.
  const std::vector<Case> cases = {
      {{0.0, unit_for(speaker, coaches_), 0.0, 0.0}, true, 0},
      {{0.4999 / 20, unit_for(speaker, coaches_), 0.0, 0.0}, true, 0},
      {{0.5 / 20, unit_for(speaker, coaches_), 0.0, 0.0}, false, 3},
      // Coach row 0 and the top value are drawn again.
      {{0.0, 0.0, unit_for(coaches_, coaches_), unit_for(speaker, coaches_), 0.0, 0.0}, true, 0},
      {{0.0, unit_for(jobless, coaches_), 0.0, 0.0}, false, 2},
      {{0.0, unit_for(user_coach, coaches_), 0.0, 0.0}, false, 2},
  };
  for (size_t k = 0; k < cases.size(); ++k) {
    SCOPED_TRACE("case " + std::to_string(k));
    g.db = base_->db;
    g.rng = base_->rng;
    g.rng.script(cases[k].units);
    Notizia_Ganza_Coach(g);
    EXPECT_EQ(news(), base_->db.tot_news + (cases[k].filed ? 1 : 0));
    EXPECT_EQ(g.rng.scripted_left(), cases[k].left);
    if (cases[k].filed) {
      // A coach is linked by his row number made negative, which sets him apart from a player in
      // the same column.
      EXPECT_EQ(link1(news() - 1), -speaker);
      EXPECT_EQ(link2(news() - 1), 3);
    }
  }
}

// The kind from random_round(3) + 1; the target drawn again until it is another club of the
// speaker's championship, the top value of the draw standing for club 0.
TEST_F(CoachInsults, TheKindAndTheTarget) {
  const int speaker = coach_of(3);
  const double other_league = 40;
  // The cases rest on these two facts: club 40 must be refused as a target and club 0 accepted.
  ASSERT_NE(g.db.champ_from_team(other_league), 5);
  ASSERT_EQ(g.db.champ_from_team(0), 5);
  struct Case {
    double kind_unit;
    int kind;
    std::vector<double> targets;
    int target;
    double language;
  };
  // The second case draws the speaker's own club 3, then club 40 of another championship, and
  // settles on club 0. The third draws the top value, one past the last club, which becomes club 0
  // instead of being drawn again.
  const std::vector<Case> cases = {
      {0.0, 1, {unit_for(7, clubs_)}, 7, 0},
      {0.5 / 3,
       2,
       {unit_for(3, clubs_), unit_for(other_league, clubs_), unit_for(0, clubs_)},
       0,
       1},
      {2.4 / 3, 3, {unit_for(clubs_, clubs_)}, 0, 2},
      {0.9, 4, {unit_for(15, clubs_)}, 15, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("kind " + std::to_string(c.kind));
    g.db = base_->db;
    set_date(14, 10, 2017);
    Db& db = g.db;
    db.language = c.language;
    // The targets go last, as many as the case needs: every refused one costs a further draw.
    std::vector<double> units = {0.0, unit_for(speaker, coaches_), c.kind_unit};
    units.insert(units.end(), c.targets.begin(), c.targets.end());
    g.rng.script(units);
    Notizia_Ganza_Coach(g);
    ASSERT_EQ(news(), base_->db.tot_news + 1);
    // With nothing left over, the refused targets were really drawn and the accepted one ended the
    // search.
    EXPECT_EQ(g.rng.scripted_left(), 0u);
    const int i = news() - 1;
    const std::string surname = db.grid_coach.str(CoachCol::surname, speaker);
    const std::string name = db.grid_coach.str(CoachCol::name, speaker);
    const StoryForm& f = insult_forms(c.kind).in(static_cast<int>(c.language));
    const auto fill = [&](const char* form) {
      return fill_form(form, {{"SN", surname + " " + name},
                              {"NS", name + " " + surname},
                              {"club", db.name_from_team(3)},
                              {"target", db.name_from_team(c.target)}});
    };
    EXPECT_EQ(title(i), fill(f.title));
    EXPECT_EQ(body(i), fill(f.body));
    EXPECT_EQ(link1(i), -speaker);
    EXPECT_EQ(link2(i), 3);
    expect_dated_today(i);
  }
}

// ---- the rates over many days

// Observed against expected within four standard errors of a sum of daily coin tosses.
void expect_rate(double observed, double expected, double variance, const char* what) {
  // For the deaths, 400000 days at 1 in 4000 make 100 expected with a variance just under 100, so
  // the margin is about 40 and any count from 61 to 139 passes.
  const double margin = 4 * std::sqrt(variance);
  EXPECT_NEAR(observed, expected, margin) << what << ": expected " << expected;
}

// The share of player rows with a club, row 0 weighing half as much as the others.
double club_share(const Db& db) {
  // Rounding gives both ends of the draw half a step, and the top value is drawn again, which
  // leaves row 0 with half a share. Counted in halves, 4 rows weigh 1 + 2 + 2 + 2 = 7, which is 2
  // * 4 - 1.
  const int n = count_of(db.tot_player);
  double weight = 0;
  for (int id = 0; id < n; ++id)
    if (db.team_from_player(id) != kNoClub) weight += id == 0 ? 1 : 2;
  return weight / (2.0 * n - 1);
}

// Each routine alone, day after day from a fixed seed, through its own rolls (and its reseeds).
TEST_F(RandomStories, OverManyDaysEachStoryComesAtTheRateOfItsDraws) {
  constexpr int kDays = 400000;
  int deaths = 0;
  for (int day = 0; day < kDays; ++day) {
    // A day counts once if the news grew at all, however many items it filed.
    const int before = news();
    Morte(g);
    deaths += news() > before;
  }
  expect_rate(deaths, kDays / 4000.0, kDays / 4000.0 * (1 - 1 / 4000.0), "deaths");

  // A ban leaves its mark in the availability columns: counted every 50 days, then cleared.
  g.db = base_->db;
  // The news cannot be used to count bans, because a banned free agent gets none.
  int bans = 0;
  for (int day = 0; day < kDays; day += 50) {
    // Blocks of 50 days save scanning the table daily. One player banned twice within a block
    // would count once, but a block expects just 50 / 2000 = 0.025 bans.
    for (int k = 0; k < 50; ++k) Squalifiche_Varie(g);
    for (int id = 0; id < count_of(g.db.tot_player); ++id) {
      if (g.db.inj_from_player(id) != kSuspended) continue;
      ++bans;
      // The mark is cleared so that the next block does not count the same ban again.
      g.db.grid_player.set(PlayerCol::inj, id, kAvailable);
    }
  }
  expect_rate(bans, kDays / 2000.0, kDays / 2000.0 * (1 - 1 / 2000.0), "bans");

  // Gossip and insults change nothing, so each day has the same odds.
  constexpr int kStoryDays = 40000;
  // The base world has to be back before the share is worked out, since the bans above moved
  // players out of their clubs.
  g.db = base_->db;
  // 0.1 is the chance of rolling 0 with random_round(5). A draw that lands on a free agent files
  // nothing, hence the factor for players with a club.
  const double gossip_p = 0.1 * club_share(g.db);
  for (int day = 0; day < kStoryDays; ++day) Notizia_Ganza(g);
  expect_rate(news() - base_->db.tot_news, kStoryDays * gossip_p,
              kStoryDays * gossip_p * (1 - gossip_p), "gossip");

  g.db = base_->db;
  int speakers = 0;  // coach rows 1 up with a club that is not the user's
  for (int c = 1; c < count_of(g.db.tot_coach); ++c) {
    const double club = g.db.team_from_coach(c);
    speakers += club != kNoClub && club != g.db.squadra_id;
  }
  // The roll of 0 on random_round(20) comes 1 day in 40. With row 0 and the top value drawn again,
  // the other tot_coach - 1 rows are equally likely.
  const double insult_p = speakers / (40.0 * (g.db.tot_coach - 1));
  for (int day = 0; day < kStoryDays; ++day) Notizia_Ganza_Coach(g);
  expect_rate(news() - base_->db.tot_news, kStoryDays * insult_p,
              kStoryDays * insult_p * (1 - insult_p), "insults");
}

// The row of a death or a ban is drawn after a reseed from the clock: with the fixed seed of the
// tests and the driver the same days give the same deaths and bans, while the game itself,
// which has no fixed seed, takes the clock's.
TEST_F(RandomStories, TheReseedBeforeTheRowIsTheFixedSeedsOrTheClocks) {
  // A second game with the same tables and the same random source, played in step with the first;
  // each has its own copy, so neither takes the other's draws.
  Game again;
  again.db = g.db;
  again.rng = g.rng;
  for (int day = 0; day < 20000; ++day) {
    Morte(g);
    Squalifiche_Varie(g);
    Morte(again);
    Squalifiche_Varie(again);
  }
  // Without this the two comparisons below could pass on worlds where nothing happened. About 5
  // deaths and 10 bans are expected in 20000 days.
  EXPECT_GT(news(), base_->db.tot_news) << "some died or were banned";
  EXPECT_EQ(g.db.grid_player, again.db.grid_player);
  EXPECT_EQ(g.db.grid_new, again.db.grid_new);

  // Three deaths on the same rolls from the same state, but each row from the clock.
  std::vector<std::string> first, second;
  for (std::vector<std::string>* victims : {&first, &second}) {
    g.db = base_->db;
    g.rng = base_->rng;
    // Removing the fixed seed makes the reseed inside Morte take the clock.
    g.rng.set_fixed_seed(std::nullopt);
    for (int k = 0; k < 3; ++k) {
      // Just the roll is scripted, so the death is certain while the victim's row comes from the
      // reseeded source.
      g.rng.script_across_reseeds({0.0});
      Morte(g);
      // The body names the dead player, so it tells the victims apart even though his row is
      // already somebody else's. The lists differ as soon as one of the three deaths does.
      victims->push_back(body(news() - 1));
    }
  }
  EXPECT_NE(first, second);
}

}  // namespace
}  // namespace tarvolin
