#include "platform/settings_store.h"

// Debian's SimpleIni keeps its template bodies behind this switch; used header
// only, this is the one file that includes it.
#define SI_IMPLEMENTATION
#include <SimpleIni.h>

#include <charconv>
#include <cmath>
#include <cstring>
#include <map>
#include <optional>
#include <utility>
#include <vector>

#include "platform/later_writes.h"
#include "platform/number_chars.h"

namespace tarvolin {
namespace {

// A value this long (a saved career's table) is held apart from SimpleIni; see below.
constexpr size_t kLongLine = 4096;

bool is_blank(char c) { return c == ' ' || c == '\t'; }
bool is_control(char c) {
  auto u = static_cast<unsigned char>(c);
  return u < 0x20 || u == 0x7f;
}

bool has_edge_blank(std::string_view s) {
  return !s.empty() && (is_blank(s.front()) || is_blank(s.back()));
}

bool valid_section(std::string_view s) {
  if (has_edge_blank(s)) return false;
  for (char c : s) {
    if (c == ']' || is_control(c)) return false;
  }
  return true;
}

bool valid_key(std::string_view k) {
  if (k.empty() || has_edge_blank(k)) return false;
  if (k.front() == '[' || k.front() == ';' || k.front() == '#') return false;
  for (char c : k) {
    if (c == '=' || is_control(c)) return false;
  }
  return true;
}

// memchr is vectorised, so a pass per character over a big table text beats one loop.
bool needs_escape(std::string_view s) {
  if (has_edge_blank(s)) return true;
  for (char c : {'\\', '\n', '\r', '\0', '\t'}) {
    if (std::memchr(s.data(), c, s.size()) != nullptr) return true;
  }
  return false;
}

}  // namespace

std::string escape_settings_text(std::string_view text) {
  if (!needs_escape(text)) return std::string(text);
  std::string out;
  out.reserve(text.size() + 16);
  for (size_t i = 0; i < text.size(); ++i) {
    char c = text[i];
    switch (c) {
      case '\\':
        out += "\\\\";
        break;
      case '\n':
        out += "\\n";
        break;
      case '\r':
        out += "\\r";
        break;
      case '\0':
        out += "\\0";
        break;
      case '\t':
        out += "\\t";
        break;
      case ' ':
        // Inner blanks stay readable; only the ends would be trimmed.
        if (i == 0 || i + 1 == text.size()) {
          out += "\\s";
        } else {
          out += ' ';
        }
        break;
      default:
        out += c;
    }
  }
  return out;
}

std::string unescape_settings_text(std::string_view stored) {
  const char* first = static_cast<const char*>(std::memchr(stored.data(), '\\', stored.size()));
  if (first == nullptr) return std::string(stored);
  std::string out;
  out.reserve(stored.size());
  out.append(stored.data(), first);
  for (size_t i = static_cast<size_t>(first - stored.data()); i < stored.size(); ++i) {
    char c = stored[i];
    if (c != '\\' || i + 1 == stored.size()) {
      out += c;
      continue;
    }
    char next = stored[i + 1];
    char plain;
    switch (next) {
      case '\\':
        plain = '\\';
        break;
      case 'n':
        plain = '\n';
        break;
      case 'r':
        plain = '\r';
        break;
      case '0':
        plain = '\0';
        break;
      case 't':
        plain = '\t';
        break;
      case 's':
        plain = ' ';
        break;
      default:
        // Not one of ours (a hand edit): keep it as it stands.
        out += c;
        continue;
    }
    out += plain;
    ++i;
  }
  return out;
}

std::string format_settings_number(double value) {
  if (std::isfinite(value) && value == std::trunc(value) && std::fabs(value) < 1e16) {
    // Every whole number this small is exact in a double: its digits, with the sign of -0.
    char buf[32];
    char* at = buf;
    if (std::signbit(value) && value == 0) *at++ = '-';
    at = std::to_chars(at, buf + sizeof buf, static_cast<long long>(value)).ptr;
    return std::string(buf, at);
  }
  return shortest_chars(value);
}

using Ini = CSimpleIniCaseA;

// A key of a section, for the long values kept beside SimpleIni.
using KeyOf = std::pair<std::string, std::string>;

struct SettingsStore::Impl {
  // Case-sensitive: a key is exactly the name written. UTF-8 passes as bytes.
  Ini ini{/*utf8=*/true, /*multikey=*/false, /*multiline=*/false};
  // SimpleIni keeps the comment lines at the top of a file where we cannot
  // reach them, so they are kept here.
  std::string file_comment;
  // Values of many kilobytes (a saved career's tables) as stored in the file, kept here and
  // not in SimpleIni, which holds an empty value in their place so that the keys keep their
  // order: read from the file's own bytes, or as last written.
  std::string bytes;
  std::map<KeyOf, std::string_view> read_long;
  std::map<KeyOf, std::string> written_long;
  std::map<KeyOf, std::string_view> borrowed_long;

