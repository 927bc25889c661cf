#pragma once
// The game's data files, found by name under one asset root. Names come from data (scenes, scripts), so a
// name never reaches outside the root.

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "platform/base/Current.h"

namespace platform {

// How large each kind of data file may be: far above what the game's own files need, and low enough that
// a wrong file (a disk image, a sparse file of a terabyte) is refused at once instead of being read whole.
struct DataFileLimit {
  static constexpr std::size_t kScene = 16 << 20;
  static constexpr std::size_t kTemplate = 4 << 20;
  static constexpr std::size_t kArt = 4 << 20;
  static constexpr std::size_t kSounds = 1 << 20;
  static constexpr std::size_t kAnimation = 1 << 20;
  static constexpr std::size_t kLanguage = 1 << 20;
  static constexpr std::size_t kProject = 1 << 20;
};

class Resources : public CurrentService<Resources> {
 public:
  explicit Resources(std::filesystem::path assetRoot);

  const std::filesystem::path& Root() const;

  // A relative, '/'-separated name under the root ("scenes/Intro.json"). Refused, with an error naming the
  // name and why: empty names, absolute paths, "..", "." or empty components, backslashes, control
  // characters, and names that would leave the root through a symlink.
  std::optional<std::filesystem::path> PathOf(std::string_view name) const;
  // The bytes as stored, of a regular file of at most `largest` bytes. Otherwise nothing, and `problem`
  // says why ("'path' is not a regular file", "'path' is larger than 4 MB"); it stays empty for a file
  // that is not there, which the caller names, since it knows what the file was for.
  std::optional<std::string> ReadFile(std::string_view name, std::size_t largest, std::string& problem) const;
  // Text resources live in <root>/resources/<name>.txt ("Languages/en-US").
  std::optional<std::string> LoadText(std::string_view name, std::size_t largest, std::string& problem) const;

 private:
  std::filesystem::path root_;
};

}  // namespace platform
