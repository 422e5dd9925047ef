// The player card: what it writes from the tables (grades, figures, contract, papers), the
// header's presses, the tabs, MANAGE with the market's dialogs, the two INFO rows that lead
// on, and its back key and links by the navigation codes.
#include "ui/cards/player_card.h"

#include <gtest/gtest.h>

#include "core/favourites.h"
#include "ui/browse/favourites_list.h"
#include "ui/browse/ricerca.h"
#include "ui/cards/card_driver.h"
#include "ui/hub/news_inbox.h"

namespace tarvolin {
namespace {

using nav::Screen;
using testing::CardDriver;

// Checks the player card at two levels: the functions that turn table values into text are called
// directly, and the card itself is driven by taps, drags and the back key. Navigation tests follow
// pag_situa for the code, selected[1] for the club in context, selected[2] for the player and
// tm_opz_sel for the team screen's tab, since together these decide where a press or the back key
// leads. Dialogs opened from the card are recorded in d.dialogs and not really shown, so a test
// says by hand which one is up. Tests that loop over cases carry the tables and the open screens
// from one case to the next and reset what matters.
class PlayerCardTest : public ::testing::Test {
 protected:
  Db& db() { return d.g.db; }
  void set(PlayerCol c, int p, double v) { db().grid_player.set(c, p, v); }
  void set_stat(StatCol c, int p, double v) { db().grid_stat.set(c, p, v); }
  void tap(int area) { d.tap_area(player_card::areas(), area); }
  void tap_info_row(int k) {
    player_card* card = d.find<player_card>();
    ASSERT_NE(card, nullptr);
    // The row's place depends on the height passed in, so the INFO tab must already be chosen;
    // callers tap it or open the card with kCardInfo. The tap lands half a row below the top, in
    // the middle.
    d.tap(300, card->row_top(k, player_card::kInfoRow) + player_card::kInfoRow / 2);
  }
  // The text of the message on show, or "" when none.
  std::string message_text() {
    // Steps a frame before looking, so a message asked for by the last press has time to appear.
    // Each call therefore moves the game on by one frame.
    d.frames(1);
    const message* m = d.find<message>();
    return m ? m->text : std::string();
  }
  CardDriver d;
};

TEST(PlayerCardTexts, PotentialGrades) {
  struct Case {
    double potential;
    const char* grade;
  };
  // The upper end of a band belongs to it: 10 is still D and 11 is C-, 20 is C- and 21 is C, 90 is
  // A and 91 is A+. Values above 100, below 0 or not whole get no grade and are written as the
  // number itself, such as 55.5.
  for (const Case& c :
       {Case{0, "D"}, Case{10, "D"}, Case{11, "C-"}, Case{20, "C-"}, Case{21, "C"}, Case{40, "C+"},
        Case{41, "B-"}, Case{70, "B+"}, Case{80, "A-"}, Case{90, "A"}, Case{91, "A+"},
        Case{100, "A+"}, Case{1095, "1095"}, Case{-3, "-3"}, Case{55.5, "55.5"}})
    EXPECT_EQ(potential_grade(c.potential), c.grade) << c.potential;
}

TEST(PlayerCardTexts, FiguresHaveOneDecimalButTheSmallWholeOnes) {
  struct Case {
    double v;
    const char* text;
  };
  // The switch comes between 9 and 10: whole values up to 9 stand bare, while 10 already reads
  // 10.0. Other values are rounded to one decimal with a half going up, so 2.25 gives 2.3 and not
  // 2.2.
  for (const Case& c : {Case{0, "0"}, Case{7, "7"}, Case{9, "9"}, Case{10, "10.0"},
                        Case{12, "12.0"}, Case{85, "85.0"}, Case{1.4286, "1.4"}, Case{2.25, "2.3"},
                        Case{8.5, "8.5"}, Case{100, "100.0"}})
    EXPECT_EQ(stat_figure_text(c.v), c.text) << c.v;
}

TEST_F(PlayerCardTest, StatsWithoutGamesShowDashesAndZeroTotals) {
  const int p = d.own_player();
  // All fourteen figures are cleared, so nothing the tables held for this player can show through.
  for (int col = 1; col <= 14; ++col) set_stat(static_cast<StatCol>(col), p, 0);
  const std::array<StatFigure, 11> f = stat_figures(db(), p);
  EXPECT_EQ(f[0].label, "Played");
  EXPECT_EQ(f[0].value, "0");
  EXPECT_EQ(f[0].under, "-");
  // With no games there is nothing to divide by, so the average is a dash, while the total below
  // it is still a true 0.
  for (int k = 1; k <= 7; ++k) {
    EXPECT_EQ(f[k].value, "-") << k;
    EXPECT_EQ(f[k].under, "0 TOT") << k;
  }
  // The shooting rows depend on attempts in the same way: none gives a dash before the percent
  // sign, with both counts still written as 0/0.
  for (int k = 8; k <= 10; ++k) {
    EXPECT_EQ(f[k].value, "- %") << k;
    EXPECT_EQ(f[k].under, "TOT 0/0") << k;
  }
}

TEST_F(PlayerCardTest, StatsPerGameAndShooting) {
  const int p = d.own_player();
  // Seven games make the averages easy to follow: 140 minutes give 20.0, 63 points give 9 without
  // a decimal, 10 rebounds give 1.4286 and so 1.4, and 0 assists give 0 and not a dash.
  set_stat(StatCol::giocate, p, 7);
  set_stat(StatCol::min, p, 140);
  set_stat(StatCol::pti, p, 63);
  set_stat(StatCol::reb, p, 10);
  set_stat(StatCol::ass, p, 0);
  set_stat(StatCol::t2r, p, 3);
  set_stat(StatCol::t2t, p, 4);
  set_stat(StatCol::t3r, p, 0);
  set_stat(StatCol::t3t, p, 3);
  set_stat(StatCol::tlr, p, 17);
  set_stat(StatCol::tlt, p, 20);
  std::array<StatFigure, 11> f = stat_figures(db(), p);
  EXPECT_EQ(f[0].value, "7");
  EXPECT_EQ(f[1].value, "20.0");
  EXPECT_EQ(f[1].under, "140 TOT");
  EXPECT_EQ(f[2].value, "9");
  EXPECT_EQ(f[3].value, "1.4");
  EXPECT_EQ(f[4].value, "0");
  // 3 of 4 is 75.0 % and 17 of 20 is 85.0 %. Between them, 0 of 3 reads 0 % and not a dash,
  // because shots were tried and missed.
  EXPECT_EQ(f[8].value, "75.0 %");
  EXPECT_EQ(f[8].under, "TOT 3/4");
  EXPECT_EQ(f[9].value, "0 %");
  EXPECT_EQ(f[10].value, "85.0 %");
  EXPECT_EQ(f[10].label, "FT");
  // The 17 made shots stay in the table, which shows that the attempts alone decide on the dash.
  set_stat(StatCol::tlt, p, 0);
  EXPECT_EQ(stat_figures(db(), p)[10].value, "- %") << "no attempts";
  // The games played go through the same number format as the averages, so the tenth game turns 9
  // into 10.0.
  for (double games : {9.0, 10.0}) {
    set_stat(StatCol::giocate, p, games);
    EXPECT_EQ(stat_figures(db(), p)[0].value, games == 9 ? "9" : "10.0");
  }
  db().language = 1;
  f = stat_figures(db(), p);
  EXPECT_EQ(f[0].label, "Giocate");
  EXPECT_EQ(f[10].label, "TL");
}

TEST_F(PlayerCardTest, TheSalaryLineCountsYearsByLanguage) {
  const int p = d.own_player();
  set(PlayerCol::stip, p, 12345);
  struct Case {
    double days, language;
    const char* line;
  };
  // The year count follows the language. 400 days are about 1.1 years: English goes up to 2, while
  // the other two go to the nearest and write 1. The 600 days, about 1.6 years, show Italian
  // reaching 2, and exactly 365 days make 1 in all three.
  for (const Case& c : {Case{400, 0, "12,345 Dn. for 2 years (400 days)"},
                        Case{400, 1, "12,345 Dn. per 1 anni (400 giorni)"},
                        Case{400, 2, "12,345 Dn. por 1 anos (400 dias)"},
                        Case{365, 0, "12,345 Dn. for 1 years (365 days)"},
                        Case{365, 1, "12,345 Dn. per 1 anni (365 giorni)"},
                        Case{365, 2, "12,345 Dn. por 1 anos (365 dias)"},
                        Case{600, 1, "12,345 Dn. per 2 anni (600 giorni)"}}) {
    set(PlayerCol::scadenza, p, c.days);
    db().language = c.language;
    EXPECT_EQ(salary_line(db(), p), c.line);
  }
}

TEST_F(PlayerCardTest, InfoRowsOfAPlayerOfAClub) {
  const int p = d.other_player();
  // Read from the table and not assumed, so the expected name is right whichever club the driver's
  // player belongs to.
  const double club = db().team_from_player(p);
  set(PlayerCol::stato, p, 2);
  set(PlayerCol::prezzo, p, 1234567);
  set(PlayerCol::inj, p, 5);
  set(PlayerCol::dd_inj, p, 12);
  set(PlayerCol::pres, p, 4);
  set(PlayerCol::dur_pre, p, 30);
  std::array<InfoRow, 10> rows = info_rows(db(), p);
  EXPECT_EQ(rows[0].caption, "Team");
  EXPECT_EQ(rows[0].value, db().name_from_team(club));
  EXPECT_EQ(rows[1].value, "On Sale");
  EXPECT_EQ(rows[2].value, "1,234,567 Denarius");
  EXPECT_EQ(rows[3].value, salary_line(db(), p));
  EXPECT_EQ(rows[4].caption, "From");
  EXPECT_EQ(rows[4].value,
            db().grid_nation.str(NationCol::name, to_int(db().nation_from_player(p))));
  // The number in the injury column is a row of the injuries table, here row 5, and the days come
  // from the column beside it. The Squalify row below keeps its dash meanwhile.
  EXPECT_EQ(rows[5].value, db().grid_inj.str(InjCol::name, 5) + " (12 days)");
  EXPECT_EQ(rows[6].value, "-");
  EXPECT_EQ(rows[7].value, number_text(db().born_from_player(p)));
  EXPECT_EQ(rows[8].value, role_name(db().ruolo_from_player(p), 0));
  EXPECT_EQ(rows[9].caption, "");
  // The loan row has no caption of its own and names the lending club, 4 here, with the days left
  // on the loan.
  EXPECT_EQ(rows[9].value, "Loan from " + db().name_from_team(4) + " (30 days)");
  // State 2 was checked above as on sale; these two passes cover 0 and 1.
  for (double state : {0.0, 1.0}) {
    set(PlayerCol::stato, p, state);
    EXPECT_EQ(info_rows(db(), p)[1].value, state == 0 ? "Not declared" : "Not on Sale");
  }
  // A ban fills the Squalify row only.
  set(PlayerCol::inj, p, kSuspended);
  set(PlayerCol::dd_inj, p, 3);
  set(PlayerCol::pres, p, kNoClub);
  // The state is still 1 from the last pass of the loop, which is why the sale row is expected to
  // read Incedibile. With no lending club the loan row is empty, without even a dash.
  db().language = 1;
  rows = info_rows(db(), p);
  EXPECT_EQ(rows[5].value, "-");
  EXPECT_EQ(rows[6].value, "Squalificato per 3 giorni");
  EXPECT_EQ(rows[9].value, "");
  EXPECT_EQ(rows[1].value, "Incedibile");
  // These three codes share the column with injuries and bans but are neither, so both rows fall
  // back to a dash and there is no injury text for the header to show.
  for (double code : {double{kCalledUpTired}, double{kFouledOut}, double{kAvailable}}) {
    set(PlayerCol::inj, p, code);
    EXPECT_EQ(info_rows(db(), p)[5].value, "-") << code;
    EXPECT_EQ(info_rows(db(), p)[6].value, "-") << code;
    EXPECT_EQ(injury_message(db(), p), "") << code;
  }
}

TEST_F(PlayerCardTest, AFreeAgentShowsFreeAgentAndThreeDashes) {
  const int p = d.free_agent();
  for (double lang : {0.0, 1.0, 2.0}) {
    db().language = lang;
    const std::array<InfoRow, 10> rows = info_rows(db(), p);
    // The words stay English in all three languages, and the dashes replace the sale state, the
    // price and the salary.
    EXPECT_EQ(rows[0].value, "Free Agent");
    EXPECT_EQ(rows[1].value, "-");
    EXPECT_EQ(rows[2].value, "-");
    EXPECT_EQ(rows[3].value, "-");
  }
}

TEST_F(PlayerCardTest, TheStarAddsAndRemovesAFavourite) {
  const int p = d.own_player();
  d.open_player(p, 0);
  tap(player_card::kStar);
  EXPECT_EQ(Verifica_Selezionati(d.g, p), 1);
  tap(player_card::kStar);
  EXPECT_EQ(Verifica_Selezionati(d.g, p), 0);
  // With 50 favourites the list refuses, with its message.
  for (int k = 0; k < 50; ++k) Aggiungi_Selezionati(d.g, 1000 + k);
  // The ids added run from 1000 to 1049, which fills the list exactly, so this press would be the
  // 51st.
  tap(player_card::kStar);
  EXPECT_EQ(Verifica_Selezionati(d.g, p), 0);
  EXPECT_NE(message_text().find("MAX FAVORITE PLAYERS: 50!"), std::string::npos);
  d.close_messages();
  // Under a dialog the star does nothing.
  db().lista_selezionati[0] = 0;
  // Room is made in the list first: were it still full, the check below would pass whatever the
  // star did, and the dialog would prove nothing.
  open_message(d.rt, d.g, "Hello");
  d.frames(1);
  tap(player_card::kStar);
  EXPECT_EQ(Verifica_Selezionati(d.g, p), 0);
}

TEST_F(PlayerCardTest, TheHeadersPressesOpenTheirMessages) {
  const int p = d.other_player();
  set(PlayerCol::inj, p, 5);
  set(PlayerCol::dd_inj, p, 12);
  set(PlayerCol::ab, p, 3);
  d.open_player(p, 0);
  tap(player_card::kEmblem);
  // A text under 70 characters gets a leading line break.
  EXPECT_EQ(message_text(), "###Injury##" + db().grid_inj.str(InjCol::name, 5) + " (12 days)");
  // Each message has to be closed before the next press, since an open dialog holds the card's
  // controls back.
  d.close_messages();
  tap(player_card::kFlag);
  EXPECT_EQ(message_text(),
            "###Nationality##" +
                db().grid_nation.str(NationCol::name, to_int(db().nation_from_player(p))));
  d.close_messages();
  tap(player_card::kAbility);
  // The first # is the break added to a short text, so the ability's own text starts at its
  // heading, where the injury's starts with two more breaks.
  EXPECT_EQ(message_text(), "#ABILITY#3-POINT SPECIALIST#He can be lethal from the arch!");
  d.close_messages();
  // The language changes with the card still open, and the next message follows it: the text is
  // put together at the press, not when the card opens.
  db().language = 2;
  tap(player_card::kEmblem);
  EXPECT_EQ(message_text(), "###Lesion##" + db().grid_inj.str(InjCol::name, 5) + " (12 dias)");
  d.close_messages();
  // A ban shows the cross too, but a press on it opens nothing; neither does an ability box
  // that stays empty.
  set(PlayerCol::inj, p, kSuspended);
  set(PlayerCol::ab, p, 0);
  tap(player_card::kEmblem);
  tap(player_card::kAbility);
  // One check serves both presses, since either of them would have left a message here. The player
  // belongs to another club, so an ability of 0 gives no "+" and no visit to the shop.
  EXPECT_EQ(message_text(), "");
  EXPECT_TRUE(d.shop_visits == 0);
}

TEST_F(PlayerCardTest, TheAbilityPlusOfAnOwnPlayerLeavesForTheDiamondShop) {
  const int p = d.own_player();
  set(PlayerCol::ab, p, 0);
  d.open_player(p, 0, db().squadra_id);
  tap(player_card::kAbility);
  EXPECT_EQ(d.last_opened().to, Screen::DiamondSpending);
  // Code 40 stands for a player where the coach card sends 41, and selected[2] carries which
  // player the diamonds are for.
  EXPECT_EQ(db().pag_situa, 40);
  EXPECT_EQ(db().selected[2], p);
}

TEST_F(PlayerCardTest, TabsAndTheirScroll) {
  player_card* card = d.open_player(d.own_player(), 0);
  EXPECT_EQ(card->opz_sel, nav::kCardSkills);
  d.drag(300, 1200, 800, 8);
  // Lets the list come to rest, because the offset read next is compared for equality after
  // another tap and a list still gliding would fail that.
  d.frames(30);
  const float scrolled = card->list().offset();
  EXPECT_LT(scrolled, 0) << "the fifteen skills scroll";
  tap(player_card::kTabSkills);
  EXPECT_EQ(card->list().offset(), scrolled) << "the chosen tab again keeps the scroll";
  // Changing to another tab puts the list back to its top, unlike a second tap on the chosen one.
  tap(player_card::kTabStats);
  EXPECT_EQ(card->opz_sel, nav::kCardStats);
  EXPECT_EQ(card->list().offset(), 0);
  d.drag(300, 1200, 800, 8);
  EXPECT_EQ(card->list().offset(), 0) << "the figures do not scroll";
  tap(player_card::kTabInfo);
  EXPECT_EQ(card->opz_sel, nav::kCardInfo);
  tap(player_card::kTabManage);
  EXPECT_EQ(card->opz_sel, nav::kCardInfo) << "MANAGE is a button, never a tab";
  // The dialog does open, so the unchanged tab above is not the sign of a press that missed.
  ASSERT_EQ(d.dialogs.opened.size(), 1u);
}

TEST_F(PlayerCardTest, TheTeamTabsOpenTheCardOnTheirTab) {
  struct Case {
    nav::Control from;
    int tab, team_tab;
  };
  // Each control sets two tabs at once: the one the card opens on, and the team tab left in
  // tm_opz_sel for the way back. From the roster these are the skills and 0.
  for (const Case& c : {Case{nav::Control::StatsPlayer, nav::kCardStats, nav::kTeamStats},
                        Case{nav::Control::FinancePlayer, nav::kCardInfo, nav::kTeamFinance},
                        Case{nav::Control::RosterPlayer, nav::kCardSkills, 0}}) {
    // Clears the card of the previous case, so the one found below must come from this control.
    d.rt.destroy_all<HubScreen>();
    db().pag_situa = 3;
    db().tm_opz_sel = 0;
    db().selected[2] = d.own_player();
    follow(d.rt, d.g, c.from);
    ASSERT_NE(d.find<player_card>(), nullptr);
    EXPECT_EQ(d.find<player_card>()->opz_sel, c.tab);
    EXPECT_EQ(db().tm_opz_sel, c.team_tab);
    EXPECT_EQ(db().pag_situa, 3);
  }
}

// The dialogs here are stand-ins: what a real dialog asks of the networks as it opens is
// counted with the real ones (ManageDialogs.ThePlayerCardOpensTheseDialogs).
TEST_F(PlayerCardTest, ManageOpensTheDialogOfThePlayersKind) {
  struct Case {
    const char* who;
    int player;
    double pending;
    bool up;
    int dialog;  // -1 none
    bool message;
    int walls, interstitials;
  };
  const int own = d.own_player(), other = d.other_player(), free = d.free_agent();
  constexpr int kMio = static_cast<int>(CardDialog::RosterMioPlayer);
  constexpr int kFree = static_cast<int>(CardDialog::RosterFreePlayer);
  constexpr int kAltri = static_cast<int>(CardDialog::RosterAltriPlayer);
  // An own player's dialog opens even with an offer pending, and it is the one kind that asks for
  // a wall. For a free agent or another club's player a pending offer brings the message in place
  // of the dialog. A dialog of the kind already up stops the press altogether, with no wall and no
  // message.
  for (const Case& c : {Case{"own", own, 0, false, kMio, false, 1, 0},
                        Case{"own, offer pending", own, 1, false, kMio, false, 1, 0},
                        Case{"own, dialog up", own, 0, true, -1, false, 0, 0},
                        Case{"free", free, 0, false, kFree, false, 0, 0},
                        Case{"free, offer pending", free, 1, false, -1, true, 0, 0},
                        Case{"free, dialog up", free, 0, true, -1, false, 0, 0},
                        Case{"other", other, 0, false, kAltri, false, 0, 0},
                        Case{"other, offer pending", other, 1, false, -1, true, 0, 0}}) {
    // The message of a pending offer is still open when the next case starts and would hold its
    // MANAGE press back.
    d.close_messages();
    d.dialogs.opened.clear();
    d.dialogs.up.clear();
    // A fresh network state brings the request counts back to zero, so each case sees just its
    // own.
    d.g.second_network = {};
    d.g.second_network.started = true;
    set(PlayerCol::impegnato, c.player, c.pending);
    const CardDialog kind = c.player == own    ? CardDialog::RosterMioPlayer
                            : c.player == free ? CardDialog::RosterFreePlayer
                                               : CardDialog::RosterAltriPlayer;
    if (c.up) d.dialogs.up.insert(kind);
    d.open_player(c.player, 0);
    tap(player_card::kTabManage);
    if (c.dialog < 0) {
      EXPECT_TRUE(d.dialogs.opened.empty()) << c.who;
    } else {
      ASSERT_EQ(d.dialogs.opened.size(), 1u) << c.who;
      EXPECT_EQ(static_cast<int>(d.dialogs.opened[0]), c.dialog) << c.who;
    }
    const std::string text = message_text();
    EXPECT_EQ(text.find("You've already done a offert to this player. Wait his reply!!") !=
                  std::string::npos,
              c.message)
        << c.who;
    EXPECT_EQ(d.g.second_network.walls_asked, c.walls) << c.who;
    EXPECT_EQ(d.g.second_network.interstitials_asked, c.interstitials) << c.who;
  }
}

TEST_F(PlayerCardTest, TheTransferStateRowIsTheUsersOnly) {
  d.open_player(d.own_player(), 0);
  tap(player_card::kTabInfo);
  tap_info_row(player_card::kStateRow);
  ASSERT_EQ(d.dialogs.opened.size(), 1u);
  EXPECT_EQ(d.dialogs.opened[0], CardDialog::TransferState);
  // The recorded dialog does not count as standing until it is put in this set, and that is what
  // the row checks before it opens another.
  d.dialogs.up.insert(CardDialog::TransferState);
  tap_info_row(player_card::kStateRow);
  EXPECT_EQ(d.dialogs.opened.size(), 1u) << "never two of a kind";
  // Emptied so that the next refusal can come from the player's club alone and not from a dialog
  // still up.
  d.dialogs.up.clear();
  d.open_player(d.other_player(), 0, kNoClub, nav::kCardInfo);
  tap_info_row(player_card::kStateRow);
  EXPECT_EQ(d.dialogs.opened.size(), 1u);
  // A drag over the row is no tap.
  d.drag(300, 720, 740, 4);
  d.dialogs.opened.clear();
  d.open_player(d.own_player(), 0, kNoClub, nav::kCardInfo);
  // The drag starts 30 below the top of the state row and moves by 10. It begins on a row that
  // would answer a tap, so the empty list shows that the movement cancelled it.
  const float y = d.find<player_card>()->row_top(1, player_card::kInfoRow) + 30;
  d.drag(300, y, y + 10, 2);
  EXPECT_TRUE(d.dialogs.opened.empty());
}

TEST_F(PlayerCardTest, TheClubRowOpensThePlayersClubByTheCode) {
  const int p = d.other_player();
  const double club = db().team_from_player(p);
  struct Case {
    int code;
    double from_club;
    int after;
  };
  // Codes 19, 25 and 41 have their own team code: 21, 27 and 42, and for 19 and 25 a club in
  // context changes nothing. For the other codes the club decides: without one, 0 and 12 both
  // become 15; with one, 2 and 30 stay as they are.
  for (const Case& c : {Case{19, kNoClub, 21}, Case{19, 5, 21}, Case{25, kNoClub, 27},
                        Case{25, 5, 27}, Case{41, kNoClub, 42}, Case{0, kNoClub, 15},
                        Case{12, kNoClub, 15}, Case{2, 5, 2}, Case{30, 5, 30}}) {
    d.shop_visits = 0;
    // Starts on another tab, so the 0 expected below has to be written by the press.
    db().tm_opz_sel = 3;
    d.open_player(p, c.code, c.from_club, nav::kCardInfo);
    tap_info_row(player_card::kClubRow);
    EXPECT_EQ(db().pag_situa, c.after) << c.code;
    // The club opened is the player's own, even where the card was entered from club 5.
    EXPECT_EQ(db().selected[1], club) << c.code;
    EXPECT_EQ(db().tm_opz_sel, 0) << c.code;
    EXPECT_EQ(d.last_opened(), (nav::Go{Screen::TeamCard})) << c.code;
    EXPECT_EQ(d.find<player_card>(), nullptr) << "the card closes, " << c.code;
  }
  // A free agent's row leads nowhere.
  d.shop_visits = 0;
  d.open_player(d.free_agent(), 0, kNoClub, nav::kCardInfo);
  tap_info_row(player_card::kClubRow);
  EXPECT_TRUE(d.shop_visits == 0);
  EXPECT_NE(d.find<player_card>(), nullptr);
  EXPECT_EQ(db().pag_situa, 0);
}

TEST_F(PlayerCardTest, TheBackKeyByTheCode) {
  struct Case {
    int code;
    double club;
    Screen to;
    int after;
    int tab;
  };
  // Code 0 shows how the club decides: without one the key returns to the search, with club 4 to
  // that team, on the tab kept in tm_opz_sel. Codes 30 and 34 go to the team's first tab instead
  // and step down to 28 and 33. Code 19 is still in place when the favourites come back, while the
  // news, the trades and the search end with 0.
  for (const Case& c : {Case{25, 4, Screen::News, 0, nav::kFirstTab},
                        Case{30, 4, Screen::TeamCard, 28, nav::kFirstTab},
                        Case{34, 4, Screen::TeamCard, 33, nav::kFirstTab},
                        Case{41, kNoClub, Screen::Trades, 0, nav::kFirstTab},
                        Case{19, kNoClub, Screen::Favourites, 19, nav::kFirstTab},
                        Case{0, kNoClub, Screen::Search, 0, nav::kFirstTab},
                        Case{0, 4, Screen::TeamCard, 0, nav::kTeamStats},
                        Case{2, 4, Screen::TeamCard, 2, nav::kTeamStats}}) {
    d.shop_visits = 0;
    d.open_player(d.own_player(), c.code, c.club);
    // Set after the card opens, so opening it cannot change the value. The cases that expect the
    // first tab show that the key ignores it there.
    db().tm_opz_sel = nav::kTeamStats;
    d.back();
    // No extra frame is stepped here: this card leaves with the key itself, where the coach card
    // waits one frame more.
    EXPECT_TRUE(d.showing(c.to)) << c.code;
    EXPECT_EQ(d.find<player_card>(), nullptr) << c.code;
    EXPECT_EQ(db().pag_situa, c.after) << c.code;
    if (c.to == Screen::TeamCard || c.to == Screen::Trades) {
      d.frames(1);  // the asked tab stands a frame after the team screen opens
      EXPECT_EQ(d.last_opened(), (nav::Go{c.to, c.tab})) << c.code;
    }
  }
  // Under a dialog the key does nothing.
  d.open_player(d.own_player(), 25);
  open_message(d.rt, d.g, "Hello");
  d.frames(1);
  d.back();
  EXPECT_NE(d.find<player_card>(), nullptr);
}

TEST_F(PlayerCardTest, FavouritesCardTeamAndBackUnwindInOrder) {
  const int p = d.other_player();
  Aggiungi_Selezionati(d.g, p);
  d.choose(10);
  favourites_list* list = d.find<favourites_list>();
  ASSERT_NE(list, nullptr);
  d.tap(300, list->row_top(0) + 55);
  ASSERT_NE(d.find<player_card>(), nullptr);
  EXPECT_EQ(db().pag_situa, 19);
  tap(player_card::kTabInfo);
  tap_info_row(player_card::kClubRow);
  EXPECT_TRUE(d.showing(Screen::TeamCard));
  EXPECT_EQ(db().pag_situa, 21);
  d.back();  // the team screen's: the card again
  ASSERT_NE(d.find<player_card>(), nullptr);
  EXPECT_EQ(db().pag_situa, 19);
  // The club row had put the player's club in selected[1]. Coming back clears it again, as the
  // card was opened from the list without a club, and the next back key then finds the favourites.
  EXPECT_EQ(db().selected[1], kNoClub);
  EXPECT_EQ(db().selected[2], p);
  d.back();
  EXPECT_NE(d.find<favourites_list>(), nullptr);
}

TEST_F(PlayerCardTest, AMessageLinkCardTeamAndBackToTheNews) {
  const int p = d.other_player();
  db().selected[1] = 7;  // a club was in context before the link
  d.choose(1);
  // A positive id links to a player, where a coach's is passed negative.
  open_message(d.rt, d.g, "A player", "", p, -1);
  d.frames(2);
  d.tap(kDialogX + 120, kDialogY + 600);  // the face
  ASSERT_NE(d.find<player_card>(), nullptr);
  EXPECT_EQ(db().pag_situa, 25);
  EXPECT_FALSE(d.showing(Screen::News));
  tap(player_card::kTabInfo);
  tap_info_row(player_card::kClubRow);
  EXPECT_EQ(db().pag_situa, 27);
  d.back();
  ASSERT_NE(d.find<player_card>(), nullptr);
  EXPECT_EQ(db().pag_situa, 25);
  // The link dropped the earlier club 7 for good: the way back from the team screen leaves no
  // club, neither 7 nor the player's.
  EXPECT_EQ(db().selected[1], kNoClub);
  d.back();
  EXPECT_TRUE(d.showing(Screen::News));
  EXPECT_EQ(db().pag_situa, 0);
}

TEST_F(PlayerCardTest, TheSearchCardTeamAndBackToTheSearch) {
  d.choose(8);
  ricerca* search = d.find<ricerca>();
  ASSERT_NE(search, nullptr);
  ASSERT_FALSE(search->results().empty());
  d.tap(300, search->row_top(0) + 50);
  ASSERT_NE(d.find<player_card>(), nullptr);
  EXPECT_EQ(db().pag_situa, 0);
  // The first result depends on the tables and may be a free agent, whose club row leads nowhere,
  // so the trip to the team screen is made just for a player with a club.
  if (db().team_from_player(db().selected[2]) != kNoClub) {
    tap(player_card::kTabInfo);
    tap_info_row(player_card::kClubRow);
    EXPECT_EQ(db().pag_situa, 15);
    d.back();
    ASSERT_NE(d.find<player_card>(), nullptr);
  }
  d.back();
  EXPECT_NE(d.find<ricerca>(), nullptr);
}

TEST_F(PlayerCardTest, TheHubMenuHidesTheCardForGood) {
  d.open_player(d.own_player(), 19);
  // The menu clears the code as well as the card: 19 becomes 0, so no later back key can return to
  // the favourites through it.
  d.open_menu();
  EXPECT_EQ(d.find<player_card>(), nullptr);
  EXPECT_EQ(db().pag_situa, 0);
}

}  // namespace
}  // namespace tarvolin
