// The user coach's career: the offer after a dismissal, the June offers, taking over another
// club, and the end of a career.
#pragma once

#include <string>

#include "core/game.h"

namespace tarvolin {

// The message the user reads when his board, or his club's debts, cost him his job.
std::string dismissal_message(const Db& db);

// The offer after a dismissal: the club whose board trusts its coach least (never club 0,
// never his own). A dismissal offer already standing is not made twice; a June choice still up
// gives way to it, and the June offers lapse for a coach who has lost his job.
void Scelta_Nuova_Squadra(Game& g);

// The user's coach takes over a club: his old club is left without a coach, the new club's
// coach is freed, both boards start again from 5.
void Nuova_Assegnazione_Squadra(Game& g, double club);

// 22 June: with his board's confidence at 7 or more, the two clubs least happy with their
// coaches at his level or below offer him a job.
void Proposta_Coach(Game& g);

// 29 June: the June offers' choice, unless another offer dialog stands.
void Proposta_Coach2(Game& g);

// What the offer dialog's taps call: an option, true when it took a club (the dialog then
// closes); the close square, which in a June choice keeps the user where he is and after a
// dismissal ends the career.
enum class OfferOption { left, middle, right };
bool take_offer(Game& g, const NewTeamOffer& offer, OfferOption option);
void close_offer(Game& g, const NewTeamOffer& offer);

// A coach out of work with no dismissal offer before him (a game saved under the offer and
// loaded) is offered a club again. True while a dismissal offer waits for his answer.
bool offer_job_if_out_of_work(Game& g);

}  // namespace tarvolin
