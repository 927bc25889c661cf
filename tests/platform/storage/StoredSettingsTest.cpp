/*
 * Checks a store of typed settings kept in one JSON file: what survives a save and a reload, and
 * how a load copes with missing, damaged or interrupted files. Loading happens in the constructor,
 * so tests plant settings.json and its .bak, .tmp or .corrupt neighbours first and construct the
 * store afterwards. The main fixture gives each test a new folder and collects log messages, so
 * both the disk and the reports can be compared. Two parameterized suites repeat their checks over
 * lists of damaged texts, and the last fixture protects the environment variables behind the
 * default path.
 */
#include "platform/storage/StoredSettings.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <climits>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/base/Log.h"
#include "support/CaseName.h"
#include "support/Files.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

class StoredSettingsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // mkdtemp writes the chosen name over the X characters, so the pattern has to be a string that
    // can be modified.
    std::string pattern = (fs::temp_directory_path() / "emberline-settings-XXXXXX").string();
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    folder_ = pattern;
  }
  // remove_all deletes symbolic links themselves and does not follow them, so a link to a device
  // or folder planted by a test is harmless here.
  void TearDown() override { fs::remove_all(folder_); }

  fs::path File() const { return folder_ / "settings.json"; }
  // Appends to the whole file name: ".bak" gives settings.json.bak, not settings.bak.
  fs::path Beside(std::string_view suffix) const { return fs::path(File()) += suffix; }

  bool Logged(LogKind kind, std::string_view part) const {
    for (const auto& [k, message] : messages_)
      if (k == kind && message.find(part) != std::string::npos) return true;
    return false;
  }

  fs::path folder_;
  // Declared before the subscription, so it is still there when the subscription, whose callback
  // fills it, is destroyed.
  std::vector<std::pair<LogKind, std::string>> messages_;
  Log::Subscription subscription_ =
      Log::Listen([this](std::string_view message, std::string_view, LogKind kind) {
        messages_.emplace_back(kind, message);
      });
};

TEST_F(StoredSettingsTest, ValuesKeepTheirTypesThroughSaveAndReload) {
  // This float's shortest decimal reads back as a double that rounds to a neighbouring float.
  const float tieFloat = 0x1.5c87fap-84f;
  StoredSettings settings(File());
  settings.SetInt("lives", 3);
  settings.SetInt("lowest", INT_MIN);
  settings.SetFloat("volume", 0.1f);
  settings.SetFloat("whole", 2.0f);
  settings.SetFloat("tie", tieFloat);
  settings.SetString("name", "Zoë \"the\" runner\n");
  settings.SetString("empty", "");
  ASSERT_TRUE(settings.Save());

  const StoredSettings reloaded(File());
  EXPECT_EQ(reloaded.GetInt("lives"), 3);
  EXPECT_EQ(reloaded.GetInt("lowest"), INT_MIN);
  EXPECT_EQ(reloaded.GetFloat("volume"), 0.1f);
  EXPECT_EQ(reloaded.GetFloat("whole"), 2.0f);
  EXPECT_EQ(reloaded.GetFloat("tie"), tieFloat);
  EXPECT_EQ(reloaded.GetString("name"), "Zoë \"the\" runner\n");
  EXPECT_EQ(reloaded.GetString("empty", "fallback"), "");

  const auto document = nlohmann::json::parse(test::FileContents(File()));
  EXPECT_TRUE(document["lives"].is_number_integer());
  // 2.0f must be written as a float. Written as 2 it would come back as an integer, and GetFloat
  // gives its fallback for those.
  EXPECT_TRUE(document["whole"].is_number_float());
  // Widened to a double, 0.1f would print as 0.10000000149011612. The file holds the shortest
  // decimal that gives the same float.
  EXPECT_EQ(document["volume"].dump(), "0.1");
  EXPECT_TRUE(messages_.empty());
}

TEST_F(StoredSettingsTest, GettersOfAnotherTypeGiveTheFallback) {
  StoredSettings settings(File());
  settings.SetInt("int", 1);
  settings.SetFloat("float", 1);
  settings.SetString("string", "1");

  // Types are not converted: the stored 1 is not read as 1.0f. The fallback of 7 differs from the
  // stored values, so the two cannot be confused.
  EXPECT_EQ(settings.GetFloat("int", 7), 7);
  EXPECT_EQ(settings.GetString("int", "7"), "7");
  EXPECT_EQ(settings.GetInt("float", 7), 7);
  EXPECT_EQ(settings.GetString("float", "7"), "7");
  EXPECT_EQ(settings.GetInt("string", 7), 7);
  EXPECT_EQ(settings.GetFloat("string", 7), 7);
  EXPECT_EQ(settings.GetInt("absent", 7), 7);
}

