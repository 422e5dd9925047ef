// Whole-file reads and crash-safe whole-file writes, and line-based text files
// on top of them. Everything here returns a status: the outside world can fail.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace tarvolin {

enum class FileError {
  kNone,
  kNotFound,     // the file does not exist
  kReadFailed,   // it exists but could not be read (or is not a regular file)
  kWriteFailed,  // the new content is not on disk; the old file is unchanged
  kBadText,      // the caller's content cannot be stored as asked; nothing was written
};

struct FileStatus {
  FileError error = FileError::kNone;
  std::string detail;  // the path and the system's reason, for logs

  bool ok() const { return error == FileError::kNone; }
  static FileStatus success() { return {}; }
  static FileStatus failure(FileError e, std::string why) { return {e, std::move(why)}; }
};

// No file of ours comes near this; a larger one is refused rather than read into memory.
constexpr size_t kMaxFileBytes = size_t{256} << 20;

// Reads the whole file into `bytes` (replacing what it held). Only a regular file
// is read: a link at the name, a folder, a pipe or a device is refused at once
// (kReadFailed), without waiting on it.
FileStatus read_whole_file(const std::string& path, std::string& bytes,
                           size_t max_bytes = kMaxFileBytes);

// Replaces the file with `bytes` so that a crash leaves either the old file or
// the new one, never a mix: the bytes go to a temp file of a name of its own in
// the same folder ("<path>.tmp-..."), are synced, and that file is renamed over
// `path`; then the folder is synced. Nothing is written through a link, and
// writers at the same time each use their own temp, so each status is its own.
// On failure the temp file is removed and the old file is left as it was. The
// new file keeps the old one's permissions, and the temps of an earlier write
// that was cut short (its process gone) are removed.
FileStatus write_file_atomically(const std::string& path, std::string_view bytes);
// The same with the file's bytes given in parts, written one after another.
FileStatus write_file_atomically(const std::string& path,
                                 const std::vector<std::string_view>& parts);

// Writes every line followed by `line_end` (so a list round-trips exactly, an
// empty last line included). A line holding CR or LF would split in two, so
// such a list is refused with kBadText and nothing is written.
FileStatus write_lines(const std::string& path, const std::vector<std::string>& lines,
                       std::string_view line_end = "\r\n");

// Reads the lines of a file, accepting LF and CR LF line ends; no returned line
// holds its line end. A line end after the last line adds no empty line.
FileStatus read_lines(const std::string& path, std::vector<std::string>& lines);

// The lines of a text in memory, the same way: empty lines stay, so a line's
// place in the result is its place in the text.
std::vector<std::string_view> split_lines(std::string_view text);

}  // namespace tarvolin
