// Line breaking, with a measure of 10 units per character (UTF-8 characters, not bytes).
#include "platform/text_layout.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tarvolin {
namespace {

float ten_per_char(std::string_view s) {
  int chars = 0;
  // UTF-8 continuation bytes have the top bits 10 and are skipped, so the two bytes C3 A9 count as
  // one character, 10 units wide. The unsigned type keeps high bytes from turning negative.
  for (unsigned char c : s)
    if ((c & 0xC0) != 0x80) ++chars;
  return 10.0f * static_cast<float>(chars);
}

struct Case {
  const char* text;
  // Zero means no width limit: lines then break only at a # in the text.
  float wrap;
  std::vector<std::string> lines;
};

class LayoutCases : public ::testing::TestWithParam<Case> {};

TEST_P(LayoutCases, BreaksWhereExpected) {
  const Case& c = GetParam();
  std::vector<std::string> got;
  for (const TextLine& l : layout_text(c.text, c.wrap, ten_per_char)) {
    got.push_back(l.text);
    EXPECT_EQ(l.width, ten_per_char(l.text));
    if (c.wrap > 0) {
      EXPECT_LE(l.width, c.wrap) << l.text;
    }
  }
  EXPECT_EQ(got, c.lines);
}

// A line may fill the width exactly: "ab cd" measures 50, so it stays whole at 50 and splits at
// 49. Words wider than the limit are cut between characters, and a backslash before # yields a
// literal #.
INSTANTIATE_TEST_SUITE_P(
    Texts, LayoutCases,
    ::testing::Values(Case{"one line", 0, {"one line"}}, Case{"a#b", 0, {"a", "b"}},
                      Case{"###Game saved", 0, {"", "", "", "Game saved"}}, Case{"", 0, {""}},
                      Case{"ab cd ef", 50, {"ab cd", "ef"}},
                      Case{"ab cd ef", 49, {"ab", "cd", "ef"}},
                      Case{"abcdefgh ij", 30, {"abc", "def", "gh", "ij"}},
                      Case{"x abcdef", 30, {"x", "abc", "def"}},
                      Case{"\xC3\xA9\xC3\xA9\xC3\xA9", 20, {"\xC3\xA9\xC3\xA9", "\xC3\xA9"}},
                      Case{"ab cd#ef gh ij", 50, {"ab cd", "ef gh", "ij"}},
                      Case{"no \\#1#next", 0, {"no #1", "next"}}, Case{"a\\b\\", 0, {"a\\b\\"}}));

}  // namespace
}  // namespace tarvolin
