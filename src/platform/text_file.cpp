#include "platform/text_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>

#include "platform/later_writes.h"

#ifdef __EMSCRIPTEN__
#include "platform/web_storage.h"
#endif

namespace tarvolin {
namespace {

std::string reason(const std::string& path, const char* what, int err) {
  return path + ": " + what + ": " + std::strerror(err);
}

// Closes a descriptor on every way out of a function.
class Fd {
 public:
  explicit Fd(int fd) : fd_(fd) {}
  ~Fd() {
    if (fd_ >= 0) ::close(fd_);
  }
  Fd(const Fd&) = delete;
  Fd& operator=(const Fd&) = delete;
  int get() const { return fd_; }
  // Closing can report a late write error, so the writer checks it.
  int close() {
    int r = ::close(fd_);
    fd_ = -1;
    return r;
  }

 private:
  int fd_;
};

bool write_all(int fd, std::string_view bytes) {
  const char* p = bytes.data();
  size_t left = bytes.size();
  while (left > 0) {
    ssize_t n = ::write(fd, p, left);
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    p += n;
    left -= static_cast<size_t>(n);
  }
  return true;
}

std::string folder_of(const std::string& path) {
  std::string parent = std::filesystem::path(path).parent_path().string();
  return parent.empty() ? "." : parent;
}

}  // namespace

FileStatus read_whole_file(const std::string& path, std::string& bytes, size_t max_bytes) {
  bytes.clear();
  wait_for_writes(path);  // never an older file than the newest handed over
  // Without blocking and without following a link at the name: a pipe opened for reading would
  // wait for a writer for ever, and a link could lead anywhere.
  Fd fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOFOLLOW));
  if (fd.get() < 0) {
    int err = errno;
    // A folder on the way that is really a file means the file cannot exist either.
    if (err == ENOENT || err == ENOTDIR) {
      return FileStatus::failure(FileError::kNotFound, reason(path, "open", err));
    }
    if (err == ELOOP) return FileStatus::failure(FileError::kReadFailed, path + ": a link");
    return FileStatus::failure(FileError::kReadFailed, reason(path, "open", err));
  }
  struct stat st {};
  if (::fstat(fd.get(), &st) != 0) {
    return FileStatus::failure(FileError::kReadFailed, reason(path, "stat", errno));
  }
  // A folder, a pipe or a device is nothing we stored; reading one could block or mislead.
  if (!S_ISREG(st.st_mode)) {
    return FileStatus::failure(FileError::kReadFailed, path + ": not a regular file");
  }
  if (st.st_size < 0 || static_cast<unsigned long long>(st.st_size) > max_bytes) {
    return FileStatus::failure(FileError::kReadFailed, path + ": larger than any file of ours");
  }
  // A regular file: the reads below may wait for the disk like any other.
  const int flags = ::fcntl(fd.get(), F_GETFL);
  if (flags < 0 || ::fcntl(fd.get(), F_SETFL, flags & ~O_NONBLOCK) != 0) {
    return FileStatus::failure(FileError::kReadFailed, reason(path, "fcntl", errno));
  }
  // One read of the known size; the loop also catches a file that grew meanwhile.
  bytes.resize(static_cast<size_t>(st.st_size) + 1);
  size_t have = 0;
  for (;;) {
    if (have == bytes.size()) {
      if (bytes.size() > max_bytes) {
        bytes.clear();
        return FileStatus::failure(FileError::kReadFailed, path + ": larger than any file of ours");
      }
      bytes.resize(bytes.size() * 2);
    }
    ssize_t n = ::read(fd.get(), bytes.data() + have, bytes.size() - have);
    if (n < 0) {
      if (errno == EINTR) continue;
      int err = errno;
      bytes.clear();
      return FileStatus::failure(FileError::kReadFailed, reason(path, "read", err));
    }
    if (n == 0) break;
    have += static_cast<size_t>(n);
  }
  bytes.resize(have);
  return FileStatus::success();
}

