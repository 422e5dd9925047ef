#include "ui/screen_tables.h"

#include "promo/screens/video_offer.h"
#include "ui/browse/favourites_list.h"
#include "ui/browse/ricerca.h"
#include "ui/browse/schedule.h"
#include "ui/browse/standing.h"
#include "ui/dialogs/question.h"
#include "ui/dialogs/questionsave.h"
#include "ui/dialogs/questionsimula.h"
#include "ui/dialogs/rating_prompt.h"
#include "ui/hub/hub_menu.h"
#include "ui/hub/news_inbox.h"
#include "ui/kit/common_texts.h"
#include "ui/kit/dialog_form.h"
#include "ui/promo/currency_panel.h"
#include "ui/promo/diamond_spending.h"
#include "ui/promo/house_advert.h"
#include "ui/promo/more_apps_button.h"
#include "ui/promo/offer_box.h"
#include "ui/promo/poll_box.h"
#include "ui/season/sponsor_choice.h"
#include "ui/start/choose_champ_menu.h"
#include "ui/start/choose_team_menu.h"
#include "ui/start/loading.h"
#include "ui/start/main_menu.h"
#include "ui/start/nuovo_coach.h"

namespace tarvolin {

std::vector<ScreenTable> all_screen_tables() {
  return {{"dialog form, on release", DialogForm::areas(When::Release), DialogForm::kWidth,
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
          {"diamond_spending", diamond_spending::areas(), kViewWidth, kViewHeight},
          {"currency_panel", currency_panel::areas(), kViewWidth, kViewHeight},
          {"video_offer", video_offer::areas(), kViewWidth, kViewHeight},
          {"house_advert, top banner", house_advert::banner_areas(), kViewWidth, kViewHeight},
          {"house_advert, pop-up", house_advert::popup_areas(), kViewWidth, kViewHeight},
          {"more_apps_button", more_apps_button::areas(), kViewWidth, kViewHeight}};
}

std::vector<TextTable> all_text_tables() {
  return {common_texts(),        question_texts(),    questionsave_texts(), questionsimula_texts(),
          rating_texts(),        main_menu_texts(),   nuovo_coach_texts(),  loading_texts(),
          choose_champ_texts(),  choose_team_texts(), hub_menu_texts(),     news_inbox_texts(),
          schedule_texts(),      standing_texts(),    ricerca_texts(),      favourites_list_texts(),
          sponsor_choice_texts(),
          // The premium currency's screens and boxes.
          diamond_spending_texts(), currency_panel_texts(), video_offer_texts(),
          house_advert_texts(), offer_box_texts(), poll_box_texts()};
}

}  // namespace tarvolin
