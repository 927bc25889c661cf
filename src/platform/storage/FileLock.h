#pragma once
// Held from construction to destruction: an advisory lock on <file>.lock, which every game saving to the
// same file takes around its load and its save. Without a lock file (a folder that cannot be written),
// nothing is held and `Held()` is false; reading goes on, and a save fails by itself.

#include <filesystem>
#include <string>

namespace platform {

class FileLock {
 public:
  explicit FileLock(const std::filesystem::path& file);
  ~FileLock();
  FileLock(const FileLock&) = delete;
  FileLock& operator=(const FileLock&) = delete;

  bool Held() const { return fd_ >= 0; }
  const std::string& Problem() const { return problem_; }

 private:
  int fd_ = -1;
  std::string problem_;
};

}  // namespace platform
