// The game started as a player starts it, against save files in the states a real machine leaves them
// in: each row is the files before, the run, what it must say, how it must end, and the files after.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <climits>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "platform/base/BuildSettings.h"
#include "support/Files.h"
#include "support/GameProcess.h"

namespace {

namespace fs = std::filesystem;

nlohmann::json Parsed(const fs::path& path) { return nlohmann::json::parse(test::FileContents(path)); }

// Follows links, so a link gives its target's mode. The mask drops the file type and keeps the
// permission bits: 0100444 becomes 0444. The zeroed struct makes the result 0 when the file can't
// be examined.
unsigned ModeOf(const fs::path& path) {
  struct stat status {};
  ::stat(path.c_str(), &status);
  return status.st_mode & 07777;
}

// A temporary folder that lives as long as the object and is removed with all its contents. It
// can't be copied, since two owners would both delete the same folder.
class Folder {
 public:
  Folder() {
    // mkdtemp overwrites the six X characters in place, so it needs a writable string. The folder
    // it makes is open to its owner alone.
    std::string pattern = (fs::temp_directory_path() / "emberline-saves-XXXXXX").string();
    root_ = ::mkdtemp(pattern.data());
  }
  ~Folder() { fs::remove_all(root_); }
  Folder(const Folder&) = delete;
  Folder& operator=(const Folder&) = delete;
  const fs::path& Root() const { return root_; }
  fs::path Save() const { return root_ / "settings.json"; }
  // Appends without a separator, so ".bak" gives settings.json.bak; the / operator would give a
  // path inside settings.json.
  fs::path Beside(std::string_view suffix) const { return fs::path(Save()) += suffix; }

