// The rating counter's step at every program start, and the start-up's other calls: the advert
// networks in their order, each only with its identifiers set.
#include "promo/rating_counter.h"

#include <gtest/gtest.h>

#include "core/game.h"
#include "platform/settings_store.h"
#include "test_support.h"
#include "ui/start/startup.h"

namespace tarvolin {
namespace {

using testing::put_bytes;

// Each test gets its own temporary directory, so the counter file does not exist until the test or
// the countdown writes it.
class RatingCounterTest : public ::testing::Test {
 protected:
  std::string file() const { return dir_.file("rate.ini"); }
  testing::TempDir dir_;
};

TEST_F(RatingCounterTest, AFirstStartWritesTwentyAndNineteenMoreBringItToOne) {
  EXPECT_EQ(count_down_rating_counter(file()), 20);
  EXPECT_EQ(read_rating_counter(file()), 20);
  // Starts 2 to 20 are nineteen steps down from 20, which leaves 1. The first start only writes 20
  // and takes nothing off.
  for (int start = 2; start <= 20; ++start) count_down_rating_counter(file());
  EXPECT_EQ(read_rating_counter(file()), 1) << "the 20th start leaves the prompt due";
  for (int start = 0; start < 5; ++start) count_down_rating_counter(file());
  EXPECT_EQ(read_rating_counter(file()), 1) << "until an answer, it stays due";
}

TEST_F(RatingCounterTest, EachStoredValueAfterOneStart) {
  struct Case {
    std::string bytes;  // the file as found; empty: no file
    double after;
  };
  // Zero, a missing key and unreadable text all restart at 20. The values 1 and -1 stay put, and
  // the other numbers lose one without rounding, so 7.5 becomes 6.5.
  const Case cases[] = {
      {"", 20},
      {"[rate]\nratr = 0\n", 20},
      {"[rate]\nratr = 60\n", 59},
      {"[rate]\nratr = 2\n", 1},
      {"[rate]\nratr = 1\n", 1},
      {"[rate]\nratr = -1\n", -1},
      {"[rate]\nratr = -5\n", -6},  // an edited file: it falls and never brings the prompt
      {"[rate]\nratr = 7.5\n", 6.5},
      {"[other]\nkey = 3\n", 20},     // no key
      {"[rate]\nratr = many\n", 20},  // no number
      {"[rate]\nratr = nan\n", 20},   // no usable number
      {"\xff\xfe\x00\x01\x02garbage[[[\n", 20},
  };
  for (const Case& c : cases) {
    // Removes the file of the previous case, since the case with empty bytes needs no file at all;
    // removing an absent file is not an error.
    std::filesystem::remove(file());
    if (!c.bytes.empty()) put_bytes(file(), c.bytes);
    // The returned value and the one read back from disk are checked separately, so a step that
    // answers correctly but does not save still fails.
    EXPECT_EQ(count_down_rating_counter(file()), c.after) << c.bytes;
    EXPECT_EQ(read_rating_counter(file()), c.after) << c.bytes;
  }
}

TEST_F(RatingCounterTest, ACounterThatCannotBeWrittenLeavesTheStartGoingOn) {
  std::filesystem::create_directory(file());  // a "rate.ini" no file can replace
  // With a directory in the file's place the step returns 0, a value no stored case above ends at,
  // and does not throw.
  EXPECT_EQ(count_down_rating_counter(file()), 0);
  EXPECT_TRUE(std::filesystem::is_directory(file()));
}

TEST_F(RatingCounterTest, OtherKeysOfTheFileStay) {
  put_bytes(file(), "[rate]\nratr = 9\nnote = kept\n[more]\nx = 1\n");
  count_down_rating_counter(file());
  SettingsStore s;
  ASSERT_TRUE(s.open(file(), SettingsStore::Mode::kReadOnly).ok());
  // The fallback is 0, so a lost key could not pass for the expected 8.
  EXPECT_EQ(s.read_real("rate", "ratr", 0), 8);
  EXPECT_EQ(s.read_string("rate", "note", ""), "kept");
  EXPECT_EQ(s.read_real("more", "x", 0), 1);
}

TEST(Startup, StartsTheNetworksThatHaveTheirIdentifiersAndHidesTheBanner) {
  testing::TempDir dir;
  // The guard is declared after the directory and so destroyed before it. All three games below
  // start in this same directory and share one counter file.
  testing::InDir in(dir.path());
  {
    Game g;
    run_startup(g, {});
    EXPECT_FALSE(g.second_network.started) << "no identifiers, no network";
    EXPECT_FALSE(g.banner_ads.started);
    EXPECT_FALSE(g.banner_ads.banner_created);
    EXPECT_EQ(read_rating_counter(), 20) << "the counter's step runs first";
  }
  Game g;
  run_startup(g, {"app", "signature", "interstitial", "banner"});
  EXPECT_TRUE(g.second_network.started);
  EXPECT_EQ(g.second_network.starts, 1);
  EXPECT_TRUE(g.second_network.switches[0] && g.second_network.switches[1]);
  EXPECT_TRUE(g.banner_ads.started);
  EXPECT_TRUE(g.banner_ads.banner_created);
  EXPECT_EQ(g.banner_ads.banner_kind, 1);
  EXPECT_EQ(g.banner_ads.banner_x, 0);
  EXPECT_EQ(g.banner_ads.banner_y, -1000) << "above the view until a dialog shows it";
  EXPECT_FALSE(g.banner_ads.banner_shown);
  // The second start in this directory finds the 20 left by the first and takes one off.
  EXPECT_EQ(read_rating_counter(), 19);
  // A banner needs its network: without the interstitial unit neither starts.
  Game half;
  // The second network lacks its app identifier and the banner network its interstitial unit, so a
  // signature and a banner unit alone start nothing.
  run_startup(half, {"", "signature", "", "banner"});
  EXPECT_FALSE(half.second_network.started);
  EXPECT_FALSE(half.banner_ads.banner_created);
}

}  // namespace
}  // namespace tarvolin
