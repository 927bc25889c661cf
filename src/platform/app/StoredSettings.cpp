// Why Save works in this order: <file> must hold a complete good save at every moment, since a crash or
// power loss can hit between any two steps.
//  1. The current <file>, if it loads, is copied to <file>.bak, then the new contents replace <file>.
//     <file> is never moved away, so there is no moment where only the backup holds the data.
//  2. Each replacement writes <name>.tmp, fsyncs it, and only then renames it over <name>: the data is on
//     disk before any name points at it, and the rename is atomic, so <name> is the old or the new file,
//     never a partial one. The folder is fsynced after each rename so the renames reach the disk in order.
//  3. A crash before a rename leaves a .tmp behind; loading ignores and removes it. The .bak is only for a
//     <file> that is missing or damaged anyway (a disk that lied about fsync, an edit by hand).

#include "platform/app/StoredSettings.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <nlohmann/json.hpp>
#include <optional>
#include <utility>
#include <vector>

#include "platform/base/Log.h"
#include "platform/base/NumberText.h"
#include "platform/base/PersistentFiles.h"

namespace platform {

namespace fs = std::filesystem;
using json = nlohmann::json;

namespace {

std::string Quoted(const fs::path& path) { return "'" + path.string() + "'"; }

fs::path WithSuffix(const fs::path& path, std::string_view suffix) {
  fs::path result = path;
  result += suffix;
  return result;
}

fs::path BackupOf(const fs::path& file) { return WithSuffix(file, ".bak"); }
fs::path TempOf(const fs::path& file) { return WithSuffix(file, ".tmp"); }
fs::path CorruptOf(const fs::path& file) { return WithSuffix(file, ".corrupt"); }

fs::path FolderOf(const fs::path& file) {
  return file.has_parent_path() ? file.parent_path() : fs::path(".");
}

// Sets `why` from the system call that just failed; reads errno before anything can change it.
bool Fail(std::string& why, std::string_view action, const fs::path& path) {
  const int error = errno;
  why = std::string(action) + " " + Quoted(path) + ": " + std::strerror(error);
  return false;
}

class FileDescriptor {
 public:
  explicit FileDescriptor(int fd) : fd_(fd) {}
  FileDescriptor(const FileDescriptor&) = delete;
  FileDescriptor& operator=(const FileDescriptor&) = delete;
  ~FileDescriptor() {
    if (fd_ >= 0) ::close(fd_);
  }

  bool IsOpen() const { return fd_ >= 0; }
  int Get() const { return fd_; }
  // Some file systems report write errors only here, so a save checks it.
  bool Close() { return ::close(std::exchange(fd_, -1)) == 0; }

 private:
  int fd_;
};

bool WriteAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t written = ::write(fd, bytes.data(), bytes.size());
    if (written < 0 && errno != EINTR) return false;
    if (written > 0) bytes.remove_prefix(static_cast<size_t>(written));
  }
  return true;
}

bool WriteDurably(const fs::path& path, std::string_view bytes, std::string& why) {
  FileDescriptor file(::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644));
  if (!file.IsOpen()) return Fail(why, "cannot create", path);
  if (!WriteAll(file.Get(), bytes)) return Fail(why, "cannot write", path);
  if (::fsync(file.Get()) != 0) return Fail(why, "cannot flush", path);
  if (!file.Close()) return Fail(why, "cannot close", path);
  return true;
}

