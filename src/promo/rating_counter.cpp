#include "promo/rating_counter.h"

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

}  // namespace tarvolin
