// Why Save works in this order: <file> must hold a complete good save at every moment, since a crash or
// power loss can hit between any two steps.
//  1. The current <file>, if it loads, is copied to <file>.bak, then the new contents replace <file>.
//     <file> is never moved away, so there is no moment where only the backup holds the data.
//  2. Each replacement writes a temp file of its own beside <name>, fsyncs it, and only then renames it
//     over <name>: the data is on disk before any name points at it, and the rename is atomic, so <name>
//     is the old or the new file, never a partial one. The folder is fsynced after each rename.
//  3. Two games may save to one file (two windows, a window and a test run). Each load and save holds the
//     lock on <file>.lock, and a save writes this store's changes over what the file holds then, so
//     neither loses what the other saved. A crash leaves a temp file behind; a load removes it.
//  4. The .bak is only for a <file> that is missing or damaged anyway (a disk that lied about fsync, an
//     edit by hand).

#include "platform/storage/StoredSettings.h"

#include <sys/stat.h>

#include <cmath>
#include <cstdlib>
#include <utility>
#include <vector>

#include "platform/storage/AtomicFile.h"
#include "platform/storage/FileLock.h"
#include "platform/storage/FilePaths.h"
#include "platform/base/FileRead.h"
#include "platform/base/Log.h"
#include "platform/base/PersistentFiles.h"
#include "platform/base/Utf8.h"

