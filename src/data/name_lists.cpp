#include "data/name_lists.h"

#include <cstddef>
#include <string_view>

#include "platform/text_file.h"
#include "platform/rounding.h"

namespace tarvolin {

extern const unsigned char kNamesText[];
extern const std::size_t kNamesText_size;
extern const unsigned char kSurnamesText[];
extern const std::size_t kSurnamesText_size;

namespace {

std::vector<std::string> non_empty_lines(const unsigned char* data, std::size_t size) {
  std::vector<std::string> lines;
  for (std::string_view line :
       split_lines(std::string_view(reinterpret_cast<const char*>(data), size)))
    if (!line.empty()) lines.emplace_back(line);
  return lines;
}

// Written as the save is: a temp file beside it, then a rename, never through a link.
FileStatus write_list(const char* path, const std::vector<std::string>& entries) {
  std::string bytes;
  for (std::size_t i = 0; i < entries.size(); ++i) {
    if (i) bytes += "\r\n";
    bytes += entries[i];
  }
  return write_file_atomically(path, bytes);
}

std::string draw(Game& g, const std::vector<std::string>& list, double count) {
  double k;
  do {
    k = g.rng.random_round(count);
  } while (k == count);
  const int i = to_int(k);
  return i >= 0 && static_cast<std::size_t>(i) < list.size() ? list[static_cast<std::size_t>(i)]
                                                             : std::string();
}

}  // namespace

const std::vector<std::string>& given_names() {
  static const std::vector<std::string> list = non_empty_lines(kNamesText, kNamesText_size);
  return list;
}

const std::vector<std::string>& family_names() {
  static const std::vector<std::string> list = non_empty_lines(kSurnamesText, kSurnamesText_size);
  return list;
}

FileStatus Nomi_Cognomi_Db2(Game&) {
  // The draws read the lists in memory, so a list file that cannot be written costs the game
  // nothing but is still reported.
  FileStatus names = write_list("names.txt", given_names());
  FileStatus surnames = write_list("surnames.txt", family_names());
  return names.ok() ? surnames : names;
}

std::string random_surname(Game& g) { return draw(g, family_names(), Db::tot_surnames); }
std::string random_name(Game& g) { return draw(g, given_names(), Db::tot_names); }

}  // namespace tarvolin
