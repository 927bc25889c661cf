#pragma once
// Reading a whole file from outside the game (data, saves, scripts) without trusting what it is: only a
// regular file is read, checked without blocking (a pipe opened for reading would wait for a writer for
// ever), and only up to a size fixed by the caller, so a huge or endless file is refused by name.

#include <cstddef>
#include <filesystem>
#include <string>

namespace platform {

struct FileRead {
  enum class State {
    Missing,     // nothing there (or a folder on the way is a file)
    Unreadable,  // there, but not a regular file, or it cannot be opened or read
    TooLarge,    // larger than the limit, and left unread
    Read,
  };
  State state = State::Missing;
  std::string bytes;
  std::string problem;  // why it is unreadable or too large, naming it: "'path' is larger than 4 MB"
  std::string reason;   // the same without the name, for a short notice: "larger than 4 MB"
};

FileRead ReadRegularFile(const std::filesystem::path& path, std::size_t largest);

// Why `path` is no regular file that can be opened for reading ("'path' is not a regular file", "cannot
// open 'path': ..."); empty when it is one.
std::string ProblemReading(const std::filesystem::path& path);

// "4 MB", "64 KB", "100 bytes": a limit as messages give it.
std::string SizeText(std::size_t bytes);

}  // namespace platform