TEST_F(StoredSettingsTest, NothingIsWrittenUntilSave) {
  // The parent folder does not exist either. Loading and setting leave it that way, and Save
  // creates it.
  const fs::path file = folder_ / "not-yet" / "settings.json";
  StoredSettings settings(file);
  settings.SetInt("lives", 3);
  EXPECT_FALSE(fs::exists(file.parent_path()));

  ASSERT_TRUE(settings.Save());
  EXPECT_EQ(StoredSettings(file).GetInt("lives"), 3);
}

TEST_F(StoredSettingsTest, DeleteKeyRemovesOnlyThatKey) {
  StoredSettings settings(File());
  settings.SetInt("kept", 1);
  settings.SetInt("dropped", 2);
  settings.DeleteKey("dropped");
  // Deleting a key that does not exist is allowed and changes nothing.
  settings.DeleteKey("never-there");
  EXPECT_TRUE(settings.HasKey("kept"));
  EXPECT_FALSE(settings.HasKey("dropped"));

  ASSERT_TRUE(settings.Save());
  StoredSettings reloaded(File());
  EXPECT_TRUE(reloaded.HasKey("kept"));
  EXPECT_FALSE(reloaded.HasKey("dropped"));
  // Takes effect in memory at once, without a save.
  reloaded.DeleteAll();
  EXPECT_FALSE(reloaded.HasKey("kept"));
}

TEST_F(StoredSettingsTest, ValuesJsonCannotHoldAreRefused) {
  StoredSettings settings(File());
  settings.SetFloat("volume", 0.5f);
  // A refused value leaves the earlier one in place, so 0.5 is still there to be saved.
  settings.SetFloat("volume", NAN);
  settings.SetFloat("volume", INFINITY);
  // The byte 0xff does not occur in UTF-8. The next line does the same to a key, with a lead byte
  // that lacks its continuation.
  settings.SetString("name", "\xff\xfe");
  settings.SetInt("\xc3", 1);
  EXPECT_TRUE(Logged(LogKind::Error, "volume"));
  EXPECT_TRUE(Logged(LogKind::Error, "name"));

  // The refused values did not enter the store, so the save goes through and the reload finds
  // nothing damaged.
  ASSERT_TRUE(settings.Save());
  const StoredSettings reloaded(File());
  EXPECT_EQ(reloaded.GetFloat("volume"), 0.5f);
  EXPECT_FALSE(reloaded.HasKey("name"));
  EXPECT_FALSE(fs::exists(Beside(".corrupt")));
}

TEST_F(StoredSettingsTest, SavingKeepsThePreviousSaveAsBackup) {
  StoredSettings settings(File());
  settings.SetInt("lives", 1);
  ASSERT_TRUE(settings.Save());
  settings.SetInt("lives", 2);
  ASSERT_TRUE(settings.Save());

  EXPECT_EQ(StoredSettings(File()).GetInt("lives"), 2);
  // The backup is one save behind: the file now holds 2 and the backup the 1 it replaced.
  EXPECT_EQ(nlohmann::json::parse(test::FileContents(Beside(".bak")))["lives"], 1);
  EXPECT_FALSE(fs::exists(Beside(".tmp")));
}

TEST_F(StoredSettingsTest, CrashBeforeTheRenameLoadsThePreviousSave) {
  StoredSettings settings(File());
  settings.SetInt("lives", 1);
  ASSERT_TRUE(settings.Save());
  // What an interrupted second save leaves: half-written temp files beside the intact files.
  test::WriteFile(Beside(".tmp"), R"({"lives": 2, "na)");
  // Both temporary files are cut off in mid-text and neither would parse. Loading must ignore
  // their contents and take the intact file.
  test::WriteFile(Beside(".bak.tmp"), R"({"li)");

  const StoredSettings reloaded(File());
  EXPECT_EQ(reloaded.GetInt("lives"), 1);
  EXPECT_TRUE(messages_.empty());
  // Loading also clears away the leftovers, and without a message, as no saved value was lost.
  EXPECT_FALSE(fs::exists(Beside(".tmp")));
  EXPECT_FALSE(fs::exists(Beside(".bak.tmp")));
}

