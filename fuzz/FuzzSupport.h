#pragma once
// What the fuzz targets share: a throw-away copy of the game's assets, so that whatever a fuzzed file
// refers to (templates, art, sounds, clips, language files) is there to be followed, and a way to put
// the fuzzed bytes into it.

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <unistd.h>

#include "platform/base/BuildSettings.h"

namespace fuzz {

class ScratchAssets {
 public:
  ScratchAssets()
      : root_(std::filesystem::temp_directory_path() / ("emberline-fuzz-" + std::to_string(::getpid()))) {
    std::filesystem::remove_all(root_);
    std::filesystem::copy(platform::BuildSettings::kDefaultAssetRoot, root_,
                          std::filesystem::copy_options::recursive);
  }
  ~ScratchAssets() {
    std::error_code ignored;
    std::filesystem::remove_all(root_, ignored);
  }
  ScratchAssets(const ScratchAssets&) = delete;
  ScratchAssets& operator=(const ScratchAssets&) = delete;

  const std::filesystem::path& Root() const { return root_; }

 private:
  std::filesystem::path root_;
};

// One copy per fuzzing process, made on first use.
inline const std::filesystem::path& Assets() {
  static const ScratchAssets assets;
  return assets.Root();
}

inline std::string_view Text(const std::uint8_t* data, std::size_t size) {
  return {reinterpret_cast<const char*>(data), size};
}

inline void WriteFile(const std::filesystem::path& path, const std::uint8_t* data, std::size_t size) {
  std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
}

}  // namespace fuzz
