// The rating prompt's counter: key "ratr" of section "rate" in "rate.ini", beside the save file.
// Every access opens the file, reads or writes the one key and closes it again.
#pragma once

#include <string>

#include "platform/text_file.h"

namespace tarvolin {

inline constexpr const char* kRateFile = "rate.ini";

// 0 when the file, the section or the key is missing (or the file cannot be read).
double read_rating_counter(const std::string& path = kRateFile);
FileStatus write_rating_counter(double value, const std::string& path = kRateFile);

// The step of every program start: a missing counter (a missing or damaged file, a value that
// is no number) becomes 20; -1 (never ask) and 1 (due) stay; any other value goes down by one.
// Returns the counter as it stands afterwards.
double count_down_rating_counter(const std::string& path = kRateFile);

}  // namespace tarvolin
