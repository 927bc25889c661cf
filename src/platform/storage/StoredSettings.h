#pragma once
// The game's persistent key/value store: typed values (int, float, string) kept in memory and written to
// one JSON file on Save, in a way that a crash at any moment leaves the last good save loadable. A file
// that is damaged as a whole (not a JSON object, or over 4 MB) is moved aside as .corrupt and the backup
// loads; a single value it cannot hold leaves out only its key, and the file is copied to .corrupt. A
// save that exists but cannot be read is never replaced: the game plays on without saving.

#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "platform/storage/SettingsText.h"
#include "platform/base/Current.h"

namespace platform {

class StoredSettings : public CurrentService<StoredSettings> {
 public:
  using Stored = StoredValue;
  using Values = StoredValues;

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
  // and values that would make the file larger than it may be are refused with an error, and leave the
  // key as it was; the setters say whether the value was taken.
  bool SetInt(std::string_view key, int value);
  bool SetFloat(std::string_view key, float value);
  bool SetString(std::string_view key, std::string_view value);
  void DeleteKey(std::string_view key);
  void DeleteAll();

  // Writes this store's changes durably now, over what the file holds at that moment (another game may
  // have saved to it meanwhile: its keys stay). False, with the reason logged, on failure.
  bool Save();

  const std::filesystem::path& File() const;
  // Empty while saving works; else a short line for the player, such as "Progress is not saved:
  // settings.json cannot be read (Permission denied)".
  const std::string& Notice() const { return notice_; }

  // $XDG_DATA_HOME/emberline/settings.json, else $HOME/.local/share/emberline/settings.json.
  static std::filesystem::path DefaultFile();

 private:
  void Load();
  bool Set(std::string_view key, Stored value);
  bool WriteStore(std::string& why);
  template <typename T>
  const T* Find(std::string_view key) const;

  std::filesystem::path file_;
  Values values_;
  // Since the last save: each key set (its value) or deleted (nothing), and whether all were deleted.
  std::map<std::string, std::optional<Stored>, std::less<>> changes_;
  bool deletedAll_ = false;
  std::size_t storedBytes_ = 0;  // the file's size for `values_`, at most
  std::string saveRefused_;      // why this run never saves; empty when it may
  std::string notice_;
};

}  // namespace platform
