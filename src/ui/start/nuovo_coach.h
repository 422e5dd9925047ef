// The new-coach form, the first step of a new career: the coach's surname, first name and age in
// three fields typed on the on-screen keyboard, one of the 13 faces offered to a new coach picked
// with two arrows, and OK, which stores them and opens the loading screen. It opens under its
// welcome message; every control acts on the press and only while nothing holds the lock; the
// back key returns to the main menu and stores nothing.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/game.h"
#include "platform/object.h"
#include "ui/dialogs/input_fields.h"
#include "ui/kit/tap_table.h"
#include "ui/kit/text_slot.h"

namespace tarvolin {

class nuovo_coach : public Object {
 public:
  enum Area : int { kArrowLeft, kArrowRight, kOk };
  static constexpr int kFirstFace = 94, kLastFace = 106;  // the coach faces a new coach may wear
  static constexpr float kFieldX = 24, kFieldW = 672, kSurnameY = 196, kNameY = 300, kAgeY = 404;

  explicit nuovo_coach(Game& g) : g_(g) {}

  int face = kFirstFace;
  input_text* surname = nullptr;
  input_text* name = nullptr;
  input_number* age = nullptr;

  void on_create() override;
  bool on_press(double x, double y) override;
  void on_back() override;
  void draw(Canvas& c) override;

  std::vector<TextSlot> text_slots() const;
  static std::span<const TapArea> areas();

 private:
  void ok();
  Game& g_;
};

// What OK stores of the three fields: names cut to their first 18 characters and nothing else
// changed, the age reduced to its digits and read with no range but the save's (at most
// kMaxCoachAge), the empty fields defaulted ("Shfiga-Shfiga", "Edit", 40).
struct CoachEntries {
  std::string surname, name;
  double age = 40;
};
CoachEntries coach_entries(std::string_view surname, std::string_view name, std::string_view age);

TextTable nuovo_coach_texts();

}  // namespace tarvolin
