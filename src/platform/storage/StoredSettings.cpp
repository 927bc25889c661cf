// Why Save works in this order: <file> must hold a complete good save at every moment, since a crash or
// power loss can hit between any two steps.
//  1. The current <file>, if it loads, is copied to <file>.bak, then the new contents replace <file>.
//     <file> is never moved away, so there is no moment where only the backup holds the data.
//  2. Each replacement writes a temp file of its own beside <name>, fsyncs it, and only then renames it
//     over <name>: the data is on disk before any name points at it, and the rename is atomic, so <name>
//     is the old or the new file, never a partial one. The folder is fsynced after each rename.
//  3. Two games may save to one file (two windows, a window and a test run). Each load and save holds the
//     lock on <file>.lock, and a save writes this store's changes over what the file holds then, counts
//     merged by their rule, so neither loses what the other saved. A crash leaves a temp file behind; a
//     load removes it. The lock is waited for a bounded time: a game holding it for ever costs this one
//     its saves, never its play.
//  4. The .bak is only for a <file> that is missing or damaged anyway (a disk that lied about fsync, an
//     edit by hand).

#include "platform/storage/StoredSettings.h"

#include <sys/stat.h>

#include <algorithm>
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
  // Without the lock the file still reads whole, since every save replaces it by a rename.
  const FileLock lock(file_, kLaunchLockWait);
  if (lock.Held()) {
    RemoveStaleTemps(file_);
  } else {
    Log::Warning("Settings: " + lock.Problem() + "; the game plays on and saves once it can");
    notice_ = "Progress not saved: " + lock.Problem();
  }
  LoadFiles();
  base_ = values_;
}

