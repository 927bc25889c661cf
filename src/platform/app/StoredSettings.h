#pragma once
// The game's persistent key/value store: typed values (int, float, string) kept in memory and written to
// one JSON file on Save, in a way that a crash at any moment leaves the last good save loadable. A file
// that is damaged as a whole (not a JSON object, or over 4 MB) is moved aside as .corrupt and the backup
// loads; a single value it cannot hold leaves out only its key, and the file is copied to .corrupt.

#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <variant>

#include "platform/base/Current.h"

namespace platform {

// Afterwards `path` holds either its old or its new contents, whenever a crash hits (through <path>.tmp,
// flushed before it is renamed over `path`); false with `why` when it cannot be written.
bool ReplaceAtomically(const std::filesystem::path& path, std::string_view bytes, std::string& why);

class StoredSettings : public CurrentService<StoredSettings> {
 public:
  using Stored = std::variant<int, float, std::string>;
  using Values = std::map<std::string, Stored, std::less<>>;

  // Loads at once; problems with the file are logged, never thrown.
  explicit StoredSettings(std::filesystem::path file);

  bool HasKey(std::string_view key) const;
  // A key holding another type than the one asked for gives the fallback.
  int GetInt(std::string_view key, int fallback = 0) const;
  float GetFloat(std::string_view key, float fallback = 0) const;
  std::string GetString(std::string_view key, std::string_view fallback = {}) const;
  // What the key holds, of whatever type; null when absent.
  const Stored* Lookup(std::string_view key) const;
  // Every key and its value, in key order.
  const Values& Contents() const { return values_; }

  // Changes stay in memory until Save. Values JSON cannot hold (non-finite floats, text that is not UTF-8)
  // are refused with an error and leave the key as it was.
  void SetInt(std::string_view key, int value);
  void SetFloat(std::string_view key, float value);
  void SetString(std::string_view key, std::string_view value);
  void DeleteKey(std::string_view key);
  void DeleteAll();

  // Writes the whole store durably now; false, with the reason logged, on failure.
  bool Save();

  const std::filesystem::path& File() const;
  // $XDG_DATA_HOME/emberline/settings.json, else $HOME/.local/share/emberline/settings.json.
  static std::filesystem::path DefaultFile();

 private:
  void Load();
  void Set(std::string_view key, Stored value);
  template <typename T>
  const T* Find(std::string_view key) const;

  std::filesystem::path file_;
  Values values_;
};

}  // namespace platform
