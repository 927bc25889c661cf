#include "platform/storage/FileLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <thread>
#include <utility>

#include "platform/storage/FilePaths.h"

namespace platform {

namespace fs = std::filesystem;

namespace {

int OpenLockFile(const fs::path& lockFile) {
  const int fd = ::open(lockFile.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0644);
  if (fd >= 0 || errno != EACCES) return fd;
  // Another user's lock in a shared folder: a lock needs no write access.
  const int readOnly = ::open(lockFile.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
  if (readOnly < 0) errno = EACCES;  // the cause is the permission, not the file missing
  return readOnly;
}

// A lock file holds nothing: a plain file nobody can open, or a link leading nowhere, may go. A link
// to something that exists leads to someone's file, and a folder may hold anything; neither is touched.
bool Replaceable(const fs::path& lockFile) {
  struct stat status {};
  if (::lstat(lockFile.c_str(), &status) != 0) return false;
  if (S_ISREG(status.st_mode)) return true;
  struct stat target {};
  return S_ISLNK(status.st_mode) && ::stat(lockFile.c_str(), &target) != 0 && errno == ENOENT;
}

constexpr auto kPollInterval = std::chrono::milliseconds(2);

}  // namespace

FileLock::FileLock(const fs::path& file, std::chrono::milliseconds wait) {
  const fs::path lockFile = WithSuffix(file, ".lock");
  if (Open(lockFile)) Wait(lockFile, wait);
}

bool FileLock::Open(const fs::path& lockFile) {
  fd_ = OpenLockFile(lockFile);
  if (fd_ >= 0) return true;
  const int cause = errno;
  if (cause != ENOENT && Replaceable(lockFile) && ::unlink(lockFile.c_str()) == 0) {
    fd_ = OpenLockFile(lockFile);
    if (fd_ >= 0) return true;
  }
  errno = cause;
  struct stat status {};
  if (cause != ENOENT && cause != EACCES && ::lstat(lockFile.c_str(), &status) == 0 && !S_ISREG(status.st_mode)) {
    problem_ = QuotedPath(lockFile) + " is not a lock file the game can use (" +
               (S_ISDIR(status.st_mode) ? "a folder" : S_ISLNK(status.st_mode) ? "a link" : "not a file") +
               "); remove it";
  } else {
    problem_ = SystemFailure("cannot open the lock", lockFile);
  }
  return false;
}

void FileLock::Wait(const fs::path& lockFile, std::chrono::milliseconds wait) {
  const auto deadline = std::chrono::steady_clock::now() + wait;
  while (::flock(fd_, LOCK_EX | LOCK_NB) != 0) {
    if (errno == EINTR) continue;
    if (errno != EWOULDBLOCK) {
      problem_ = SystemFailure("cannot lock", lockFile);
    } else if (std::chrono::steady_clock::now() < deadline) {
      std::this_thread::sleep_for(kPollInterval);
      continue;
    } else {
      busy_ = true;
      problem_ = "another game holds the lock " + QuotedPath(lockFile);
    }
    ::close(std::exchange(fd_, -1));
    return;
  }
}

FileLock::~FileLock() {
  if (fd_ >= 0) ::close(fd_);  // closing lets go of the lock
}

}  // namespace platform
