#include "platform/settings_store.h"

// Debian's SimpleIni keeps its template bodies behind this switch; used header
// only, this is the one file that includes it.
#define SI_IMPLEMENTATION
#include <SimpleIni.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <vector>

#include "platform/number_chars.h"

namespace tarvolin {
namespace {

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
    std::snprintf(buf, sizeof buf, "%s%lld", std::signbit(value) && value == 0 ? "-" : "",
                  static_cast<long long>(value));
    return buf;
  }
  return shortest_chars(value);
}

using Ini = CSimpleIniCaseA;

struct SettingsStore::Impl {
  // Case-sensitive: a key is exactly the name written. UTF-8 passes as bytes.
  Ini ini{/*utf8=*/true, /*multikey=*/false, /*multiline=*/false};
  // SimpleIni keeps the comment lines at the top of a file where we cannot
  // reach them, so they are kept here.
  std::string file_comment;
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

// The file text, laid out as SimpleIni lays it out. Written here because its
// own writer copies every value through a growing scratch buffer, which costs
// ten times this for a table of a few megabytes: here each value is measured
// once and copied once into a buffer of the final size.
std::string serialise(const Ini& ini, const std::string& file_comment) {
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
                        text(ini.GetValue(section.pItem, key.pItem)), false});
      total +=
          pieces.back().comment.size() + pieces.back().name.size() + pieces.back().value.size() + 5;
    }
  }
  std::string out;
  out.reserve(total);
  out += file_comment;
  bool first = file_comment.empty();
  for (const Piece& p : pieces) {
    if (p.section) {
      if (!first) out += '\n';
      first = false;
    }
    if (!p.comment.empty()) {
      out.append(p.comment);
      out += '\n';
    }
    if (p.section) {
      if (!p.name.empty()) {
        out += '[';
        out.append(p.name);
        out += "]\n";
      }
    } else {
      out.append(p.name);
      out += " = ";
      out.append(p.value);
      out += '\n';
    }
  }
  return out;
}

}  // namespace

SettingsStore::SettingsStore() = default;
SettingsStore::~SettingsStore() = default;
SettingsStore::SettingsStore(SettingsStore&&) noexcept = default;
SettingsStore& SettingsStore::operator=(SettingsStore&&) noexcept = default;

FileStatus SettingsStore::open(const std::string& path, Mode mode) {
  impl_.reset();
  path_ = path;
  mode_ = mode;
  dirty_ = false;
  refused_ = false;

  std::string bytes;
  FileStatus status = read_whole_file(path, bytes);
  if (!status.ok() && status.error != FileError::kNotFound) return status;

  auto impl = std::make_unique<Impl>();
  if (!bytes.empty()) {
    SI_Error rc = impl->ini.LoadData(bytes.data(), bytes.size());
    if (rc < 0) {
      return FileStatus::failure(FileError::kReadFailed, path + ": not a settings file");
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
  const char* v =
      impl_->ini.GetValue(std::string(section).c_str(), std::string(key).c_str(), nullptr);
  if (v == nullptr) return std::nullopt;
  const char* end = v + std::strlen(v);
  if (*v == '+') ++v;
  double out = 0;
  if (!read_number_chars(std::string_view(v, static_cast<size_t>(end - v)), &out))
    return std::nullopt;
  return out;
}

std::optional<std::string> SettingsStore::read_text(std::string_view section,
                                                    std::string_view key) const {
  if (!impl_) return std::nullopt;
  const char* v =
      impl_->ini.GetValue(std::string(section).c_str(), std::string(key).c_str(), nullptr);
  if (v == nullptr) return std::nullopt;
  return unescape_settings_text(v);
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
  if (!impl_ || mode_ == Mode::kReadOnly || !valid_section(section) || !valid_key(key)) {
    refused_ = true;
    return false;
  }
  const std::string s(section), k(key);
  SI_Error rc;
  if (needs_escape(value)) {
    rc = impl_->ini.SetValue(s.c_str(), k.c_str(), escape_settings_text(value).c_str());
  } else {
    // Most big texts need no escape: SimpleIni makes its one copy from ours.
    rc = impl_->ini.SetValue(s.c_str(), k.c_str(), value.c_str());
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
  FileStatus status = write_file_atomically(path_, serialise(impl_->ini, impl_->file_comment));
  if (status.ok()) dirty_ = false;
  return status;
}

FileStatus SettingsStore::close() {
  FileStatus status = commit();
  impl_.reset();
  dirty_ = false;
  refused_ = false;
  return status;
}

}  // namespace tarvolin
