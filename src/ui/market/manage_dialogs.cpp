/*
 * Runs four dialogs about one player: the user's own, another club's, a free agent, and the
 * transfer state. The openers refuse while the lock is up, put the player in selected[2] and go
 * through the CardDialogs adapter; the dialog's constructor then reads that slot. opened() writes
 * the texts, and on_choice() makes the dialog's own checks, acts or shows why it will not, and
 * closes. Offers made in a room of their own close the dialog first and then change room. Adverts
 * hang on opening and closing, not on the button chosen.
 */
#include "ui/market/manage_dialogs.h"

#include <string>

#include "core/money.h"
#include "core/rooms.h"
#include "market/market_rules.h"
#include "market/trades.h"
#include "market/user_transfers.h"
#include "promo/adverts.h"
#include "ui/art/faces.h"
#include "ui/art/frames.h"
#include "ui/art/sprite_book.h"
#include "ui/cards/player_card.h"
#include "ui/kit/common_texts.h"
#include "ui/kit/style.h"

namespace tarvolin {

namespace {

// Questions: the pieces around the player's full name (and the release penalty).
constexpr Text3 kOwnAsk{"What do you want to do with#", "Cosa vuoi fare con#",
                        "Que qiueres hacer con#"};
// Begins with the question mark that ends the sentence of kOwnAsk and the name, and stops where
// the penalty is appended, so kQuestionEnd is not used with it.
constexpr Text3 kOwnWarn{
    "?##CAUTION, if you release this player you will pay a rescission sum of Denarius ",
    "?##ATTENZIONE, se tagli questo giocatore dovrai pagare una clausola di rescissione di "
    "Denarius ",
    "?##CUIDADO, si eliminas este jugador deberas pagar una clausula de recesion de Denarius "};
constexpr Text3 kOtherAsk{"What kind of offer you want to do for#",
                          "Che tipo di offerta vuoi fare per#",
                          "Que tipo de oferta qiueres hacer para#"};
constexpr Text3 kFreeAsk{"What kind of offer you want to do for#",
                         "Che tipo di offerta vuoi fare per#",
                         "Que tipo de oferta qiueres haces para#"};
constexpr Text3 kStateAsk{"Declare the transfer state of ", "Imposta lo stato di trasferimento di ",
                          "Declara el estado de traslado de "};
constexpr Text3 kQuestionEnd{"?", "?", "?"};

// Buttons.
constexpr Text3 kRelease{"RELEASE", "TAGLIA", "RESCINDE"};
constexpr Text3 kOfferOnMarket{"OFFER ON MARKET", "OFFRI SUL MERCATO", "HAZ TU OFERTA EN MERCADO"};
constexpr Text3 kProlong{"PROLONG", "RINNOVA", "RENUEVA"};
constexpr Text3 kBuy{"BUY", "COMPRA", "COMPRA"};
constexpr Text3 kTrade{"TRADE", "SCAMBIA", "CAMBIA"};
constexpr Text3 kSign{"SIGN", "INGAGGIA", "FICHA"};
constexpr Text3 kNotOnSale{"NOT ON SALE", "INCEDIBILE", "INCEDIBLE"};
constexpr Text3 kOnSale{"ON SALE", "IN VENDITA", "EN VENTA"};
constexpr Text3 kNotDeclared{"NOT DECLARED", "NON IMPOSTATO", "NO DECLARADO"};

// Messages.
constexpr Text3 kMarketClosed{
    "You can't sell and buy because now the market is closed",
    "Non puoi effettuare vendite nè offerte poichè il Basket-Mercato è chiuso",
    "No puedes hacer compras y ventas porque el Mercado ya esta cerrado"};
constexpr Text3 kSmallRoster{"Your team must have at least 5 players!",
                             "La tua squadra non può restare in meno di 5 giocatori!",
                             "Tu equipo tiene que tener almenos 5 jugadores!"};
constexpr Text3 kFullRoster{"Your team already has 15 or more players. You can't sign anymore",
                            "La tua squadra ha già 15 o più giocatori. Non puoi ingaggiarne altri",
                            "Tu equipo tiene ya 15 o mas jugadores. No puedes fichar otros"};
// The too-early message: the surname between its two pieces (English has none before).
constexpr Text3 kTooEarlyBefore{"", "Il contratto di ", "El contrato de "};
constexpr Text3 kTooEarlyAfter{"'s contract will end in more than 3 years. You can't resign it yet",
                               " scadrà tra più di 3 anni. Non puoi ancora rinnovarlo",
                               " caduca en mas de 3 anos. Aun no puedes renovarlo"};
// Static storage keeps the span in manage_dialog_texts() valid. The list is kept by hand: a text
// added above joins the table only once it is named here.
constexpr Text3 kRows[] = {kOwnAsk,     kOwnWarn,       kOtherAsk,      kFreeAsk,
                           kStateAsk,   kRelease,       kOfferOnMarket, kProlong,
                           kBuy,        kTrade,         kSign,          kNotOnSale,
                           kOnSale,     kNotDeclared,   kMarketClosed,  kSmallRoster,
                           kFullRoster, kTooEarlyAfter};

// A renewal adds at most three years: no more than 1,095 days may be left.
constexpr double kLatestRenewal = 1095;

// Copies the row in the current language, so a text already set in a dialog does not follow a
// later change of language.
std::string text(const Game& g, const Text3& t) { return std::string(pick(t, g.db.language)); }

std::string full_name(const Db& db, double player) {
  return db.surname_from_player(player) + " " + db.name_from_player(player);
}

void say(Game& g, const Text3& t) { message_box(g, text(g, t)); }

}  // namespace

TextTable manage_dialog_texts() { return {"manage dialogs", kRows}; }

// The player is read from selected[2] during construction, so an opener has to store him there
// before it creates the dialog.
ManageDialog::ManageDialog(Game& g, When acts_on, QuestionAt at)
    : DialogForm(g, kDialogX, kDialogY, acts_on, at), player_(g.db.selected[2]), at_(at) {}

void ManageDialog::draw_body(Canvas& c) const {
  // With the question at the top, the face is 150 wide and runs from y 386 to 536, clear of the
  // buttons at 553. With the question centred on 340, it is 116 wide and runs from 128 to 244,
  // above the text.
  const bool top = at_ == QuestionAt::Top130;
  const float side = top ? 150 : 116;
  const float fx = x() + (kWidth - side) / 2, fy = y() + (top ? 386 : 128);
  art::draw_mat_frame(c, fx, fy, side);
  art::draw_picture(c, {art::Family::PlayerFace, art::player_face(row_of(player_))}, fx, fy, side);
}

// --- The user's own player ---

roster_mio_player::roster_mio_player(Game& g) : ManageDialog(g, When::Release) {}

void roster_mio_player::opened() {
  const Db& db = g_.db;
  question_text = text(g_, kOwnAsk) + full_name(db, player()) + text(g_, kOwnWarn) +
                  string_thousands(release_penalty(db, player()));
  opt1 = text(g_, kRelease);
  opt2 = text(g_, kOfferOnMarket);
  opt3 = text(g_, kProlong);
}

void roster_mio_player::closed() { Ads_Random(g_); }

// Every path closes the dialog once: an accepted renewal closes, changes room and returns, while
// the others, refusals included, break to the close() at the end. The close box takes the default
// and does nothing more.
void roster_mio_player::on_choice(int area) {
  Db& db = g_.db;
  const int user = row_of(db.squadra_id);
  switch (area) {
    case kLeft:
      Taglia(g_, user, player());
      break;
    case kMiddle:
      if (!transfer_window(db))
        say(g_, kMarketClosed);
      else if (db.numgioc_from_team(user) > 5)
        Offri_Mercato(g_, player(), user);
      else
        say(g_, kSmallRoster);
      break;
    case kRight:
      // A contract with exactly 1095 days left can be renewed; one with 1096 brings the message.
      if (db.scadenza_from_player(player()) > kLatestRenewal) {
        message_box(g_, text(g_, kTooEarlyBefore) + db.surname_from_player(player()) +
                            text(g_, kTooEarlyAfter));
        break;
      }
      close();
      runtime().goto_room(kRoomRenewalOffer);
      return;
    default:
      break;
  }
  close();
}

// --- Another club's player ---

roster_altri_player::roster_altri_player(Game& g) : ManageDialog(g, When::Press) {}

void roster_altri_player::opened() {
  Ads_Second_Interstitial(g_);
  question_text = text(g_, kOtherAsk) + full_name(g_.db, player()) + text(g_, kQuestionEnd);
  opt1 = text(g_, kBuy);
  opt2 = text(g_, kTrade);
  opt3 = text(g_, kCancel);
}

void roster_altri_player::on_choice(int area) {
  Db& db = g_.db;
  switch (area) {
    case kLeft:
      if (!transfer_window(db)) {
        say(g_, kMarketClosed);
      } else if (db.numgioc_from_team(db.squadra_id) < 15) {
        close();
        runtime().goto_room(kRoomPurchaseOffer);
        return;
      } else {
        say(g_, kFullRoster);
      }
      break;
    case kMiddle:
      if (transfer_window(db))
        Scambio(g_, db.team_from_player(player()), player());
      else
        say(g_, kMarketClosed);
      break;
    default:
      break;
  }
  close();
}

// --- A free agent ---

roster_free_player::roster_free_player(Game& g) : ManageDialog(g, When::Press) {}

void roster_free_player::opened() {
  Ads_Second_Interstitial(g_);
  question_text = text(g_, kFreeAsk) + full_name(g_.db, player()) + text(g_, kQuestionEnd);
  opt1 = text(g_, kSign);
  opt2 = text(g_, kCancel);
  opt3.clear();  // a button without a label, which closes like CANCEL
}

void roster_free_player::closed() {
  AdsG_Die(g_);
  Ads_Die(g_);
  Ads_Interstitial(g_);
}

void roster_free_player::on_choice(int area) {
  // The middle button, the unlabelled right one and the close box all end with this close; only
  // SIGN goes on to the offer room.
  close();
  if (area == kLeft) runtime().goto_room(kRoomSigningOffer);  // signed all year round
}

// --- The transfer state ---

transfer_state_dialog::transfer_state_dialog(Game& g)
    : ManageDialog(g, When::Press, QuestionAt::Centre340) {}

void transfer_state_dialog::opened() {
  Ads_Second_Wall(g_);
  question_text = text(g_, kStateAsk) + full_name(g_.db, player());
  opt1 = text(g_, kNotOnSale);
  opt2 = text(g_, kOnSale);
  opt3 = text(g_, kNotDeclared);
}

void transfer_state_dialog::closed() { Ads_Random(g_); }

void transfer_state_dialog::on_choice(int area) {
  // Left stores 1 (not on sale), middle 2 (on sale) and right 0 (not declared). The -1 fills the
  // place of the close box, whose id is 0; the test below keeps it from being stored and keeps the
  // index inside the array.
  constexpr double kState[] = {-1, 1, 2, 0};  // by area; the close box changes nothing
  if (area >= kLeft && area <= kRight)
    g_.db.grid_player.set(PlayerCol::stato, row_of(player()), kState[area]);
  close();
}

// --- Opening them ---

namespace {

// Ties each CardDialog value to its dialog class, so code that holds only the interface can look
// for a dialog or create it without naming the class. A new value needs a case in both switches:
// without one, showing() answers false and open() does nothing.
class MarketCardDialogs : public CardDialogs {
 public:
  bool showing(const Runtime& rt, CardDialog d) const override {
    switch (d) {
      case CardDialog::RosterMioPlayer:
        return rt.find<roster_mio_player>() != nullptr;
      case CardDialog::RosterFreePlayer:
        return rt.find<roster_free_player>() != nullptr;
      case CardDialog::RosterAltriPlayer:
        return rt.find<roster_altri_player>() != nullptr;
      case CardDialog::TransferState:
        return rt.find<transfer_state_dialog>() != nullptr;
    }
    return false;
  }
  // Creates the dialog without looking whether one is already up; that question is the caller's,
  // through showing().
  void open(Runtime& rt, Game& g, CardDialog d) override {
    switch (d) {
      case CardDialog::RosterMioPlayer:
        rt.create<roster_mio_player>(g);
        break;
      case CardDialog::RosterFreePlayer:
        rt.create<roster_free_player>(g);
        break;
      case CardDialog::RosterAltriPlayer:
        rt.create<roster_altri_player>(g);
        break;
      case CardDialog::TransferState:
        rt.create<transfer_state_dialog>(g);
        break;
    }
  }
};

}  // namespace

// One shared object, built on the first call. It has no state of its own, so all callers can use
// the same one.
CardDialogs& market_card_dialogs() {
  static MarketCardDialogs dialogs;
  return dialogs;
}

// Returns false and leaves selected[2] alone while the lock is up. True means only that the
// request went to open_manage(), whose outcome is not looked at.
bool open_manage_dialog(Runtime& rt, Game& g, int player) {
  if (g.db.pause != 0) return false;
  g.db.selected[2] = player;
  open_manage(rt, g, player, market_card_dialogs());
  return true;
}

// Opens only for a player of the user's club. All the refusals come before selected[2] is written,
// so a refused call leaves the earlier selection in place.
bool open_transfer_state_dialog(Runtime& rt, Game& g, int player) {
  Db& db = g.db;
  if (db.pause != 0 || db.team_from_player(player) != db.squadra_id) return false;
  CardDialogs& dialogs = market_card_dialogs();
  if (dialogs.showing(rt, CardDialog::TransferState)) return false;
  db.selected[2] = player;
  dialogs.open(rt, g, CardDialog::TransferState);
  return true;
}

}  // namespace tarvolin