TEST_F(StoredSettingsTest, AMissingFileStartsEmptySilently) {
  const StoredSettings settings(File());
  EXPECT_FALSE(settings.HasKey("lives"));
  // A first launch is not a fault. A missing file is reported when a backup shows that there once
  // was a save, as in the next test.
  EXPECT_TRUE(messages_.empty());
}

TEST_F(StoredSettingsTest, AMissingFileFallsBackToTheBackup) {
  test::WriteFile(Beside(".bak"), R"({"lives": 2})");
  EXPECT_EQ(StoredSettings(File()).GetInt("lives"), 2);
  EXPECT_TRUE(Logged(LogKind::Warning, Beside(".bak").string()));
}

TEST_F(StoredSettingsTest, ACorruptFileReplacesAnOlderCorruptCopy) {
  test::WriteFile(Beside(".corrupt"), "older");
  test::WriteFile(File(), "newer");
  const StoredSettings settings(File());
  EXPECT_FALSE(settings.HasKey("lives"));
  // One damaged copy is kept, and the newest takes the older one's place.
  EXPECT_EQ(test::FileContents(Beside(".corrupt")), "newer");
  EXPECT_TRUE(Logged(LogKind::Error, File().string()));
}

TEST_F(StoredSettingsTest, SaveFailureIsLoggedNotThrown) {
  // A plain file where a folder is needed fails for root too, whom permissions would not stop.
  test::WriteFile(folder_ / "blocker", "a file where the folder should be");
  const fs::path file = folder_ / "blocker" / "settings.json";
  StoredSettings settings(file);
  settings.SetInt("lives", 3);
  EXPECT_FALSE(settings.Save());
  EXPECT_TRUE(Logged(LogKind::Error, file.string()));
}

class CorruptFileTest : public StoredSettingsTest, public ::testing::WithParamInterface<test::NamedText> {
 protected:
  const std::string& Damaged() const { return GetParam().text; }
};

TEST_P(CorruptFileTest, IsKeptAsideAndTheGoodBackupLoaded) {
  test::WriteFile(File(), Damaged());
  test::WriteFile(Beside(".bak"), R"({"lives": 2})");

  const StoredSettings settings(File());
  EXPECT_EQ(settings.GetInt("lives"), 2);
  EXPECT_EQ(test::FileContents(Beside(".corrupt")), Damaged());
  // The damaged file is moved aside, not copied, so it is no longer there to be loaded.
  EXPECT_FALSE(fs::exists(File()));
  EXPECT_TRUE(Logged(LogKind::Error, File().string()));
  EXPECT_TRUE(Logged(LogKind::Warning, Beside(".bak").string()));
}

TEST_P(CorruptFileTest, StartsFromDefaultsWhenTheBackupIsBadToo) {
  test::WriteFile(File(), Damaged());
  test::WriteFile(Beside(".bak"), Damaged());

  const StoredSettings settings(File());
  // With both files damaged there is nothing to fall back to. The store starts without values, and
  // an error is logged for each file.
  EXPECT_FALSE(settings.HasKey("lives"));
  EXPECT_EQ(test::FileContents(Beside(".corrupt")), Damaged());
  EXPECT_TRUE(Logged(LogKind::Error, File().string()));
  EXPECT_TRUE(Logged(LogKind::Error, Beside(".bak").string()));
}

// The Binary text passes its length, because the zero byte would otherwise end the literal at
// once. "[1, 2]" is valid JSON but still counts as damaged, since the top level must be an object.
INSTANTIATE_TEST_SUITE_P(Contents, CorruptFileTest,
                         ::testing::Values(test::NamedText{"CutOff", R"({"lives": 3, "volu)"},
                                           test::NamedText{"Empty", ""},
                                           test::NamedText{"Binary", std::string("\0\xff", 2)},
                                           test::NamedText{"NotAnObject", "[1, 2]"}),
                         test::CaseName());

