#include "platform/storage/FilePaths.h"

#include <cerrno>
#include <cstring>

namespace platform {

namespace fs = std::filesystem;

std::string QuotedPath(const fs::path& path) { return "'" + path.string() + "'"; }

fs::path WithSuffix(const fs::path& path, std::string_view suffix) {
  fs::path result = path;
  result += suffix;
  return result;
}

fs::path FolderOf(const fs::path& file) { return file.has_parent_path() ? file.parent_path() : fs::path("."); }

fs::path RealSaveFile(const fs::path& save) {
  // Followed by hand, so that a link to a save not made yet leads to where it will be made.
  constexpr int kMostLinks = 40;
  fs::path at = save;
  for (int links = 0; links < kMostLinks; ++links) {
    std::error_code error;
    if (!fs::is_symlink(fs::symlink_status(at, error))) return at;
    const fs::path target = fs::read_symlink(at, error);
    if (error) return save;
    at = target.is_absolute() ? target : FolderOf(at) / target;
  }
  return save;  // a loop of links, which reading refuses by itself
}

std::string SystemFailure(std::string_view action, const fs::path& path) {
  const int error = errno;  // read before anything can change it
  return std::string(action) + " " + QuotedPath(path) + ": " + std::strerror(error);
}

}  // namespace platform