namespace {

// A temp name in the file's own folder that no other writer uses at the same time, in this
// process or another: two saves at once must never write into, or rename, each other's file.
std::string temp_name(const std::string& path) {
  static std::atomic<uint64_t> counter{0};
  const uint64_t n = counter.fetch_add(1, std::memory_order_relaxed);
  const auto t = static_cast<uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
  char suffix[80];
  std::snprintf(suffix, sizeof suffix, ".tmp-%ld-%llu-%llx", static_cast<long>(::getpid()),
                static_cast<unsigned long long>(n), static_cast<unsigned long long>(t));
  return path + suffix;
}

// Temp files an interrupted write left beside `path`: a name of ours whose writer, another
// process, has ended. A writer still alive (this process's other threads, another program at the
// same folder) may be using its temp, so that one stays.
void remove_stale_temps(const std::string& path) {
  const std::filesystem::path target(path);
  const std::string prefix = target.filename().string() + ".tmp-";
  std::error_code ec;
  for (const auto& entry : std::filesystem::directory_iterator(folder_of(path), ec)) {
    const std::string name = entry.path().filename().string();
    if (name.compare(0, prefix.size(), prefix) != 0) continue;
    char* end = nullptr;
    const long pid = std::strtol(name.c_str() + prefix.size(), &end, 10);
    if (end == name.c_str() + prefix.size() || *end != '-' || pid <= 0) continue;
    if (pid == static_cast<long>(::getpid())) continue;
    if (::kill(static_cast<pid_t>(pid), 0) == 0 || errno != ESRCH) continue;
    ::unlink(entry.path().c_str());
  }
}

}  // namespace

FileStatus write_file_atomically(const std::string& path, std::string_view bytes) {
  return write_file_atomically(path, std::vector<std::string_view>{bytes});
}

FileStatus write_file_atomically(const std::string& path,
                                 const std::vector<std::string_view>& parts) {
  begin_write(path);  // counted, and no earlier hand-over lands over this one
  remove_stale_temps(path);
  // O_EXCL with O_NOFOLLOW: a name that exists, a link planted there included, is never
  // written through; another name is tried instead.
  std::string temp;
  int made = -1;
  for (int attempt = 0; attempt < 100 && made < 0; ++attempt) {
    temp = temp_name(path);
    made = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0644);
    if (made < 0 && errno != EEXIST) break;
  }
  Fd fd(made);
  if (fd.get() < 0) {
    return FileStatus::failure(FileError::kWriteFailed, reason(temp, "create", errno));
  }
  auto fail = [&temp](const char* what, int err) {
    std::string why = reason(temp, what, err);
    ::unlink(temp.c_str());
    return FileStatus::failure(FileError::kWriteFailed, why);
  };
  // The new file keeps the old one's permissions: a slot the user made private stays private.
  struct stat old {};
  if (::lstat(path.c_str(), &old) == 0 && S_ISREG(old.st_mode) &&
      ::fchmod(fd.get(), old.st_mode & 07777) != 0)
    return fail("chmod", errno);
  for (std::string_view bytes : parts)
    if (!write_all(fd.get(), bytes)) return fail("write", errno);
  if (::fsync(fd.get()) != 0) return fail("sync", errno);
  if (fd.close() != 0) return fail("close", errno);
  // The rename replaces whatever stands at the name, a link included, and never follows it.
  if (::rename(temp.c_str(), path.c_str()) != 0) return fail("rename", errno);

  // Makes the rename itself durable. The new file is already in place, so a
  // folder that cannot be synced (some file systems refuse) is no failure.
  Fd dir(::open(folder_of(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (dir.get() >= 0) ::fsync(dir.get());
#ifdef __EMSCRIPTEN__
  // In the browser the file is only in the page's memory so far.
  return flush_web_storage(path);
#else
  return FileStatus::success();
#endif
}

FileStatus write_lines(const std::string& path, const std::vector<std::string>& lines,
                       std::string_view line_end) {
  size_t total = 0;
  for (const std::string& line : lines) {
    if (line.find_first_of("\r\n") != std::string::npos) {
      return FileStatus::failure(FileError::kBadText, path + ": a line holds a line break");
    }
    total += line.size() + line_end.size();
  }
  std::string bytes;
  bytes.reserve(total);
  for (const std::string& line : lines) {
    bytes += line;
    bytes += line_end;
  }
  return write_file_atomically(path, bytes);
}

FileStatus read_lines(const std::string& path, std::vector<std::string>& lines) {
  lines.clear();
  std::string bytes;
  FileStatus status = read_whole_file(path, bytes);
  if (!status.ok()) return status;
  size_t start = 0;
  while (start < bytes.size()) {
    size_t end = bytes.find('\n', start);
    size_t next = end == std::string::npos ? bytes.size() : end + 1;
    if (end == std::string::npos) end = bytes.size();
    size_t stop = end;
    if (end != bytes.size() && stop > start && bytes[stop - 1] == '\r') --stop;
    lines.emplace_back(bytes, start, stop - start);
    start = next;
  }
  return FileStatus::success();
}

std::vector<std::string_view> split_lines(std::string_view text) {
  std::vector<std::string_view> lines;
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    std::string_view line = text.substr(start, end - start);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    lines.push_back(line);
    start = end + 1;
  }
  return lines;
}

}  // namespace tarvolin
