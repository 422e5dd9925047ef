#include "platform/text_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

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

// Only the file itself stands in the folder: no temp was left behind.
void expect_only(const testing::TempDir& dir, std::initializer_list<std::string> names) {
  std::vector<std::string> found;
  for (const auto& e : fs::directory_iterator(dir.path())) found.push_back(e.path().filename());
  std::sort(found.begin(), found.end());
  std::vector<std::string> want(names);
  std::sort(want.begin(), want.end());
  EXPECT_EQ(found, want);
}

TEST(AtomicWrite, FailureLeavesTheOldFileWholeAndNoTemp) {
  testing::TempDir dir;
  const std::string path = dir.file("names.txt");
  put_bytes(path, "old\r\n");
  {
    // As root no permission bit stops a write; a size limit does, as a full disk would.
    testing::FileSizeLimit limit(16);
    EXPECT_EQ(write_lines(path, {"a line longer than sixteen bytes"}).error,
              FileError::kWriteFailed);
  }
  EXPECT_EQ(bytes_of(path), "old\r\n");
  expect_only(dir, {"names.txt"});

  // The target itself a folder: the rename fails, and the temp is cleaned up.
  const std::string folder = dir.file("folder");
  fs::create_directory(folder);
  put_bytes(folder + "/inside", "x");
  EXPECT_EQ(write_file_atomically(folder, "data").error, FileError::kWriteFailed);
  EXPECT_TRUE(fs::is_directory(folder));
  expect_only(dir, {"names.txt", "folder"});
}

TEST(AtomicWrite, ALinkAtTheNameOrBesideItIsNeverWrittenThrough) {
  testing::TempDir dir;
  const std::string path = dir.file("save.ini");
  const std::string victim = dir.file("victim");
  put_bytes(victim, "untouched");
  fs::create_symlink(victim, path + ".tmp");  // where a temp of a fixed name would go
  ASSERT_TRUE(write_file_atomically(path, "fresh").ok());
  EXPECT_EQ(bytes_of(path), "fresh");
  EXPECT_EQ(bytes_of(victim), "untouched");

  // A link at the name itself is replaced by the new file, not followed.
  fs::remove(path);
  fs::create_symlink(victim, path);
  ASSERT_TRUE(write_file_atomically(path, "fresh again").ok());
  EXPECT_FALSE(fs::is_symlink(fs::symlink_status(path)));
  EXPECT_EQ(bytes_of(path), "fresh again");
  EXPECT_EQ(bytes_of(victim), "untouched");
}

// Writers at the same time, in threads: each uses a temp of its own, so every write succeeds
// and reports its own bytes, and the file always holds one writer's bytes whole.
TEST(AtomicWrite, ConcurrentWritersEachWriteTheirOwnTemp) {
  testing::TempDir dir;
  const std::string path = dir.file("save.ini");
  constexpr int kWriters = 8;
  std::vector<std::string> contents;
  for (int i = 0; i < kWriters; ++i) contents.emplace_back(200000, static_cast<char>('a' + i));
  std::vector<int> failures(kWriters, 0);
  std::vector<std::thread> threads;
  for (int i = 0; i < kWriters; ++i)
    threads.emplace_back([&, i] {
      for (int round = 0; round < 20; ++round)
        failures[i] += !write_file_atomically(path, contents[i]).ok();
    });
  for (std::thread& t : threads) t.join();
  for (int i = 0; i < kWriters; ++i) EXPECT_EQ(failures[i], 0) << "writer " << i;
  const std::string final_bytes = bytes_of(path);
  EXPECT_NE(std::find(contents.begin(), contents.end(), final_bytes), contents.end());
  expect_only(dir, {"save.ini"});
}

// A write cut short (the program ended between the temp and the rename) leaves its temp; the
// next write removes it. A temp whose writer may still be at work stays.
TEST(AtomicWrite, TheTempsOfAnInterruptedWriteGoAtTheNextWrite) {
  testing::TempDir dir;
  const std::string path = dir.file("save.ini");
  // Above the largest process id Linux hands out: a writer long gone.
  const std::string gone = path + ".tmp-4194305-0-1f";
  const std::string ours = path + ".tmp-" + std::to_string(::getpid()) + "-99-2f";
  const std::string alive = path + ".tmp-1-0-3f";
  for (const std::string& temp : {gone, ours, alive}) put_bytes(temp, "half a save");
  put_bytes(dir.file("names.txt.tmp-4194305-0-1f"), "another file's");
  ASSERT_TRUE(write_file_atomically(path, "whole").ok());
  expect_only(dir, {"save.ini", "save.ini.tmp-" + std::to_string(::getpid()) + "-99-2f",
                    "save.ini.tmp-1-0-3f", "names.txt.tmp-4194305-0-1f"});
}

TEST(AtomicWrite, TheNewFileKeepsTheOldOnesPermissions) {
  testing::TempDir dir;
  const std::string path = dir.file("save.ini");
  ASSERT_TRUE(write_file_atomically(path, "first").ok());
  ASSERT_EQ(::chmod(path.c_str(), 0600), 0);
  ASSERT_TRUE(write_file_atomically(path, "second").ok());
  struct stat st {};
  ASSERT_EQ(::stat(path.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 07777, 0600u);
  EXPECT_EQ(bytes_of(path), "second");
}

TEST(AtomicWrite, WorksWithABareFileNameInTheWorkingFolder) {
  testing::TempDir dir;
  testing::InDir in(dir.path());
  ASSERT_TRUE(write_file_atomically("rate.ini", "[rate]\n").ok());
  std::string bytes;
  ASSERT_TRUE(read_whole_file("rate.ini", bytes).ok());
  EXPECT_EQ(bytes, "[rate]\n");
}

// A folder, a pipe (that no writer will ever open), a device or a link is refused at once.
TEST(ReadWholeFile, OnlyARegularFileIsReadAndNothingBlocks) {
  testing::TempDir dir;
  const std::string fifo = dir.file("pipe");
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0644), 0);
  const std::string real = dir.file("real");
  put_bytes(real, "bytes");
  const std::string link = dir.file("link");
  fs::create_symlink(real, link);
  for (const std::string& path : {dir.path().string(), fifo, std::string("/dev/zero"), link}) {
    std::string bytes = "stale";
    EXPECT_EQ(read_whole_file(path, bytes).error, FileError::kReadFailed) << path;
    EXPECT_TRUE(bytes.empty()) << path;
  }
  std::string bytes;
  ASSERT_TRUE(read_whole_file(real, bytes).ok());
  EXPECT_EQ(bytes, "bytes");
  EXPECT_EQ(read_whole_file(real, bytes, 4).error, FileError::kReadFailed) << "too large";
}

}  // namespace
}  // namespace tarvolin