 private:
  fs::path root_;
};

// A headless run of `script` (read from standard input) against the real assets and `save`.
test::GameExit Play(const fs::path& save, const std::string& script, std::vector<std::string> more = {}) {
  std::vector<std::string> arguments{"--headless", "--assets", platform::BuildSettings::kDefaultAssetRoot,
                                     "--settings", save.string(), "--script", "-"};
  arguments.insert(arguments.end(), more.begin(), more.end());
  test::GameProcess game(arguments);
  game.Send(script);
  return game.Wait();
}

// One case: before fills an empty folder, the game runs script to its end, and after examines what
// is left. The save path comes last with a default, so a row names it only when it differs.
struct Row {
  const char* what;
  std::function<void(const Folder&)> before;
  std::string script;
  std::string message;  // found in the errors or the output; empty: no error at all
  int exitCode;
  std::function<void(const Folder&)> after;  // the save and the copies beside it, as they must be
  const char* save = "settings.json";         // under the folder
};

// The text is valid JSON, but 1e400 is above the largest double, about 1.8e308. TotalGems stands
// beside it to show that the sound key survives.
const std::string kDamagedByANumber = R"({"TotalGems": 40, "Volume": 1e400})";
// The bytes ff and fe occur in no UTF-8 text. A raw string would keep the escapes as written, so
// this one is an ordinary literal.
const std::string kDamagedByText = "{\"TotalGems\": 40, \"Language\": \"\xff\xfe\"}";
// A plain pointer, so a row that adds lines must make one side a std::string first; two pointers
// can't be added.
constexpr const char* kMenu = "load MainMenu\nexpect scene == MainMenu\n";

const Row kRows[] = {
    {"a save that cannot be read is never replaced",
     [](const Folder& f) { fs::create_symlink("settings.json", f.Save()); },
     kMenu + std::string("frames 1\nexpect SaveNotice Text.text == \"Progress is not saved: settings.json cannot be "
                         "read (Too many levels of symbolic links)\"\n"),
     "this run saves nothing and leaves it as it is", 0,
     [](const Folder& f) {
       // The link names itself, so opening it fails for every user, root included, which a mode of
       // 0 would not achieve. is_symlink and read_symlink examine the link without following it.
       EXPECT_TRUE(fs::is_symlink(f.Save()));
       std::error_code error;
       EXPECT_EQ(fs::read_symlink(f.Save(), error), "settings.json");
       EXPECT_FALSE(fs::exists(f.Beside(".bak")));
     }},
    {"gems at the top of the range stay there through a reward video",
     [](const Folder& f) { test::WriteFile(f.Save(), R"({"TotalGems": 2147483647})"); },
     "load Gameplay\ncall Canvas MenuManager.OnVideoWatched\n", "", 0,
     [](const Folder& f) { EXPECT_EQ(Parsed(f.Save())["TotalGems"], INT_MAX); }},
    {"a number beyond the double range costs only its key",
     [](const Folder& f) { test::WriteFile(f.Save(), kDamagedByANumber); }, kMenu,
     "key 'Volume' is a number beyond the double range", 0,
     [](const Folder& f) {
       EXPECT_EQ(Parsed(f.Save())["TotalGems"], 40);
       // The copy is compared byte for byte with what was planted: the damaged original is kept
       // whole, while the save itself is written anew without the bad value.
       EXPECT_EQ(test::FileContents(f.Beside(".corrupt")), kDamagedByANumber);
     }},
    {"text that is not UTF-8 costs only its key", [](const Folder& f) { test::WriteFile(f.Save(), kDamagedByText); }, kMenu,
     "key 'Language' is text that is not UTF-8", 0,
     [](const Folder& f) {
       EXPECT_EQ(Parsed(f.Save())["TotalGems"], 40);
       EXPECT_EQ(test::FileContents(f.Beside(".corrupt")), kDamagedByText);
     }},
    {"a count no play can reach falls back, is kept as .corrupt, and never becomes the backup",
     [](const Folder& f) {
       test::WriteFile(f.Save(), R"({"TotalGems": -5, "ScoreBest": 12})");
       test::WriteFile(f.Beside(".bak"), R"({"TotalGems": 30})");
     },
     kMenu + std::string("call GlobalVariables GlobalVariables.Save\n"),
     "settings.json': key 'TotalGems' is -5, which play cannot reach", 0,
     [](const Folder& f) {
       // Only the refused key falls back, here to 3; ScoreBest in the same file keeps its 12.
       EXPECT_EQ(Parsed(f.Save())["TotalGems"], 3);
       EXPECT_EQ(Parsed(f.Save())["ScoreBest"], 12);
       EXPECT_EQ(test::FileContents(f.Beside(".corrupt")), R"({"TotalGems": -5, "ScoreBest": 12})");
       // The old backup, or the game's own first save: never the file with the refused value.
       EXPECT_NE(Parsed(f.Beside(".bak"))["TotalGems"], -5);
     }},
    {"a copy aside is never written through a link",
     [](const Folder& f) {
       test::WriteFile(f.Root() / "elsewhere", "not the game's");
       fs::create_symlink(f.Root() / "elsewhere", f.Beside(".corrupt"));
       test::WriteFile(f.Save(), kDamagedByANumber);
     },
     kMenu, "key 'Volume'", 0,
     [](const Folder& f) {
       EXPECT_EQ(test::FileContents(f.Root() / "elsewhere"), "not the game's");
       // The link has been replaced by a regular file. Writing through it would have overwritten
       // the file elsewhere, whose contents are checked above.
       EXPECT_FALSE(fs::is_symlink(f.Beside(".corrupt")));
       EXPECT_EQ(test::FileContents(f.Beside(".corrupt")), kDamagedByANumber);
     }},
    {"a damaged save goes aside under a free name when a folder holds the usual one",
     [](const Folder& f) {
       fs::create_directory(f.Beside(".corrupt"));
       test::WriteFile(f.Save(), "{broken");
       test::WriteFile(f.Beside(".bak"), R"({"TotalGems": 12})");
     },
     kMenu, "moved it to '", 0,
     [](const Folder& f) {
       // The folder can't be replaced by a file, so the next name with a number is used. The 12
       // below comes from the backup, since "{broken" doesn't parse.
       EXPECT_EQ(test::FileContents(f.Beside(".corrupt.1")), "{broken");
       EXPECT_EQ(Parsed(f.Save())["TotalGems"], 12);
     }},
    {"a save that is a link is saved at its target, and the link stays",
     [](const Folder& f) {
       fs::create_directory(f.Root() / "real");
       test::WriteFile(f.Root() / "real" / "progress.json", R"({"TotalGems": 40})");
       fs::create_symlink(f.Root() / "real" / "progress.json", f.Save());
     },
     kMenu + std::string("set GlobalVariables GlobalVariables.totalGems 41\n"), "", 0,
     [](const Folder& f) {
       // Renaming a new file onto the link's own path would replace the link, so it must still be
       // one after the save, with the new value at its target.
       EXPECT_TRUE(fs::is_symlink(f.Save()));
       EXPECT_EQ(Parsed(f.Root() / "real" / "progress.json")["TotalGems"], 41);
     }},
    {"a link to a save not made yet makes it at the target",
     [](const Folder& f) {
       fs::create_directory(f.Root() / "real");
       // A relative target is resolved from the link's folder, not from the working directory. The
       // target file is absent, but its folder has to exist already.
       fs::create_symlink("real/progress.json", f.Save());
     },
     kMenu + std::string("set GlobalVariables GlobalVariables.totalGems 41\n"), "", 0,
     [](const Folder& f) {
       EXPECT_TRUE(fs::is_symlink(f.Save()));
       EXPECT_EQ(Parsed(f.Root() / "real" / "progress.json")["TotalGems"], 41);
     }},
    {"a damaged save behind a link goes aside beside its target",
     [](const Folder& f) {
       fs::create_directory(f.Root() / "real");
       test::WriteFile(f.Root() / "real" / "progress.json", "{broken");
       fs::create_symlink(f.Root() / "real" / "progress.json", f.Save());
     },
     kMenu, "moved it to '", 0,
     [](const Folder& f) {
       // The name is built from the target, progress.json, and not from the link.
       EXPECT_EQ(test::FileContents(f.Root() / "real" / "progress.json.corrupt"), "{broken");
       EXPECT_TRUE(fs::is_symlink(f.Save()));
       // There is no backup here, so a readable file with ScoreBest at the target is a fresh save
       // made by the run.
       EXPECT_TRUE(Parsed(f.Root() / "real" / "progress.json").contains("ScoreBest"));
     }},
    {"a read-only save is left as it is",
     [](const Folder& f) {
       test::WriteFile(f.Save(), R"({"TotalGems": 40})");
       // Mode 0444 alone doesn't keep the contents: root may write regardless, and a rename onto
       // the file needs write access only to the folder. The row holds there only if the game
       // itself heeds the mode.
       fs::permissions(f.Save(), fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
     },
     kMenu + std::string("set GlobalVariables GlobalVariables.totalGems 41\n"), "the file is read-only", 0,
     [](const Folder& f) {
       EXPECT_EQ(test::FileContents(f.Save()), R"({"TotalGems": 40})");
       EXPECT_EQ(ModeOf(f.Save()), 0444u);
     }},
    {"a save keeps its mode", 
     [](const Folder& f) {
       test::WriteFile(f.Save(), R"({"TotalGems": 40})");
       fs::permissions(f.Save(), fs::perms::owner_read | fs::perms::owner_write);
     },
     kMenu + std::string("set GlobalVariables GlobalVariables.totalGems 41\n"), "", 0,
     [](const Folder& f) {
       EXPECT_EQ(Parsed(f.Save())["TotalGems"], 41);
       // A file created under the common umask of 022 would have mode 0644, so 0600 shows that the
       // old mode was carried over to the new contents.
       EXPECT_EQ(ModeOf(f.Save()), 0600u);
     }},
    {"a value that would make the save too large is refused at once",
     [](const Folder&) {},
     [] {
       // Called on the spot to build the script: 70 values of 60000 characters make 4,200,000,
       // over the limit of 4,194,304 bytes. The first 69 come to 4,140,000 plus their keys, which
       // still fits, so the limit is met near the end.
       std::string lines = kMenu;
       for (int i = 0; i < 70; ++i)
         lines += "setting set Padding" + std::to_string(i) + " \"" + std::string(60000, 'x') + "\"\n";
       return lines + "call GlobalVariables GlobalVariables.Save\n";
     }(),
     "the settings file would be larger than 4 MB", 1,
     [](const Folder& f) {
       EXPECT_LE(fs::file_size(f.Save()), 4u << 20);
       // Values accepted before the refusal stay in the save; the refused one costs nothing but
       // itself and exit code 1.
       EXPECT_TRUE(Parsed(f.Save()).contains("Padding0"));
       EXPECT_FALSE(fs::exists(f.Beside(".corrupt")));
     }},
    {"a save that fails is told in the menu, and the game goes on",
     [](const Folder& f) { test::WriteFile(f.Root() / "blocker", "a file where the save's folder should be"); },
     kMenu + std::string("call GlobalVariables GlobalVariables.Save\nframes 1\n"
                         "expect SaveNotice Text.text == \"Progress not saved: Not a directory\"\n"
                         "load Gameplay\nexpect scene == Gameplay\n"),
     "Settings not saved to", 0, [](const Folder& f) { EXPECT_TRUE(fs::is_regular_file(f.Root() / "blocker")); },
     "blocker/settings.json"},
};

TEST(SaveFilesRunTest, EachStateOfTheFilesEndsAsItMust) {
  for (const Row& row : kRows) {
    SCOPED_TRACE(row.what);
    // Made anew for each row and removed at the end of the iteration, so no row sees files from
    // another.
    const Folder folder;
    row.before(folder);
    // The last row's path runs through "blocker", a regular file, so opening it fails with "Not a
    // directory" for root too.
    const test::GameExit exit = Play(folder.Root() / row.save, row.script);
    EXPECT_EQ(exit.signal, 0);
    EXPECT_EQ(exit.code, row.exitCode) << exit.out << exit.err;
    if (row.message.empty()) {
      // An empty message demands that no error is logged at all; otherwise the text may be in
      // either stream, since a failed script line and a log entry needn't share one.
      EXPECT_EQ(exit.err.find("[error]"), std::string::npos) << exit.err;
    } else {
      EXPECT_NE((exit.err + exit.out).find(row.message), std::string::npos) << exit.err << exit.out;
    }
    row.after(folder);
  }
}

}  // namespace

namespace {

// A signal to stop is a quit: the quit save runs, and the exit code names the signal. Both ways a
// headless game runs: lines arriving on standard input, and a number of frames.
TEST(SaveFilesRunTest, ASignalToStopSavesAndExitsWithItsNumber) {
  for (const int signal : {SIGTERM, SIGINT, SIGHUP}) {
    for (const bool scripted : {true, false}) {
      SCOPED_TRACE(std::string(strsignal(signal)) + (scripted ? ", script" : ", frames"));
      const Folder folder;
      std::vector<std::string> arguments{"--headless", "--assets", platform::BuildSettings::kDefaultAssetRoot,
                                         "--settings", folder.Save().string()};
      if (scripted) {
        arguments.insert(arguments.end(), {"--script", "-"});
      } else {
        // So many frames that the run can't end by itself before the signal comes.
        arguments.insert(arguments.end(), {"--scene", "MainMenu", "--frames", "100000000"});
      }
      test::GameProcess game(arguments);
      if (scripted) {
        game.Send("load MainMenu\nset GlobalVariables GlobalVariables.bestScore 77\nexpect scene == MainMenu\n");
        // The expect line comes after the set line, so its answer proves that the score is already
        // 77 when the signal is sent.
        ASSERT_TRUE(game.AwaitOutput("ok expect scene"));
      } else {
        // Whenever it lands, start-up included, the signal must end the run the same way.
        ::usleep(300000);
      }
      game.Signal(signal);
      const test::GameExit exit = game.Wait();
      // The signal must be caught and turned into an ordinary exit. A process killed by it would
      // report the signal here and never reach its quit save.
      EXPECT_EQ(exit.signal, 0);
      // The shell's convention: SIGTERM is 15 and gives 143, SIGINT gives 130 and SIGHUP 129.
      EXPECT_EQ(exit.code, 128 + signal) << exit.out << exit.err;
      EXPECT_TRUE(fs::exists(folder.Save())) << "the quit save did not run";
      if (fs::exists(folder.Save())) {
        // The run by frames sets no score, so its new save holds 0.
        EXPECT_EQ(Parsed(folder.Save())["ScoreBest"], scripted ? 77 : 0);
      }
    }
  }
}

// Root reads every file whatever its mode, so the save is made unreadable by running the game as
// another user: a save of root's, mode 0600, in a folder that user may write.
TEST(SaveFilesRunTest, ASaveAnotherUserOwnsIsNeitherReadNorReplaced) {
  if (::geteuid() != 0) GTEST_SKIP() << "needs root, to run the game as another user";
  constexpr uid_t kNobody = 65534;
  const Folder folder;
  // The folder was made for root alone. Opening it lets the other user enter and replace files, so
  // an unchanged save shows the game's restraint and not the folder's mode.
  fs::permissions(folder.Root(), fs::perms::all);
  const std::string progress = R"({"TotalGems": 40})";
  test::WriteFile(folder.Save(), progress);
  fs::permissions(folder.Save(), fs::perms::owner_read | fs::perms::owner_write);
  test::WriteFile(folder.Beside(".bak"), R"({"TotalGems": 30})");
  // The backup is unreadable too, so the run can't quietly go on from its 30 gems and write that
  // over the save.
  fs::permissions(folder.Beside(".bak"), fs::perms::owner_read | fs::perms::owner_write);

  test::GameProcess game({"--headless", "--assets", platform::BuildSettings::kDefaultAssetRoot, "--settings",
                          folder.Save().string(), "--script", "-"},
                         kNobody);
  game.Send(kMenu + std::string("set GlobalVariables GlobalVariables.totalGems 41\n"));
  const test::GameExit exit = game.Wait();
  // Exit code 126 is taken to mean that the switch of user failed before the game ran, so the test
  // is skipped and not failed.
  if (exit.code == 126) GTEST_SKIP() << "cannot become user " << kNobody;
  EXPECT_EQ(exit.signal, 0);
  EXPECT_EQ(exit.code, 0) << exit.out << exit.err;
  EXPECT_NE(exit.err.find("Permission denied; this run saves nothing"), std::string::npos) << exit.err;
  // The test itself still runs as root and can read both files, whatever their mode.
  EXPECT_EQ(test::FileContents(folder.Save()), progress);
  EXPECT_EQ(test::FileContents(folder.Beside(".bak")), R"({"TotalGems": 30})");
}

}  // namespace
