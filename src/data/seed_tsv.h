// A small reader for the seed tables compiled into the game: tab-separated
// text, a header line naming the columns, one record per line.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace tarvolin {

class SeedTsv {
 public:
  // Splits the text into lines (LF or CR LF) and fields (tabs). Blank lines
  // are skipped; the first line that is left is the header.
  explicit SeedTsv(std::string_view text);
  // The bytes of an embedded file as one text.
  SeedTsv(const unsigned char* data, std::size_t size)
      : SeedTsv(std::string_view(reinterpret_cast<const char*>(data), size)) {}

  const std::vector<std::string>& header() const { return header_; }
  int rows() const { return static_cast<int>(rows_.size()); }
  // The index of a header name, -1 when there is none.
  int column(std::string_view name) const;

  // A field as written; "" outside the record or for an unknown column.
  const std::string& text(int row, int col) const;
  const std::string& text(int row, std::string_view name) const { return text(row, column(name)); }
  // A field read as a decimal number; 0 when it is empty or not a number.
  double number(int row, int col) const;
  double number(int row, std::string_view name) const { return number(row, column(name)); }

 private:
  std::vector<std::string> header_;
  std::vector<std::vector<std::string>> rows_;
};

}  // namespace tarvolin
