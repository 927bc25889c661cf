#pragma once
// A folder of this process's own: made by mkdtemp under the system's temporary folder (mode 0700, a
// name nobody can plant beforehand) and removed with everything in it when the object goes. Whatever
// must never touch the player's save (watching a replay, a headless run without a save of its own, the
// game playing itself) keeps its throw-away store here.

#include <filesystem>
#include <string>
#include <string_view>

namespace platform {

class PrivateFolder {
 public:
  // `purpose` goes into the folder's name ("replay": emberline-replay-XXXXXX). When no folder could be
  // made, Path() is empty and Problem() says why.
  explicit PrivateFolder(std::string_view purpose);
  ~PrivateFolder();
  PrivateFolder(const PrivateFolder&) = delete;
  PrivateFolder& operator=(const PrivateFolder&) = delete;

  const std::filesystem::path& Path() const { return path_; }
  const std::string& Problem() const { return problem_; }

 private:
  std::filesystem::path path_;
  std::string problem_;
};

}  // namespace platform
