/*
 * Gathers the screens' tap areas and texts into two plain lists, built anew at each call from the
 * static functions of the screens. Nothing here draws or handles input: the lists only name the
 * tables and hand them over. The two do not run in parallel: more_apps_button appears with tap
 * areas only, while standing, stats_team, level_up and sponsor_choice appear with texts only, so a
 * position in one says nothing about the other.
 */
#include "ui/screen_tables.h"

#include "ui/browse/coach_ranking.h"
#include "ui/browse/favourites_list.h"
#include "ui/browse/ricerca.h"
#include "ui/browse/schedule.h"
#include "ui/browse/standing.h"
#include "ui/cards/coach_card.h"
#include "ui/cards/level_up.h"
#include "ui/cards/player_card.h"
#include "ui/cards/training.h"
#include "ui/dialogs/offerta.h"
#include "ui/dialogs/question.h"
#include "ui/dialogs/questionsave.h"
#include "ui/dialogs/questionsimula.h"
#include "ui/dialogs/rating_prompt.h"
#include "ui/hub/hub_menu.h"
#include "ui/hub/news_inbox.h"
#include "ui/kit/common_texts.h"
#include "ui/kit/dialog_form.h"
#include "ui/market/manage_dialogs.h"
#include "ui/market/offer_screens.h"
#include "ui/market/trades.h"
#include "ui/match/boxscore.h"
#include "ui/match/call_up_list.h"
#include "ui/match/live_match.h"
#include "ui/match/match_kit.h"
#include "ui/promo/currency_panel.h"
#include "ui/promo/diamond_spending.h"
#include "ui/promo/house_advert.h"
#include "ui/promo/more_apps_button.h"
#include "ui/promo/offer_box.h"
#include "ui/promo/poll_box.h"
#include "ui/promo/video_offer.h"
#include "ui/season/sponsor_choice.h"
#include "ui/start/choose_champ_menu.h"
#include "ui/start/choose_team_menu.h"
#include "ui/start/loading.h"
#include "ui/start/main_menu.h"
#include "ui/start/nuovo_coach.h"
#include "ui/team/finance_team.h"
#include "ui/team/info_team.h"
#include "ui/team/stats_team.h"
#include "ui/team/team_card.h"

namespace tarvolin {

// Each row gives a label, the areas, and the width and height of the space their coordinates are
// measured in. That space is the whole view for full screens, but the form's own size for dialogs
// and a single row's height for tables that repeat down a list, such as the coach_card and
// training rows. A row table listed with the view's height would let an area reaching past its row
// seem in bounds.
std::vector<ScreenTable> all_screen_tables() {
  // A screen whose areas depend on an argument or come in several sets needs a row for each: the
  // dialog form is listed for release and for press, the offer screen for a signing and for a
  // purchase, and the house advert for its banner and its pop-up. offer_box and poll_box have no
  // row because they declare no areas of their own and build on DialogForm.
  return {
      {"dialog form, on release", DialogForm::areas(When::Release), DialogForm::kWidth,
       DialogForm::kHeight},
      {"dialog form, on press", DialogForm::areas(When::Press), DialogForm::kWidth,
       DialogForm::kHeight},
      {"main menu", main_menu::areas(), kViewWidth, kViewHeight},
      {"new coach form", nuovo_coach::areas(), kViewWidth, kViewHeight},
      {"championship choice", choose_champ_menu::areas(), kViewWidth, kViewHeight},
      {"hub header", hub_menu::areas(), kViewWidth, kViewHeight},
      {"news_inbox", news_inbox::areas(), kViewWidth, kViewHeight},
      {"schedule tabs", schedule::areas(), kViewWidth, kViewHeight},
      {"ricerca toggles", ricerca::areas(), kViewWidth, kViewHeight},
      {"favourites_list", favourites_list::areas(), kViewWidth, kViewHeight},
      {"call-up", call_up_list::areas(), kViewWidth, kViewHeight},
      {"live match", live_match::areas(), kViewWidth, kViewHeight},
      {"box score", boxscore::areas(), kViewWidth, kViewHeight},
      {"team_card tabs", team_card::areas(), kViewWidth, kViewHeight},
      {"info_team plus, from its list's top", info_team::areas(), kViewWidth,
       info_team::kLines * info_team::kLineHeight},
      {"finance_team plus", finance_team::areas(), kViewWidth, kViewHeight},
      {"player_card", player_card::areas(), kViewWidth, kViewHeight},
      {"coach_card", coach_card::areas(), kViewWidth, kViewHeight},
      {"coach_card row", coach_card::row_areas(), kViewWidth, coach_card::kRowHeight},
      {"training", training::areas(), kViewWidth, kViewHeight},
      {"training row", training::row_areas(), kViewWidth, training::kRowHeight},
      {"offer screens, with years", OfferScreen::areas(OfferKind::Signing), kViewWidth,
       kViewHeight},
      {"purchase offer", OfferScreen::areas(OfferKind::Purchase), kViewWidth, kViewHeight},
      {"trades", trades::areas(), kViewWidth, kViewHeight},
      // The premium currency's screens and boxes.
      {"diamond_spending", diamond_spending::areas(), kViewWidth, kViewHeight},
      {"currency_panel", currency_panel::areas(), kViewWidth, kViewHeight},
      {"video_offer", video_offer::areas(), kViewWidth, kViewHeight},
      {"house_advert, top banner", house_advert::banner_areas(), kViewWidth, kViewHeight},
      {"house_advert, pop-up", house_advert::popup_areas(), kViewWidth, kViewHeight},
      {"more_apps_button", more_apps_button::areas(), kViewWidth, kViewHeight},
  };
}

// Each function wraps its screen's own row array with a name, as poll_box_texts() does with
// "poll_box" and kRows. A text therefore shows up here only if its file puts it in that array: a
// new Text3 left out of kRows is still drawn by its screen but missed by whoever walks this list.
// A new screen with texts needs both its header above and its call here.
std::vector<TextTable> all_text_tables() {
  return {
      common_texts(),          question_texts(),         questionsave_texts(),
      questionsimula_texts(),  rating_texts(),           main_menu_texts(),
      nuovo_coach_texts(),     loading_texts(),          choose_champ_texts(),
      choose_team_texts(),     hub_menu_texts(),         news_inbox_texts(),
      schedule_texts(),        standing_texts(),         ricerca_texts(),
      favourites_list_texts(), sponsor_choice_texts(),   match_kit_texts(),
      call_up_texts(),         live_match_texts(),       boxscore_texts(),
      offerta_texts(),         team_card_texts(),        info_team_texts(),
      stats_team_texts(),      finance_team_texts(),     coach_ranking_texts(),
      player_card_texts(),     coach_card_texts(),       training_texts(),
      level_up_texts(),        manage_dialog_texts(),    offer_screen_texts(),
      trades_texts(),          diamond_spending_texts(), currency_panel_texts(),
      video_offer_texts(),     house_advert_texts(),     offer_box_texts(),
      poll_box_texts(),
  };
}

}  // namespace tarvolin
