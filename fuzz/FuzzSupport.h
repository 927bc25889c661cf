#pragma once
// A throw-away asset folder for fuzz targets that go through the engine's own file loading.

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

namespace fuzz {

inline std::filesystem::path ScratchFolder() {
  static const std::filesystem::path folder = [] {
    auto path = std::filesystem::temp_directory_path() / ("emberline-fuzz-" + std::to_string(::getpid()));
    std::filesystem::create_directories(path / "scenes");
    std::ofstream(path / "project.json") << R"({"firstScene": "Fuzz"})";
    return path;
  }();
  return folder;
}

inline void WriteFile(const std::filesystem::path& path, const std::uint8_t* data, std::size_t size) {
  std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
}

}  // namespace fuzz
