// A screens seam that also records the message dialogs, the job-offer dialog (one at a time,
// as the real one) and the request to start the program again.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "career_fixture.h"

namespace tarvolin::testing {

struct OfferScreens : RecordingScreens {
  std::vector<std::string> messages;
  std::vector<NewTeamOffer> offers_opened;
  std::optional<NewTeamOffer> offer;  // the dialog standing
  int restarts = 0;

  void message_box(Game&, std::string_view text, std::string_view, double, double) override {
    messages.emplace_back(text);
  }
  void open_new_team_offer(Game&, const NewTeamOffer& o) override {
    offers_opened.push_back(o);
    offer = o;
  }
  const NewTeamOffer* new_team_offer(const Game&) const override {
    return offer ? &*offer : nullptr;
  }
  void restart_program(Game&) override { ++restarts; }
};

}  // namespace tarvolin::testing
