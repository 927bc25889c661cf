/*
 * Reads a regular file into memory in chunks, up to the caller's limit, and reports failure as a
 * state with a long and a short message. ReadRegularFile does the work: it opens, checks the type
 * and size, then reads until the end. OpenFile closes the descriptor on each return path.
 * ProblemReading reuses the same checks with a limit of zero.
 */
#include "platform/base/FileRead.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstring>
#include <utility>

namespace platform {

namespace {

std::string Quoted(const std::filesystem::path& path) { return "'" + path.string() + "'"; }

class OpenFile {
 public:
  // O_NONBLOCK lets the open of a pipe without a writer return at once, so that the type check can
  // refuse it.
  explicit OpenFile(const std::filesystem::path& path) : fd_(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC)) {}
  OpenFile(const OpenFile&) = delete;
  OpenFile& operator=(const OpenFile&) = delete;
  ~OpenFile() {
    if (fd_ >= 0) ::close(fd_);
  }
  int Get() const { return fd_; }

 private:
  int fd_;
};

FileRead Failed(FileRead::State state, std::string problem, std::string reason) {
  FileRead result;
  result.state = state;
  result.problem = std::move(problem);
  result.reason = std::move(reason);
  return result;
}

FileRead TooLarge(const std::filesystem::path& path, std::size_t largest) {
  return Failed(FileRead::State::TooLarge, Quoted(path) + " is larger than " + SizeText(largest),
                "larger than " + SizeText(largest));
}

}  // namespace

std::string SizeText(std::size_t bytes) {
  // Only exact multiples get the larger unit, so no size is rounded: 65536 is "64 KB", but 1536
  // stays "1536 bytes".
  if (bytes >= (1u << 20) && bytes % (1u << 20) == 0) return std::to_string(bytes >> 20) + " MB";
  if (bytes >= (1u << 10) && bytes % (1u << 10) == 0) return std::to_string(bytes >> 10) + " KB";
  return std::to_string(bytes) + " bytes";
}

std::string ProblemReading(const std::filesystem::path& path) {
  // With a limit of 0 a file that has bytes comes back as TooLarge, which here means it could be
  // opened and is regular, so it counts as no problem.
  const FileRead checked = ReadRegularFile(path, 0);
  return checked.state == FileRead::State::Missing || checked.state == FileRead::State::Unreadable ? checked.problem : "";
}

FileRead ReadRegularFile(const std::filesystem::path& path, std::size_t largest) {
  const OpenFile file(path);
  if (file.Get() < 0) {
    // Kept at once, since building the messages may change errno.
    const int error = errno;
    if (error == ENOENT || error == ENOTDIR)
      return Failed(FileRead::State::Missing, Quoted(path) + " does not exist", "missing");
    return Failed(FileRead::State::Unreadable, "cannot open " + Quoted(path) + ": " + std::strerror(error),
                  std::strerror(error));
  }
  // Asks about the open descriptor, not the path, so the file checked is the file read.
  struct stat status {};
  if (::fstat(file.Get(), &status) != 0 || !S_ISREG(status.st_mode))
    return Failed(FileRead::State::Unreadable, Quoted(path) + " is not a regular file", "not a regular file");
  // The size is only a hint (the file may grow while it is read), so the limit is checked while reading.
  if (static_cast<std::uintmax_t>(status.st_size) > largest) return TooLarge(path, largest);
  FileRead result;
  result.bytes.reserve(static_cast<std::size_t>(status.st_size));
  std::array<char, 1 << 14> buffer;
  for (;;) {
    const ssize_t got = ::read(file.Get(), buffer.data(), buffer.size());
    if (got == 0) break;
    if (got < 0) {
      const int error = errno;
      // A signal interrupted the read before any data came; try again.
      if (error == EINTR) continue;
      return Failed(FileRead::State::Unreadable, "cannot read " + Quoted(path) + ": " + std::strerror(error),
                    std::strerror(error));
    }
    result.bytes.append(buffer.data(), static_cast<std::size_t>(got));
    // A file of exactly the limit passes; a growing one overshoots by at most one buffer before it
    // is refused.
    if (result.bytes.size() > largest) return TooLarge(path, largest);
  }
  result.state = FileRead::State::Read;
  return result;
}

}  // namespace platform
