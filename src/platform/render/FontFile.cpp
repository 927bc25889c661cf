/*
 * Tries each candidate font name in an ordered list of folders and returns the first regular file
 * found.
 */
#include "platform/render/FontFile.h"

#include <cstdlib>
#include <system_error>
#include <vector>

namespace platform {

std::optional<std::filesystem::path> FindFontFile(bool bold, std::string& searched) {
  std::vector<std::filesystem::path> folders;
  if (const char* fromEnvironment = std::getenv("EMBERLINE_FONT_DIR")) folders.emplace_back(fromEnvironment);
#ifdef EMBERLINE_FONT_DIR
  folders.emplace_back(EMBERLINE_FONT_DIR);
#endif
  for (const char* usual : {"/usr/share/fonts/truetype/dejavu", "/usr/share/fonts/TTF", "/usr/share/fonts/dejavu",
                            "/usr/local/share/fonts", "/usr/share/fonts/truetype"})
    folders.emplace_back(usual);
  searched.clear();
  // Names are the outer loop, so a bold file in the last folder still wins over a regular one in
  // the first.
  for (const char* name : {bold ? "DejaVuSans-Bold.ttf" : "DejaVuSans.ttf", "DejaVuSans.ttf"}) {
    for (const auto& folder : folders) {
      // With an error code, a missing or unreadable folder counts as not found instead of
      // throwing.
      std::error_code error;
      if (std::filesystem::is_regular_file(folder / name, error)) return folder / name;
    }
  }
  for (const auto& folder : folders) searched += (searched.empty() ? "" : ", ") + folder.string();
  return std::nullopt;
}

}  // namespace platform