  // The stored (escaped) form of a key's value, or nothing.
  std::optional<std::string_view> stored(const char* section, const char* key) const {
    const char* v = ini.GetValue(section, key, nullptr);
    if (v == nullptr) return std::nullopt;
    if (*v == '\0') {
      const KeyOf k{section, key};
      if (auto w = written_long.find(k); w != written_long.end()) return w->second;
      if (auto b = borrowed_long.find(k); b != borrowed_long.end()) return b->second;
      if (auto r = read_long.find(k); r != read_long.end()) return r->second;
    }
    return std::string_view(v);
  }
  std::vector<std::string_view> serialise(std::string& small) const;
};

namespace {

// The comment lines a file starts with, one "\n" after each.
std::string leading_comment(std::string_view bytes) {
  if (bytes.substr(0, 3) == "\xEF\xBB\xBF") bytes.remove_prefix(3);
  std::string out;
  while (!bytes.empty() && (bytes.front() == ';' || bytes.front() == '#')) {
    size_t end = bytes.find_first_of("\r\n");
    out.append(bytes.substr(0, end));
    out += '\n';
    if (end == std::string_view::npos) break;
    bytes.remove_prefix(end);
    if (bytes.substr(0, 2) == "\r\n") {
      bytes.remove_prefix(2);
    } else {
      bytes.remove_prefix(1);
    }
  }
  return out;
}

}  // namespace

// The file text, laid out as SimpleIni lays it out, as parts to write one after another: the
// long values as they are held, everything between them gathered in `small`. Written here
// because SimpleIni's own writer copies every value through a growing scratch buffer, which
// costs ten times this for a table of a few megabytes.
std::vector<std::string_view> SettingsStore::Impl::serialise(std::string& small) const {
  struct Piece {
    std::string_view comment, name, value;
    bool section;
  };
  std::vector<Piece> pieces;
  Ini::TNamesDepend sections;
  ini.GetAllSections(sections);
  sections.sort(Ini::Entry::LoadOrder());
  // Keys outside any section can only stand before the first header.
  sections.sort([](const Ini::Entry& a, const Ini::Entry& b) {
    return *a.pItem == '\0' && *b.pItem != '\0';
  });
  size_t total = file_comment.size() + 1;
  auto text = [](const char* p) { return p ? std::string_view(p) : std::string_view(); };
  for (const Ini::Entry& section : sections) {
    pieces.push_back({text(section.pComment), text(section.pItem), {}, true});
    total += pieces.back().comment.size() + pieces.back().name.size() + 5;
    Ini::TNamesDepend keys;
    ini.GetAllKeys(section.pItem, keys);
    keys.sort(Ini::Entry::LoadOrder());
    for (const Ini::Entry& key : keys) {
      pieces.push_back({text(key.pComment), text(key.pItem),
                        stored(section.pItem, key.pItem).value_or(std::string_view()), false});
      const Piece& p = pieces.back();
      total +=
          p.comment.size() + p.name.size() + 5 + (p.value.size() > kLongLine ? 0 : p.value.size());
    }
  }
  // Reserved whole first: the views into it stay good.
  small.clear();
  small.reserve(total);
  std::vector<std::string_view> parts;
  size_t from = 0;  // where the part of `small` not yet in `parts` starts
  auto cut = [&] {
    if (small.size() > from) parts.emplace_back(small.data() + from, small.size() - from);
    from = small.size();
  };
  small += file_comment;
  bool first = file_comment.empty();
  for (const Piece& p : pieces) {
    if (p.section) {
      if (!first) small += '\n';
      first = false;
    }
    if (!p.comment.empty()) {
      small.append(p.comment);
      small += '\n';
    }
    if (p.section) {
      if (!p.name.empty()) {
        small += '[';
        small.append(p.name);
        small += "]\n";
      }
    } else {
      small.append(p.name);
      small += " = ";
      if (p.value.size() > kLongLine) {
        cut();
        parts.push_back(p.value);
      } else {
        small.append(p.value);
      }
      small += '\n';
    }
  }
  cut();
  return parts;
}

SettingsStore::SettingsStore() = default;
SettingsStore::~SettingsStore() = default;
SettingsStore::SettingsStore(SettingsStore&&) noexcept = default;
SettingsStore& SettingsStore::operator=(SettingsStore&&) noexcept = default;

namespace {

// SimpleIni reads a file a character at a time and a saved career holds tables of megabytes on
// a line each: parsing them took most of a save. Long values are set aside before it reads the
// file and set again afterwards, exactly as it would have read them (key and value trimmed of
// blanks, the last of a key kept). A file whose long lines are anything but plain keys (a long
// section line, a line end or a NUL byte inside) is left to SimpleIni whole.
struct LongValue {
  std::string section, key;
  std::string_view value;
};

bool ini_space(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

std::string_view trimmed(std::string_view s) {
  while (!s.empty() && ini_space(s.front())) s.remove_prefix(1);
  while (!s.empty() && ini_space(s.back())) s.remove_suffix(1);
  return s;
}

// The file without its long values, or nothing when it must be read as it is.
std::optional<std::string> without_long_values(std::string_view bytes,
                                               std::vector<LongValue>& out) {
  // SimpleIni stops at a NUL byte: what follows one it never reads.
  if (std::memchr(bytes.data(), '\0', bytes.size())) return std::nullopt;
  std::string rest;
  rest.reserve(bytes.size() / 16 + 256);
  std::string section;
  size_t at = 0;
  while (at < bytes.size()) {
    const char* nl =
        static_cast<const char*>(std::memchr(bytes.data() + at, '\n', bytes.size() - at));
    const size_t end = nl ? static_cast<size_t>(nl - bytes.data()) : bytes.size();
    std::string_view line = bytes.substr(at, end - at);
    at = nl ? end + 1 : end;
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    std::string_view body = line;
    while (!body.empty() && (body.front() == ' ' || body.front() == '\t')) body.remove_prefix(1);
    const bool long_line = line.size() > kLongLine;
    if (long_line && std::memchr(line.data(), '\r', line.size())) return std::nullopt;
    if (!body.empty() && body.front() == '[') {
      if (long_line) return std::nullopt;
      const size_t close = body.find(']');
      if (close != std::string_view::npos)
        section = std::string(trimmed(body.substr(1, close - 1)));
    } else if (long_line && !body.empty() && body.front() != ';' && body.front() != '#') {
      const size_t eq = body.find('=');
      if (eq != std::string_view::npos && !trimmed(body.substr(0, eq)).empty()) {
        out.push_back(
            {section, std::string(trimmed(body.substr(0, eq))), trimmed(body.substr(eq + 1))});
        rest.append(body.substr(0, eq + 1));
        rest += '\n';
        continue;
      }
    }
    rest.append(line);
    rest += '\n';
  }
  return rest;
}

}  // namespace

FileStatus SettingsStore::open(const std::string& path, Mode mode) {
  impl_.reset();
  path_ = path;
  mode_ = mode;
  dirty_ = false;
  refused_ = false;

  auto impl = std::make_unique<Impl>();
  std::string& bytes = impl->bytes;
  FileStatus status = read_whole_file(path, bytes);
  if (!status.ok() && status.error != FileError::kNotFound) return status;

  if (!bytes.empty()) {
    std::vector<LongValue> long_values;
    const std::optional<std::string> rest = without_long_values(bytes, long_values);
    const std::string_view read = rest ? std::string_view(*rest) : std::string_view(bytes);
    SI_Error rc = impl->ini.LoadData(read.data(), read.size());
    if (rc < 0) {
      return FileStatus::failure(FileError::kReadFailed, path + ": not a settings file");
    }
    // The last long value of a key, unless a later line of it gave it a value of its own.
    for (size_t i = 0; rest && i < long_values.size(); ++i) {
      const LongValue& v = long_values[i];
      bool later = false;
      for (size_t k = i + 1; k < long_values.size() && !later; ++k)
        later = long_values[k].section == v.section && long_values[k].key == v.key;
      const char* now = impl->ini.GetValue(v.section.c_str(), v.key.c_str(), nullptr);
      if (later || now == nullptr || *now != '\0') continue;
      impl->read_long[{v.section, v.key}] = v.value;
    }
    impl->file_comment = leading_comment(bytes);
  }
  impl_ = std::move(impl);
  return FileStatus::success();
}

bool SettingsStore::is_open() const { return impl_ != nullptr; }

std::optional<double> SettingsStore::read_number(std::string_view section,
                                                 std::string_view key) const {
  if (!impl_) return std::nullopt;
  const std::optional<std::string_view> stored =
      impl_->stored(std::string(section).c_str(), std::string(key).c_str());
  if (!stored) return std::nullopt;
  const char* v = stored->data();
  const char* end = v + stored->size();
  if (v != end && *v == '+') ++v;
  double out = 0;
  if (!read_number_chars(std::string_view(v, static_cast<size_t>(end - v)), &out))
    return std::nullopt;
  return out;
}

std::optional<std::string> SettingsStore::read_text(std::string_view section,
                                                    std::string_view key) const {
  if (!impl_) return std::nullopt;
  const std::optional<std::string_view> stored =
      impl_->stored(std::string(section).c_str(), std::string(key).c_str());
  if (!stored) return std::nullopt;
  return unescape_settings_text(*stored);
}

double SettingsStore::read_real(std::string_view section, std::string_view key,
                                double fallback) const {
  return read_number(section, key).value_or(fallback);
}

std::string SettingsStore::read_string(std::string_view section, std::string_view key,
                                       std::string_view fallback) const {
  std::optional<std::string> v = read_text(section, key);
  return v ? std::move(*v) : std::string(fallback);
}

bool SettingsStore::write_real(std::string_view section, std::string_view key, double value) {
  return write_string(section, key, format_settings_number(value));
}

bool SettingsStore::write_string(std::string_view section, std::string_view key,
                                 const std::string& value) {
  return write_value(section, key, value, false);
}

bool SettingsStore::write_borrowed(std::string_view section, std::string_view key,
                                   std::string_view value) {
  return write_value(section, key, value, true);
}

bool SettingsStore::write_value(std::string_view section, std::string_view key,
                                std::string_view value, bool borrow) {
  if (!impl_ || mode_ == Mode::kReadOnly || !valid_section(section) || !valid_key(key)) {
    refused_ = true;
    return false;
  }
  const std::string s(section), k(key);
  const bool escape = needs_escape(value);
  // The same short value again (most keys of a day's save): nothing to change but the mark.
  if (!escape && !value.empty() && value.size() <= kLongLine) {
    const char* now = impl_->ini.GetValue(s.c_str(), k.c_str(), nullptr);
    if (now != nullptr && value == now) {
      dirty_ = true;
      return true;
    }
  }
  const KeyOf where{s, k};
  impl_->read_long.erase(where);
  impl_->written_long.erase(where);
  impl_->borrowed_long.erase(where);
  SI_Error rc;
  if (value.size() > kLongLine) {
    // SimpleIni keeps the key's place, the value is kept beside it.
    rc = impl_->ini.SetValue(s.c_str(), k.c_str(), "");
    if (escape) {
      impl_->written_long[where] = escape_settings_text(value);
    } else if (borrow) {
      impl_->borrowed_long[where] = value;
    } else {
      impl_->written_long[where] = std::string(value);
    }
  } else {
    rc = impl_->ini.SetValue(
        s.c_str(), k.c_str(),
        escape ? escape_settings_text(value).c_str() : std::string(value).c_str());
  }
  if (rc < 0) {
    refused_ = true;
    return false;
  }
  dirty_ = true;
  return true;
}

FileStatus SettingsStore::commit() {
  // A refused write means the caller's content is incomplete: writing the rest
  // would leave a file that mixes two states, so nothing is written.
  if (refused_) {
    return FileStatus::failure(FileError::kWriteFailed,
                               path_ + ": a write was refused (closed, read-only or bad name)");
  }
  if (!dirty_) return FileStatus::success();
  std::string small;
  FileStatus status = write_file_atomically(path_, impl_->serialise(small));
  if (status.ok()) dirty_ = false;
  return status;
}

FileStatus SettingsStore::commit_later() {
  if (refused_) return commit();  // the same refusal
  if (!dirty_) return FileStatus::success();
  std::string small;
  const std::vector<std::string_view> parts = impl_->serialise(small);
  size_t size = 0;
  for (std::string_view p : parts) size += p.size();
  // The writer's own copy (the values borrowed may change meanwhile), in the room of the last.
  std::string bytes = later_write_buffer();
  bytes.reserve(size);
  for (std::string_view p : parts) bytes.append(p);
  dirty_ = false;
  return write_file_atomically_later(path_, std::move(bytes));
}

FileStatus SettingsStore::close() {
  FileStatus status = commit();
  impl_.reset();
  dirty_ = false;
  refused_ = false;
  return status;
}

}  // namespace tarvolin
