// When the user's contract and purchase offers get their answer.
#pragma once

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

}  // namespace tarvolin
