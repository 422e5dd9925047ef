// The texts of the random daily stories in English, Italian and Spanish: the forms with the
// names still to put in, and the one routine that puts them in.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

namespace tarvolin {

constexpr int kGossipKinds = 66;
constexpr int kInsultKinds = 4;

// A title and a body. Names go where a form says: {SN} surname and first name, {NS} first
// name and surname, {surname}, {club} the club of the player or of the speaking coach, {pres}
// its president, {target} the insulted club, and {years}, {days}, {reason} of a ban.
struct StoryForm {
  const char* title;
  const char* body;
};

struct StoryForms {
  StoryForm en, it, es;
  // By language index: 1 Italian, 2 Spanish, anything else English.
  const StoryForm& in(int lang) const { return lang == 1 ? it : lang == 2 ? es : en; }
};

// Kind 1..66 of the gossip, 1..4 of the insults.
const StoryForms& gossip_forms(int kind);
const StoryForms& insult_forms(int kind);

// A player's death: of a club's player, or of a free agent (a title with no name).
const StoryForms& death_forms(bool had_club);
// A long ban of a club's player (the Spanish body gives the days only).
const StoryForms& ban_forms();
// The reason of a ban by its draw 1..4 (3 and 4 are the same), each text opening with a blank.
const char* ban_reason(int reason, int lang);
// The shown length of a ban in whole years: "1 years" in English as the news has always put
// it, "un anno" in Italian; the Spanish news gives the days only.
std::string ban_years(int years, int lang);
// The user's pending offer for a player who died or was banned, withdrawn.
const StoryForms& withdrawn_offer_forms(bool died);

struct StoryField {
  std::string_view key;
  std::string_view value;
};

// The form with each {key} replaced by its field's value; a key with no field stays as written.
std::string fill_form(std::string_view form, std::initializer_list<StoryField> fields);

}  // namespace tarvolin