void StoredSettings::LoadFiles() {
  const fs::path real = RealSaveFile(file_);
  StoredFile main = ReadStoredFile(real);
  if (main.state == FileState::Good) {
    values_ = std::move(main.text.values);
    storedBytes_ = StoredBytesOfAll(values_);
    if (!main.text.badValues.empty()) KeepDamagedCopy(real, main);
    loadedFrom_ = real;
    loadedBytes_ = std::move(main.bytes);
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
      loadedFrom_ = backupFile;
      loadedBytes_ = std::move(backup.bytes);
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
  base_.clear();
  changes_.clear();
  deletedAll_ = true;
  storedBytes_ = kBytesAroundMembers;
}

void StoredSettings::DeclareCount(std::string_view key, const StoredCount& count) {
  counts_.insert_or_assign(std::string(key), count);
  const Stored* stored = Lookup(key);
  if (!stored) return;
  const int* number = std::get_if<int>(stored);
  if (number && *number >= count.lowest && *number <= count.highest) return;
  const std::string what = number ? std::to_string(*number) + ", which play cannot reach (" +
                                        std::to_string(count.lowest) + " to " + std::to_string(count.highest) + ")"
                                  : std::string("not a whole number");
  std::string why;
  const fs::path copy = KeepAside(CorruptOf(loadedFrom_), loadedBytes_, why);
  Log::Warning("Settings file " + QuotedPath(loadedFrom_) + ": key '" + std::string(key) + "' is " + what +
               "; it takes its default " + std::to_string(count.absent) + " (" +
               (copy.empty() ? "could not keep a copy: " + why : "kept a copy as " + QuotedPath(copy)) + ")");
  refused_.insert_or_assign(std::string(key), *stored);
  storedBytes_ -= StoredBytesOf(key, *stored);
  values_.erase(values_.find(key));
  base_.erase(std::string(key));
}

StoredSettings::Stored StoredSettings::MergedValue(const std::string& key, const Stored& mine, const Values& onFile,
                                                   std::string_view paidFrom, bool& covered) const {
  const auto count = counts_.find(key);
  const int* own = std::get_if<int>(&mine);
  if (count == counts_.end() || !own) return mine;
  // A count not stored (or stored as something else) is its absent value.
  const auto countIn = [&](const Values& values) {
    const auto found = values.find(key);
    const int* number = found == values.end() ? nullptr : std::get_if<int>(&found->second);
    return number ? *number : count->second.absent;
  };
  const long long theirs = countIn(onFile);
  const long long merged = count->second.merge == CountMerge::Larger ? std::max<long long>(theirs, *own)
                                                                     : theirs + *own - countIn(base_);
  if (key == paidFrom && merged < count->second.lowest) covered = false;
  return static_cast<int>(std::clamp<long long>(merged, count->second.lowest, count->second.highest));
}

StoredSettings::Values StoredSettings::Merged(Values onFile, std::string_view paidFrom, bool& covered) const {
  // A value the game refused stays refused, wherever it is still stored.
  for (const auto& [key, value] : refused_)
    if (const auto found = onFile.find(key); found != onFile.end() && found->second == value) onFile.erase(found);
  Values merged = onFile;
  for (const auto& [key, change] : changes_) {
    if (change) {
      merged.insert_or_assign(key, MergedValue(key, *change, onFile, paidFrom, covered));
    } else if (const auto found = merged.find(key); found != merged.end()) {
      merged.erase(found);
    }
  }
  return merged;
}

SaveOutcome StoredSettings::WriteStore(std::string_view paidFrom, std::string& why) {
  const fs::path real = RealSaveFile(file_);
  struct stat status {};
  const bool exists = ::stat(real.c_str(), &status) == 0;
  if (exists && !S_ISREG(status.st_mode)) {
    why = QuotedPath(real) + ": not a regular file";
    return SaveOutcome::NotSaved;
  }
  // Read-only is the player's word that the file stays as it is; a new file takes the usual mode.
  const unsigned mode = exists ? status.st_mode & 07777 : kNewFileMode;
  if (exists && !(mode & S_IWUSR)) {
    why = QuotedPath(real) + ": the file is read-only";
    return SaveOutcome::NotSaved;
  }
  std::error_code error;
  fs::create_directories(FolderOf(file_), error);
  if (error) {
    why = "cannot create folder " + QuotedPath(FolderOf(file_)) + ": " + error.message();
    return SaveOutcome::NotSaved;
  }
  const FileLock lock(file_, kSaveLockWait);
  if (!lock.Held()) {
    why = lock.Problem();
    return SaveOutcome::NotSaved;
  }
  StoredFile previous = ReadStoredFile(real);
  if (previous.state == FileState::Unreadable) {
    why = previous.problem;
    return SaveOutcome::NotSaved;
  }
  // What the file holds now is what another game may have saved since this one loaded; a file gone or
  // damaged meanwhile holds nothing of anyone's, and this game's changes go over what it had loaded.
  const bool previousGood = previous.state == FileState::Good;
  bool covered = true;
  Values merged = Merged(deletedAll_ ? Values() : previousGood ? previous.text.values : base_, paidFrom, covered);
  if (!covered) return SaveOutcome::Refused;
  const std::string bytes = SettingsTextOf(merged);
  if (bytes.size() > kLargestFile) {
    why = QuotedPath(real) + ": the save would be larger than " + SizeText(kLargestFile);
    return SaveOutcome::NotSaved;
  }
  // Only a wholly good file becomes the backup: one with values left out or refused is kept as .corrupt.
  const auto holdsRefused = [&] {
    for (const auto& [key, value] : refused_)
      if (const auto found = previous.text.values.find(key); found != previous.text.values.end() && found->second == value)
        return true;
    return false;
  };
  if (previousGood && previous.text.badValues.empty() && !holdsRefused() &&
      !ReplaceAtomically(BackupOf(file_), previous.bytes, mode, why)) {
    return SaveOutcome::NotSaved;
  }
  if (!ReplaceAtomically(real, bytes, mode, why)) return SaveOutcome::NotSaved;
  // A count this game adds to stays at its own view: its next change is relative to that.
  for (const auto& [key, change] : changes_) {
    const auto count = counts_.find(key);
    if (change && count != counts_.end() && count->second.merge == CountMerge::AddDifference)
      merged.insert_or_assign(key, *change);
  }
  values_ = std::move(merged);
  base_ = values_;
  storedBytes_ = StoredBytesOfAll(values_);
  changes_.clear();
  deletedAll_ = false;
  return SaveOutcome::Saved;
}

SaveOutcome StoredSettings::SaveChanges(std::string_view paidFrom) {
  if (!saveRefused_.empty()) return SaveOutcome::NotSaved;  // said once, when the file could not be read
  std::string why;
  const SaveOutcome outcome = WriteStore(paidFrom, why);
  switch (outcome) {
    case SaveOutcome::Saved:
      notice_.clear();
      PersistWrittenFiles();
      break;
    case SaveOutcome::NotSaved:
      Log::Error("Settings not saved to " + QuotedPath(file_) + ": " + why);
      notice_ = "Progress not saved: " + ShortReason(why);
      break;
    case SaveOutcome::Refused:
      Log::Info("Settings: the purchase is refused: another game has spent the '" + std::string(paidFrom) +
                "' it was paid from");
      break;
  }
  return outcome;
}

bool StoredSettings::Save() { return SaveChanges({}) == SaveOutcome::Saved; }

SaveOutcome StoredSettings::SavePurchase(std::string_view paidFrom) { return SaveChanges(paidFrom); }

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
