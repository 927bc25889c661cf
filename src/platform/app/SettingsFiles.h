#pragma once
// The file work under the stored settings: replacing a file atomically and durably, keeping a damaged
// file aside without ever writing through a link, the lock that lets one process at a time change the
// save, and the clean-up of temp files a crash left behind.

#include <filesystem>
#include <string>
#include <string_view>

namespace platform {

// Held from construction to destruction: an advisory lock on <save>.lock, which every game saving to the
// same file takes around its load and its save. Without a lock file (a folder that cannot be written),
// nothing is held and `Held()` is false; reading goes on, and a save fails by itself.
class SettingsLock {
 public:
  explicit SettingsLock(const std::filesystem::path& save);
  ~SettingsLock();
  SettingsLock(const SettingsLock&) = delete;
  SettingsLock& operator=(const SettingsLock&) = delete;

  bool Held() const { return fd_ >= 0; }
  const std::string& Problem() const { return problem_; }

 private:
  int fd_ = -1;
  std::string problem_;
};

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

// Where the save's bytes really live: at the end of the links `save` leads through (a save not made yet
// included), else `save` itself.
std::filesystem::path RealSaveFile(const std::filesystem::path& save);

std::string QuotedPath(const std::filesystem::path& path);
std::filesystem::path WithSuffix(const std::filesystem::path& path, std::string_view suffix);
std::filesystem::path FolderOf(const std::filesystem::path& file);

}  // namespace platform
