/*
 * Parses the commentary pools of each language once, then draws and fills in one line per report.
 * Text flows from the built-in bytes through read_commentary, which splits it into pools by header
 * and into pieces by placeholder, to the books kept by commentary_book. COMMENTATORE picks a line
 * from the right pool and compose_line puts in surnames and numbers. Reading does not stop at a
 * mistake: messages collect in the book's errors and the sound pools stay usable.
 */
#include "match/commentary.h"

#include <algorithm>
#include <charconv>
#include <cstddef>

#include "match/draws.h"
#include "platform/rounding.h"
#include "platform/text_file.h"

namespace tarvolin {

// The texts are plain bytes whose length comes from the matching _size, so no terminating zero is
// relied on.
extern const unsigned char kCommentaryEnText[];
extern const std::size_t kCommentaryEnText_size;
extern const unsigned char kCommentaryItText[];
extern const std::size_t kCommentaryItText_size;
extern const unsigned char kCommentaryEsText[];
extern const std::size_t kCommentaryEsText_size;

namespace {

// Indexed by situation code, with an empty entry for 0. The names must match the file headers
// letter for letter. The array size is fixed, so a forgotten name would still compile: later names
// would shift down and the last would be empty.
constexpr std::string_view kNames[kSituationCount + 1] = {
    "",
    "tip_off",
    "three_made",
    "inside_made",
    "three_missed",
    "inside_missed",
    "three_blocked",
    "inside_blocked",
    "free_throws_made",
    "free_throws_missed",
    "pass_completed",
    "pass_stolen",
    "pass_lost",
    "dribble_beats_man",
    "dribble_stolen",
    "dribble_lost",
    "defensive_foul",
    "offensive_foul",
    "fifth_foul",
    "defensive_rebound",
    "offensive_rebound",
    "ball_brought_up",
    "screen_works",
    "screen_stolen",
    "screen_fails",
    "post_move_works",
    "post_stolen",
    "post_lost",
    "midrange_made",
    "midrange_missed",
    "midrange_blocked",
};

std::string where(int line) { return "line " + std::to_string(line) + ": "; }

// "[code name]": the code when the header is sound, else 0 with the reason in *error.
int read_header(std::string_view header, std::string* error) {
  // The caller has seen both an opening and a closing bracket, so there are at least two
  // characters and the subtraction cannot wrap.
  const std::string_view inner = header.substr(1, header.size() - 2);
  int code = 0;
  // Parsing stops at the first character that is not part of the number, and end marks where the
  // name begins. Leading spaces and numbers too large for an int are errors.
  const auto [end, ec] = std::from_chars(inner.data(), inner.data() + inner.size(), code);
  if (ec != std::errc() || code < 1 || code > kSituationCount) {
    *error = "no situation code 1 to 30 in the header " + std::string(header);
    return 0;
  }
  const std::string_view name(end, inner.data() + inner.size() - end);
  // The rest must be exactly one space and the expected name. "[2 three_made]" leaves "
  // three_made" and passes; a second space or another situation's name is refused.
  if (name.size() < 2 || name[0] != ' ' || name.substr(1) != kNames[code]) {
    *error = "situation " + std::to_string(code) + " is " + std::string(kNames[code]) +
             ", not the header " + std::string(header);
    return 0;
  }
  return code;
}

// kText doubles as the answer for a letter that is no placeholder.
PieceKind placeholder_kind(char c) {
  switch (c) {
    case '1':
      return PieceKind::kFirst;
    case '2':
      return PieceKind::kSecond;
    case 'M':
      return PieceKind::kMade;
    case 'A':
      return PieceKind::kAttempts;
    default:
      return PieceKind::kText;
  }
}

// Gathers plain characters in run and closes it at each placeholder, so "{1} scores" becomes a
// kFirst piece and the text " scores".
CommentLine read_line(std::string_view text, int file_line, std::vector<std::string>& errors) {
  CommentLine line;
  line.file_line = file_line;
  std::string run;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const PieceKind kind = i + 2 < text.size() && text[i] == '{' && text[i + 2] == '}'
                               ? placeholder_kind(text[i + 1])
                               : PieceKind::kText;
    if (kind == PieceKind::kText) {
      // The brace is reported but kept as ordinary text, so a mistyped placeholder such as {x}
      // shows up literally in the line.
      if (text[i] == '{') errors.push_back(where(file_line) + "a { that opens no placeholder");
      run += text[i];
      continue;
    }
    if (!run.empty()) line.pieces.push_back({PieceKind::kText, std::move(run)});
    // A moved-from string has an unspecified value, so it is cleared before being used again.
    run.clear();
    line.pieces.push_back({kind, {}});
    // Together with the loop's own step this passes all three characters of the placeholder.
    i += 2;
  }
  if (!run.empty()) line.pieces.push_back({PieceKind::kText, std::move(run)});
  return line;
}

std::string whole_number(double x) { return std::to_string(to_int(x)); }

}  // namespace

