#pragma once
// The game's data files, found by name under one asset root. Names come from data (scenes, scripts), so a
// name never reaches outside the root.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "platform/base/Current.h"

namespace platform {

class Resources : public CurrentService<Resources> {
 public:
  explicit Resources(std::filesystem::path assetRoot);

  const std::filesystem::path& Root() const;

  // A relative, '/'-separated name under the root ("scenes/Intro.json"). Refused, with an error naming the
  // name and why: empty names, absolute paths, "..", "." or empty components, backslashes, control
  // characters, and names that would leave the root through a symlink.
  std::optional<std::filesystem::path> PathOf(std::string_view name) const;
  // The bytes as stored. Missing or unreadable files are not logged: the caller knows what the file was for.
  std::optional<std::string> ReadFile(std::string_view name) const;
  // Text resources live in <root>/resources/<name>.txt ("Languages/en-US").
  std::optional<std::string> LoadText(std::string_view name) const;

 private:
  std::filesystem::path root_;
};

}  // namespace platform
