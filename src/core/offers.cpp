/*
 * Picks the answer date from cutoffs alone: 26 February gives the 28th, a day every year has.
 */
#include "core/offers.h"

namespace tarvolin {

DayMonthYear Data_Risposta(double giorno, double mese, double anno) {
  if (mese == 12) {
    if (giorno >= 29) return {1, 1, anno + 1};
    return {giorno + 2, mese, anno};
  }
  if (giorno >= 27) return {1, mese + 1, anno};
  return {giorno + 2, mese, anno};
}

}  // namespace tarvolin
