// Damaged copies of a real save, made by editing its text: one key's value replaced or
// removed, one table's text replaced.
#pragma once

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "core/table_text.h"
#include "platform/settings_store.h"

namespace tarvolin::testing {

// The file text with one key's value replaced, or its line removed.
inline std::string with_key(const std::string& file, const std::string& key,
                            const std::optional<std::string>& value) {
  const std::string head = "\n" + key + " = ";
  const size_t at = file.find(head);
  EXPECT_NE(at, std::string::npos) << key;
  if (at == std::string::npos) return file;
  const size_t end = file.find('\n', at + head.size());
  if (!value) return file.substr(0, at) + file.substr(end);
  return file.substr(0, at + head.size()) + *value + file.substr(end);
}

inline std::string value_of(const std::string& file, const std::string& key) {
  const std::string head = "\n" + key + " = ";
  const size_t at = file.find(head) + head.size();
  return unescape_settings_text(file.substr(at, file.find('\n', at) - at));
}

inline Table table_in(const std::string& file, const std::string& key) {
  std::optional<Table> t = table_from_text(value_of(file, key));
  EXPECT_TRUE(t) << key;
  return t ? *t : Table();
}

inline std::string with_table(const std::string& file, const std::string& key, const Table& t) {
  return with_key(file, key, escape_settings_text(table_to_text(t)));
}

inline std::string with_cell(const std::string& file, const std::string& key, Table t, int col,
                             int row, const Cell& cell) {
  t.set(col, row, cell);
  return with_table(file, key, t);
}

inline std::string with_cell(const std::string& file, const std::string& key, int col, int row,
                             const Cell& cell) {
  return with_cell(file, key, table_in(file, key), col, row, cell);
}

}  // namespace tarvolin::testing