std::string_view situation_name(int code) {
  return code >= 1 && code <= kSituationCount ? kNames[code] : std::string_view();
}

CommentaryBook read_commentary(std::string_view text) {
  CommentaryBook book;
  std::array<bool, kSituationCount + 1> seen{};
  int code = 0;
  int file_line = 0;
  for (std::string_view row : split_lines(text)) {
    // Counted before blank rows are skipped, so the numbers in messages match the file.
    ++file_line;
    if (row.empty()) continue;
    // Any row in brackets from end to end is taken as a header, so a commentary line cannot have
    // that shape.
    if (row.front() == '[' && row.back() == ']') {
      std::string error;
      code = read_header(row, &error);
      if (code == 0) {
        book.errors.push_back(where(file_line) + error);
      } else if (seen[code]) {
        book.errors.push_back(where(file_line) + "a second pool for " + std::string(row));
        // The first pool is kept. With the code back at 0, rows under the repeated header are
        // reported as outside any pool instead of being merged, as also happens after an
        // unreadable header.
        code = 0;
      } else {
        seen[code] = true;
      }
      continue;
    }
    if (code == 0) {
      book.errors.push_back(where(file_line) + "a line outside any pool");
      continue;
    }
    book.pools[code].push_back(read_line(row, file_line, book.errors));
  }
  // This checks for headers, not lines: a pool with a header and nothing under it passes, and
  // COMMENTATORE stays silent for it.
  for (int c = 1; c <= kSituationCount; ++c) {
    if (!seen[c]) book.errors.push_back("no pool for situation " + std::to_string(c));
  }
  return book;
}

std::string_view commentary_text(int language) {
  auto view = [](const unsigned char* data, std::size_t size) {
    return std::string_view(reinterpret_cast<const char*>(data), size);
  };
  switch (language) {
    case 0:
      return view(kCommentaryEnText, kCommentaryEnText_size);
    case 1:
      return view(kCommentaryItText, kCommentaryItText_size);
    case 2:
      return view(kCommentaryEsText, kCommentaryEsText_size);
    default:
      return {};
  }
}

const CommentaryBook* commentary_book(double language) {
  // All three languages are parsed on the first call, whichever is asked for. The static lives
  // until the program ends, so the returned pointers stay valid.
  static const std::array<CommentaryBook, 3> books = {read_commentary(commentary_text(0)),
                                                      read_commentary(commentary_text(1)),
                                                      read_commentary(commentary_text(2))};
  // Compared exactly and without a fallback: a value such as 3 or 1.5 yields no book.
  if (language == 0) return &books[0];
  if (language == 1) return &books[1];
  if (language == 2) return &books[2];
  return nullptr;
}

// A value is looked up only when its placeholder occurs, so the -1 passed for an unused player or
// number does no harm as long as the pool's lines use only what their code reports. "{M}/{A}" with
// 1 and 2 gives "1/2".
std::string compose_line(const Db& db, const CommentLine& line, double player1, double player2,
                         double made, double attempts) {
  std::string out;
  for (const LinePiece& piece : line.pieces) {
    switch (piece.kind) {
      case PieceKind::kText:
        out += piece.text;
        break;
      case PieceKind::kFirst:
        out += db.surname_from_player(player1);
        break;
      case PieceKind::kSecond:
        out += db.surname_from_player(player2);
        break;
      case PieceKind::kMade:
        out += whole_number(made);
        break;
      case PieceKind::kAttempts:
        out += whole_number(attempts);
        break;
    }
  }
  return out;
}

void COMMENTATORE(Game& g, MatchState& st, int code, double player1, double player2, double made,
                  double attempts) {
  // Each early return leaves the previous st.commento in place and comes before the random draw.
  if (st.finequarti != 0) return;
  const CommentaryBook* book = commentary_book(g.db.language);
  if (book == nullptr || code < 1 || code > kSituationCount) return;
  const std::vector<CommentLine>& pool = book->pools[code];
  if (pool.empty()) return;
  // Rounded to the nearest: the first and the last line come half as often as the others.
  std::size_t k = 0;
  // A single line needs no draw. With four lines the draw spans 0 to 3: the two middle lines each
  // have a chance of one in three, the outer two one in six. The min keeps the index inside the
  // pool.
  if (pool.size() > 1) {
    const double last = static_cast<double>(pool.size() - 1);
    k = std::min(static_cast<std::size_t>(to_int(rr(g, last))), pool.size() - 1);
  }
  st.commento = compose_line(g.db, pool[k], player1, player2, made, attempts);
}

}  // namespace tarvolin
