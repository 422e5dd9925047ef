/*
 * Keeps one number on disk and steps it down. When the step cannot save its result, it falls back
 * on the plain read, so the caller gets what the file holds.
 */
#include "promo/rating_counter.h"

#include <cmath>

#include "platform/settings_store.h"

namespace tarvolin {

double read_rating_counter(const std::string& path) {
  SettingsStore store;
  if (!store.open(path, SettingsStore::Mode::kReadOnly).ok()) return 0;
  return store.read_real("rate", "ratr", 0);
}

FileStatus write_rating_counter(double value, const std::string& path) {
  SettingsStore store;
  FileStatus s = store.open(path);
  if (!s.ok()) return s;
  store.write_real("rate", "ratr", value);
  return store.close();
}

double count_down_rating_counter(const std::string& path) {
  SettingsStore store;
  if (!store.open(path).ok()) {
    // A file that cannot be read as settings is replaced whole by a fresh one.
    if (!write_file_atomically(path, "").ok() || !store.open(path).ok()) return 0;
  }
  double v = store.read_real("rate", "ratr", 0);
  if (!std::isfinite(v)) v = 0;
  if (v == -1 || v == 1) return v;
  // A missing key reads as 0, so a stored 0 also restarts at 20. From 20, nineteen more calls
  // reach 1, where the test above holds it.
  v = v == 0 ? 20 : v - 1;
  store.write_real("rate", "ratr", v);
  return store.close().ok() ? v : read_rating_counter(path);
}

}  // namespace tarvolin
