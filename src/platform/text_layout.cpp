/*
 * Turns one text into the lines it is drawn in. layout_text cuts it at each unescaped "#" and
 * hands the pieces in order to one Wrapper, which fills lines greedily and appends them to the
 * shared result. Widths come only from the caller's measure function, so the result is in its
 * unit.
 */
#include "platform/text_layout.h"

namespace tarvolin {

namespace {

// Counts the byte at `at` plus the continuation bytes (10xxxxxx) after it. The result is at least
// 1 even for malformed input, so callers stepping by it always advance.
size_t utf8_char_length(std::string_view s, size_t at) {
  size_t n = 1;
  while (at + n < s.size() && (static_cast<unsigned char>(s[at + n]) & 0xC0) == 0x80) ++n;
  return n;
}

class Wrapper {
 public:
  Wrapper(float width, const std::function<float(std::string_view)>& measure,
          std::vector<TextLine>& out)
      : width_(width), measure_(measure), out_(out) {}

  void paragraph(std::string_view para) {
    if (width_ <= 0) {
      out_.push_back({std::string(para), measure_(para)});
      return;
    }
    line_.clear();
    bool first = true;
    // Two blanks in a row yield an empty word between them, so "a  b" keeps both blanks when it
    // fits on one line.
    size_t start = 0;
    while (true) {
      size_t blank = para.find(' ', start);
      std::string_view word = para.substr(
          start, blank == std::string_view::npos ? std::string_view::npos : blank - start);
      add_word(word, first);
      first = false;
      if (blank == std::string_view::npos) break;
      start = blank + 1;
    }
    // Runs even when line_ is empty, so an empty paragraph still takes up a line.
    flush();
  }

 private:
  void add_word(std::string_view word, bool first) {
    if (!first) {
      std::string candidate = line_ + ' ' + std::string(word);
      if (measure_(candidate) <= width_) {
        line_ = std::move(candidate);
        return;
      }
      flush();  // the blank at a break is dropped
    }
    if (measure_(word) > width_) {
      break_word(word);
    } else {
      line_ = std::string(word);
    }
  }

  // A word wider than the line: as many characters per line as fit, at least one.
  void break_word(std::string_view word) {
    size_t at = 0;
    while (at < word.size()) {
      size_t len = utf8_char_length(word, at);
      while (at + len < word.size()) {
        size_t next = len + utf8_char_length(word, at + len);
        if (measure_(word.substr(at, next)) > width_) break;
        len = next;
      }
      line_ = std::string(word.substr(at, len));
      at += len;
      // The last piece stays in line_, so the next word can still join it.
      if (at < word.size()) flush();
    }
  }

  void flush() {
    out_.push_back({line_, measure_(line_)});
    line_.clear();
  }

  float width_;
  const std::function<float(std::string_view)>& measure_;
  std::vector<TextLine>& out_;
  std::string line_;
};

}  // namespace

std::vector<TextLine> layout_text(std::string_view text, float wrap_width,
                                  const std::function<float(std::string_view)>& measure) {
  std::vector<TextLine> lines;
  Wrapper wrapper(wrap_width, measure, lines);
  std::string para;
  for (size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '\\' && i + 1 < text.size() && text[i + 1] == '#') {
      para += '#';  // the escaped form: a "#" that is drawn
      ++i;
    } else if (c == '#') {
      wrapper.paragraph(para);
      para.clear();
    } else {
      para += c;
    }
  }
  // The text after the last "#" is a paragraph too: "a#" gives "a" and an empty line, and an empty
  // text gives one empty line.
  wrapper.paragraph(para);
  return lines;
}

}  // namespace tarvolin
