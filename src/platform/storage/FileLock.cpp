#include "platform/storage/FileLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <utility>

#include "platform/storage/FilePaths.h"

namespace platform {

FileLock::FileLock(const std::filesystem::path& file) {
  const std::filesystem::path lockFile = WithSuffix(file, ".lock");
  fd_ = ::open(lockFile.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0644);
  if (fd_ < 0 && errno == EACCES) fd_ = ::open(lockFile.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
  if (fd_ < 0) {
    problem_ = SystemFailure("cannot open the lock", lockFile);
    return;
  }
  while (::flock(fd_, LOCK_EX) != 0) {
    if (errno == EINTR) continue;
    problem_ = SystemFailure("cannot lock", lockFile);
    ::close(std::exchange(fd_, -1));
    return;
  }
}

FileLock::~FileLock() {
  if (fd_ >= 0) ::close(fd_);  // closing lets go of the lock
}

}  // namespace platform