TEST_F(StoredSettingsTest, AnOversizedFileIsDamagedAndTheBackupLoaded) {
  // 5 << 20 is 5242880 bytes of padding, over the 4 MB limit. The JSON itself is well formed, so
  // size alone decides.
  test::WriteFile(File(), R"({"lives": 3, "padding": ")" + std::string(5 << 20, 'x') + R"("})");
  test::WriteFile(Beside(".bak"), R"({"lives": 2})");
  const StoredSettings settings(File());
  EXPECT_EQ(settings.GetInt("lives"), 2);
  EXPECT_TRUE(fs::exists(Beside(".corrupt")));
  EXPECT_TRUE(Logged(LogKind::Error, "is larger than 4 MB"));
}

// Reached through a link, so that even a store that went wrong would move and replace only the link.
TEST_F(StoredSettingsTest, ADeviceOrFolderIsNeitherReadNorMovedNorReplaced) {
  fs::create_directory(folder_ / "folder");
  // Reading /dev/zero would not come to an end, so the store has to look at the kind of file
  // before it reads.
  for (const fs::path& target : {fs::path("/dev/zero"), folder_ / "folder"}) {
    SCOPED_TRACE(target);
    // Removes the link of the previous pass, not its target.
    fs::remove(File());
    fs::create_symlink(target, File());
    test::WriteFile(Beside(".bak"), R"({"lives": 2})");
    StoredSettings settings(File());
    EXPECT_EQ(settings.GetInt("lives"), 2);
    EXPECT_TRUE(Logged(LogKind::Error, "is not a regular file"));
    // Values loaded from the backup do not give leave to overwrite what stands in the file's
    // place.
    EXPECT_FALSE(settings.Save());
    EXPECT_TRUE(fs::is_symlink(File()));
    EXPECT_FALSE(fs::exists(Beside(".corrupt")));
  }
}

// One value that cannot be stored must not cost the player every other value.
class BadValueTest : public StoredSettingsTest, public ::testing::WithParamInterface<test::NamedText> {};

TEST_P(BadValueTest, FallsBackAloneWithAWarningAndTheFileIsKeptAsCorrupt) {
  // The bad value sits between two good ones, so both the keys before it and the keys after it
  // have to survive.
  const std::string original = R"({"lives": 3, "best": )" + GetParam().text + R"(, "name": "ada"})";
  test::WriteFile(File(), original);
  test::WriteFile(Beside(".bak"), R"({"lives": 2})");

  StoredSettings settings(File());
  // 3 comes from the damaged file and 2 would come from the backup, so this shows that the file
  // was still used.
  EXPECT_EQ(settings.GetInt("lives"), 3);
  EXPECT_EQ(settings.GetString("name"), "ada");
  EXPECT_FALSE(settings.HasKey("best"));
  EXPECT_TRUE(Logged(LogKind::Warning, "key 'best'"));
  EXPECT_EQ(test::FileContents(Beside(".corrupt")), original);

  // The save leaves the bad value out, and the file it replaces does not become the backup.
  ASSERT_TRUE(settings.Save());
  // Compared as parsed documents, so spacing and key order do not matter.
  EXPECT_EQ(nlohmann::json::parse(test::FileContents(File())), nlohmann::json::parse(R"({"lives": 3, "name": "ada"})"));
  // A normal save turns the file it replaces into the backup. Here that file held a bad value, so
  // the older good backup stays.
  EXPECT_EQ(test::FileContents(Beside(".bak")), R"({"lives": 2})");
  EXPECT_EQ(test::FileContents(Beside(".corrupt")), original);
}

// The limits are crossed one type at a time: 4294967296 is 2 to the 32nd, -2147483649 is one below
// the lowest int, 1e39 is above the largest float (about 3.4e38) and 1e400 is above the largest
// double. 01 is not valid JSON at all, yet it too must cost just its own key.
INSTANTIATE_TEST_SUITE_P(Values, BadValueTest,
                         ::testing::Values(test::NamedText{"List", "[3]"}, test::NamedText{"Null", "null"},
                                           test::NamedText{"Bool", "true"}, test::NamedText{"Object", "{}"},
                                           test::NamedText{"IntTooLarge", "4294967296"},
                                           test::NamedText{"IntTooSmall", "-2147483649"},
                                           test::NamedText{"FloatTooLarge", "1e39"},
                                           test::NamedText{"FarBeyondFloat", "1e300"},
                                           test::NamedText{"BeyondDouble", "1e400"},
                                           test::NamedText{"BeyondDoubleNegative", "-1e999"},
                                           test::NamedText{"TextNotUtf8", "\"\xff\xfe\""},
                                           test::NamedText{"TextOverlongUtf8", "\"\xc0\xaf\""},
                                           test::NamedText{"LeadingZero", "01"},
                                           test::NamedText{"DeepList", "[[[[1]]]]"}),
                         test::CaseName());

