/*
 * Creates a uniquely named folder on construction and deletes it with its contents on destruction;
 * path_ is set only on success, which tells the destructor whether there is anything to remove.
 */
#include "platform/storage/PrivateFolder.h"

#include <cstdlib>
#include <system_error>

#include "platform/storage/FilePaths.h"

namespace platform {

PrivateFolder::PrivateFolder(std::string_view purpose) {
  std::error_code error;
  const std::filesystem::path temp = std::filesystem::temp_directory_path(error);
  const std::filesystem::path pattern =
      (error ? std::filesystem::path("/tmp") : temp) / ("emberline-" + std::string(purpose) + "-XXXXXX");
  std::string name = pattern.string();
  if (::mkdtemp(name.data()) == nullptr) {
    problem_ = SystemFailure("cannot make a private folder", pattern);
    return;
  }
  // mkdtemp has replaced the X's in `name` by now; `pattern` still holds them.
  path_ = name;
}

PrivateFolder::~PrivateFolder() {
  if (path_.empty()) return;
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);  // links inside are removed, never followed
}

}  // namespace platform
