/*
 * Checks the built-in lists of given and family names: their sizes, the two text files written
 * from them at start-up, and the draws made from them. Nomi_Cognomi_Db2 writes both files into the
 * current folder and returns a result, while a failure during Create_Db shows up as a system
 * message. The file tests therefore run inside a temporary folder.
 */
#include "data/name_lists.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include "core/startup.h"
#include "test_support.h"

namespace tarvolin {
namespace {

std::string read_all(const std::string& path) {
  // Binary mode keeps each CR LF as it is on platforms that would translate it.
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
  for (auto [file, list] :
       {std::pair{"names.txt", &given_names()}, std::pair{"surnames.txt", &family_names()}}) {
    std::string text = read_all(file);
    std::string expected;
    // The separator goes before every entry but the first, so the file does not end in a line
    // break.
    for (size_t i = 0; i < list->size(); ++i) expected += (i ? "\r\n" : "") + (*list)[i];
    EXPECT_EQ(text, expected) << file;
  }
  // Files that held something else are rewritten whole.
  std::ofstream("names.txt") << "junk\r\njunk\r\n";
  Nomi_Cognomi_Db2(g);
  EXPECT_EQ(read_all("names.txt").substr(0, given_names()[0].size()), given_names()[0]);
}

// The lists are written as the save is: a link at either name is replaced, never written
// through, and a list that cannot be written is reported, at start-up in a system message.
TEST(NameLists, AreNeverWrittenThroughALinkAndAFailureIsReported) {
  testing::TempDir dir;
  testing::InDir in(dir.path());
  std::ofstream("save.ini") << "[save]\nroom = 3\n";
  std::filesystem::create_symlink("save.ini", "names.txt");
  std::filesystem::create_symlink("save.ini", "surnames.txt");
  Game g;
  ASSERT_TRUE(Nomi_Cognomi_Db2(g).ok());
  EXPECT_EQ(read_all("save.ini"), "[save]\nroom = 3\n");
  EXPECT_FALSE(std::filesystem::is_symlink(std::filesystem::symlink_status("names.txt")));
  EXPECT_EQ(read_all("surnames.txt").substr(0, family_names()[0].size()), family_names()[0]);

  std::filesystem::remove("surnames.txt");
  // A folder with something in it cannot be replaced by a file, so this write has to fail.
  std::filesystem::create_directories("surnames.txt/in the way");
  EXPECT_EQ(Nomi_Cognomi_Db2(g).error, FileError::kWriteFailed);
  RecordingSystemServices messages;
  // Attached after the direct call above, so the one message counted comes from Create_Db.
  g.sys = &messages;
  Create_Db(g);
  ASSERT_EQ(messages.messages().size(), 1u);
  EXPECT_EQ(messages.messages()[0].rfind("The name lists could not be written: ", 0), 0u)
      << messages.messages()[0];
  EXPECT_EQ(given_names().size(), static_cast<size_t>(Db::tot_names)) << "the draws go on";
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
  // top is already a key when stands[top] is read, so the lookup adds nothing to the map being
  // walked.
  for (auto& [name, k] : stands)
    if (name != given_names()[0] && (top.empty() || k > stands[top])) top = name;
  // Entry 0 weighs half, so the weights add up to tot_names - 0.5. A name standing k times is
  // expected k * 200000 / (tot_names - 0.5) times.
  double expected = stands[top] * kDraws / (Db::tot_names - 0.5);
  EXPECT_NEAR(drawn[top], expected, expected * 0.15 + 20) << top << " stands " << stands[top];
}

}  // namespace
}  // namespace tarvolin