namespace platform {

namespace fs = std::filesystem;

namespace {

fs::path BackupOf(const fs::path& file) { return WithSuffix(file, ".bak"); }
fs::path CorruptOf(const fs::path& file) { return WithSuffix(file, ".corrupt"); }

// A save holds a few hundred bytes; anything this large is damage (or a device that never ends).
constexpr size_t kLargestFile = 4 << 20;
// "{\n" and "\n}\n" around the members.
constexpr size_t kBytesAroundMembers = 5;
constexpr unsigned kNewFileMode = 0644;

enum class FileState { Missing, Unreadable, Malformed, Good };

struct StoredFile {
  FileState state = FileState::Missing;
  std::string bytes;
  SettingsText text;    // of a good file: the values, and the keys left out with why
  std::string problem;  // why the file is unreadable or malformed
  std::string reason;   // the same, short, for the player
};

StoredFile ReadStoredFile(const fs::path& path) {
  FileRead read = ReadRegularFile(path, kLargestFile);
  StoredFile file;
  file.problem = std::move(read.problem);
  file.reason = std::move(read.reason);
  switch (read.state) {
    case FileRead::State::Missing: file.state = FileState::Missing; break;
    case FileRead::State::Unreadable: file.state = FileState::Unreadable; break;
    case FileRead::State::TooLarge:
      file.state = FileState::Malformed;
      file.problem = "is larger than " + SizeText(kLargestFile);
      break;
    case FileRead::State::Read:
      file.bytes = std::move(read.bytes);
      file.state = ParseSettingsText(file.bytes, file.text, file.problem) ? FileState::Good : FileState::Malformed;
      break;
  }
  return file;
}

// Why JSON could not hold this entry, if it could not.
std::optional<std::string_view> Refusal(std::string_view key, const StoredSettings::Stored& value) {
  if (!IsUtf8(key)) return "the key is not UTF-8";
  if (const auto* text = std::get_if<std::string>(&value); text && !IsUtf8(*text)) {
    return "the text is not UTF-8";
  }
  if (const auto* number = std::get_if<float>(&value); number && !std::isfinite(*number)) {
    return "the number is not finite";
  }
  return std::nullopt;
}

size_t StoredBytesOfAll(const StoredSettings::Values& values) {
  size_t bytes = kBytesAroundMembers;
  for (const auto& [key, value] : values) bytes += StoredBytesOf(key, value);
  return bytes;
}

// The end of a reason such as "cannot create 'x': No space left on device", for a short notice.
std::string ShortReason(std::string_view why) {
  const size_t colon = why.rfind(": ");
  return std::string(colon == std::string_view::npos ? why : why.substr(colon + 2));
}

// The file as it was stays beside the store for a look by hand, since the next save leaves its bad values out.
void KeepDamagedCopy(const fs::path& file, const StoredFile& damaged) {
  std::string why;
  const fs::path copy = KeepAside(CorruptOf(file), damaged.bytes, why);
  const std::string kept = copy.empty() ? "could not keep a copy: " + why : "kept a copy as " + QuotedPath(copy);
  for (const std::string& bad : damaged.text.badValues)
    Log::Warning("Settings file " + QuotedPath(file) + ": " + bad + "; it takes its default (" + kept + ")");
}

// A damaged save goes aside whole, beside the file that holds it (a link's target), so that nothing saves
// over it; a link keeps pointing where it did, and the next save makes its target anew.
void MoveDamagedAside(const fs::path& file, const fs::path& real, const StoredFile& damaged) {
  std::string why;
  fs::path aside = FreeNameAside(CorruptOf(real), why);
  std::error_code error;
  if (!aside.empty()) fs::rename(real, aside, error);
  if (error) {
    why = error.message();
    aside.clear();
  }
  const std::string outcome = aside.empty() ? "could not move it aside: " + why : "moved it to " + QuotedPath(aside);
  Log::Error("Settings file " + QuotedPath(file) + " " + damaged.problem + "; " + outcome);
}

}  // namespace

StoredSettings::StoredSettings(fs::path file) : file_(std::move(file)) { Load(); }

void StoredSettings::Load() {
  const FileLock lock(file_);
  if (lock.Held()) RemoveStaleTemps(file_);

  const fs::path real = RealSaveFile(file_);
  StoredFile main = ReadStoredFile(real);
  if (main.state == FileState::Good) {
    values_ = std::move(main.text.values);
    storedBytes_ = StoredBytesOfAll(values_);
    if (!main.text.badValues.empty()) KeepDamagedCopy(real, main);
    return;
  }
  if (main.state == FileState::Unreadable) {
    // It may hold progress this run cannot see (another user's file, a disk error): it is never replaced.
    saveRefused_ = main.problem;
    notice_ = "Progress is not saved: " + file_.filename().string() + " cannot be read (" + main.reason + ")";
    Log::Error("Settings: " + main.problem + "; this run saves nothing and leaves it as it is");
  }
  if (main.state == FileState::Malformed) MoveDamagedAside(file_, real, main);

  const fs::path backupFile = BackupOf(file_);
  StoredFile backup = ReadStoredFile(backupFile);
  switch (backup.state) {
    case FileState::Good:
      values_ = std::move(backup.text.values);
      Log::Warning("Settings loaded from the backup " + QuotedPath(backupFile));
      for (const std::string& bad : backup.text.badValues)
        Log::Warning("Settings backup " + QuotedPath(backupFile) + ": " + bad + "; it takes its default");
      break;
    case FileState::Malformed:
      Log::Error("Settings backup " + QuotedPath(backupFile) + " " + backup.problem + "; starting from defaults");
      break;
    case FileState::Unreadable:
      Log::Error("Settings: " + backup.problem + "; starting from defaults");
      break;
    case FileState::Missing:
      if (main.state != FileState::Missing) Log::Warning("Settings: no backup; starting from defaults");
      break;
  }
  storedBytes_ = StoredBytesOfAll(values_);
}

bool StoredSettings::HasKey(std::string_view key) const { return values_.contains(key); }

const StoredSettings::Stored* StoredSettings::Lookup(std::string_view key) const {
  const auto found = values_.find(key);
  return found == values_.end() ? nullptr : &found->second;
}

template <typename T>
const T* StoredSettings::Find(std::string_view key) const {
  const Stored* stored = Lookup(key);
  return stored ? std::get_if<T>(stored) : nullptr;
}

int StoredSettings::GetInt(std::string_view key, int fallback) const {
  const int* value = Find<int>(key);
  return value ? *value : fallback;
}

float StoredSettings::GetFloat(std::string_view key, float fallback) const {
  const float* value = Find<float>(key);
  return value ? *value : fallback;
}

std::string StoredSettings::GetString(std::string_view key, std::string_view fallback) const {
  const std::string* value = Find<std::string>(key);
  return value ? *value : std::string(fallback);
}

bool StoredSettings::Set(std::string_view key, Stored value) {
  if (const auto refusal = Refusal(key, value)) {
    Log::Error("Setting '" + std::string(key) + "' not stored: " + std::string(*refusal));
    return false;
  }
  // A file over the limit would be taken for damage at the next launch.
  const Stored* old = Lookup(key);
  const size_t bytes = storedBytes_ - (old ? StoredBytesOf(key, *old) : 0) + StoredBytesOf(key, value);
  if (bytes > kLargestFile) {
    Log::Error("Setting '" + std::string(key) + "' not stored: the settings file would be larger than " +
               SizeText(kLargestFile));
    return false;
  }
  storedBytes_ = bytes;
  changes_.insert_or_assign(std::string(key), value);
  values_.insert_or_assign(std::string(key), std::move(value));
  return true;
}

bool StoredSettings::SetInt(std::string_view key, int value) { return Set(key, value); }
bool StoredSettings::SetFloat(std::string_view key, float value) { return Set(key, value); }
bool StoredSettings::SetString(std::string_view key, std::string_view value) { return Set(key, std::string(value)); }

void StoredSettings::DeleteKey(std::string_view key) {
  const auto found = values_.find(key);
  if (found == values_.end()) return;
  storedBytes_ -= StoredBytesOf(key, found->second);
  values_.erase(found);
  changes_.insert_or_assign(std::string(key), std::nullopt);
}

void StoredSettings::DeleteAll() {
  values_.clear();
  changes_.clear();
  deletedAll_ = true;
  storedBytes_ = kBytesAroundMembers;
}

bool StoredSettings::WriteStore(std::string& why) {
  const fs::path real = RealSaveFile(file_);
  struct stat status {};
  const bool exists = ::stat(real.c_str(), &status) == 0;
  if (exists && !S_ISREG(status.st_mode)) {
    why = QuotedPath(real) + ": not a regular file";
    return false;
  }
  // Read-only is the player's word that the file stays as it is; a new file takes the usual mode.
  const unsigned mode = exists ? status.st_mode & 07777 : kNewFileMode;
  if (exists && !(mode & S_IWUSR)) {
    why = QuotedPath(real) + ": the file is read-only";
    return false;
  }
  std::error_code error;
  fs::create_directories(FolderOf(file_), error);
  if (error) {
    why = "cannot create folder " + QuotedPath(FolderOf(file_)) + ": " + error.message();
    return false;
  }
  const FileLock lock(file_);
  if (!lock.Held()) {
    why = lock.Problem();
    return false;
  }
  StoredFile previous = ReadStoredFile(real);
  if (previous.state == FileState::Unreadable) {
    why = previous.problem;
    return false;
  }
  // What the file holds now is what another game may have saved since this one loaded.
  Values merged = deletedAll_                         ? Values()
                  : previous.state == FileState::Good ? std::move(previous.text.values)
                                                      : values_;
  for (const auto& [key, change] : changes_) {
    if (change) {
      merged.insert_or_assign(key, *change);
    } else if (const auto found = merged.find(key); found != merged.end()) {
      merged.erase(found);
    }
  }
  const std::string bytes = SettingsTextOf(merged);
  if (bytes.size() > kLargestFile) {
    why = QuotedPath(real) + ": the save would be larger than " + SizeText(kLargestFile);
    return false;
  }
  // Only a wholly good file becomes the backup; one with values left out is kept as .corrupt already.
  if (previous.state == FileState::Good && previous.text.badValues.empty() &&
      !ReplaceAtomically(BackupOf(file_), previous.bytes, mode, why)) {
    return false;
  }
  if (!ReplaceAtomically(real, bytes, mode, why)) return false;
  values_ = std::move(merged);
  storedBytes_ = StoredBytesOfAll(values_);
  changes_.clear();
  deletedAll_ = false;
  return true;
}

bool StoredSettings::Save() {
  if (!saveRefused_.empty()) return false;  // said once, when the file could not be read
  std::string why;
  if (WriteStore(why)) {
    notice_.clear();
    PersistWrittenFiles();
    return true;
  }
  Log::Error("Settings not saved to " + QuotedPath(file_) + ": " + why);
  notice_ = "Progress not saved: " + ShortReason(why);
  return false;
}

const fs::path& StoredSettings::File() const { return file_; }

fs::path StoredSettings::DefaultFile() {
  // Relative XDG values are to be ignored. Without HOME either, the path is relative to the working folder.
  const char* dataHome = std::getenv("XDG_DATA_HOME");
  const char* home = std::getenv("HOME");
  const fs::path base = dataHome && fs::path(dataHome).is_absolute()
                            ? fs::path(dataHome)
                            : fs::path(home ? home : "") / ".local" / "share";
  return base / "emberline" / "settings.json";
}

}  // namespace platform
