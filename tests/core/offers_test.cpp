/*
 * Checks the day on which an offer made on a given date is answered, including the turn of month
 * and year.
 */
#include "core/offers.h"

#include <gtest/gtest.h>

namespace tarvolin {
namespace {

struct AnswerCase {
  DayMonthYear offer;
  DayMonthYear answer;
};

TEST(Offers, AnswerDate) {
  // The answer comes two days later, but from the 27th on it moves to the 1st of the next month.
  // December holds out longer: the 28th still gives the 30th, and only from the 29th on is it 1
  // January.
  const AnswerCase cases[] = {
      {{1, 7, 2017}, {3, 7, 2017}},     {{25, 1, 2018}, {27, 1, 2018}},
      {{26, 1, 2018}, {28, 1, 2018}},   {{27, 1, 2018}, {1, 2, 2018}},
      {{31, 1, 2018}, {1, 2, 2018}},    {{26, 2, 2018}, {28, 2, 2018}},
      {{27, 2, 2018}, {1, 3, 2018}},    {{28, 2, 2018}, {1, 3, 2018}},
      {{30, 4, 2018}, {1, 5, 2018}},    {{27, 11, 2017}, {1, 12, 2017}},
      {{30, 11, 2017}, {1, 12, 2017}},  {{26, 12, 2017}, {28, 12, 2017}},
      {{27, 12, 2017}, {29, 12, 2017}}, {{28, 12, 2017}, {30, 12, 2017}},
      {{29, 12, 2017}, {1, 1, 2018}},   {{30, 12, 2017}, {1, 1, 2018}},
      {{31, 12, 2017}, {1, 1, 2018}},
  };
  for (const AnswerCase& c : cases) {
    DayMonthYear got = Data_Risposta(c.offer.giorno, c.offer.mese, c.offer.anno);
    EXPECT_EQ(got, c.answer) << c.offer.giorno << "/" << c.offer.mese << " gave " << got.giorno
                             << "/" << got.mese << "/" << got.anno;
  }
}

}  // namespace
}  // namespace tarvolin
