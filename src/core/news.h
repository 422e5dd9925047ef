// The news store: every report to the user is filed here, listed by the news
// screen and aged once a day.
#pragma once

#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <utility>

#include "core/game.h"
#include "core/text3.h"

namespace tarvolin {

// First link of an item (rif1): a player id 0..999998, minus a coach id, a cup
// emblem, or one of the "nothing" codes.
constexpr double kLinkNoPlayer = 999999;
constexpr double kLinkNoCoach = -999;  // a coach link to coach 999, nobody
constexpr double kLinkUniversalCup = 1000000;
constexpr double kLinkParadisoCup = 1000001;
constexpr double kLinkPurgatorioCup = 1000002;
constexpr double kLinkInfernoCup = 1000003;

// Second link (rif2): a club id 0..91, the free agents, or nothing.
constexpr double kLinkFreeAgents = 999;
constexpr double kLinkNoClub = -1;

// A coach is linked by his id negated; coach 999 (none) gives kLinkNoCoach.
// Coach 0 gives 0 and reads as player 0, as stored items always have.
constexpr double coach_link(double coach_id) { return -coach_id; }

// Link 1 of an item about a club: its coach negated, or no player when it has none.
inline double club_coach_link(const Db& db, double club) {
  const double coach = db.coach_from_team(club);
  return coach == kNoClub ? kLinkNoPlayer : coach_link(coach);
}

// The current language as an index of texts held English, Italian, Spanish: 1 Italian,
// 2 Spanish, English (0) for anything else.
inline int language_index(const Db& db) { return db.language == 1 ? 1 : db.language == 2 ? 2 : 0; }

// The text of the current language.
inline const char* by_language(const Db& db, const char* en, const char* it, const char* es) {
  return pick(Text3{en, it, es}, db.language).data();
}

inline std::string_view by_language(const Db& db, const Text3& t) { return pick(t, db.language); }

// A text with its "{name}" marks replaced by the values given, in one pass: a value is never
// read again for marks, so a typed name holding braces stays as typed. An unknown mark stays.
using TextValue = std::pair<std::string_view, std::string_view>;  // a mark and its value
std::string fill_text(std::string_view pattern, std::span<const TextValue> values);
inline std::string fill_text(std::string_view pattern, std::initializer_list<TextValue> values) {
  return fill_text(pattern, std::span<const TextValue>(values.begin(), values.size()));
}
// The same with the marks "{0}" .. "{9}" standing for the values in order.
std::string fill_in(std::string_view pattern, std::initializer_list<std::string_view> values);

// Files an item dated today.
void news_today(Game& g, std::string title, std::string text, double rif1, double rif2);

// An item's title and body in English, Italian and Spanish, with "{0}" .. "{9}" for values.
struct NewsText {
  Text3 title;
  Text3 body;
};
// Files it dated today in the current language, the values put in.
void news_today(Game& g, const NewsText& text, std::initializer_list<std::string_view> values,
                double rif1, double rif2);

// Appends one item at row tot_news: new today, not archived, unread, with the
// date and the two links as given. Texts are already in the current language.
void Crea_News(Game& g, std::string title, std::string text, double day, double month, double year,
               double rif1, double rif2);

// The daily ageing: archives the items of this month more than two days old,
// and every item on the 2nd of a month, then removes the archived ones; the
// others keep their order.
void Archivia(Game& g);

}  // namespace tarvolin
