// One save shared by two games (two windows, a window and a test run), and the lock between them: each
// game keeps what it earned whatever the other does, and nothing the other holds can hang it.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <climits>
#include <functional>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "platform/base/Log.h"
#include "platform/storage/PrivateFolder.h"
#include "platform/storage/StoredSettings.h"
#include "support/Files.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

// A save adds the change made since the last load or save: going from 3 to 13 adds 10 to whatever
// the file holds by then. The 3 is what a missing key counts as.
constexpr StoredCount kGems{CountMerge::AddDifference, 3, 0, INT_MAX};
constexpr StoredCount kBest{CountMerge::Larger, 0, 0, INT_MAX};

// A game's store with the counts the game declares.
struct Game {
  // The merge rules must be declared before the first save. A key without one, such as Language,
  // takes the last writer's value.
  explicit Game(const fs::path& file) : settings(file) {
    settings.DeclareCount("TotalGems", kGems);
    settings.DeclareCount("ScoreBest", kBest);
    settings.DeclareCount("ShieldHits", {CountMerge::Larger, 1, 0, 100});
  }
  // The fallback must be the declared default. On an empty file Earn(1) sets 4, a gain of 1; with
  // a fallback of 0 it would set 1, which counts as a loss of 2 against the default of 3.
  void Earn(int gems) { settings.SetInt("TotalGems", settings.GetInt("TotalGems", kGems.absent) + gems); }
  StoredSettings settings;
};

class SharedSaveTest : public ::testing::Test {
 protected:
  fs::path File() const { return folder_.Path() / "settings.json"; }
  // The += appends to the file name without a separator, giving settings.json.lock beside the
  // save.
  fs::path Lock() const { return fs::path(File()) += ".lock"; }
  // Reads through a fresh store, so the answer comes from the disk and not from a game's memory.
  // -1 stands for a missing key.
  int Stored(std::string_view key) const { return StoredSettings(File()).GetInt(key, -1); }
  bool Logged(std::string_view part) const {
    for (const std::string& message : messages_)
      if (message.find(part) != std::string::npos) return true;
    return false;
  }

  PrivateFolder folder_{"shared-save-test"};
  // Declared before the subscription whose callback writes to it. Members are destroyed in reverse
  // order, so the list outlives the subscription.
  std::vector<std::string> messages_;
  Log::Subscription subscription_ =
      Log::Listen([this](std::string_view message, std::string_view, LogKind) { messages_.emplace_back(message); });
};

// Each row: two games load the same file, change it in turns, and save in the order given.
TEST_F(SharedSaveTest, EachKeyMergesByItsRuleInEitherOrder) {
  struct Row {
    const char* what;
    const char* before;
    std::function<void(StoredSettings& first, StoredSettings& second)> change;
    const char* key;
    // A negative number means that the result depends on the order, and the value of the game that
    // saved last is expected.
    int expected;
  };
  const Row rows[] = {
      {"gems earned in both add up", R"({"TotalGems": 3})",
       [](StoredSettings& a, StoredSettings& b) {
         // From 3 to 13 is +10 and from 3 to 4 is +1, so the file ends at 3 + 10 + 1 = 14 in
         // either order.
         a.SetInt("TotalGems", 13);
         b.SetInt("TotalGems", 4);
       },
       "TotalGems", 14},
      {"gems spent in one and earned in the other", R"({"TotalGems": 20})",
       [](StoredSettings& a, StoredSettings& b) {
         // From 20 to 5 is -15 and from 20 to 22 is +2, so 20 - 15 + 2 = 7.
         a.SetInt("TotalGems", 5);
         b.SetInt("TotalGems", 22);
       },
       "TotalGems", 7},
      {"gems of a file that had none start from their default", "{}",
       [](StoredSettings& a, StoredSettings& b) {
         // With no key in the file both changes are measured from the default of 3, again +10 and
         // +1.
         a.SetInt("TotalGems", 13);
         b.SetInt("TotalGems", 4);
       },
       "TotalGems", 14},
      {"the best score is the larger", R"({"ScoreBest": 9000})",
       [](StoredSettings& a, StoredSettings& b) {
         a.SetInt("ScoreBest", 9500);
         b.SetInt("ScoreBest", 9100);
       },
       "ScoreBest", 9500},
      {"a level is the larger", R"({"ShieldHits": 1})",
       [](StoredSettings& a, StoredSettings& b) {
         a.SetInt("ShieldHits", 3);
         b.SetInt("ShieldHits", 2);
       },
       "ShieldHits", 3},
      {"a key of its own is the last writer's", R"({"Language": 1})",
       [](StoredSettings& a, StoredSettings& b) {
         a.SetInt("Language", 2);
         b.SetInt("Language", 3);
       },
       "Language", -2},  // the second save's value: 3 when b saves last, 2 when a does
      {"a key only one game changed stays", R"({"SoundEnabled": 1})",
       [](StoredSettings& a, StoredSettings&) { a.SetInt("SoundEnabled", 0); }, "SoundEnabled", 0},
  };
  for (const Row& row : rows) {
    for (const bool firstSavesFirst : {true, false}) {
      SCOPED_TRACE(std::string(row.what) + (firstSavesFirst ? ", first saves first" : ", second saves first"));
      // Written anew for both orders, so the result of the first pass does not become the base of
      // the second.
      test::WriteFile(File(), row.before);
      // Both games load before either changes or saves, so the later save meets a file that is
      // newer than what it loaded.
      Game first(File()), second(File());
      row.change(first.settings, second.settings);
      StoredSettings& early = firstSavesFirst ? first.settings : second.settings;
      StoredSettings& late = firstSavesFirst ? second.settings : first.settings;
      ASSERT_TRUE(early.Save());
      ASSERT_TRUE(late.Save());
      const int expected = row.expected >= 0 ? row.expected : late.GetInt(row.key);
      EXPECT_EQ(Stored(row.key), expected);
    }
  }
}