// Two games saving to one file: each save that was reported done stays, whatever the other does meanwhile.
TEST_F(StoredSettingsTest, TwoProcessesSavingInALoopKeepWhatEachConfirmed) {
  constexpr int kSaves = 100;
  std::vector<pid_t> games;
  // Each game writes a key of its own, so a lost value shows that one save overwrote the other's
  // work.
  for (const char* key : {"First", "Second"}) {
    const pid_t game = ::fork();
    ASSERT_GE(game, 0);
    // The child ends in _exit, so it does not reach TearDown, which would delete the folder under
    // the other game.
    if (game == 0) {
      // A save may fail while the other game, saving in a tight loop, holds the lock for all of the
      // bounded wait; what it failed to write goes with the next save. The last one is tried until it
      // is done, as a game's next save would be: the exit code says whether it ever was.
      StoredSettings settings(File());
      for (int i = 1; i <= kSaves; ++i) {
        settings.SetInt(key, i);
        settings.Save();
      }
      bool done = false;
      // Stops at the first success and gives up after 20 tries. The store still holds 100 for its
      // key, so one successful save is enough.
      for (int attempt = 0; attempt < 20 && !done; ++attempt) done = settings.Save();
      ::_exit(done ? 0 : 1);
    }
    games.push_back(game);
  }
  for (const pid_t game : games) {
    int status = 0;
    ::waitpid(game, &status, 0);
    // The exit code has a meaning just when the process ended normally, so this is checked first.
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "the last save never got through";
  }
  const StoredSettings loaded(File());
  // The children's messages stayed in their own memory, so this covers the load above: it must
  // find nothing to repair or report.
  EXPECT_TRUE(messages_.empty()) << messages_.front().second;
  EXPECT_EQ(loaded.GetInt("First"), kSaves);
  EXPECT_EQ(loaded.GetInt("Second"), kSaves);
  for (const auto& entry : fs::directory_iterator(folder_))
    EXPECT_FALSE(entry.path().extension() == ".tmp") << entry.path();
}

class DefaultFileTest : public ::testing::Test {
 protected:
  // Both variables are recorded before a test can change them, and the destructor puts them back.
  DefaultFileTest() : dataHome_(Saved("XDG_DATA_HOME")), home_(Saved("HOME")) {}
  ~DefaultFileTest() override {
    Restore("XDG_DATA_HOME", dataHome_);
    Restore("HOME", home_);
  }

  // No value means unset, which differs from set but empty. The test below uses the same function
  // to set up its cases.
  static void Restore(const char* name, const std::optional<std::string>& value) {
    if (value) {
      ::setenv(name, value->c_str(), 1);
    } else {
      ::unsetenv(name);
    }
  }

 private:
  static std::optional<std::string> Saved(const char* name) {
    const char* value = std::getenv(name);
    // Copied into a string, because a later setenv may invalidate the pointer.
    return value ? std::optional<std::string>(value) : std::nullopt;
  }

  std::optional<std::string> dataHome_;
  std::optional<std::string> home_;
};

TEST_F(DefaultFileTest, PrefersAnAbsoluteXdgDataHome) {
  struct Case {
    std::optional<std::string> dataHome;
    fs::path expected;
  };
  // An absolute XDG_DATA_HOME is used as it is. Unset, empty and relative values lead to
  // .local/share under HOME.
  const std::vector<Case> cases{
      {"/data", "/data/emberline/settings.json"},
      {std::nullopt, "/home/zoe/.local/share/emberline/settings.json"},
      {"", "/home/zoe/.local/share/emberline/settings.json"},
      {"relative/data", "/home/zoe/.local/share/emberline/settings.json"},
  };
  ::setenv("HOME", "/home/zoe", 1);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.dataHome.value_or("(unset)"));
    Restore("XDG_DATA_HOME", c.dataHome);
    EXPECT_EQ(StoredSettings::DefaultFile(), c.expected);
  }
}

}  // namespace
}  // namespace platform
