/*
 * Puts bytes on disk so that success is reported only once they are flushed. Both writers share
 * one sequence of write, fsync and close; one then renames its temp file over the target, the
 * other creates a new file under a free name. Failures come back as false or an empty path, with
 * the reason in `why`. The clean-up finds leftovers by the name pattern the replacement uses, so
 * the two must change together.
 */
#include "platform/storage/AtomicFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <utility>

#include "platform/storage/FilePaths.h"

namespace platform {

namespace fs = std::filesystem;

namespace {

// Sets `why` from the system call that just failed.
bool Fail(std::string& why, std::string_view action, const fs::path& path) {
  // Has to run before another call changes errno. In `return Fail(...)` it does: local descriptors
  // are closed only after the message is built.
  why = SystemFailure(action, path);
  return false;
}

// The single owner of a descriptor. A copy would close the same number twice, perhaps hitting a
// file opened in between.
class FileDescriptor {
 public:
  explicit FileDescriptor(int fd) : fd_(fd) {}
  FileDescriptor(const FileDescriptor&) = delete;
  FileDescriptor& operator=(const FileDescriptor&) = delete;
  ~FileDescriptor() {
    // Close() leaves -1 behind even when it fails, so nothing is closed a second time here.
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
    // write may take only part: 4 of 10 bytes leaves 6 for the next round. An interrupted call is
    // simply repeated.
    const ssize_t written = ::write(fd, bytes.data(), bytes.size());
    if (written < 0 && errno != EINTR) return false;
    if (written > 0) bytes.remove_prefix(static_cast<size_t>(written));
  }
  return true;
}

bool WriteAndClose(FileDescriptor& file, const fs::path& path, std::string_view bytes, std::string& why) {
  if (!WriteAll(file.Get(), bytes)) return Fail(why, "cannot write", path);
  // The flush must precede the rename in ReplaceAtomically, or a crash could leave the new name on
  // contents that never reached the disk.
  if (::fsync(file.Get()) != 0) return Fail(why, "cannot flush", path);
  if (!file.Close()) return Fail(why, "cannot close", path);
  return true;
}

// A rename changes the folder, not the file, so it needs a flush of its own to survive a crash.
bool SyncFolder(const fs::path& folder, std::string& why) {
  FileDescriptor handle(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (!handle.IsOpen() || ::fsync(handle.Get()) != 0) return Fail(why, "cannot flush folder", folder);
  return true;
}

constexpr std::string_view kTempEnd = ".tmp";
// mkstemps fills these in; the name is unique in the folder when the file is created.
constexpr std::string_view kTempMiddle = ".XXXXXX";

// The names tried are `wanted` itself, then .1 to .99.
constexpr int kMostNamesAside = 100;

}  // namespace

bool ReplaceAtomically(const fs::path& path, std::string_view bytes, unsigned mode, std::string& why) {
  std::string pattern = path.string();
  pattern += kTempMiddle;
  pattern += kTempEnd;
  // mkstemps writes the chosen name into `pattern`, and the suffix length tells it where the X's
  // end. The file sits beside `path` because a rename cannot cross file systems.
  FileDescriptor temp(::mkstemps(pattern.data(), static_cast<int>(kTempEnd.size())));
  if (!temp.IsOpen()) return Fail(why, "cannot create a temp file beside", path);
  const fs::path tempPath = pattern;
  std::error_code error;
  if (::fchmod(temp.Get(), static_cast<mode_t>(mode)) != 0) {
    Fail(why, "cannot set the mode of", tempPath);
  } else if (WriteAndClose(temp, tempPath, bytes, why)) {
    fs::rename(tempPath, path, error);
    // The rename has already happened here: if the folder flush fails, the result is false
    // although `path` holds the new bytes.
    if (!error) return SyncFolder(FolderOf(path), why);
    why = "cannot rename " + QuotedPath(tempPath) + " to " + QuotedPath(path) + ": " + error.message();
  }
  fs::remove(tempPath, error);
  return false;
}

void RemoveStaleTemps(const fs::path& save) {
  // The dot keeps other saves out: "save.json." matches "save.json.bak.Ab12Cd.tmp" but not
  // "save.json2.Ab12Cd.tmp".
  const std::string prefix = save.filename().string() + ".";
  std::error_code error;
  for (fs::directory_iterator entry(FolderOf(save), error), end; !error && entry != end; entry.increment(error)) {
    const std::string name = entry->path().filename().string();
    if (name.starts_with(prefix) && name.ends_with(kTempEnd) && entry->is_regular_file(error)) {
      // A separate code, so that one failed removal does not end the loop.
      std::error_code ignored;
      fs::remove(entry->path(), ignored);
    }
  }
}

fs::path FreeNameAside(const fs::path& wanted, std::string& why) {
  for (int number = 0; number < kMostNamesAside; ++number) {
    const fs::path name = number == 0 ? wanted : WithSuffix(wanted, "." + std::to_string(number));
    std::error_code error;
    // Looks at a link itself, so one leading nowhere still counts as taking the name.
    const fs::file_status status = fs::symlink_status(name, error);
    if (!fs::exists(status)) return name;
    if (fs::is_regular_file(status) || fs::is_symlink(status)) {
      // Removing a link removes the link alone; its target stays as it was.
      if (fs::remove(name, error)) return name;
    }
  }
  why = "no free name for a copy beside " + QuotedPath(wanted);
  return {};
}

fs::path KeepAside(const fs::path& wanted, std::string_view bytes, std::string& why) {
  const fs::path name = FreeNameAside(wanted, why);
  if (name.empty()) return name;
  // O_EXCL makes this fail if something took the name after FreeNameAside looked.
  FileDescriptor file(::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644));
  if (!file.IsOpen()) {
    Fail(why, "cannot create", name);
    return {};
  }
  if (!WriteAndClose(file, name, bytes, why)) return {};
  return name;
}

}  // namespace platform
