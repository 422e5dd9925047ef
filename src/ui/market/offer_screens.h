// The three offer screens, one design: the user types what he offers for the player of
// selected[2] (a salary to a free agent, a salary to renew one of his own, a fee to another
// club), within the limit the club's executive sets; two bars fill the amount, a selector
// takes the contract's years, OK checks the amount and hands the offer to its routine. Any way
// out goes back to the hub with the return code that reopens the player's card. The manage
// dialogs open them and have applied every entry rule already.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "core/game.h"
#include "platform/object.h"
#include "ui/dialogs/input_fields.h"
#include "ui/kit/tap_table.h"
#include "ui/kit/text_slot.h"

namespace tarvolin {

enum class OfferKind : uint8_t { Signing, Renewal, Purchase };

// The amount field: a number field that lets the tap in progress when it opened go by.
class offer_amount_field : public input_number {
 public:
  using input_number::input_number;
  void on_create() override;
  bool on_release(double px, double py) override;

 private:
  bool opened_in_tap_ = false;
  uint64_t opening_press_ = 0;
};

class OfferScreen : public Object {
 public:
  enum Area : int { kWantBar, kMaxBar, kMinus, kPlus, kOk };
  static constexpr float kFieldTop = 624, kFieldHeight = 90;  // below the wish panel
  static constexpr float kFieldLeft = 24, kFieldWidth = 672;

  OfferKind kind() const { return kind_; }
  double player() const { return player_; }
  // The highest amount the club lets the user offer; whole once a bar has been used.
  double spendibile = 0;
  // Signing and renewal: the cap gap as shown, and the word before it.
  double gap_shown = 0;
  std::string over_under;
  // The wish shown: a salary (signing, renewal) or the player's price (purchase).
  double wish = 0;
  int num_anni = 0;     // signing: the years the player asks, 0 not interested
  int max_rinnovo = 0;  // renewal: the most years the renewal may add
  int years = 1;
  offer_amount_field* amount = nullptr;

  void on_create() override;
  void on_destroy() override;
  bool on_press(double x, double y) override;
  void on_back() override;
  void draw(Canvas& c) override;

  std::span<const TapArea> areas() const { return areas(kind_); }
  static std::span<const TapArea> areas(OfferKind k);
  // The two lines as shown now, in the language of the moment.
  std::string limit_line() const;
  std::string wish_line() const;
  std::vector<TextSlot> text_slots(Canvas& c) const;

 protected:
  OfferScreen(Game& g, OfferKind kind);

 private:
  void fill(int bar);
  void ok();
  void leave();
  bool has_years() const { return kind_ != OfferKind::Purchase; }

  Game& g_;
  OfferKind kind_;
  double player_ = 0;
  // What the offer's routine said at once (a purchase the seller refuses on the spot): said
  // again on the hub, since a message of this screen would go with it.
  struct Said {
    std::string text, date;
    double link1, link2;
  };
  std::vector<Said> said_;
};

class signing_offer : public OfferScreen {
 public:
  explicit signing_offer(Game& g) : OfferScreen(g, OfferKind::Signing) {}
};
class renewal_offer : public OfferScreen {
 public:
  explicit renewal_offer(Game& g) : OfferScreen(g, OfferKind::Renewal) {}
};
class purchase_offer : public OfferScreen {
 public:
  explicit purchase_offer(Game& g) : OfferScreen(g, OfferKind::Purchase) {}
};

// The renewal's most years by the contract days left: 3 below 366, 2 to 730, 1 to 1,095,
// else 0.
int max_renewal_years(double days_left);

// The three screens as rooms of the runtime.
void register_offer_rooms(Runtime& rt, Game& g);

TextTable offer_screen_texts();

}  // namespace tarvolin
