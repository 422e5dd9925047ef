/*
 * Parses the whole text once, in the constructor, into a header and rows of owned strings; number
 * reads through text, so both treat a bad row or column alike.
 */
#include "data/seed_tsv.h"

#include "platform/number_chars.h"
#include "platform/text_file.h"

namespace tarvolin {

namespace {

// A line with n tabs gives n + 1 fields, empty ones included, so a blank cell does not shift the
// columns after it.
std::vector<std::string> split_fields(std::string_view line) {
  std::vector<std::string> fields;
  std::size_t start = 0;
  while (true) {
    std::size_t tab = line.find('\t', start);
    if (tab == std::string_view::npos) {
      fields.emplace_back(line.substr(start));
      return fields;
    }
    fields.emplace_back(line.substr(start, tab - start));
    start = tab + 1;
  }
}

}  // namespace

SeedTsv::SeedTsv(std::string_view text) {
  bool have_header = false;
  for (std::string_view line : split_lines(text)) {
    if (line.empty()) continue;
    if (!have_header) {
      header_ = split_fields(line);
      have_header = true;
    } else {
      rows_.push_back(split_fields(line));
    }
  }
}

int SeedTsv::column(std::string_view name) const {
  for (std::size_t i = 0; i < header_.size(); ++i)
    if (header_[i] == name) return static_cast<int>(i);
  return -1;
}

const std::string& SeedTsv::text(int row, int col) const {
  // Static because text returns a reference, which must stay valid after the call.
  static const std::string empty;
  if (row < 0 || row >= rows() || col < 0) return empty;
  const std::vector<std::string>& r = rows_[static_cast<std::size_t>(row)];
  // A record may be shorter than the header; its absent last fields read as empty.
  return static_cast<std::size_t>(col) < r.size() ? r[static_cast<std::size_t>(col)] : empty;
}

double SeedTsv::number(int row, int col) const {
  const std::string& s = text(row, col);
  double v = 0;
  return read_number_chars(s, &v) ? v : 0;
}

}  // namespace tarvolin
