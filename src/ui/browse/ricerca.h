// The player search: free agents only, any of the five roles, and ranges of overall, price and
// height typed into six number fields; at most 50 players, lowest ids first; a tap opens a
// player's card. Its filters, list and scroll live in db while the program runs.
#pragma once

#include <array>
#include <span>
#include <vector>

#include "ui/dialogs/input_fields.h"
#include "ui/hub/hub_screens.h"
#include "ui/kit/drag_list.h"
#include "ui/kit/tap_table.h"
#include "ui/kit/texts.h"

namespace tarvolin {

// The filters as the search reads them.
struct SearchFilter {
  bool free_agents = false;
  std::array<bool, 5> roles{};  // roles 1 to 5
  int64_t ovr_min = 0, ovr_max = 100;
  int64_t price_min = 0, price_max = 900000;
  int64_t height_min = 0, height_max = 300;
};
inline constexpr int kMaxResults = 50;
// The players who pass, in id order, at most 50.
std::vector<int> search_players(const Db& db, const SearchFilter& f);

class ricerca : public HubScreen {
 public:
  static constexpr float kTop = 117;
  static constexpr float kToggleTop = 128, kToggleBottom = 196;
  static constexpr float kFieldTop = 210, kFieldStep = 84;
  static constexpr float kLineTop = 462;
  static constexpr float kListTop = 504;
  static constexpr float kRowHeight = 110;
  static constexpr int kFields = 6;

  enum Area : int { kFreeAgents, kRole1, kRole2, kRole3, kRole4, kRole5 };

  explicit ricerca(Game& g);
  nav::Screen kind() const override { return nav::Screen::Search; }

  // The toggles: free agents only, then roles 1 to 5; 0 or 1.
  std::array<double, 6> toggles{};
  // The six number fields: minimum and maximum overall, price, height.
  std::array<input_number2*, kFields> fields{};
  const std::vector<int>& results() const { return results_; }
  const DragList& list() const { return list_; }
  float row_top(int k) const { return kListTop + list_.offset() + k * kRowHeight; }

  // Filters again with the list back at its top: after a toggle, and when the keyboard closes.
  void filter_from_top();

  void on_create() override;
  void on_destroy() override;
  bool on_press(double x, double y) override;
  void update() override;
  void draw(Canvas& c) override;

  static std::span<const TapArea> areas();

 private:
  void filter();

  Game& g_;
  DragList list_;
  std::vector<int> results_;
};

TextTable ricerca_texts();

}  // namespace tarvolin