// A game saves again and again (every focus change, every run's end): only its new earnings count again.
TEST_F(SharedSaveTest, SavingAgainAddsOnlyWhatWasEarnedSince) {
  test::WriteFile(File(), R"({"TotalGems": 3})");
  Game a(File()), b(File());
  a.Earn(10);
  ASSERT_TRUE(a.settings.Save());
  b.Earn(1);
  ASSERT_TRUE(b.settings.Save());
  // Nothing was earned since the last save, so this must add nothing. The file goes 3, 13, 14,
  // stays 14 here, then reaches 16 and stays there. A store that kept measuring from its first
  // load would add the 10 again.
  ASSERT_TRUE(a.settings.Save());
  a.Earn(2);
  ASSERT_TRUE(a.settings.Save());
  ASSERT_TRUE(b.settings.Save());
  EXPECT_EQ(Stored("TotalGems"), 16);
}

TEST_F(SharedSaveTest, APurchaseTheOtherGameAlreadyPaidWithItsGemsIsRefused) {
  test::WriteFile(File(), R"({"TotalGems": 10, "ShieldHits": 1})");
  Game a(File()), b(File());
  a.settings.SetInt("TotalGems", 4);
  a.settings.SetInt("ShieldHits", 2);
  ASSERT_EQ(a.settings.SavePurchase("TotalGems"), SaveOutcome::Saved);
  // Paying 8 out of the 10 this game loaded, while the other game has already left just 4 in the
  // file.
  b.settings.SetInt("TotalGems", 2);
  // 4 - 8 would fall below zero, so the purchase is refused and the file keeps its 4.
  EXPECT_EQ(b.settings.SavePurchase("TotalGems"), SaveOutcome::Refused);
  EXPECT_EQ(Stored("TotalGems"), 4);
  // Gems earned meanwhile pay for it.
  test::WriteFile(File(), R"({"TotalGems": 12})");
  // The refused change of -8 is still pending and now fits: 12 - 8 = 4.
  EXPECT_EQ(b.settings.SavePurchase("TotalGems"), SaveOutcome::Saved);
  EXPECT_EQ(Stored("TotalGems"), 4);
}

