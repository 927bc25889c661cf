#pragma once
// Names of the save's files: quoted for messages, with a suffix (".bak", ".lock"), their folder, and
// where a save reached through links really lives.

#include <filesystem>
#include <string>
#include <string_view>

namespace platform {

std::string QuotedPath(const std::filesystem::path& path);
std::filesystem::path WithSuffix(const std::filesystem::path& path, std::string_view suffix);
std::filesystem::path FolderOf(const std::filesystem::path& file);

// Where the save's bytes really live: at the end of the links `save` leads through (a save not made yet
// included), else `save` itself.
std::filesystem::path RealSaveFile(const std::filesystem::path& save);

// "<action> '<path>': <the system's reason>", from the errno of the call that just failed.
std::string SystemFailure(std::string_view action, const std::filesystem::path& path);

}  // namespace platform
