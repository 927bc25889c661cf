#pragma once
// Where the game's font, DejaVu Sans (Debian's fonts-dejavu-core), is found: the folder in the
// environment variable EMBERLINE_FONT_DIR, the folder found at build time, then the usual font folders.

#include <filesystem>
#include <optional>
#include <string>

namespace platform {

// The regular or bold face; bold falls back to the regular one. None, with `searched` listing the folders
// looked in, when neither is there.
std::optional<std::filesystem::path> FindFontFile(bool bold, std::string& searched);

}  // namespace platform
