#pragma once
// The game's persistent key/value store: typed values (int, float, string) kept in memory and written to
// one JSON file on Save, in a way that a crash at any moment leaves the last good save loadable. A file
// that is damaged as a whole (not a JSON object, or over 4 MB) is moved aside as .corrupt and the backup
// loads; a single value it cannot hold leaves out only its key, and the file is copied to .corrupt. A
// save that exists but cannot be read is never replaced: the game plays on without saving.
//
// Two games may share the file. A save writes this store's own changes over what the file holds then:
// a value by itself is the last writer's, and a count the game declared merges by its own rule (gems
// add what this game earned or spent since it loaded; a best score or an upgrade level keeps the
// larger), so that neither game loses what the other saved.

#include <chrono>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "platform/storage/SettingsText.h"
#include "platform/base/Current.h"

namespace platform {

// How two games' values of one count come together at a save.
enum class CountMerge {
  AddDifference,  // the file's value plus what this game added since it loaded (gems)
  Larger,         // the larger of the two (a best score, an upgrade level)
};

// A whole number the game keeps: how it merges, what its absence means, and what play can reach.
struct StoredCount {
  CountMerge merge = CountMerge::AddDifference;
  int absent = 0;  // the value of a key not stored
  int lowest = 0;
  int highest = 0;
};

enum class SaveOutcome {
  Saved,
  NotSaved,  // failed, logged, told in Notice(); the changes stay for the next save
  Refused,   // a purchase the file's count no longer covers: nothing was written
};

class StoredSettings : public CurrentService<StoredSettings> {
 public:
  using Stored = StoredValue;
  using Values = StoredValues;

  // How long a game waits for another one's lock: at launch, and at a save during play.
  static constexpr std::chrono::milliseconds kLaunchLockWait{2000};
  static constexpr std::chrono::milliseconds kSaveLockWait{500};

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

  // The game names each count it keeps, once the store has loaded. A stored value of another type, or
  // one play cannot reach, is refused: the key takes its default (`absent`), a warning names the file
  // and the key, the file as it was is kept as .corrupt, and it never becomes the backup.
  void DeclareCount(std::string_view key, const StoredCount& count);

  // Writes this store's changes durably now, over what the file holds at that moment (another game may
  // have saved to it meanwhile: its keys stay, and declared counts merge). False, with the reason logged,
  // on failure.
  bool Save();
  // A save that pays for a purchase from the declared count `paidFrom`: refused, with nothing written,
  // when merged with what another game saved meanwhile the count would fall below its lowest.
  SaveOutcome SavePurchase(std::string_view paidFrom);

  const std::filesystem::path& File() const;
  // Empty while saving works; else a short line for the player, such as "Progress is not saved:
  // settings.json cannot be read (Permission denied)".
  const std::string& Notice() const { return notice_; }

  // $XDG_DATA_HOME/emberline/settings.json, else $HOME/.local/share/emberline/settings.json.
  static std::filesystem::path DefaultFile();

 private:
  void Load();
  void LoadFiles();
  bool Set(std::string_view key, Stored value);
  SaveOutcome SaveChanges(std::string_view paidFrom);
  SaveOutcome WriteStore(std::string_view paidFrom, std::string& why);
  Values Merged(Values onFile, std::string_view paidFrom, bool& covered) const;
  Stored MergedValue(const std::string& key, const Stored& mine, const Values& onFile, std::string_view paidFrom,
                     bool& covered) const;
  template <typename T>
  const T* Find(std::string_view key) const;

  std::filesystem::path file_;
  Values values_;
  Values base_;  // what `values_` was at the load or the last save: this game's changes are relative to it
  std::map<std::string, StoredCount, std::less<>> counts_;
  Values refused_;            // values the game refused, which no save keeps and no backup holds
  std::filesystem::path loadedFrom_;  // the file `values_` came from, and its bytes
  std::string loadedBytes_;
  // Since the last save: each key set (its value) or deleted (nothing), and whether all were deleted.
  std::map<std::string, std::optional<Stored>, std::less<>> changes_;
  bool deletedAll_ = false;
  std::size_t storedBytes_ = 0;  // the file's size for `values_`, at most
  std::string saveRefused_;      // why this run never saves; empty when it may
  std::string notice_;
};

}  // namespace platform
