#include "data/name_lists.h"

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <sstream>

#include "test_support.h"

namespace tarvolin {
namespace {

std::string read_all(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

TEST(NameLists, HoldTheirCountsOfWellFormedEntries) {
  ASSERT_EQ(given_names().size(), static_cast<size_t>(Db::tot_names));
  ASSERT_EQ(family_names().size(), static_cast<size_t>(Db::tot_surnames));
  for (const auto* list : {&given_names(), &family_names()}) {
    for (const std::string& e : *list) {
      ASSERT_FALSE(e.empty());
      EXPECT_NE(e.front(), ' ') << e;
      EXPECT_NE(e.back(), ' ') << e;
      EXPECT_EQ(e.find('\r'), std::string::npos) << e;
    }
  }
}

TEST(NameLists, StartUpWritesBothFilesWithCrLfBetweenEntries) {
  testing::TempDir dir;
  testing::InDir in(dir.path());
  Game g;
  Nomi_Cognomi_Db2(g);
  for (auto [file, list] : {std::pair{"names.txt", &given_names()},
                            std::pair{"surnames.txt", &family_names()}}) {
    std::string text = read_all(file);
    std::string expected;
    for (size_t i = 0; i < list->size(); ++i) expected += (i ? "\r\n" : "") + (*list)[i];
    EXPECT_EQ(text, expected) << file;
  }
  // Files that held something else are rewritten whole.
  std::ofstream("names.txt") << "junk\r\njunk\r\n";
  Nomi_Cognomi_Db2(g);
  EXPECT_EQ(read_all("names.txt").substr(0, given_names()[0].size()), given_names()[0]);
}

TEST(NameLists, RepeatedEntriesAreDrawnInProportion) {
  Game g;
  g.rng.seed(11);
  std::map<std::string, int> stands;
  for (const std::string& e : given_names()) ++stands[e];
  std::map<std::string, int> drawn;
  constexpr int kDraws = 200000;
  for (int i = 0; i < kDraws; ++i) ++drawn[random_name(g)];
  // The most repeated name (not entry 0, which is half as likely) comes out k times as often.
  std::string top;
  for (auto& [name, k] : stands)
    if (name != given_names()[0] && (top.empty() || k > stands[top])) top = name;
  double expected = stands[top] * kDraws / (Db::tot_names - 0.5);
  EXPECT_NEAR(drawn[top], expected, expected * 0.15 + 20) << top << " stands " << stands[top];
}

}  // namespace
}  // namespace tarvolin
