#pragma once
// Writing the save's files so that no crash loses one: replacing a file atomically and durably, keeping
// a damaged file aside without ever writing through a link, and the clean-up of temp files a crash left
// behind.

#include <filesystem>
#include <string>
#include <string_view>

namespace platform {

// Afterwards `path` holds either its old or its new contents, whenever a crash hits. The new file has
// `mode`, and is written under a temp name of its own beside `path`, so that two writers never share one.
bool ReplaceAtomically(const std::filesystem::path& path, std::string_view bytes, unsigned mode, std::string& why);

// Temp files beside `save` (its own and its backup's) that a crashed save left; call with the lock held.
void RemoveStaleTemps(const std::filesystem::path& save);

// A free name for a copy aside: `wanted`, or when a folder (or anything but a file or a link) holds that
// name, `wanted`.1, .2, ...; a file or link found there is removed, so the copy is always made anew.
// Empty, with `why`, when none is free.
std::filesystem::path FreeNameAside(const std::filesystem::path& wanted, std::string& why);
// The bytes, as a new file at a free name beside `wanted` (never written through a link). The name used,
// or empty with `why`.
std::filesystem::path KeepAside(const std::filesystem::path& wanted, std::string_view bytes, std::string& why);

}  // namespace platform
