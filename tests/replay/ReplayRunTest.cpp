// Replays, records and saves as a player (or a stranger's file) meets them: the game started as a
// player starts it. Each row of the tables is a way a run could hurt a save or be taken over, and
// what the game must do instead.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "platform/base/BuildSettings.h"
#include "platform/storage/PrivateFolder.h"
#include "support/Files.h"
#include "support/GameProcess.h"

namespace {

namespace fs = std::filesystem;

// WithAssets adds this to each command line, so the game under test loads its assets from the root
// this build was configured with.
const std::string kAssets = platform::BuildSettings::kDefaultAssetRoot;

// A replay as the recorder writes one, short enough for a test.
constexpr const char* kReplay =
    "# A session of Emberline as it was played, from its launch to the end of a run.\n"
    "setting clear\n"
    "setting set \"TotalGems\" 3\n"
    "launch 1 1920x1080 \"MainMenu\"\n"
    "delta 0.016666666666666666\n"
    "frames 30\n"
    "expect scene == MainMenu\n";

// Sets an environment variable for as long as it lives.
class Environment {
 public:
  // The old value is copied into a string because setenv may overwrite the memory getenv points
  // to. Only the pointer to the name is kept, so the name must outlive the object, as a literal
  // does.
  Environment(const char* name, const std::string& value) : name_(name) {
    if (const char* old = std::getenv(name)) old_ = old;
    ::setenv(name, value.c_str(), 1);
  }
  // A variable that was not set before is removed again rather than left empty, since a program
  // can tell the two apart.
  ~Environment() {
    if (old_) {
      ::setenv(name_, old_->c_str(), 1);
    } else {
      ::unsetenv(name_);
    }
  }
  // A copy would restore the old value at its own end, while the first object's scope still relies
  // on the new one.
  Environment(const Environment&) = delete;
  Environment& operator=(const Environment&) = delete;

 private:
  const char* name_;
  std::optional<std::string> old_;
};

// Every file under `folder` and its bytes (a link as "-> target").
std::map<std::string, std::string> Snapshot(const fs::path& folder) {
  std::map<std::string, std::string> files;
  // Links to folders are listed but not entered, which is the iterator's default, so a link that
  // points back up cannot make the walk endless. A missing folder throws.
  for (const auto& entry : fs::recursive_directory_iterator(folder)) {
    const std::string name = fs::relative(entry.path(), folder).string();
    // Links are tested first because is_regular_file follows them: a link to a file would
    // otherwise be recorded as that file's bytes, and swapping one for the other would go unseen.
    if (entry.is_symlink()) {
      files[name] = "-> " + fs::read_symlink(entry.path()).string();
    } else if (entry.is_regular_file()) {
      files[name] = test::FileContents(entry.path());
    } else {
      // Folders get an entry too, so that even an empty one that appears or goes makes two
      // snapshots differ.
      files[name] = "(folder)";
    }
  }
  return files;
}

// A player's machine: a save holding 250 gems and a best of 9000 where the game looks for it (and its
// backup), a temporary folder of its own, and a folder for the test's files.
class PlayersMachine {
 public:
  PlayersMachine()
      : dataHome_("XDG_DATA_HOME", (root_.Path() / "data").string()),
        temp_("TMPDIR", (root_.Path() / "tmp").string()) {
    test::WriteFile(Save(), R"({"ScoreBest": 9000, "TotalGems": 250})");
    // += appends to the name without a separator, giving settings.json.bak, where / would make a
    // path below the file. The numbers differ from the save's, so a backup copied over the save
    // shows in a comparison.
    test::WriteFile(fs::path(Save()) += ".bak", R"({"ScoreBest": 8000, "TotalGems": 240})");
    // The folder must exist from the start: the test asks fs::is_empty about it, which throws for
    // a missing path.
    fs::create_directories(root_.Path() / "tmp");
    fs::create_directories(Work());
    test::WriteFile(Work() / "replay.scn", kReplay);
  }
  fs::path Data() const { return root_.Path() / "data"; }
  fs::path Save() const { return Data() / "emberline" / "settings.json"; }
  fs::path Temp() const { return root_.Path() / "tmp"; }
  fs::path Work() const { return root_.Path() / "work"; }

