// The game started on data and scripts a hostile tester hands it: files nested deeper than any loader
// should walk, files that are pipes or huge, endless script lines, paths through cycles of references.
// Each row ends in a clear message and an exit code, never in a signal or a hang.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "platform/base/BuildSettings.h"
#include "support/GameProcess.h"

namespace {

namespace fs = std::filesystem;

// Makes the folders on the way, so a row may name a path whose folder is not there yet. An
// existing file is emptied first, and binary mode keeps the bytes as given.
void Write(const fs::path& path, std::string_view bytes) {
  fs::create_directories(path.parent_path());
  std::ofstream(path, std::ios::binary) << bytes;
}

// A value nested `levels` deep: [[[...1...]]].
std::string Nested(int levels) { return std::string(levels, '[') + "1" + std::string(levels, ']'); }

// Zero times gives an empty string. The rows choose counts well past a limit: 3000 pairs of
// `.menuManager.game` are 6000 steps against 256 allowed, and 1100 copies stand against 1024
// bodies.
std::string Repeated(const std::string& line, int times) {
  std::string lines;
  for (int i = 0; i < times; ++i) lines += line;
  return lines;
}

// A scratch copy of the game's data, for the row to change.
class ScratchAssets {
 public:
  // mkdtemp writes the unique name over the six X's in place, so the pattern has to be a writable
  // string. The whole asset folder is copied, which lets a row spoil one file while the rest still
  // load.
  ScratchAssets() {
    std::string pattern = (fs::temp_directory_path() / "emberline-data-XXXXXX").string();
    root_ = ::mkdtemp(pattern.data());
    fs::copy(platform::BuildSettings::kDefaultAssetRoot, root_ / "assets", fs::copy_options::recursive);
  }
  ~ScratchAssets() { fs::remove_all(root_); }
  // The destructor deletes the folder, so a second owner of the same path would delete it under
  // the first.
  ScratchAssets(const ScratchAssets&) = delete;
  ScratchAssets& operator=(const ScratchAssets&) = delete;
  fs::path Assets() const { return root_ / "assets"; }
  fs::path Root() const { return root_; }

