// The commentary files: every pool of every language against the rules its lines must keep
// (sizes, which surnames in which order and how many of each form, placeholders, characters,
// the points a shot line states), and a wrong file failing with its pool and line named.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "match/commentary.h"

namespace tarvolin {
namespace {

// Reads the commentary text of one language into a book, turns each line into a summary of its
// names, wording and layout, and compares the pools with the numbers in rule_of. Validator::run
// drives this: reader errors first, then check_pool for one situation code after another, then the
// checks that compare wordings across stored pools, so those have to come last. Faults are
// gathered as strings and do not stop the run, which lets one pass report them together. The tests
// expect an empty list for the real texts, compare totals over the three languages, and look for a
// given message after one line has been altered. The language number 0, 1 or 2 indexes this array
// and selects the figures in by_lang.
constexpr const char* kLanguages[3] = {"English", "Italian", "Spanish"};
// Three bytes in UTF-8, so check_characters matches them as a group and steps over the group
// instead of judging the bytes one at a time.
constexpr std::string_view kEllipsis = "\xE2\x80\xA6";

// kOtherForm is what remains when none of the five patterns fits, for example a line that names
// the first player twice. The order matters, because the values index kFormNames.
enum Form { kNobodyNamed, kFirstOnly, kSecondOnly, kFirstSecond, kSecondFirst, kOtherForm };
constexpr const char* kFormNames[] = {"nobody",       "first only",   "second only",
                                      "first-second", "second-first", "other"};

struct FormCount {
  Form form;
  int lines;
  // Zero differs from -1 here: {kSecondFirst, 3, 0} demands that none of the three lines opens
  // with a surname, while {kSecondFirst, 3} leaves that open.
  int opening = -1;  // how many of them open with a surname; -1: not checked
};

// What one pool of one language must hold; -1 (or empty) leaves a measure unchecked.
struct Rule {
  // Compared directly and not through count, so it has no unchecked value. A situation code
  // without a case in rule_of keeps 0 here and no forms, and then every line in its pool is
  // reported.
  int size = 0;
  std::vector<FormCount> forms;
  // Where the one surname of a one-name line stands: first piece, last piece, between.
  int opens = -1, inside = -1, last = -1;
  // The same, with a line that ends in marks after the surname counting as closing on it.
  int closes = -1, middle = -1;
  // Counts lines that open with either surname, whatever their form; FormCount::opening splits the
  // same measure by form.
  int opening_total = -1;
  bool text_openers_end_with_first = false;
  int end_bang = -1, end_pause = -1;
  bool no_end_mark = false;
  // An empty list is a demand outside the passes, dribbles, screens and post moves: no wording may
  // stand twice. For those ball plays the field is not read at all.
  std::vector<int> repeats;  // how often each repeated wording stands, largest first
  // Set both or neither: only min_len is tested for -1, and max_len is then used as it stands.
  int min_len = -1, max_len = -1;
  // A total for the pool, not for one line. Zero is enforced, and makes check_characters report
  // the line that holds one as well.
  int ellipses = 0;
  int trailing_blanks = 0;  // lines that end in a blank
  int range_lines = -1;
};

// The three values must have the same type, since one T is deduced from them. They are all built
// before one is picked, and any number other than 0 or 1 gives the Spanish value.
template <class T>
T by_lang(int lang, T en, T it, T es) {
  return lang == 0 ? en : lang == 1 ? it : es;
}

// Builds the rule of a pool whose lines name just the first player. The opens, inside and last
// figures share out the pool between them: English three_made has 33 + 10 + 3 = 46.
Rule one_name(int lang, int code, std::array<int, 3> sizes, std::array<int, 3> opens,
              std::array<int, 3> inside, std::array<int, 3> last, std::array<int, 6> lengths) {
  Rule r;
  r.size = sizes[lang];
  r.forms = {{kFirstOnly, sizes[lang]}};
  r.opens = opens[lang];
  r.inside = inside[lang];
  r.last = last[lang];
  // The six lengths are minimum and maximum pairs in language order. For three_made, Italian is
  // language 1 and reads entries 2 and 3, which are 14 and 60.
  r.min_len = lengths[2 * lang];
  r.max_len = lengths[2 * lang + 1];
  (void)code;
  return r;
}

// Leaves the placement fields at -1, because those follow one player through a line. In a two-name
// pool the opening figure of each form does that work.
Rule two_names(int size, FormCount a, FormCount b) {
  Rule r;
  r.size = size;
  r.forms = {a, b};
  return r;
}

// Holds the expected figures for one pool. They are exact counts, so adding, dropping or rewording
// a commentary line may mean changing the size, the form counts, the placement counts and the
// ending counts here together.
Rule rule_of(int code, int lang) {
  Rule r;
  // Shortens by_lang for the current language. Its arguments must agree in type, which is why
  // lists are written out as std::vector<int> below: a bare brace list cannot be deduced.
  const auto L = [lang](auto en, auto it, auto es) { return by_lang(lang, en, it, es); };
  switch (code) {
    case 1:  // tip_off
      r.size = L(15, 22, 22);
      r.forms = {{kNobodyNamed, r.size}};
      // A line cannot end both ways, so the two ending counts add up without overlap: in English
      // 10 + 3 of 15, leaving 2 lines that end otherwise.
      r.end_bang = L(10, 13, 13);
      r.end_pause = 3;
      return r;
    case 21:  // ball_brought_up
      r.size = L(12, 33, 33);
      r.forms = {{kFirstOnly, r.size}};
      r.opens = L(8, 22, 22);
      // Opening and closing exclude each other in place_of, so counts that add up to the size
      // leave no line with the surname in the middle: 8 + 4 = 12 in English, 22 + 11 = 33 in the
      // others.
      r.closes = r.size - r.opens;
      r.end_bang = 0;
      r.end_pause = L(4, 15, 15);
      return r;
    case 16:  // defensive_foul
      r.size = 6;
      r.forms = {{kSecondFirst, 5}, {kFirstSecond, 1}};
      // With 4 of the 6 lines opening on a surname, 2 open with text, and the next flag makes
      // those two end on the first player.
      r.opening_total = 4;
      r.text_openers_end_with_first = true;
      r.no_end_mark = true;
      return r;
    case 17:  // offensive_foul
      // The Spanish pool has one line. The second-first form stays listed with a count of 0, so a
      // line of that form would be reported by the count and not as an unknown form.
      r = lang == 2 ? two_names(1, {kFirstSecond, 1, 1}, {kSecondFirst, 0, 0})
                    : two_names(4, {kFirstSecond, 3, 3}, {kSecondFirst, 1, 1});
      r.no_end_mark = true;
      return r;
    case 18:  // fifth_foul
      r.size = 4;
      r.forms = {{kSecondOnly, 4}};
      // The surname followed here is the second player's, because check_pool switches to it for
      // this code.
      r.last = 3;
      r.opens = L(1, 0, 0);
      r.inside = L(0, 1, 1);
      r.end_pause = 1;
      return r;
    case 19:  // defensive_rebound
      r.size = L(17, 52, 43);
      r.forms = {{kFirstSecond, L(3, 3, 1)}, {kFirstOnly, L(14, 49, 42)}};
      // Placement follows the first player over both forms. Opens, closes and middle cover the
      // pool: 14 + 2 + 1 = 17 in English, 33 + 16 + 3 = 52 in Italian, 29 + 11 + 3 = 43 in
      // Spanish.
      r.opens = L(14, 33, 29);
      r.closes = L(2, 16, 11);
      r.middle = 3 - (lang == 0 ? 2 : 0);
      r.end_bang = L(12, 27, 24);
      if (lang == 2) r.repeats = {2};
      return r;
    case 20:  // offensive_rebound
      r.size = L(18, 51, 45);
      r.forms = {{kFirstOnly, r.size}};
      r.opens = L(14, 25, 22);
      r.closes = L(3, 23, 20);
      r.middle = L(1, 3, 3);
      // The Spanish {3, 2} means one wording standing three times and another twice. Largest first
      // is required, because the list is compared with a sorted one.
      r.repeats = L(std::vector<int>{2}, std::vector<int>{}, std::vector<int>{3, 2});
      return r;

    case 2:  // three_made
      r = one_name(lang, code, {46, 52, 47}, {33, 41, 37}, {10, 8, 7}, {3, 3, 3},
                   {8, 49, 14, 60, 17, 51});
      r.ellipses = L(0, 0, 1);
      return r;
    case 3:  // inside_made
      r = one_name(lang, code, {51, 61, 56}, {37, 45, 41}, {9, 11, 10}, {5, 5, 5},
                   {10, 36, 10, 48, 9, 52});
      r.ellipses = L(0, 0, 3);
      return r;
    case 28:  // midrange_made
      return one_name(lang, code, {49, 56, 55}, {36, 41, 40}, {8, 10, 10}, {5, 5, 5},
                      {11, 38, 10, 48, 9, 52});
    case 8:  // free_throws_made: the layouts are checked apart
      r.size = 4;
      r.forms = {{kFirstOnly, 4, 4}};
      r.min_len = L(16, 17, 19);
      r.max_len = L(23, 27, 31);
      return r;
    case 9:  // free_throws_missed
      r.size = 5;
      r.forms = {{kFirstOnly, 5, 5}};
      r.min_len = L(16, 17, 19);
      r.max_len = L(31, 34, 31);
      return r;

    case 4:  // three_missed
      r = one_name(lang, code, {38, 45, 44}, {26, 33, 33}, {8, 8, 7}, {4, 4, 4},
                   {12, 54, 18, 53, 16, 60});
      // The number of lines that must contain a word from kRangeWords, so 5 of the 38 English
      // lines say no range.
      r.range_lines = L(33, 40, 39);
      return r;
    case 5:  // inside_missed
      r = one_name(lang, code, {38, 44, 43}, {27, 31, 31}, {7, 10, 9}, {4, 3, 3},
                   {10, 48, 11, 43, 10, 43});
      r.ellipses = L(0, 0, 1);
      r.trailing_blanks = L(0, 0, 1);
      return r;
    case 29:  // midrange_missed
      return one_name(lang, code, {38, 46, 44}, {27, 33, 32}, {7, 10, 9}, {4, 3, 3},
                      {10, 48, 11, 43, 10, 43});
    case 6:  // three_blocked: shooter first / blocker first
      r = two_names(11, {kFirstSecond, 7, 7}, {kSecondFirst, 4, 4});
      r.min_len = L(16, 24, 21);
      r.max_len = L(46, 38, 42);
      r.range_lines = 10;
      if (lang == 1) r.repeats = {2};
      return r;
    case 7:  // inside_blocked
      // The third figure is the number opening with a surname: in English one of the four
      // second-first lines begins with text, in the other two languages none does.
      r = lang == 2 ? two_names(10, {kFirstSecond, 6, 6}, {kSecondFirst, 4, 4})
                    : two_names(11, {kFirstSecond, 7, 7}, {kSecondFirst, 4, L(3, 4, 4)});
      r.min_len = L(10, 9, 12);
      r.max_len = L(25, 31, 26);
      r.repeats = L(std::vector<int>{}, std::vector<int>{2}, std::vector<int>{2, 2});
      return r;
    case 30:  // midrange_blocked
      // All three rules are built and one is returned, which works because two_names gives the
      // same type each time.
      r = L(two_names(11, {kFirstSecond, 7, 7}, {kSecondFirst, 4, 3}),
            two_names(22, {kFirstSecond, 14, 14}, {kSecondFirst, 8, 8}),
            two_names(21, {kFirstSecond, 13, 13}, {kSecondFirst, 8, 8}));
      r.min_len = L(10, 9, 10);
      r.max_len = L(25, 34, 31);
      r.repeats = L(std::vector<int>{}, std::vector<int>{2}, std::vector<int>{2, 2, 2});
      return r;

    // Passes, dribbles, screens and post moves: the repeated wordings are checked together.
    case 10:
      // Of the 25 English lines, 22 name the first player before the second, and 15 of those open
      // with the surname while 7 start with text. The Italian and Spanish second-first lines have
      // no opening figure, so where they start is not checked.
      return L(two_names(25, {kFirstSecond, 22, 15}, {kSecondFirst, 3, 3}),
               two_names(36, {kFirstSecond, 33, 25}, {kSecondFirst, 3}),
               two_names(32, {kFirstSecond, 29, 23}, {kSecondFirst, 3}));
    case 11:
      r.size = 4;
      r.forms = {{kSecondFirst, 4, 4}};
      return r;
    case 12:
      r.size = L(22, 24, 24);
      r.forms = {{kFirstOnly, r.size, L(18, 20, 20)}};
      return r;
    case 13:
      r.size = L(20, 32, 31);
      r.forms = {{kFirstOnly, r.size, r.size}};
      return r;
    case 14:
      r.size = L(5, 6, 5);
      r.forms = {{kSecondFirst, r.size, L(3, 6, 5)}};
      return r;
    case 15:
      r.size = L(12, 24, 22);
      r.forms = {{kFirstOnly, r.size, L(9, 23, 21)}};
      r.trailing_blanks = L(0, 0, 1);
      return r;
    case 22:
      return lang == 0 ? two_names(8, {kSecondFirst, 5, 3}, {kFirstSecond, 3, 3})
                       : two_names(12, {kSecondFirst, 8, 4}, {kFirstSecond, 4, 4});
    case 23:
      return lang == 0 ? two_names(7, {kFirstSecond, 5, 2}, {kSecondFirst, 2, 2})
                       : two_names(9, {kFirstSecond, 6, 3}, {kSecondFirst, 3, 3});
    case 24:
      return lang == 0 ? two_names(4, {kSecondFirst, 3, 0}, {kFirstSecond, 1, 1})
                       : two_names(18, {kSecondFirst, 12, 1}, {kFirstSecond, 6, 6});
    case 25:
      r = lang == 0 ? two_names(12, {kFirstSecond, 7, 4}, {kSecondFirst, 4, 0})
                    : two_names(19, {kFirstSecond, 9, 5}, {kSecondFirst, 5, 0});
      // two_names takes two forms, so the third is appended here. The size it was given already
      // includes it: 7 + 4 + 1 = 12 in English, 9 + 5 + 5 = 19 in the others.
      r.forms.push_back({kFirstOnly, lang == 0 ? 1 : 5, 0});
      return r;
    case 26:
      r = lang == 0 ? two_names(9, {kFirstSecond, 6, 2}, {kSecondFirst, 3, 1})
                    : two_names(17, {kFirstSecond, 9, 4}, {kSecondFirst, 5, 3});
      if (lang != 0) r.forms.push_back({kFirstOnly, 3, 3});
      return r;
    case 27:
      r.size = L(9, 18, 17);
      r.forms = {{kFirstOnly, r.size, L(4, 10, 9)}};
      return r;
  }
  return r;
}

// Twelve codes, which over three languages gives the 36 pools whose repeats are counted together.
bool is_pass_screen_post(int code) {
  return (code >= 10 && code <= 15) || (code >= 22 && code <= 27);
}
// Codes 8 and 9 fall in the gap because free throws follow rules of their own.
bool is_shot(int code) { return (code >= 2 && code <= 7) || code >= 28; }
bool is_free_throw(int code) { return code == 8 || code == 9; }
// Gives 2 for any code other than 2, 4 and 6, whether or not it is a shot, so check is_shot first.
int shot_value(int code) { return code == 2 || code == 4 || code == 6 ? 3 : 2; }
bool is_missed(int code) { return code == 4 || code == 5 || code == 29; }
bool is_blocked(int code) { return code == 6 || code == 7 || code == 30; }
bool is_made(int code) { return code == 2 || code == 3 || code == 28; }
bool uses_first(int code) { return code != 1 && code != 18; }
// Has to agree with the forms in rule_of: a pool given a form with the second player needs its
// code in this list, or its lines fail in check_line.
bool uses_second(int code) {
  for (int c : {6, 7, 10, 11, 14, 16, 17, 18, 19, 22, 23, 24, 25, 26, 30})
    if (c == code) return true;
  return false;
}

// The free-throw layouts, entry for entry, in every language.
using Layout = std::vector<PieceKind>;
constexpr PieceKind F = PieceKind::kFirst, T = PieceKind::kText, M = PieceKind::kMade,
                    A = PieceKind::kAttempts;
// Row 0 belongs to code 8 and row 1 to code 9. Position counts too, since entry i of the pool is
// compared with entry i here; swapping the third and fourth lines of the made pool would fail.
const std::vector<Layout> kFreeThrowLayouts[2] = {
    {{F, T, M, T, A, T}, {F, T, M, T, A, T}, {F, T, M, T, A}, {F, T, M, T}},
    {{F, T, M, T, A, T}, {F, T, M, T, A, T}, {F, T, A, T}, {F, T}, {F, T}}};

// Words a line of a pool must or must not say, whole words of its text.
const std::set<std::string> kNumberWords = {"2", "3", "TWO", "THREE", "DUE", "TRE", "DOS", "TRES"};
// One set serves all three languages, matched by whole words: "LONG" counts, "LONGEST" does not.
const std::set<std::string> kRangeWords = {
    "THREE",     "3",         "ARC",     "PERIMETER", "DISTANCE", "LONG",  "RANGE",
    "DEEP",      "DOWNTOWN",  "CORNER",  "TREY",      "TRIPLE",   "TRE",   "ARCO",
    "PERIMETRO", "DISTANZA",  "LONTANO", "ANGOLO",    "TRIPLA",   "BOMBA", "TRES",
    "TRIPLES",   "DISTANCIA", "LEJOS",   "ESQUINA",   "LARGA",    "LUNGA"};
// Applied to blocked shots from inside and mid-range, but not to blocked threes, whose rule asks
// for range words.
const std::set<std::string> kPlaceWords = {
    "PAINT",   "INSIDE",   "RANGE",     "MID",       "MIDRANGE", "AREA",   "CORNER",  "ARC",
    "LINE",    "DISTANCE", "PITTURATO", "DENTRO",    "MEDIA",    "ANGOLO", "LUNETTA", "DISTANZA",
    "PINTURA", "ESQUINA",  "ZONA",      "DISTANCIA", "POST",     "LEJOS",  "LONTANO", "PERIMETRO"};
const std::set<std::string> kPointWords = {"POINT", "POINTS", "PUNTI", "PUNTO", "PUNTOS"};
// A missed shot tells nobody else's part in it: no defender, block, foul or rebound.
// By language: a Spanish "FALLO" is a miss, an Italian one a foul.
const std::set<std::string> kOthersWords[3] = {
    {"FOUL", "FOULED", "FOULS", "REBOUND", "REBOUNDS", "DEFENDER", "DEFENCE", "DEFENSE", "BLOCK",
     "BLOCKED", "BLOCKS", "REJECTED", "MARKER"},
    {"FALLO", "FALLI", "RIMBALZO", "RIMBALZI", "DIFESA", "DIFENSORE", "DIFENSORI", "STOPPATA",
     "STOPPATO", "STOPPA", "MARCATORE"},
    {"FALTA", "FALTAS", "REBOTE", "REBOTES", "DEFENSA", "DEFENSOR", "DEFENSORES", "TAPON", "TAPONA",
     "TAPONADO", "TAPONAZO", "MARCADOR"}};
const std::set<std::string> kAssistWords = {"ASSIST", "ASSISTS", "ASISTENCIA", "ASSISTENZA"};

// Splits at anything but capitals and digits, so "MID-RANGE" gives MID and RANGE. Words in lower
// case vanish here; check_characters is what reports them.
std::vector<std::string> words_of(const std::string& text) {
  std::vector<std::string> out;
  std::string cur;
  for (char c : text) {
    if ((c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')) {
      cur += c;
    } else if (!cur.empty()) {
      out.push_back(cur);
      cur.clear();
    }
  }
  if (!cur.empty()) out.push_back(cur);
  return out;
}

bool says_any(const std::string& text, const std::set<std::string>& words) {
  for (const std::string& w : words_of(text))
    if (words.count(w)) return true;
  return false;
}

// Counts UTF-8 characters by skipping continuation bytes, whose top two bits are 10. An ellipsis
// therefore counts as one and not three.
int chars(std::string_view s) {
  int n = 0;
  for (unsigned char c : s)
    if ((c & 0xC0) != 0x80) ++n;
  return n;
}

bool is_letter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

// A summary that points back to its CommentLine without owning it, so the book must stay in place
// and unchanged for as long as the summary is used.
struct Line {
  const CommentLine* line;
  // Surnames and numbers are left out and the pieces are joined with nothing between them: "PASS
  // TO {1} NOW" becomes "PASS TO  NOW", with two blanks. Checks on blanks therefore use wording.
  std::string fixed;    // the text pieces together
  std::string wording;  // the whole template as written
  Form form = kOtherForm;
  bool opens_with_name = false;
  Layout layout;
};

bool is_name(PieceKind k) { return k == PieceKind::kFirst || k == PieceKind::kSecond; }

// Makes one pass over the pieces, collecting the two texts, the layout and the order of the
// surnames. Takes the address of its argument, so it must not be given a temporary.
Line analyse(const CommentLine& cl) {
  Line l;
  l.line = &cl;
  std::vector<PieceKind> names;
  for (const LinePiece& p : cl.pieces) {
    l.layout.push_back(p.kind);
    switch (p.kind) {
      case PieceKind::kText:
        l.fixed += p.text;
        l.wording += p.text;
        break;
      case PieceKind::kFirst:
        l.wording += "{1}";
        names.push_back(p.kind);
        break;
      case PieceKind::kSecond:
        l.wording += "{2}";
        names.push_back(p.kind);
        break;
      case PieceKind::kMade:
        l.wording += "{M}";
        break;
      case PieceKind::kAttempts:
        l.wording += "{A}";
        break;
    }
  }
  const PieceKind F1 = PieceKind::kFirst, S2 = PieceKind::kSecond;
  // The whole list of names is compared, so a third name or a repeated one matches nothing and the
  // form stays kOtherForm.
  if (names.empty()) l.form = kNobodyNamed;
  if (names == std::vector<PieceKind>{F1}) l.form = kFirstOnly;
  if (names == std::vector<PieceKind>{S2}) l.form = kSecondOnly;
  if (names == std::vector<PieceKind>{F1, S2}) l.form = kFirstSecond;
  if (names == std::vector<PieceKind>{S2, F1}) l.form = kSecondFirst;
  l.opens_with_name = !cl.pieces.empty() && is_name(cl.pieces.front().kind);
  return l;
}

// Where a placeholder stands in a line.
struct Place {
  bool opens = false, last = false, closes = false;
};
// If the placeholder stands twice, the later one decides. If it is absent all three flags stay
// false, which check_pool would count as both inside and middle.
Place place_of(const Line& l, PieceKind kind) {
  const auto& pieces = l.line->pieces;
  Place p;
  for (std::size_t i = 0; i < pieces.size(); ++i) {
    if (pieces[i].kind != kind) continue;
    p.opens = i == 0;
    p.last = i + 1 == pieces.size();
    // A surname that opens the line is not also counted as closing it, which keeps opens, closes
    // and middle apart. The rest of the line can then only withdraw the flag: "GOAL BY {1}!"
    // closes but is not last, "GOAL BY {1} AGAIN" does neither.
    p.closes = !p.opens;
    for (std::size_t j = i + 1; j < pieces.size(); ++j) {
      if (pieces[j].kind != PieceKind::kText) p.closes = false;
      for (char c : pieces[j].text)
        if (is_letter(c) || (c >= '0' && c <= '9')) p.closes = false;
    }
  }
  return p;
}

bool ends_with(const std::string& s, std::string_view tail) {
  // The size test comes first because the subtraction is unsigned and would wrap for a text
  // shorter than the tail.
  return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

// " 12 14 20": where the lines stand in their file.
std::string line_list(const std::vector<const Line*>& lines) {
  std::string s;
  for (const Line* l : lines) {
    s += ' ';
    s += std::to_string(l->line->file_line);
  }
  return s;
}

// Checks the file of one language; every message names the pool and the line or lines.
class Validator {
 public:
  Validator(int lang, std::string_view text) : lang_(lang), book_(read_commentary(text)) {}

  // Meant to be called once for each object: the errors and the counter of repeats are added to,
  // not reset. check_pool fills lines_, which the two later checks read.
  std::vector<std::string> run() {
    for (const std::string& e : book_.errors)
      errors_.push_back(std::string(kLanguages[lang_]) + " file, " + e);
    for (int code = 1; code <= kSituationCount; ++code) check_pool(code);
    check_shared_rebound_wordings();
    check_repeats_of_the_ball_plays();
    return errors_;
  }
  const CommentaryBook& book() const { return book_; }

 private:
  std::string pool_name(int code) const {
    return std::string(kLanguages[lang_]) + " pool " + std::to_string(code) + " " +
           std::string(situation_name(code));
  }
  void line_error(int code, const Line& l, const std::string& what) {
    errors_.push_back(pool_name(code) + ", line " + std::to_string(l.line->file_line) + ": " +
                      what + " [" + l.wording + "]");
  }
  // A count that is off, with the lines that it counted.
  void count(int code, const std::string& what, int want, const std::vector<const Line*>& got) {
    // A negative want is how an unset field of Rule or FormCount switches its check off.
    if (want < 0 || static_cast<int>(got.size()) == want) return;
    errors_.push_back(pool_name(code) + ": " + what + ": want " + std::to_string(want) + ", got " +
                      std::to_string(got.size()) + " (lines" + line_list(got) + ")");
  }
  template <class Pred>
  void count_if(int code, const std::string& what, int want, const std::vector<Line>& lines,
                Pred pred) {
    std::vector<const Line*> got;
    for (const Line& l : lines)
      if (pred(l)) got.push_back(&l);
    count(code, what, want, got);
  }

  void check_characters(int code, const Line& l, const Rule& rule, int* ellipses) {
    // Digits are allowed for shots and free throws alone, and then just 2 and 3. The scan runs
    // over the fixed text, so the digits inside "{1}" and "{2}" do not come into it.
    const bool digits = is_shot(code) || is_free_throw(code);
    const std::string& s = l.fixed;
    for (std::size_t i = 0; i < s.size(); ++i) {
      const unsigned char c = static_cast<unsigned char>(s[i]);
      // Must come before the other branches, or the bytes of an ellipsis would each be reported as
      // a foreign character. Other characters beyond ASCII do end up that way, with one error for
      // each byte.
      if (s.compare(i, kEllipsis.size(), kEllipsis) == 0) {
        ++*ellipses;
        if (rule.ellipses == 0) line_error(code, l, "an ellipsis character in a pool without one");
        // Moves on by two, and the loop adds the third.
        i += kEllipsis.size() - 1;
      } else if (c == '#') {
        line_error(code, l, "a \"#\"");
      } else if (c >= 'a' && c <= 'z') {
        line_error(code, l, std::string("a lower-case letter '") + s[i] + "'");
      } else if (c >= '0' && c <= '9') {
        if (!digits || (c != '2' && c != '3'))
          line_error(code, l, std::string("the digit ") + s[i] + " where none may stand");
      } else if (!((c >= 'A' && c <= 'Z') || c == ' ' || c == '!' || c == '\'' || c == ',' ||
                   c == '-' || c == '.' || c == ':')) {
        line_error(code, l, "a character outside capitals, blanks and ! ' , - . :");
      }
    }
    // Blanks and pauses as the screen shows them: no blank at either end, none doubled, a
    // pause three full stops.
    const std::string& w = l.wording;
    if (w.empty()) line_error(code, l, "an empty line");
    // Tested on the wording, where a surname still holds its place: the fixed text of "{1} SCORES"
    // begins with a blank, the wording does not.
    if (!w.empty() && w.front() == ' ') line_error(code, l, "a blank at the start of the line");
    if (!w.empty() && w.back() == ' ' && rule.trailing_blanks == 0)
      line_error(code, l, "a blank at the end of the line");
    if (w.find("  ") != std::string::npos) line_error(code, l, "two blanks in a row");
    // Jumps from one run of full stops to the next. One stop or three pass; "GO.." has a run of
    // two from position 2 to 4 and is reported once, then the scan goes on from 4.
    for (std::size_t i = 0; i < w.size();) {
      std::size_t j = i;
      while (j < w.size() && w[j] == '.') ++j;
      if (j - i == 2 || j - i > 3) line_error(code, l, "a run of full stops that is no pause");
      i = j == i ? i + 1 : j;
    }
    // A surname stands apart from the words around it.
    const auto& pieces = l.line->pieces;
    for (std::size_t i = 0; i < pieces.size(); ++i) {
      if (!is_name(pieces[i].kind)) continue;
      // Only letters count as glue, so "{1}'S" and "{1}," pass while "BY{1}" does not.
      const bool glued_before = i > 0 && pieces[i - 1].kind == PieceKind::kText &&
                                !pieces[i - 1].text.empty() && is_letter(pieces[i - 1].text.back());
      const bool glued_after = i + 1 < pieces.size() && pieces[i + 1].kind == PieceKind::kText &&
                               is_letter(pieces[i + 1].text.front());
      if (glued_before || glued_after) line_error(code, l, "a surname glued to a word");
    }
  }

  void check_line(int code, const Line& l, const Rule& rule, int* ellipses) {
    check_characters(code, l, rule, ellipses);
    // Counts the placeholders by kind; text pieces are left out, as a line may hold several.
    std::map<PieceKind, int> uses;
    for (const LinePiece& p : l.line->pieces)
      if (p.kind != PieceKind::kText) ++uses[p.kind];
    for (auto [kind, n] : uses)
      if (n > 1) line_error(code, l, "a placeholder standing twice");
    if (uses.count(PieceKind::kFirst) && !uses_first(code))
      line_error(code, l, "names a first player the callers do not pass");
    if (uses.count(PieceKind::kSecond) && !uses_second(code))
      line_error(code, l, "names a second player the callers do not pass");
    if ((uses.count(PieceKind::kMade) || uses.count(PieceKind::kAttempts)) && !is_free_throw(code))
      line_error(code, l, "free-throw numbers outside the free-throw pools");
    // Surnames vary in length, so the limits apply to the fixed text alone.
    const int len = chars(l.fixed);
    if (rule.min_len >= 0 && (len < rule.min_len || len > rule.max_len))
      line_error(code, l,
                 "fixed text of " + std::to_string(len) + " characters, outside " +
                     std::to_string(rule.min_len) + " to " + std::to_string(rule.max_len));
    // A number word on a made or missed shot must equal its value: "THREE" counts as 3, which
    // fails in inside_made, where the shot is worth 2. Blocked shots have a stricter rule below.
    if (is_shot(code) && !is_blocked(code)) {
      for (const std::string& w : words_of(l.fixed))
        if (kNumberWords.count(w) &&
            (w == "2" || w == "TWO" || w == "DUE" || w == "DOS" ? 2 : 3) != shot_value(code))
          line_error(code, l,
                     "states " + w + " on a shot worth " + std::to_string(shot_value(code)));
    }
    if (is_blocked(code)) {
      if (says_any(l.fixed, kPointWords)) line_error(code, l, "a blocked shot states points");
      // On a blocked three the number may be named as the range, in figures or words, but not with
      // a word for points beside it. On the other two blocked pools no word of kNumberWords may
      // stand.
      for (const std::string& w : words_of(l.fixed))
        if (kNumberWords.count(w) &&
            (code != 6 || !(w == "3" || w == "THREE" || w == "TRE" || w == "TRES")))
          line_error(code, l, "names the number " + w);
      if (code != 6 && says_any(l.fixed, kPlaceWords))
        line_error(code, l, "says where an inside or mid-range shot was taken");
    }
    if (is_missed(code) && says_any(l.fixed, kOthersWords[lang_]))
      line_error(code, l, "a missed shot that speaks of a defender, block, foul or rebound");
    if ((is_made(code) || is_free_throw(code)) && says_any(l.fixed, kAssistWords))
      line_error(code, l, "speaks of an assist");
    if (rule.no_end_mark && !l.line->pieces.empty()) {
      const LinePiece& back = l.line->pieces.back();
      // A line that ends on a surname passes. A closing digit counts as a mark here, because the
      // test asks for a letter.
      if (back.kind == PieceKind::kText && !is_letter(back.text.back()))
        line_error(code, l, "ends with a mark");
    }
    if (rule.text_openers_end_with_first && !l.opens_with_name &&
        !(l.line->pieces.back().kind == PieceKind::kFirst))
      line_error(code, l, "opens with text but does not close on the fouled player");
  }

  // Runs the checks of a single line first, then the counts over the pool. One wrong line can
  // therefore be reported more than once, by itself and through the counts that it throws off.
  void check_pool(int code) {
    const Rule rule = rule_of(code, lang_);
    const auto& pool = book_.pools[code];
    std::vector<Line> lines;
    for (const CommentLine& cl : pool) lines.push_back(analyse(cl));
    if (static_cast<int>(lines.size()) != rule.size) {
      errors_.push_back(pool_name(code) + ": " + std::to_string(lines.size()) + " lines, wants " +
                        std::to_string(rule.size) +
                        (lines.empty()
                             ? std::string()
                             : " (lines " + std::to_string(lines.front().line->file_line) + " to " +
                                   std::to_string(lines.back().line->file_line) + ")"));
    }
    int ellipses = 0;
    for (const Line& l : lines) check_line(code, l, rule, &ellipses);
    // Compares the pool's total, which catches an ellipsis lost as well as one added: Spanish
    // inside_made needs exactly 3.
    if (ellipses != rule.ellipses)
      errors_.push_back(pool_name(code) + ": " + std::to_string(ellipses) +
                        " ellipsis characters, wants " + std::to_string(rule.ellipses));
    count_if(code, "lines ending in a blank", rule.trailing_blanks, lines,
             [](const Line& l) { return ends_with(l.wording, " "); });

    // Forms and their counts; a line of a form the pool has none of is named.
    for (const Line& l : lines) {
      bool known = false;
      for (const FormCount& f : rule.forms) known |= f.form == l.form;
      if (!known) line_error(code, l, std::string("a line of the form ") + kFormNames[l.form]);
    }
    for (const FormCount& f : rule.forms) {
      count_if(code, std::string("lines ") + kFormNames[f.form], f.lines, lines,
               [&](const Line& l) { return l.form == f.form; });
      count_if(code, std::string("lines ") + kFormNames[f.form] + " opening with a surname",
               f.opening, lines,
               [&](const Line& l) { return l.form == f.form && l.opens_with_name; });
    }
    count_if(code, "lines opening with a surname", rule.opening_total, lines,
             [](const Line& l) { return l.opens_with_name; });

    // Where the one player a line is about stands.
    const PieceKind who = code == 18 ? PieceKind::kSecond : PieceKind::kFirst;
    count_if(code, "lines opening with the surname", rule.opens, lines,
             [&](const Line& l) { return place_of(l, who).opens; });
    count_if(code, "lines ending on the surname", rule.last, lines,
             [&](const Line& l) { return place_of(l, who).last; });
    // For a pool of one-name lines, opens, last and inside add up to the size unless a line is
    // nothing but the surname, which would count as both opening and ending.
    count_if(code, "lines with the surname inside", rule.inside, lines, [&](const Line& l) {
      const Place p = place_of(l, who);
      return !p.opens && !p.last;
    });
    count_if(code, "lines closing on the surname", rule.closes, lines,
             [&](const Line& l) { return place_of(l, who).closes; });
    count_if(code, "lines with the surname in the middle", rule.middle, lines, [&](const Line& l) {
      const Place p = place_of(l, who);
      return !p.opens && !p.closes;
    });

    count_if(code, "lines ending with an exclamation mark", rule.end_bang, lines,
             [](const Line& l) { return ends_with(l.wording, "!"); });
    // Three separate full stops are wanted here; a line ending in the single ellipsis character is
    // not counted.
    count_if(code, "lines ending with a pause", rule.end_pause, lines,
             [](const Line& l) { return ends_with(l.wording, "..."); });
    count_if(code, "three-point lines saying the range", rule.range_lines, lines,
             [](const Line& l) { return says_any(l.fixed, kRangeWords); });

    if (is_free_throw(code)) {
      const auto& layouts = kFreeThrowLayouts[code - 8];
      // Stops at the shorter of the two lists, because a wrong number of lines has been reported
      // above.
      for (std::size_t i = 0; i < lines.size() && i < layouts.size(); ++i)
        if (lines[i].layout != layouts[i])
          line_error(code, lines[i], "not the layout of entry " + std::to_string(i + 1));
    }

    // The ball plays wait until the end of run, where they are held to a looser rule.
    if (!is_pass_screen_post(code)) check_repeats(code, lines, rule.repeats);
    // Comes last because it empties the local vector. The stored copy is what the comparisons
    // across pools work on.
    lines_[code] = std::move(lines);
  }

  // How often each wording stands that stands more than once, largest first.
  static std::vector<int> repeats_of(const std::vector<Line>& lines,
                                     std::vector<const Line*>* repeated = nullptr) {
    std::map<std::string, std::vector<const Line*>> by;
    for (const Line& l : lines) by[l.wording].push_back(&l);
    std::vector<int> out;
    for (const auto& [w, ls] : by) {
      if (ls.size() < 2) continue;
      out.push_back(static_cast<int>(ls.size()));
      if (repeated) repeated->insert(repeated->end(), ls.begin(), ls.end());
    }
    // Sorting through reverse iterators puts the largest first. The map yields its groups in order
    // of wording, so without this the comparison with the wanted list would depend on the texts.
    std::sort(out.rbegin(), out.rend());
    return out;
  }
  void check_repeats(int code, const std::vector<Line>& lines, const std::vector<int>& want) {
    std::vector<const Line*> repeated;
    const std::vector<int> got = repeats_of(lines, &repeated);
    if (got == want) return;
    auto text = [](const std::vector<int>& v) {
      std::string s = "{";
      for (int n : v) {
        s += ' ';
        s += std::to_string(n);
      }
      return s + " }";
    };
    errors_.push_back(pool_name(code) + ": repeated wordings " + text(got) + ", wants " +
                      text(want) + " (lines" + line_list(repeated) + ")");
  }

  // Thirteen of the thirty-six pools of passes, dribbles, screens and post moves hold one
  // wording twice, the Spanish post_stolen pool two; their languages are checked one by one.
  void check_repeats_of_the_ball_plays() {
    for (int code = 1; code <= kSituationCount; ++code) {
      if (!is_pass_screen_post(code)) continue;
      // Outside the Spanish pool 26, a pool may have no repeat or exactly one wording twice. Which
      // of the two it has is not fixed here; the sum over the languages is, in
      // TheThreeLanguagesTogether.
      const std::vector<int> got = repeats_of(lines_[code]);
      const bool two_twice = lang_ == 2 && code == 26;
      // This pool must hold its two pairs, so it is checked even when no repeat was found.
      if (two_twice) {
        check_repeats(code, lines_[code], {2, 2});
      } else if (!got.empty()) {
        check_repeats(code, lines_[code], {2});
      }
      // Counts pools and not wordings: the Spanish pool with two pairs adds one.
      if (!got.empty()) ++ball_play_pools_with_repeats_;
    }
  }

  void check_shared_rebound_wordings() {
    std::set<std::string> defensive;
    for (const Line& l : lines_[19]) defensive.insert(l.wording);
    std::vector<const Line*> shared;
    std::set<std::string> seen;
    // A wording that stands twice in the offensive pool is taken once, since the insert into seen
    // succeeds the first time only. The wanted numbers are thus distinct wordings.
    for (const Line& l : lines_[20])
      if (defensive.count(l.wording) && seen.insert(l.wording).second) shared.push_back(&l);
    count(20, "wordings also in the defensive-rebound pool", by_lang(lang_, 12, 36, 11), shared);
  }

 public:
  // Holds its figure once run has finished; before that it is 0.
  int ball_play_pools_with_repeats_ = 0;

 private:
  int lang_;
  CommentaryBook book_;
  // Indexed by situation code from 1, hence the extra element. The entries point into book_, so
  // that must not change after run has filled them.
  std::array<std::vector<Line>, kSituationCount + 1> lines_;
  std::vector<std::string> errors_;
};

std::string joined(const std::vector<std::string>& errors) {
  std::string s;
  for (const std::string& e : errors) s += e + "\n";
  return s;
}

class CommentaryFile : public ::testing::TestWithParam<int> {};

TEST_P(CommentaryFile, EveryPoolKeepsItsRules) {
  const int lang = GetParam();
  Validator v(lang, commentary_text(lang));
  const std::vector<std::string> errors = v.run();
  EXPECT_TRUE(errors.empty()) << errors.size() << " faults:\n" << joined(errors);
  int lines = 0;
  for (const auto& pool : v.book().pools) lines += static_cast<int>(pool.size());
  // The three totals add up to the 1967 of the joint test: 515 + 748 + 704. A change in the number
  // of lines has to be made in both places and in rule_of.
  EXPECT_EQ(lines, by_lang(lang, 515, 748, 704)) << kLanguages[lang];
}

INSTANTIATE_TEST_SUITE_P(Languages, CommentaryFile, ::testing::Values(0, 1, 2),
                         [](const ::testing::TestParamInfo<int>& info) {
                           // Makes the language appear in the test name instead of its index.
                           return std::string(kLanguages[info.param]);
                         });

// What the three files hold together: 1,967 lines, and thirteen of the thirty-six pools of
// passes, dribbles, screens and post moves holding a wording twice.
TEST(CommentaryFiles, TheThreeLanguagesTogether) {
  int ball_play_repeats = 0;
  int total = 0;
  for (int lang = 0; lang < 3; ++lang) {
    Validator v(lang, commentary_text(lang));
    // The returned errors are dropped because EveryPoolKeepsItsRules reports them; the call is
    // needed for the counter it fills.
    v.run();
    ball_play_repeats += v.ball_play_pools_with_repeats_;
    for (const auto& pool : v.book().pools) total += static_cast<int>(pool.size());
  }
  EXPECT_EQ(ball_play_repeats, 13);
  EXPECT_EQ(total, 1967);
}

// A file with one fault gets a message naming the pool and the line.
TEST(CommentaryFiles, AWrongFileFailsWithItsPoolAndLine) {
  const std::string good(commentary_text(0));
  const CommentaryBook book = read_commentary(good);
  // The text of a line and where it starts in the file.
  auto line_at = [&](int file_line) {
    std::size_t start = 0;
    for (int n = 1; n < file_line; ++n) start = good.find('\n', start) + 1;
    return std::pair{start, good.substr(start, good.find('\n', start) - start)};
  };
  // Keeps the line break after the replaced text, so the lines below keep their numbers even when
  // the new text is empty. That is why numbers taken from the unaltered book still fit the altered
  // text.
  auto replace_line = [&](int file_line, const std::string& with) {
    auto [start, text] = line_at(file_line);
    std::string out = good;
    out.replace(start, text.size(), with);
    return out;
  };
  auto first_line = [&](int code) { return book.pools[code].front().file_line; };
  auto text_of = [&](int code) { return line_at(first_line(code)).second; };
  // Rebuilds the start of a line_error message without the language in front, which is enough
  // because the messages are searched for as a substring.
  auto with_line = [](int code, int line) {
    return "pool " + std::to_string(code) + " " + std::string(situation_name(code)) + ", line " +
           std::to_string(line) + ":";
  };

  struct Case {
    std::string what, text, message;
  };
  std::string lowered = text_of(12);
  // The search looks for capitals, so a placeholder at the start is passed over and a letter of
  // the text is changed.
  lowered[lowered.find_first_of("ABCDEFGHIJKLMNOPQRSTUVWXYZ")] = 'x';
  std::string three_as_two = text_of(2);
  std::string swapped = text_of(11);  // second-first made first-second
  // Exchanges the digits within the braces, one position after each "{", so the rest of the line
  // keeps its wording while the order of the players turns round.
  std::swap(swapped[swapped.find("{2}") + 1], swapped[swapped.find("{1}") + 1]);
  const std::vector<Case> cases = {
      {"a lower-case letter", replace_line(first_line(12), lowered),
       with_line(12, first_line(12)) + " a lower-case letter"},
      {"a line break mark", replace_line(first_line(13), text_of(13) + " #"),
       with_line(13, first_line(13)) + " a \"#\""},
      {"a second player in a pool of one", replace_line(first_line(13), text_of(13) + " {2}"),
       with_line(13, first_line(13)) + " names a second player"},
      {"the wrong points", replace_line(first_line(3), text_of(3) + " THREE POINTS"),
       with_line(3, first_line(3)) + " states THREE on a shot worth 2"},
      {"a missing line", replace_line(first_line(11), ""), "pool 11 pass_stolen: 3 lines, wants 4"},
      {"a form swapped", replace_line(first_line(11), swapped),
       with_line(11, first_line(11)) + " a line of the form first-second"},
      {"an unknown placeholder", replace_line(first_line(13), "{X} " + text_of(13)),
       "line " + std::to_string(first_line(13)) + ": a { that opens no placeholder"},
      {"a block in a missed shot", replace_line(first_line(5), text_of(5) + " BLOCKED"),
       with_line(5, first_line(5)) + " a missed shot that speaks of"},
      {"a header of another name", replace_line(first_line(4) - 1, "[4 three_made]"),
       "situation 4 is three_missed"},
  };
  // Without this the messages below could come from the unaltered text. The assertion ends the
  // test at once, as the cases would then prove nothing.
  ASSERT_TRUE(Validator(0, good).run().empty());
  for (const Case& c : cases) {
    const std::vector<std::string> errors = Validator(0, c.text).run();
    const std::string all = joined(errors);
    // Looks for the message among all errors, because one altered line can raise several: the
    // swapped form in pool 11 also leaves 3 second-first lines where 4 are wanted. A failed case
    // does not keep the later ones from running.
    EXPECT_NE(all.find(c.message), std::string::npos)
        << c.what << ": wants \"" << c.message << "\" among:\n"
        << all;
  }
}

}  // namespace
}  // namespace tarvolin