bool SyncFolder(const fs::path& folder, std::string& why) {
  FileDescriptor handle(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (!handle.IsOpen() || ::fsync(handle.Get()) != 0) return Fail(why, "cannot flush folder", folder);
  return true;
}

// A save holds a few hundred bytes; anything this large is damage (or a device that never ends).
constexpr size_t kLargestFile = 4 << 20;

enum class FileState { Missing, Unreadable, Malformed, Good };

struct StoredFile {
  FileState state = FileState::Missing;
  std::string bytes;
  StoredSettings::Values values;
  std::string problem;                 // why the file is unreadable or malformed
  std::vector<std::string> badValues;  // of a good file: the keys left out, and why
};

// Good here only means read in full; parsing decides whether it really is.
// A device, pipe or folder is never read, moved aside or replaced: renaming one would take it away from
// everything else on the system.
FileState ReadBytes(const fs::path& path, std::string& bytes, std::string& why) {
  FileDescriptor file(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
  if (!file.IsOpen()) {
    if (errno == ENOENT || errno == ENOTDIR) return FileState::Missing;
    Fail(why, "cannot open", path);
    return FileState::Unreadable;
  }
  struct stat status {};
  if (::fstat(file.Get(), &status) != 0 || !S_ISREG(status.st_mode)) {
    why = Quoted(path) + " is not a regular file";
    return FileState::Unreadable;
  }
  std::array<char, 4096> buffer;
  for (;;) {
    const ssize_t got = ::read(file.Get(), buffer.data(), buffer.size());
    if (got == 0) return FileState::Good;
    if (got > 0) {
      bytes.append(buffer.data(), static_cast<size_t>(got));
      if (bytes.size() > kLargestFile) {
        why = "is larger than " + std::to_string(kLargestFile >> 20) + " MB";
        return FileState::Malformed;
      }
    } else if (errno != EINTR) {
      Fail(why, "cannot read", path);
      return FileState::Unreadable;
    }
  }
}

// Only what the setters can store is accepted, so a file that loads also saves unchanged.
std::optional<StoredSettings::Stored> ValueOf(const json& member, std::string& why) {
  if (member.is_string()) return member.get<std::string>();
  if (member.is_number_float()) {
    const double number = member.get<double>();
    if (std::abs(number) <= std::numeric_limits<float>::max()) return static_cast<float>(number);
    why = "is out of the float range";
    return std::nullopt;
  }
  if (member.is_number_integer()) {
    const bool fits = member.is_number_unsigned() ? std::in_range<int>(member.get<std::uint64_t>())
                                                  : std::in_range<int>(member.get<std::int64_t>());
    if (fits) return member.get<int>();
    why = "is out of the int range";
    return std::nullopt;
  }
  why = std::string("holds a JSON ") + member.type_name() + ", not an int, a float or a string";
  return std::nullopt;
}

// One value that cannot be stored leaves out only its own key.
bool ParseValues(const std::string& text, StoredSettings::Values& values, std::vector<std::string>& badValues,
                 std::string& why) {
  json document;
  try {
    document = json::parse(text);
  } catch (const json::exception& error) {
    why = std::string("is not valid JSON: ") + error.what();
    return false;
  }
  if (!document.is_object()) {
    why = std::string("holds a JSON ") + document.type_name() + ", not an object";
    return false;
  }
  for (const auto& [key, member] : document.items()) {
    std::string problem;
    if (std::optional<StoredSettings::Stored> value = ValueOf(member, problem)) {
      values.emplace(key, std::move(*value));
    } else {
      badValues.push_back("key '" + key + "' " + problem);
    }
  }
  return true;
}

StoredFile ReadStoredFile(const fs::path& path) {
  StoredFile file;
  file.state = ReadBytes(path, file.bytes, file.problem);
  if (file.state == FileState::Good && !ParseValues(file.bytes, file.values, file.badValues, file.problem)) {
    file.state = FileState::Malformed;
  }
  return file;
}

// The double printed as the float's shortest decimal, so 0.1f is written as 0.1 and not
// 0.10000000149011612. For a few floats that decimal lands on a tie when read back as a double and
// rounds to a neighbour; those are written exactly.
double ReadableDouble(float value) {
  double readable = 0;
  ParseFloatText(ShortestFloatText(value), readable);
  return static_cast<float>(readable) == value ? readable : static_cast<double>(value);
}

json JsonOf(const StoredSettings::Stored& value) {
  if (const float* number = std::get_if<float>(&value)) return ReadableDouble(*number);
  return std::visit([](const auto& plain) { return json(plain); }, value);
}

std::string Serialize(const StoredSettings::Values& values) {
  json document = json::object();
  for (const auto& [key, value] : values) document[key] = JsonOf(value);
  return document.dump(2) + "\n";
}

bool IsUtf8(std::string_view text) {
  try {
    (void)json(text).dump();
    return true;
  } catch (const json::type_error&) {
    return false;
  }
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

bool WriteStore(const fs::path& file, const std::string& bytes, std::string& why) {
  std::error_code error;
  if (const fs::file_status status = fs::status(file, error); fs::exists(status) && !fs::is_regular_file(status)) {
    why = Quoted(file) + " is not a regular file";
    return false;
  }
  fs::create_directories(FolderOf(file), error);
  if (error) {
    why = "cannot create folder " + Quoted(FolderOf(file)) + ": " + error.message();
    return false;
  }
  // Only a wholly good file becomes the backup; one with values left out is kept as .corrupt already.
  const StoredFile previous = ReadStoredFile(file);
  if (previous.state == FileState::Good && previous.badValues.empty() &&
      !ReplaceAtomically(BackupOf(file), previous.bytes, why)) {
    return false;
  }
  return ReplaceAtomically(file, bytes, why);
}

// The file as it was stays beside the store for a look by hand, since the next save leaves its bad values out.
void KeepDamagedCopy(const fs::path& file, const std::vector<std::string>& badValues) {
  std::error_code error;
  fs::copy_file(file, CorruptOf(file), fs::copy_options::overwrite_existing, error);
  const std::string kept =
      error ? "could not keep a copy: " + error.message() : "kept a copy as " + Quoted(CorruptOf(file));
  for (const std::string& bad : badValues)
    Log::Warning("Settings file " + Quoted(file) + ": " + bad + "; it takes its default (" + kept + ")");
}

}  // namespace

bool ReplaceAtomically(const fs::path& path, std::string_view bytes, std::string& why) {
  const fs::path temp = TempOf(path);
  std::error_code error;
  if (WriteDurably(temp, bytes, why)) {
    fs::rename(temp, path, error);
    if (!error) return SyncFolder(FolderOf(path), why);
    why = "cannot rename " + Quoted(temp) + " to " + Quoted(path) + ": " + error.message();
  }
  fs::remove(temp, error);
  return false;
}

StoredSettings::StoredSettings(fs::path file) : file_(std::move(file)) { Load(); }

void StoredSettings::Load() {
  std::error_code ignored;
  fs::remove(TempOf(file_), ignored);
  fs::remove(TempOf(BackupOf(file_)), ignored);

  StoredFile main = ReadStoredFile(file_);
  if (main.state == FileState::Good) {
    values_ = std::move(main.values);
    if (!main.badValues.empty()) KeepDamagedCopy(file_, main.badValues);
    return;
  }
  if (main.state == FileState::Unreadable) Log::Error("Settings: " + main.problem);
  if (main.state == FileState::Malformed) {
    std::error_code error;
    fs::rename(file_, CorruptOf(file_), error);
    const std::string aside =
        error ? "could not move it aside: " + error.message() : "moved it to " + Quoted(CorruptOf(file_));
    Log::Error("Settings file " + Quoted(file_) + " " + main.problem + "; " + aside);
  }

  const fs::path backupFile = BackupOf(file_);
  StoredFile backup = ReadStoredFile(backupFile);
  switch (backup.state) {
    case FileState::Good:
      values_ = std::move(backup.values);
      Log::Warning("Settings loaded from the backup " + Quoted(backupFile));
      for (const std::string& bad : backup.badValues)
        Log::Warning("Settings backup " + Quoted(backupFile) + ": " + bad + "; it takes its default");
      break;
    case FileState::Malformed:
      Log::Error("Settings backup " + Quoted(backupFile) + " " + backup.problem + "; starting from defaults");
      break;
    case FileState::Unreadable:
      Log::Error("Settings: " + backup.problem + "; starting from defaults");
      break;
    case FileState::Missing:
      if (main.state != FileState::Missing) Log::Warning("Settings: no backup; starting from defaults");
      break;
  }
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

void StoredSettings::Set(std::string_view key, Stored value) {
  if (const auto refusal = Refusal(key, value)) {
    Log::Error("Setting '" + std::string(key) + "' not stored: " + std::string(*refusal));
    return;
  }
  values_.insert_or_assign(std::string(key), std::move(value));
}

void StoredSettings::SetInt(std::string_view key, int value) { Set(key, value); }
void StoredSettings::SetFloat(std::string_view key, float value) { Set(key, value); }
void StoredSettings::SetString(std::string_view key, std::string_view value) { Set(key, std::string(value)); }

void StoredSettings::DeleteKey(std::string_view key) {
  if (const auto found = values_.find(key); found != values_.end()) values_.erase(found);
}

void StoredSettings::DeleteAll() { values_.clear(); }

bool StoredSettings::Save() {
  std::string why;
  if (WriteStore(file_, Serialize(values_), why)) {
    PersistWrittenFiles();
    return true;
  }
  Log::Error("Settings not saved to " + Quoted(file_) + ": " + why);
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
