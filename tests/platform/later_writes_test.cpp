// Writes handed over: the newest bytes land, nobody reads or writes the file past a hand-over,
// and a failure on the disk is told once, at the next hand-over or settle.
#include "platform/later_writes.h"

#include <gtest/gtest.h>

#include <string>

#include "test_support.h"

namespace tarvolin {
namespace {

TEST(LaterWrites, ReadsAndWritesOfTheFileComeAfterEveryHandOver) {
  testing::TempDir dir;
  const std::string path = dir.file("save.ini");
  const uint64_t begun = writes_begun(path);
  for (int i = 0; i < 50; ++i) {
    std::string bytes(100000 + i, static_cast<char>('a' + i % 26));
    ASSERT_TRUE(write_file_atomically_later(path, std::move(bytes)).ok());
  }
  std::string read;
  ASSERT_TRUE(read_whole_file(path, read).ok());
  EXPECT_EQ(read, std::string(100049, static_cast<char>('a' + 49 % 26))) << "the newest";
  EXPECT_EQ(writes_begun(path), begun + 50);

  // A write made at once after a hand-over is the one that stays.
  ASSERT_TRUE(write_file_atomically_later(path, std::string(300000, 'x')).ok());
  ASSERT_TRUE(write_file_atomically(path, "now").ok());
  EXPECT_EQ(writes_begun(path), begun + 52);
  wait_for_all_writes();
  EXPECT_EQ(testing::bytes_of(path), "now");

  // Relative names are the folder of the hand-over's time.
  {
    testing::InDir in(dir.path());
    ASSERT_TRUE(write_file_atomically_later("rel.ini", "here").ok());
  }
  EXPECT_EQ(testing::bytes_of(dir.file("rel.ini")), "here");
}

TEST(LaterWrites, AFailureIsToldOnceAtTheNextHandOverOrSettle) {
  testing::TempDir dir;
  const std::string path = dir.file("missing/save.ini");  // no such folder
  EXPECT_TRUE(write_file_atomically_later(path, "one").ok()) << "nothing known yet";
  const FileStatus told = settle_writes(path);
  EXPECT_EQ(told.error, FileError::kWriteFailed);
  EXPECT_TRUE(settle_writes(path).ok()) << "told once";

  ASSERT_TRUE(write_file_atomically_later(path, "two").ok());
  wait_for_writes(path);  // waits, tells nothing
  EXPECT_EQ(write_file_atomically_later(path, "three").error, FileError::kWriteFailed);
  EXPECT_EQ(settle_writes(path).error, FileError::kWriteFailed) << "three failed too";
  // Another file's failures are its own.
  EXPECT_TRUE(settle_writes(dir.file("other.ini")).ok());
}

}  // namespace
}  // namespace tarvolin
