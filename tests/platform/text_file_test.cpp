#include "platform/text_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "test_support.h"

namespace tarvolin {
namespace {

namespace fs = std::filesystem;
using testing::bytes_of;
using testing::put_bytes;

TEST(TextFile, WritesEveryLineWithItsLineEndAndReadsThemBack) {
  testing::TempDir dir;
  const std::string path = dir.file("names.txt");
  const std::vector<std::string> names = {"Aldo", "Jean-Luc",
                                          "Mar\xc3\xad"
                                          "a Jos\xc3\xa9",
                                          ""};
  ASSERT_TRUE(write_lines(path, names).ok());
  EXPECT_EQ(bytes_of(path),
            "Aldo\r\nJean-Luc\r\nMar\xc3\xad"
            "a Jos\xc3\xa9\r\n\r\n");
  std::vector<std::string> back;
  ASSERT_TRUE(read_lines(path, back).ok());
  EXPECT_EQ(back, names);

  ASSERT_TRUE(write_lines(path, {"x", "y"}, "\n").ok());
  EXPECT_EQ(bytes_of(path), "x\ny\n");
  ASSERT_TRUE(write_lines(path, {}).ok());
  EXPECT_EQ(bytes_of(path), "");
}

TEST(TextFile, ReadAcceptsLfAndCrLf) {
  const std::pair<std::string, std::vector<std::string>> cases[] = {
      {"", {}},
      {"one", {"one"}},
      {"one\n", {"one"}},
      {"one\r\ntwo", {"one", "two"}},
      {"one\ntwo\r\nthree\n", {"one", "two", "three"}},
      {"\n\n", {"", ""}},
      {"a\r\n\r\nb", {"a", "", "b"}},
      {"lone\rcr\n", {"lone\rcr"}},
  };
  testing::TempDir dir;
  const std::string path = dir.file("list.txt");
  for (const auto& [bytes, lines] : cases) {
    put_bytes(path, bytes);
    std::vector<std::string> got = {"stale"};
    ASSERT_TRUE(read_lines(path, got).ok());
    EXPECT_EQ(got, lines) << ::testing::PrintToString(bytes);
  }
}

TEST(TextFile, MissingFileIsNotFound) {
  testing::TempDir dir;
  std::vector<std::string> lines = {"stale"};
  EXPECT_EQ(read_lines(dir.file("absent.txt"), lines).error, FileError::kNotFound);
  EXPECT_TRUE(lines.empty());
  std::string bytes;
  EXPECT_EQ(read_whole_file(dir.file("absent/deeper.txt"), bytes).error, FileError::kNotFound);
}

TEST(TextFile, LineWithALineBreakIsRefusedAndNothingWritten) {
  testing::TempDir dir;
  const std::string path = dir.file("names.txt");
  put_bytes(path, "old\r\n");
  EXPECT_EQ(write_lines(path, {"ok", "two\nlines"}).error, FileError::kBadText);
  EXPECT_EQ(write_lines(path, {"cr\r"}).error, FileError::kBadText);
  EXPECT_EQ(bytes_of(path), "old\r\n");
}

TEST(AtomicWrite, FailureLeavesTheOldFileWholeAndNoTemp) {
  testing::TempDir dir;
  const std::string path = dir.file("names.txt");
  put_bytes(path, "old\r\n");
  // A folder with content at the temp name: as root nothing else would stop the write.
  fs::create_directory(path + ".tmp");
  put_bytes(path + ".tmp/keep", "x");
  EXPECT_EQ(write_lines(path, {"new"}).error, FileError::kWriteFailed);
  EXPECT_EQ(bytes_of(path), "old\r\n");

  // The target itself a folder: the rename fails, and the temp is cleaned up.
  fs::remove_all(path + ".tmp");
  const std::string folder = dir.file("folder");
  fs::create_directory(folder);
  put_bytes(folder + "/inside", "x");
  EXPECT_EQ(write_file_atomically(folder, "data").error, FileError::kWriteFailed);
  EXPECT_TRUE(fs::is_directory(folder));
  EXPECT_FALSE(fs::exists(folder + ".tmp"));
}

TEST(AtomicWrite, StaleTempIsReplacedAndALinkThereIsNotFollowed) {
  testing::TempDir dir;
  const std::string path = dir.file("save.ini");
  const std::string victim = dir.file("victim");
  put_bytes(victim, "untouched");
  fs::create_symlink(victim, path + ".tmp");
  ASSERT_TRUE(write_file_atomically(path, "fresh").ok());
  EXPECT_EQ(bytes_of(path), "fresh");
  EXPECT_EQ(bytes_of(victim), "untouched");
  EXPECT_FALSE(fs::exists(fs::symlink_status(path + ".tmp")));
}

TEST(AtomicWrite, WorksWithABareFileNameInTheWorkingFolder) {
  testing::TempDir dir;
  testing::InDir in(dir.path());
  ASSERT_TRUE(write_file_atomically("rate.ini", "[rate]\n").ok());
  std::string bytes;
  ASSERT_TRUE(read_whole_file("rate.ini", bytes).ok());
  EXPECT_EQ(bytes, "[rate]\n");
}

TEST(AtomicWrite, DirectoryIsNotReadAsAFile) {
  testing::TempDir dir;
  std::string bytes = "stale";
  EXPECT_EQ(read_whole_file(dir.path().string(), bytes).error, FileError::kReadFailed);
  EXPECT_TRUE(bytes.empty());
}

}  // namespace
}  // namespace tarvolin
