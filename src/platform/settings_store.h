// The settings files of the game ("save.ini", "rate.ini"): sections of keys,
// each key holding one number or one text.
//
// Use: open, read and write, commit. A key missing from the file reads as the
// default the caller passes; writing a key keeps every other key and section in
// the file. Nothing holds the file open: open reads it whole, commit writes it
// whole through write_file_atomically, so a crash leaves the old file or the new.
//
// Texts of any length are one line of the file. Texts are stored as given,
// except that a backslash, a line break (CR, LF), a NUL byte, a tab, and a blank
// at the very start or end (INI readers trim those) are written as escapes:
//   \\ backslash   \n LF   \r CR   \0 NUL   \t tab   \s blank (start or end only)
// Reading undoes them, so every text comes back byte for byte. A text without
// any of these characters (a table's stored text, a name) is written unchanged.
//
// Numbers are written in the shortest form that reads back to the same double;
// whole numbers below 1e16 in plain digits ("1000000000000", not "1e+12").
//
// Section and key names are ours, not the player's: a name the file format
// cannot hold (empty key, "=", "]" in a section, line breaks, control bytes,
// a key starting with "[", ";" or "#", blanks at either end) is refused.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/text_file.h"

namespace tarvolin {

class SettingsStore {
 public:
  enum class Mode { kReadWrite, kReadOnly };

  SettingsStore();
  ~SettingsStore();  // never writes: uncommitted writes are dropped
  SettingsStore(SettingsStore&&) noexcept;
  SettingsStore& operator=(SettingsStore&&) noexcept;
  SettingsStore(const SettingsStore&) = delete;
  SettingsStore& operator=(const SettingsStore&) = delete;

  // Reads the file, dropping whatever the store held (uncommitted writes
  // included). A missing file opens as an empty store (ok). A file that
  // exists but cannot be read or parsed fails, and the store stays closed: reads
  // give the defaults and nothing can be written over the file we could not read.
  FileStatus open(const std::string& path, Mode mode = Mode::kReadWrite);
  bool is_open() const;
  const std::string& path() const { return path_; }

  // The caller's default when the key is missing; read_real also gives it when
  // the value is not a number.
  double read_real(std::string_view section, std::string_view key, double fallback) const;
  std::string read_string(std::string_view section, std::string_view key,
                          std::string_view fallback) const;
  // For a reader that must tell a missing or malformed value from a default:
  // nothing when the key is missing (or, for a number, its value is not one).
  std::optional<double> read_number(std::string_view section, std::string_view key) const;
  std::optional<std::string> read_text(std::string_view section, std::string_view key) const;

  // Sets a key in memory. Refused (false) when the store is not open, is read
  // only, or the name is one the file cannot hold; commit then reports failure.
  bool write_real(std::string_view section, std::string_view key, double value);
  bool write_string(std::string_view section, std::string_view key, const std::string& value);
  // The same, but a text that needs no escape is not copied: the store reads it when it
  // commits, so it must stay as it is until then.
  bool write_borrowed(std::string_view section, std::string_view key, std::string_view value);

  // Writes the file when something was written since open or the last commit.
  // Failure leaves the old file whole and keeps the writes in memory, so a
  // later commit may try again. After a refused write it writes nothing and
  // fails until the next open: the content would be incomplete.
  FileStatus commit();
  // The same, but the file is handed to the writer of later_writes.h and not waited for: a
  // failure is that of the last hand-over of this file, told at this one.
  FileStatus commit_later();
  // Commits, then forgets the content; the store is closed afterwards.
  FileStatus close();

 private:
  bool write_value(std::string_view section, std::string_view key, std::string_view value,
                   bool borrow);
  struct Impl;
  std::unique_ptr<Impl> impl_;
  std::string path_;
  Mode mode_ = Mode::kReadOnly;
  bool dirty_ = false;
  bool refused_ = false;
};

// The escapes above, for tests and for anyone who must read the file by hand.
std::string escape_settings_text(std::string_view text);
std::string unescape_settings_text(std::string_view stored);
// The number form above.
std::string format_settings_number(double value);

}  // namespace tarvolin