 private:
  fs::path root_;
};

// One hostile input and its outcome. `before` plants the files, then the game is started with
// `arguments` and fed `script`.
struct Row {
  const char* what;
  std::function<void(const ScratchAssets&)> before;
  std::vector<std::string> arguments;  // after --headless --assets --settings; "-" reads `script` from input
  std::string script;   // "{root}" stands for the scratch folder
  // Searched for as a part of the text, so a row gives only the words that matter.
  std::string message;  // in the errors or the output
  int exitCode;
};

// Stands above the table because the rows copy it while they are built, and within one file such
// constants are initialised from top to bottom.
const std::vector<std::string> kFromInput{"--script", "-"};

// The exit codes follow a pattern. A spoiled art or sound file is reported and the run still ends
// with 0. A scene, template or script that cannot be carried out ends it with 1. A bad command
// line argument ends it with 2.
const Row kRows[] = {
    {"a deep value in a scene",
     [](const ScratchAssets& a) {
       // 30000 open brackets against a limit of 256: the message has to come from the depth check,
       // long before the innermost value is reached.
       Write(a.Assets() / "scenes/Deep.json",
             R"({"objects": [{"name": "A", "components": [{"type": "Text", "text": )" + Nested(30000) + "}]}]}");
     },
     kFromInput, "load Deep\n", "scenes/Deep.json: nests deeper than 256 levels", 1},
    {"a deep value in a template",
     [](const ScratchAssets& a) {
       Write(a.Assets() / "templates/Deep.json",
             R"({"name": "Deep", "components": [{"type": "Text", "text": )" + Nested(30000) + "}]}");
     },
     kFromInput, "load MainMenu\ncopy Deep (0, 0, 0)\n", "templates/Deep.json: nests deeper than 256 levels", 1},
    {"a deep value in an art file",
     [](const ScratchAssets& a) { Write(a.Assets() / "art/sky_night.json", R"({"shapes": )" + Nested(30000) + "}"); },
     kFromInput, "load MainMenu\nscreenshot {root}/menu.png\n", "art/sky_night.json: nests deeper than 256", 0},
    {"a deep value in the sounds",
     [](const ScratchAssets& a) { Write(a.Assets() / "sounds.json", R"({"clips": )" + Nested(30000) + "}"); },
     kFromInput, "load MainMenu\nframes 2\n", "sounds.json: nests deeper than 256 levels", 0},
    {"a template chain too long to load",
     [](const ScratchAssets& a) {
       // Each template names the next as its projectile, so loading Chain0 pulls in Chain1 and so
       // on. The limit stops the walk at Chain32, so it never gets to Chain1000, which the last
       // template names but no file holds.
       for (int i = 0; i < 1000; ++i)
         Write(a.Assets() / ("templates/Chain" + std::to_string(i) + ".json"),
               R"({"name": "Chain", "components": [{"type": "BossEnemy", "projectile": "template:Chain)" +
                   std::to_string(i + 1) + R"("}]})");
     },
     kFromInput, "load MainMenu\ncopy Chain0 (0, 0, 0)\n", "templates nest deeper than 32, from Chain0 to Chain32",
     1},
    {"a pipe among the scenes",
     [](const ScratchAssets& a) { ::mkfifo((a.Assets() / "scenes/Pipe.json").c_str(), 0644); }, kFromInput,
     "load Pipe\n", "Pipe.json' is not a regular file", 1},
    {"a sparse scene of three gigabytes",
     [](const ScratchAssets& a) {
       Write(a.Assets() / "scenes/Huge.json", "");
       // Growing an empty file sets its length without writing data, so the row is quick. 3 << 30
       // is 3221225472 bytes, too much for an int, hence the `ull`.
       fs::resize_file(a.Assets() / "scenes/Huge.json", 3ull << 30);
     },
     kFromInput, "load Huge\n", "Huge.json' is larger than 16 MB", 1},
    {"an art polygon of too many points",
     [](const ScratchAssets& a) {
       std::string points;
       // The angle grows by 0.001256 a point and ends near 6.28, so the 5000 points go once round
       // the unit circle. The shape is ordinary in all but its number of points.
       for (int i = 0; i < 5000; ++i)
         points += (i ? ", [" : "[") + std::to_string(std::cos(i * 0.001256)) + ", " + std::to_string(std::sin(i * 0.001256)) + "]";
       Write(a.Assets() / "art/sky_night.json", R"({"shapes": [{"polygon": [)" + points + R"(], "color": "#ffffff"}]})");
     },
     kFromInput, "load MainMenu\nscreenshot {root}/menu.png\n", "5000 points, more than the 512 a polygon may have", 0},
    {"a script that is a device", [](const ScratchAssets&) {}, {"--script", "/dev/zero"}, "",
     "/dev/zero' is not a regular file", 1},
    {"an endless script line", [](const ScratchAssets&) {}, kFromInput, std::string(100000, 'x'),
     "line 1 is longer than 64 KB", 1},
    {"a property path round a cycle of references", [](const ScratchAssets&) {}, kFromInput,
     "load Gameplay\nget GameController GameController" + Repeated(".menuManager.game", 3000) + ".score\n",
     "a property path has more than 256 steps", 1},
    {"copies past the bodies a script may make", [](const ScratchAssets&) {}, kFromInput,
     "load Gameplay\n" + Repeated("copy @EnemyTemplates/Demon (0, 60, 0)\n", 1100),
     "physics bodies, more than the 1024 scripts may make", 1},
    {"a frame too short for seconds to end", [](const ScratchAssets&) {}, {"--dt", "1e-300"}, "",
     "--dt wants a number of seconds from 0.0001 to 1", 2},
    {"an empty script name", [](const ScratchAssets&) {}, {"--script", ""}, "", "--script wants a file", 2},
    {"an empty picture name", [](const ScratchAssets&) {}, {"--screenshot="}, "", "--screenshot wants a file", 2},
};

TEST(OutsideDataRunTest, EachHostileInputEndsInAClearMessage) {
  for (const Row& row : kRows) {
    SCOPED_TRACE(row.what);
    // A fresh copy for each row, so the damage of one cannot reach the next. It is deleted at the
    // end of the turn, after the checks.
    const ScratchAssets assets;
    row.before(assets);
    // The settings go to the scratch folder as well, which keeps the run away from a player's own
    // save.
    std::vector<std::string> arguments{"--headless", "--assets", assets.Assets().string(), "--settings",
                                       (assets.Root() / "settings.json").string()};
    arguments.insert(arguments.end(), row.arguments.begin(), row.arguments.end());
    test::GameProcess game(arguments);
    std::string script = row.script;
    // Replaces the first "{root}" only, 6 being its length, so a row may use it once.
    if (const size_t at = script.find("{root}"); at != std::string::npos) script.replace(at, 6, assets.Root().string());
    game.Send(script);
    const test::GameExit exit = game.Wait();
    // 0 means that the process ended by itself; a crash would show its signal here.
    EXPECT_EQ(exit.signal, 0);
    // The output is cut to 2000 characters because some rows feed in very long text, which a
    // failure report could repeat.
    EXPECT_EQ(exit.code, row.exitCode) << exit.out.substr(0, 2000) << exit.err.substr(0, 2000);
    EXPECT_NE((exit.err + exit.out).find(row.message), std::string::npos)
        << exit.out.substr(0, 2000) << exit.err.substr(0, 2000);
  }
}

}  // namespace