// Planted faults a store could have: each row must keep what its steps confirmed.
TEST_F(SharedSaveTest, DeletingAndClearingStayDoneThroughLaterSaves) {
  struct Row {
    const char* what;
    std::function<void(StoredSettings&)> steps;
    std::vector<std::pair<const char*, int>> expected;  // -1: absent
  };
  const Row rows[] = {
      {"a key deleted and saved twice stays deleted",
       [](StoredSettings& s) {
         s.SetInt("Dropped", 1);
         s.SetInt("Kept", 2);
         ASSERT_TRUE(s.Save());
         s.DeleteKey("Dropped");
         ASSERT_TRUE(s.Save());
         // Saving another key merges with the file again, and that must not bring back the deleted
         // one.
         s.SetInt("Kept", 3);
         ASSERT_TRUE(s.Save());
       },
       {{"Dropped", -1}, {"Kept", 3}}},
      {"after clearing all, every key written later stays",
       [](StoredSettings& s) {
         s.SetInt("Old", 1);
         ASSERT_TRUE(s.Save());
         s.DeleteAll();
         s.SetInt("First", 1);
         ASSERT_TRUE(s.Save());
         // The clearing applies to the first save after it. Were it applied again here, First
         // would be lost.
         s.SetInt("Second", 2);
         ASSERT_TRUE(s.Save());
       },
       {{"Old", -1}, {"First", 1}, {"Second", 2}}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    fs::remove(File());
    StoredSettings settings(File());
    // A failed ASSERT inside the steps returns from the lambda alone, so the checks below still
    // run.
    row.steps(settings);
    for (const auto& [key, value] : row.expected) EXPECT_EQ(Stored(key), value) << key;
  }
}

// Another process holds the lock for as long as the test needs.
class LockHolder {
 public:
  // Forks a child that takes the lock and then sends one byte through the pipe. The constructor
  // waits for that byte, so once it has arrived the lock is held.
  explicit LockHolder(const fs::path& lock) {
    int ready[2];
    if (::pipe(ready) != 0) return;
    pid_ = ::fork();
    if (pid_ == 0) {
      // The descriptor stays open while the child pauses. The flock belongs to it, so the kernel
      // drops the lock when the child dies.
      const int fd = ::open(lock.c_str(), O_RDWR | O_CREAT, 0644);
      ::flock(fd, LOCK_EX);
      char done = 1;
      (void)!::write(ready[1], &done, 1);
      ::pause();
      ::_exit(0);
    }
    char done = 0;
    (void)!::read(ready[0], &done, 1);
    ::close(ready[0]);
    ::close(ready[1]);
  }
  ~LockHolder() { Release(); }
  void Release() {
    // Also keeps -1 away from kill, which would take it as every process this user may signal.
    if (pid_ <= 0) return;
    ::kill(pid_, SIGKILL);
    ::waitpid(pid_, nullptr, 0);
    // Makes a second call, such as the destructor's after an explicit Release, do nothing.
    pid_ = -1;
  }

 private:
  pid_t pid_ = -1;
};

double SecondsOf(const std::function<void()>& step) {
  const auto start = std::chrono::steady_clock::now();
  step();
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

TEST_F(SharedSaveTest, ALockHeldElsewhereDelaysALaunchAtMostTwoSecondsAndASaveHalfASecond) {
  test::WriteFile(File(), R"({"TotalGems": 40})");
  LockHolder holder(Lock());
  // Optional, so that construction can be timed inside the lambda and the game still be used after
  // it.
  std::optional<Game> game;
  const double launch = SecondsOf([&] { game.emplace(File()); });
  // The lower bound shows that the launch did wait for the lock, the upper one that it gave up.
  EXPECT_GE(launch, 1.9);
  EXPECT_LT(launch, 3.0);
  EXPECT_EQ(game->settings.GetInt("TotalGems"), 40);  // read without the lock: every save is a rename
  EXPECT_NE(game->settings.Notice().find("another game holds the lock"), std::string::npos) << game->settings.Notice();

  game->Earn(1);
  // Starts as true, so the check below passes just when Save itself returned false.
  bool saved = true;
  const double save = SecondsOf([&] { saved = game->settings.Save(); });
  EXPECT_FALSE(saved);
  EXPECT_GE(save, 0.45);
  EXPECT_LT(save, 1.5);
  EXPECT_EQ(test::FileContents(File()), R"({"TotalGems": 40})");

  // The next save tries again, and the notice goes once it works.
  holder.Release();
  EXPECT_TRUE(game->settings.Save());
  EXPECT_TRUE(game->settings.Notice().empty());
  // The gem from the failed save was still pending: 40 + 1 = 41.
  EXPECT_EQ(Stored("TotalGems"), 41);
}

// A lock file left behind in a state the game cannot open: replaced when it holds nothing of anyone's,
// else named with what to do.
TEST_F(SharedSaveTest, AStrayLockFileIsReplacedOrNamed) {
  struct Row {
    const char* what;
    std::function<void(const fs::path& lock, const fs::path& folder)> plant;
    bool saves;
    const char* message;  // in the notice, when the save fails
  };
  const Row rows[] = {
      {"a plain file of mode 0000",
       [](const fs::path& lock, const fs::path&) {
         // The file is empty, so replacing it loses nothing.
         test::WriteFile(lock, "");
         fs::permissions(lock, fs::perms::none);
       },
       true, ""},
      {"a dangling link", [](const fs::path& lock, const fs::path& folder) { fs::create_symlink(folder / "gone", lock); },
       true, ""},
      {"a folder", [](const fs::path& lock, const fs::path&) { fs::create_directory(lock); }, false,
       "(a folder); remove it"},
      {"a link to a file",
       [](const fs::path& lock, const fs::path& folder) {
         // The link's target holds someone's text, which must still read the same at the end of
         // the row.
         test::WriteFile(folder / "someone's", "kept");
         fs::create_symlink(folder / "someone's", lock);
       },
       false, "(a link); remove it"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    // A folder for each row, so a planted lock cannot reach the next one.
    const PrivateFolder folder("stray-lock-test");
    const fs::path file = folder.Path() / "settings.json";
    const fs::path lock = fs::path(file) += ".lock";
    row.plant(lock, folder.Path());
    Game game(file);
    game.Earn(1);
    EXPECT_EQ(game.settings.Save(), row.saves);
    if (row.saves) {
      // The missing key counts as 3, plus the one earned.
      EXPECT_EQ(StoredSettings(file).GetInt("TotalGems"), 4);
      // symlink_status does not follow links, so a link left in place would not pass as a regular
      // file.
      EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(lock)));
    } else {
      EXPECT_NE(game.settings.Notice().find(lock.string()), std::string::npos) << game.settings.Notice();
      EXPECT_NE(game.settings.Notice().find(row.message), std::string::npos) << game.settings.Notice();
      // Without the lock nothing may be written, not even a first save.
      EXPECT_FALSE(fs::exists(file));
    }
    if (fs::exists(folder.Path() / "someone's")) {
      EXPECT_EQ(test::FileContents(folder.Path() / "someone's"), "kept");
    }
  }
}

TEST_F(SharedSaveTest, AFolderTheGameMayNotWriteIsToldAsAPermission) {
  if (::geteuid() == 0) GTEST_SKIP() << "root writes every folder";
  test::WriteFile(File(), R"({"TotalGems": 40})");
  // Existing files can still be read, but no lock or temporary file can be created in the folder.
  fs::permissions(folder_.Path(), fs::perms::owner_read | fs::perms::owner_exec);
  Game game(File());
  game.Earn(1);
  EXPECT_FALSE(game.settings.Save());
  // Restored before the fixture ends, because removing the folder's contents needs write access to
  // it.
  fs::permissions(folder_.Path(), fs::perms::owner_all);
  EXPECT_TRUE(Logged("Permission denied")) << (messages_.empty() ? "" : messages_.back());
  EXPECT_TRUE(Logged(folder_.Path().string()));
  EXPECT_FALSE(Logged("No such file"));
}

// Two games over a file at 3: one earns 10, the other 1, each saving once, in any order and overlap,
// with one of them killed at a random moment. The file holds what each finished saving: never less
// than the survivor's, never more than both.
TEST_F(SharedSaveTest, TwoGamesOneKilledAtARandomMomentLoseNothingTheOtherSaved) {
  constexpr int kRounds = 200;
  // A fixed seed repeats the same delays and choices in each run, though the scheduling still
  // varies.
  std::mt19937 random(7);
  for (int round = 0; round < kRounds; ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    test::WriteFile(File(), R"({"TotalGems": 3})");
    const int earnings[] = {10, 1};
    pid_t games[2];
    for (int i = 0; i < 2; ++i) {
      // Drawn in the parent before the fork. A child would advance just its own copy of the
      // generator, and both could get the same delay.
      const unsigned delay = random() % 3000;
      games[i] = ::fork();
      ASSERT_GE(games[i], 0);
      // The child leaves through _exit, so it does not run the fixture's destructors, which would
      // remove the shared folder.
      if (games[i] == 0) {
        ::usleep(delay);
        Game game(File());
        game.Earn(earnings[i]);
        ::_exit(game.settings.Save() ? 0 : 1);
      }
    }
    // The games start within 3 ms and the kill comes within 6 ms, so it can land before, during or
    // after a save.
    const int killed = static_cast<int>(random() % 2);
    ::usleep(random() % 6000);
    ::kill(games[killed], SIGKILL);
    bool saved[2] = {false, false};
    for (int i = 0; i < 2; ++i) {
      int status = 0;
      ::waitpid(games[i], &status, 0);
      // A game that finished before the signal reached it still exits normally, and its save must
      // then count.
      saved[i] = WIFEXITED(status) && WEXITSTATUS(status) == 0;
      if (i != killed) {
        EXPECT_TRUE(saved[i]) << "the survivor's save failed";
      }
    }
    const int gems = Stored("TotalGems");
    const int survivor = 1 - killed;
    // If the game earning 10 dies unsaved, at least 3 + 1 = 4 must remain. Up to 14 is allowed,
    // since it may have replaced the file and been killed before it could exit.
    const int least = 3 + earnings[survivor] + (saved[killed] ? earnings[killed] : 0);
    EXPECT_GE(gems, least);
    EXPECT_LE(gems, 3 + earnings[0] + earnings[1]);
  }
}

}  // namespace
}  // namespace platform