 private:
  // Declared first because the two variables below are built from its path. Members end in reverse
  // order, so the environment is restored before the folder goes. A game inherits the environment
  // when it is forked, so the machine has to exist before the process starts.
  platform::PrivateFolder root_{"replay-run-test"};
  Environment dataHome_;
  Environment temp_;
};

// Takes the list by value, so a table row's own arguments stay as they are for its next run.
std::vector<std::string> WithAssets(std::vector<std::string> arguments) {
  arguments.insert(arguments.end(), {"--assets", kAssets});
  return arguments;
}

// Each way of watching or playing without a save of one's own leaves the player's save as it was,
// byte for byte, whether it ends or is killed midway; and nothing of it is left in the temporary folder.
TEST(ReplayRunTest, WatchingOrPlayingWithoutASaveTouchesNoSave) {
  struct Way {
    const char* what;
    std::vector<std::string> arguments;  // {replay}: the machine's replay
    int exitCode;                        // when it is not killed
  };
  // {replay} and {save} stand for paths that are known only once a machine exists; they are
  // replaced word by word below. The last row is expected to be turned down with exit code 2, the
  // others to run to their end.
  const Way ways[] = {
      {"a replay played headless", {"--headless", "--script", "{replay}"}, 0},
      {"frames headless", {"--headless", "--scene", "Gameplay", "--frames", "120"}, 0},
      {"the autopilot headless", {"--headless", "--autopilot", "--frames", "300"}, 0},
      {"a replay watched with --settings naming the save", {"--replay", "{replay}", "--settings", "{save}"}, 2},
  };
  for (const Way& way : ways) {
    for (const bool killed : {false, true}) {
      SCOPED_TRACE(std::string(way.what) + (killed ? ", killed midway" : ""));
      const PlayersMachine machine;
      // The million extra frames keep a replay busy past the moment of the kill; with only its 30
      // frames it could be over by then. The rows that play no replay do not read this file.
      if (killed) test::WriteFile(machine.Work() / "replay.scn", std::string(kReplay) + "frames 1000000\n");
      // Taken after the machine is set up and before the game starts, so the game is the only one
      // that can cause a difference.
      const auto before = Snapshot(machine.Data());
      std::vector<std::string> arguments;
      for (const std::string& word : way.arguments)
        arguments.push_back(word == "{replay}" ? (machine.Work() / "replay.scn").string()
                            : word == "{save}" ? machine.Save().string()
                                               : word);
      test::GameProcess game(WithAssets(arguments));
      if (killed) {
        ::usleep(700000);
        // SIGKILL cannot be caught, so the game gets no chance to put anything right: the save has
        // to be intact at whatever point it was stopped, here about 0.7 s after the start.
        game.Signal(SIGKILL);
      }
      const test::GameExit exit = game.Wait();
      EXPECT_EQ(Snapshot(machine.Data()), before);
      // A killed run is judged by the save alone. It has no exit code of its own, and a process
      // ended by SIGKILL cannot clear its temporary files.
      if (!killed) {
        EXPECT_EQ(exit.code, way.exitCode) << exit.out << exit.err;
        EXPECT_TRUE(fs::is_empty(machine.Temp())) << "left behind in the temporary folder";
      }
    }
  }
}

// One run of the game: `before` prepares the folder, the game runs with `arguments`, its end is
// compared with `exitCode` and `message`, and `after` looks at what is left on disk. `after` has a
// default that does nothing, so a row may leave it out.
struct RunRow {
  const char* what;
  std::function<void(const fs::path& work)> before;
  std::vector<std::string> arguments;  // {work}/ starts a path in the row's folder
  int exitCode;
  const char* message;  // in the output or the errors
  std::function<void(const fs::path& work)> after = [](const fs::path&) {};
};

void Plant(const fs::path& file, const std::string& text) { test::WriteFile(file, text); }

const std::string kStart = "setting clear\nlaunch 1 1920x1080 \"MainMenu\"\n";

// The rows that refuse a single bad line also hold "frames 1", so the replay cannot be turned down
// for having no frames instead.
const RunRow kRunRows[] = {
    {"a replay that would write a picture is refused before a frame runs",
     [](const fs::path& w) { Plant(w / "r.scn", kStart + "frames 1\nscreenshot " + (w / "x" / "shot.png").string() + "\n"); },
     {"--replay", "{work}/r.scn"}, 1, "r.scn:4: \"screenshot\" is not a line of a replay",
     [](const fs::path& w) { EXPECT_FALSE(fs::exists(w / "x")); }},
    {"a replay that calls an operation is refused",
     [](const fs::path& w) { Plant(w / "r.scn", kStart + "call GameController GameController.PlayerStart\nframes 1\n"); },
     {"--replay", "{work}/r.scn"}, 1, "r.scn:3: \"call\" is not a line of a replay"},
    {"a replay that sets a field is refused",
     [](const fs::path& w) { Plant(w / "r.scn", kStart + "frames 1\nset GlobalVariables GlobalVariables.totalGems 9\n"); },
     {"--replay", "{work}/r.scn"}, 1, "r.scn:4: \"set\" is not a line of a replay"},
    {"a replay that copies a template is refused",
     [](const fs::path& w) { Plant(w / "r.scn", kStart + "copy Enemy (0, 1, 0)\nframes 1\n"); },
     {"--replay", "{work}/r.scn"}, 1, "r.scn:3: \"copy\" is not a line of a replay"},
    {"an end check that calls an operation is refused",
     [](const fs::path& w) { Plant(w / "r.scn", kStart + "frames 1\nexpect Canvas call MenuManager.UpgradeShield == null\n"); },
     {"--replay", "{work}/r.scn"}, 1, "r.scn:4: an end check of a replay reads a property and calls nothing"},
    {"a setting after the launch is refused",
     [](const fs::path& w) { Plant(w / "r.scn", kStart + "setting set \"TotalGems\" 5\nframes 1\n"); },
     {"--replay", "{work}/r.scn"}, 1, "r.scn:3: the stored settings a replay starts from come before its launch"},
    {"an empty replay is refused", [](const fs::path& w) { Plant(w / "r.scn", ""); }, {"--replay", "{work}/r.scn"}, 1,
     "r.scn: holds no frames to watch"},
    {"a replay of only its header is refused",
     [](const fs::path& w) { Plant(w / "r.scn", "# A session of Emberline\n" + kStart); }, {"--replay", "{work}/r.scn"}, 1,
     "r.scn: holds no frames to watch"},
    {"a replay over 16 MB is refused unread",
     [](const fs::path& w) {
       std::string huge = kStart;
       while (huge.size() <= (16u << 20)) huge += "frames 1\n";
       // Each line in it is one a replay may hold, which leaves the size as the only reason to
       // refuse it.
       Plant(w / "r.scn", huge);
     },
     {"--replay", "{work}/r.scn"}, 1, "larger than 16 MB"},
    {"a replay starting with a byte order mark plays",
     [](const fs::path& w) { Plant(w / "r.scn", "\xEF\xBB\xBF" + kStart + "frames 5\nexpect scene == MainMenu\n"); },
     {"--headless", "--script", "{work}/r.scn"}, 0, "1 passed, 0 failed"},
    {"--record into /proc exits 2 at once", [](const fs::path&) {}, {"--headless", "--record", "/proc/x"}, 2,
     "--record '/proc/x': cannot write in '/proc'"},
    {"--record into a folder exits 2 at once", [](const fs::path& w) { fs::create_directory(w / "folder"); },
     {"--headless", "--record", "{work}/folder"}, 2, "a folder, where a replay would replace it"},
    {"--record to a device exits 2 and leaves it a device", [](const fs::path&) {},
     {"--headless", "--record", "/dev/full"}, 2, "--record '/dev/full': not a regular file",
     [](const fs::path&) { EXPECT_TRUE(fs::is_character_file("/dev/full")); }},
    {"--record over the save exits 2 and leaves it",
     [](const fs::path& w) { Plant(w / "s.json", R"({"TotalGems": 40})"); },
     {"--headless", "--settings", "{work}/s.json", "--record", "{work}/s.json"}, 2, "that is the save's own file",
     [](const fs::path& w) { EXPECT_EQ(test::FileContents(w / "s.json"), R"({"TotalGems": 40})"); }},
    {"--record over the save's backup or lock exits 2",
     [](const fs::path& w) { Plant(w / "s.json", R"({"TotalGems": 40})"); },
     {"--headless", "--settings", "{work}/s.json", "--record", "{work}/s.json.lock"}, 2, "that is the save's own file"},
    {"--autopilot takes a value starting with a minus as its value", [](const fs::path&) {},
     {"--headless", "--autopilot", "-1,1e308"}, 2, "--autopilot wants two numbers"},
    {"a recorded session changed by a call says it cannot be reproduced, and a script refuses it",
     [](const fs::path& w) {
       Plant(w / "play.scn", "load Gameplay\ncall GameController GameController.PlayerStart\nseconds 30\n");
       // This row needs two games: this one makes the recording, and the row's own run then tries
       // to play it. They use different settings files, s.json and t.json, so the second does not
       // start from what the first saved.
       test::GameProcess game(WithAssets({"--headless", "--settings", (w / "s.json").string(), "--record",
                                          (w / "run.scn").string(), "--script", (w / "play.scn").string()}));
       // The recording is read only after the game has ended, when nothing more can be written to
       // it.
       game.Wait();
       EXPECT_TRUE(test::FileContents(w / "run.scn")
                       .starts_with("# This replay cannot be reproduced: line 2 ran \"call GameController "
                                    "GameController.PlayerStart\"\n"))
           << test::FileContents(w / "run.scn");
     },
     {"--headless", "--settings", "{work}/t.json", "--script", "{work}/run.scn"}, 1,
     "run.scn:1: it cannot be reproduced: line 2 ran"},
};

TEST(ReplayRunTest, EachRowEndsAsItMust) {
  for (const RunRow& row : kRunRows) {
    SCOPED_TRACE(row.what);
    // A new folder for each row, so no file of an earlier row can decide a later one. It lives
    // until the end of the loop body, which lets `after` still inspect it.
    const platform::PrivateFolder work("replay-row");
    row.before(work.Path());
    std::vector<std::string> arguments;
    // The mark is 7 characters long and counts only at the start of a word: "{work}/r.scn" becomes
    // r.scn in the row's folder, while "/proc/x" passes through unchanged.
    for (const std::string& word : row.arguments)
      arguments.push_back(word.starts_with("{work}/") ? (work.Path() / word.substr(7)).string() : word);
    test::GameProcess game(WithAssets(arguments));
    const test::GameExit exit = game.Wait();
    // A crash ends with a signal, and so does a hang, through the 120 s alarm GameProcess sets in
    // the child.
    EXPECT_EQ(exit.signal, 0);
    EXPECT_EQ(exit.code, row.exitCode) << exit.out << exit.err;
    EXPECT_NE((exit.err + exit.out).find(row.message), std::string::npos) << exit.err << exit.out;
    EXPECT_EQ(exit.out.find("ran "), std::string::npos) << "frames ran: " << exit.out;
    row.after(work.Path());
  }
}

// Two games on one save, each started before the other saves: A earns 10 and B 1 over a file at 3.
TEST(ReplayRunTest, TwoGamesOnOneSaveKeepBothEarnings) {
  const platform::PrivateFolder work("two-games");
  const fs::path save = work.Path() / "settings.json";
  for (const bool aFirst : {true, false}) {
    SCOPED_TRACE(aFirst ? "A saves first" : "B saves first");
    test::WriteFile(save, R"({"TotalGems": 3})");
    // "--script -" goes with the lines sent on standard input, so both games can be kept running
    // and told in turn what to do.
    const auto Start = [&] {
      return std::make_unique<test::GameProcess>(WithAssets({"--headless", "--settings", save.string(), "--script", "-"}));
    };
    auto a = Start(), b = Start();
    // Both must have answered from the menu before either saves. A game that started after the
    // first save would already hold the new total, and the case would not be tested.
    for (auto* game : {a.get(), b.get()}) {
      game->Send("load MainMenu\nexpect scene == MainMenu\n");
      ASSERT_TRUE(game->AwaitOutput("ok expect scene"));
    }
    // Sets the total a game would hold that started from 3: 13 for A, 4 for B. Waiting for the
    // echo keeps the two saves in order, since the line is printed after the call has returned.
    const auto Earn = [](test::GameProcess& game, int gems) {
      game.Send("set GlobalVariables GlobalVariables.totalGems " + std::to_string(3 + gems) +
                "\ncall GlobalVariables GlobalVariables.Save\necho saved\n");
      EXPECT_TRUE(game.AwaitOutput("saved"));
    };
    Earn(aFirst ? *a : *b, aFirst ? 10 : 1);
    Earn(aFirst ? *b : *a, aFirst ? 1 : 10);
    // Wait closes standard input first, which ends the script and lets the game exit. The file is
    // read after both ends, so a write made on the way out counts too.
    EXPECT_EQ(a->Wait().code, 0);
    EXPECT_EQ(b->Wait().code, 0);
    // 3 + 10 + 1 = 14 in either order. If the later save simply replaced the file, it would hold 4
    // when A saves first and 13 when B does.
    EXPECT_EQ(nlohmann::json::parse(test::FileContents(save))["TotalGems"], 14);
  }
}

// A lock another process holds for good: the launch goes on after at most 2 s, the menu says so,
// and the save is left as it was.
TEST(ReplayRunTest, ALockHeldForGoodNeverHangsTheGame) {
  const platform::PrivateFolder work("held-lock");
  const fs::path save = work.Path() / "settings.json";
  test::WriteFile(save, R"({"TotalGems": 40})");
  const pid_t holder = ::fork();
  // The child leaves through _exit so that it never runs the rest of the tests or the parent's
  // cleanup. Its lock lasts as long as its open descriptor, and pause keeps the process there
  // until it is killed.
  if (holder == 0) {
    const int fd = ::open((save.string() + ".lock").c_str(), O_RDWR | O_CREAT, 0644);
    ::flock(fd, LOCK_EX);
    ::pause();
    ::_exit(0);
  }
  ::usleep(100000);
  test::GameProcess game(WithAssets({"--headless", "--settings", save.string(), "--script", "-"}));
  // 41 differs from the stored 40, so a save that went through in spite of the lock would show in
  // the file. The frame before the check gives the notice time to appear.
  game.Send("load MainMenu\nset GlobalVariables GlobalVariables.totalGems 41\ncall GlobalVariables GlobalVariables.Save\n"
            "frames 1\nexpect SaveNotice Text.text == \"Progress not saved: another game holds the lock '" +
            save.string() + ".lock'\"\n");
  // The holder is killed only after the game has ended, so the lock is held during the whole run.
  // A game stopped by the alarm would leave the code at -1 and fail the check below.
  const test::GameExit exit = game.Wait();
  ::kill(holder, SIGKILL);
  ::waitpid(holder, nullptr, 0);
  EXPECT_EQ(exit.code, 0) << exit.out << exit.err;
  EXPECT_NE(exit.out.find("1 passed, 0 failed"), std::string::npos) << exit.out;
  EXPECT_EQ(test::FileContents(save), R"({"TotalGems": 40})");
}

// A save in a folder the game may not write: the lock that cannot be made is told as the permission it
// is, with the path. Root writes every folder, so root runs the game as another user.
TEST(ReplayRunTest, AFolderTheGameMayNotWriteIsToldAsAPermission) {
  constexpr uid_t kNobody = 65534;
  const platform::PrivateFolder work("no-write");
  // The other user has to pass through this folder to reach the save, so it is opened to everyone.
  fs::permissions(work.Path(), fs::perms::all);
  const fs::path folder = work.Path() / "saves";
  test::WriteFile(folder / "settings.json", R"({"TotalGems": 40})");
  // Read and enter for all, write for none: the save can be read, but no new file such as the lock
  // can be made beside it. This comes after the save is written, which needs the write permission.
  fs::permissions(folder, fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                              fs::perms::group_exec | fs::perms::others_read | fs::perms::others_exec);
  std::optional<uid_t> user;
  if (::geteuid() == 0) user = kNobody;
  test::GameProcess game(WithAssets({"--headless", "--settings", (folder / "settings.json").string(), "--script", "-"}),
                         user);
  game.Send("load MainMenu\nset GlobalVariables GlobalVariables.totalGems 41\ncall GlobalVariables GlobalVariables.Save\n");
  const test::GameExit exit = game.Wait();
  // Given back before any check or the skip below can leave the test, because the save cannot be
  // deleted from a folder without write permission when `work` is cleaned up.
  fs::permissions(folder, fs::perms::owner_all);
  // 126 is what GameProcess exits with when the child cannot change its user, so the game itself
  // never ran.
  if (exit.code == 126) GTEST_SKIP() << "cannot become user " << kNobody;
  EXPECT_EQ(exit.code, 0) << exit.out << exit.err;
  EXPECT_NE(exit.err.find("cannot open the lock '" + (folder / "settings.json.lock").string() + "': Permission denied"),
            std::string::npos)
      << exit.err;
  // A folder that cannot be written must not be reported as a missing file, which would send the
  // player looking for the wrong cause.
  EXPECT_EQ(exit.err.find("No such file"), std::string::npos) << exit.err;
  EXPECT_EQ(test::FileContents(folder / "settings.json"), R"({"TotalGems": 40})");
}

}  // namespace
