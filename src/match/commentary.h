// The live match's commentary: one line for each thing the engine reports, drawn from the
// pools of lines written for each language in data/commentary_*.txt.
//
// A file holds one pool per situation, headed "[code name]", then one line per row. In a
// line, {1} and {2} stand for the surnames of the first and second player of the report,
// {M} and {A} for the free throws made and taken; everything else is the line's own text.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "core/game.h"
#include "match/match_state.h"

namespace tarvolin {

constexpr int kSituationCount = 30;

// What a piece of a line is: its own text, or a value of the report set in.
enum class PieceKind : unsigned char { kText, kFirst, kSecond, kMade, kAttempts };

struct LinePiece {
  PieceKind kind = PieceKind::kText;
  std::string text;  // kText only
};

struct CommentLine {
  std::vector<LinePiece> pieces;
  int file_line = 0;  // where it stands in its file, counted from 1
};

// The pools of one language, pools[code] for the codes 1..30 (pools[0] stays empty), with
// what the reader could not make sense of, one message per line.
struct CommentaryBook {
  std::array<std::vector<CommentLine>, kSituationCount + 1> pools;
  std::vector<std::string> errors;
};

// The name that heads the pool of a situation code in the files; "" for no such code.
std::string_view situation_name(int code);

// Reads the text of a file of pools.
CommentaryBook read_commentary(std::string_view text);

// The built-in file of a language (0 English, 1 Italian, 2 Spanish); empty for any other.
std::string_view commentary_text(int language);

// The pools of a language, read once; nullptr for a language without pools.
const CommentaryBook* commentary_book(double language);

// A line with the values of a report set in.
std::string compose_line(const Db& db, const CommentLine& line, double player1, double player2,
                         double made, double attempts);

// One report of the live match: draws a line of the pool of `code` in the language of the
// game and writes it into st.commento. Nothing while the match is halted (finequarti), nor for
// a code or a language without pools. Players and numbers the code does not use come as -1.
// The caller has checked that the match is live.
void COMMENTATORE(Game& g, MatchState& st, int code, double player1, double player2, double made,
                  double attempts);

}  // namespace tarvolin
