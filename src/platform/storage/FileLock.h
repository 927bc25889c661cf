#pragma once
// Held from construction to destruction: an advisory lock on <file>.lock, which every game saving to the
// same file takes around its load and its save. The wait for another game's lock is bounded, so that a
// game that hangs (or anything else holding the lock) never hangs this one: after `wait` nothing is held,
// `Held()` is false and `Problem()` says why. A stray lock file that cannot be opened (mode 0000, a
// dangling link) is replaced; one that cannot be replaced safely (a folder, a link to a file) is named,
// and the player asked to remove it.

#include <chrono>
#include <filesystem>
#include <string>

namespace platform {

class FileLock {
 public:
  FileLock(const std::filesystem::path& file, std::chrono::milliseconds wait);
  ~FileLock();
  FileLock(const FileLock&) = delete;
  FileLock& operator=(const FileLock&) = delete;

  bool Held() const { return fd_ >= 0; }
  // Another process held the lock for all of `wait`.
  bool Busy() const { return busy_; }
  const std::string& Problem() const { return problem_; }

 private:
  bool Open(const std::filesystem::path& lockFile);
  void Wait(const std::filesystem::path& lockFile, std::chrono::milliseconds wait);

  int fd_ = -1;
  bool busy_ = false;
  std::string problem_;
};

}  // namespace platform
