// When the user's contract and purchase offers get their answer, and the offer dialog's fields.
#pragma once

#include <string>

namespace tarvolin {

struct DayMonthYear {
  double giorno = 0;
  double mese = 0;
  double anno = 0;
  bool operator==(const DayMonthYear&) const = default;
};

// Two days after the offer, except late in a month: from the 27th the answer
// comes on the 1st of the next month, and in December from the 29th on
// 1 January (the 27th and 28th of December still give the 29th and 30th).
// The rule never names a day a month does not have.
DayMonthYear Data_Risposta(double giorno, double mese, double anno);

// The offer dialog `offerta`: a computer club's bid for one of the user's players, as the
// routine that made it filled the dialog. Not saved: a game saved with one open has none.
struct Offerta {
  std::string question_text;
  double opt0 = 999999;  // the user's player bid for
  double opt00 = 999;    // the bidding club
  double opt000 = 0;     // the club's monthly room, handed to the contract-length rule
  double opt0000 = 0;    // the fee
};

// The trade dialog `scambio`: up to three of the user's players a club would take for the
// player the user asked for, who stays in selected[2] while the dialog holds the lock. A
// label is empty and a player 999999 where the club names no one.
struct TradeProposal {
  std::string question_text;
  std::string opt1, opt2, opt3;
  double opt01 = 999999, opt02 = 999999, opt03 = 999999;
};

}  // namespace tarvolin
