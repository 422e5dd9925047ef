#include "platform/later_writes.h"

#include <filesystem>
#include <map>
#include <utility>

#ifndef __EMSCRIPTEN__
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#endif

namespace tarvolin {

#ifdef __EMSCRIPTEN__

// The page has one thread: the write is made at once, as the browser's storage wants it.
FileStatus write_file_atomically_later(const std::string& path, std::string bytes) {
  return write_file_atomically(path, bytes);
}
std::string later_write_buffer() { return {}; }
FileStatus settle_writes(const std::string&) { return FileStatus::success(); }
void wait_for_writes(const std::string&) {}
void wait_for_all_writes() {}

namespace {
std::map<std::string, uint64_t>& begun() {
  static std::map<std::string, uint64_t> counts;
  return counts;
}
}  // namespace

uint64_t writes_begun(const std::string& path) {
  auto it = begun().find(path);
  return it == begun().end() ? 0 : it->second;
}
void begin_write(const std::string& path) { ++begun()[path]; }

#else

namespace {

// A file's one name for the writer: the folder it is in is the one of the hand-over, even if
// the program changes its working folder before the write.
std::string key_of(const std::string& path) {
  std::error_code ec;
  std::filesystem::path full = std::filesystem::absolute(path, ec);
  return ec ? path : full.lexically_normal().string();
}

class Writer {
 public:
  ~Writer() {
    {
      std::unique_lock lock(mutex_);
      stopping_ = true;
    }
    work_.notify_all();
    if (thread_.joinable()) thread_.join();
  }

  FileStatus hand_over(std::string path, std::string bytes) {
    std::unique_lock lock(mutex_);
    if (!thread_.joinable()) thread_ = std::thread([this] { run(); });
    FileStatus told = take_failure(path);
    ++begun_[path];
    bool replaced = false;
    for (Job& job : queue_) {
      if (job.path == path) {
        job.bytes = std::move(bytes);
        replaced = true;
      }
    }
    if (!replaced) queue_.push_back({std::move(path), std::move(bytes)});
    lock.unlock();
    work_.notify_one();
    return told;
  }

  std::string spare() {
    std::unique_lock lock(mutex_);
    std::string out;
    out.swap(spare_);
    out.clear();
    return out;
  }

  FileStatus settle(const std::string& path) {
    std::unique_lock lock(mutex_);
    wait(lock, path);
    return take_failure(path);
  }

  void wait_for(const std::string& path) {
    std::unique_lock lock(mutex_);
    wait(lock, path);
  }

  uint64_t begun(const std::string& path) {
    std::unique_lock lock(mutex_);
    auto it = begun_.find(path);
    return it == begun_.end() ? 0 : it->second;
  }

  void begin(const std::string& path) {
    std::unique_lock lock(mutex_);
    if (std::this_thread::get_id() == thread_.get_id()) return;
    ++begun_[path];
    wait(lock, path);
  }

  void wait_for_all() {
    std::unique_lock lock(mutex_);
    // The writer's own writes never wait for themselves.
    if (std::this_thread::get_id() == thread_.get_id()) return;
    done_.wait(lock, [this] { return queue_.empty() && !busy_; });
  }

 private:
  struct Job {
    std::string path, bytes;
  };

  void wait(std::unique_lock<std::mutex>& lock, const std::string& path) {
    if (std::this_thread::get_id() == thread_.get_id()) return;
    done_.wait(lock, [this, &path] {
      if (busy_ && writing_ == path) return false;
      for (const Job& job : queue_)
        if (job.path == path) return false;
      return true;
    });
  }

  FileStatus take_failure(const std::string& path) {
    auto it = failed_.find(path);
    if (it == failed_.end()) return FileStatus::success();
    FileStatus told = std::move(it->second);
    failed_.erase(it);
    return told;
  }

  void run() {
    std::unique_lock lock(mutex_);
    for (;;) {
      work_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
      if (queue_.empty()) return;  // stopping, and everything handed over is written
      Job job = std::move(queue_.front());
      queue_.pop_front();
      busy_ = true;
      writing_ = job.path;
      lock.unlock();
      FileStatus status = write_file_atomically(job.path, job.bytes);
      lock.lock();
      if (!status.ok()) failed_[job.path] = std::move(status);
      if (job.bytes.capacity() > spare_.capacity()) spare_ = std::move(job.bytes);
      busy_ = false;
      done_.notify_all();
    }
  }

  std::mutex mutex_;
  std::condition_variable work_, done_;
  std::deque<Job> queue_;  // at most one job a file
  bool busy_ = false;
  std::string writing_;
  std::map<std::string, FileStatus> failed_;  // the last failure of each file, not yet told
  std::map<std::string, uint64_t> begun_;     // writes_begun of each file
  std::string spare_;                         // the room of the largest file written last
  bool stopping_ = false;
  std::thread thread_;
};

// Made at the first use and ended with the program, after the last hand-over is written.
Writer& writer() {
  static Writer w;
  return w;
}

}  // namespace

FileStatus write_file_atomically_later(const std::string& path, std::string bytes) {
  return writer().hand_over(key_of(path), std::move(bytes));
}

std::string later_write_buffer() { return writer().spare(); }

FileStatus settle_writes(const std::string& path) { return writer().settle(key_of(path)); }

void wait_for_writes(const std::string& path) { writer().wait_for(key_of(path)); }

void wait_for_all_writes() { writer().wait_for_all(); }

uint64_t writes_begun(const std::string& path) { return writer().begun(key_of(path)); }

void begin_write(const std::string& path) { writer().begin(key_of(path)); }

#endif

}  // namespace tarvolin
