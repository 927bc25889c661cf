// emberline: plays in a window when a display is there, or runs headless (scripts, automation, tests).

#include <chrono>
#include <cstdlib>
#include <iostream>
#include <memory>

#include "GameTypes.h"
#include "bot/AttractMode.h"
#include "core/AssistOption.h"
#include "platform/app/CommandLine.h"
#include "platform/app/DataFolder.h"
#include "platform/app/Engine.h"
#include "platform/script/HeadlessRun.h"
#include "platform/app/QuitSignals.h"
#include "platform/base/BuildSettings.h"
#include "platform/base/Log.h"
#include "platform/base/StartMarks.h"
#include "platform/base/Trace.h"
#include "platform/storage/StoredSettings.h"
#include "platform/window/ReplayWindow.h"
#include "platform/window/WindowRun.h"

namespace {

// A window run without --seed plays a new course each launch; headless runs keep the fixed default so
// that scripts repeat.
std::uint32_t SeedFromClock() {
  return static_cast<std::uint32_t>(std::chrono::system_clock::now().time_since_epoch().count());
}

// An hour of frames at 60 a second.
constexpr int kLongestAutopilotRun = 60 * 60 * 60;

// What plays when the player does not: with --autopilot the autopilot, seeded from the game's seed so
// that a seed plays one run (`runs` of them before the game quits; 0: no end), else the main menu's
// attract mode.
platform::EngineSetup PlayerStandIn(const platform::CommandLineOptions& options, std::uint32_t seed, int runs) {
  if (!options.autopilot) {
    return [seed](platform::Engine& engine) {
      auto attract = std::make_shared<AttractMode>(seed);
      engine.inputSource = [attract](platform::Engine& running) { attract->Feed(running); };
    };
  }
  const BotTraits traits{options.autopilotDelay, options.autopilotError, BotTraits::Human().aimNoiseDegrees};
  return [traits, seed, runs](platform::Engine& engine) {
    auto pilot = std::make_shared<Autopilot>(traits, seed * 7919u + 13u, runs);
    engine.inputSource = [pilot](platform::Engine& running) { pilot->Feed(running); };
  };
}

// With --assist, ASSIST is stored on before the first scene loads, where the start menu's toggle would
// leave it; a replay records it with the other settings.
platform::EngineSetup WithAssist(const platform::CommandLineOptions& options, platform::EngineSetup setup) {
  if (!options.assist) return setup;
  return [setup](platform::Engine& engine) {
    engine.settings.SetInt(AssistOption::kStoredKey, 1);
    if (setup) setup(engine);
  };
}

// The game's engine in a window, started in `scene` (the project's first when empty): every run it plays
// is kept as a replay beside the save (the last one, and the best).
std::unique_ptr<platform::Engine> StartWindowEngine(const platform::CommandLineOptions& options, std::uint32_t seed,
                                                    std::string scene) {
  platform::EngineOptions engineOptions;
  engineOptions.assets = options.assets;
  engineOptions.settingsFile = options.settingsFile;
  engineOptions.seed = seed;
  engineOptions.headless = false;
  auto engine = std::make_unique<platform::Engine>(engineOptions);
  platform::MarkStartMoment("engine started");
  engine->app.SetDebugMode(options.debug);
  WithAssist(options, PlayerStandIn(options, seed, 0))(*engine);
  if (scene.empty()) scene = engine->project.firstScene;
  platform::ReplayFiles replays = platform::RunRecorder::FilesBeside(engine->settings.File());
  if (!options.record.empty()) replays.last = options.record;
  engine->recorder.Start(replays);
  if (!engine->LoadSceneNow(scene)) return nullptr;
  platform::MarkStartMoment("first scene loaded");
  return engine;
}

int PlayInWindow(const platform::CommandLineOptions& options, bool framesGiven, bool seedGiven) {
  // Kept for the life of the process: in a browser the game goes on after this function returns.
  static auto console = platform::Log::Listen([](std::string_view message, std::string_view trace, platform::LogKind kind) {
    std::cerr << "[" << platform::LogKindName(kind) << "] " << message;
    if (!trace.empty()) std::cerr << " (" << trace << ")";
    std::cerr << "\n";
  });
  if (options.trace)
    platform::Trace::SetSink([](std::string_view line) { std::cout << "trace: " << line << std::endl; });
  const std::uint32_t seed = seedGiven ? options.seed : SeedFromClock();
  platform::WindowOptions window;
  window.title = "Emberline";
  if (framesGiven) window.frames = options.frames;
  window.icon = options.assets / "icon.svg";
  window.screenshot = options.screenshot;
  // WATCH BEST RUN: the replay on a throw-away save, then the game again in its main menu.
  window.watchReplay = [options](const std::filesystem::path& replay, platform::FrameWatcher& watcher) {
    platform::CommandLineOptions watching = options;
    watching.replay = replay;
    watching.settingsFile.clear();
    platform::WatchReplay(watching, watcher);
  };
  window.relaunch = [options] { return StartWindowEngine(options, SeedFromClock(), "MainMenu"); };
  const auto start = [&options, seed] { return StartWindowEngine(options, seed, options.scene); };
  return platform::QuitSignals::ExitCode(platform::RunInWindow(start, window));
}

// --replay: the replay's own input and frame lengths, shown in a window; the player's saves stay as they are.
int WatchInWindow(const platform::CommandLineOptions& options) {
  if (!platform::ReadReplay(options.replay, std::cerr)) return 1;  // refused before a frame runs
  if (!platform::DisplayAvailable()) {
    std::cerr << "emberline: --replay needs a display; --headless --script " << options.replay.string()
              << " plays the replay without one\n";
    return 1;
  }
  platform::WindowOptions shown;
  shown.title = "Emberline - replay of " + options.replay.filename().string();
  shown.icon = options.assets / "icon.svg";
  const std::unique_ptr<platform::FrameWatcher> window = platform::OpenReplayWindow(shown);
  return window ? platform::WatchReplay(options, *window) : 1;
}

bool HasOption(int argc, char** argv, std::string_view option) {
  for (int i = 1; i < argc; ++i) {
    const std::string_view word = argv[i];
    if (word == option || word.starts_with(std::string(option) + "=")) return true;
  }
  return false;
}

// The data folder the run uses, in place of the --assets default; false (told) when there is none.
bool FindData(int argc, char** argv, platform::CommandLineOptions& options) {
  const char* variable = std::getenv("EMBERLINE_DATA");
  const platform::DataSearch search{HasOption(argc, argv, "--assets") ? options.assets : std::filesystem::path(),
                                    variable ? std::optional<std::string>(variable) : std::nullopt,
                                    platform::RunningExecutable(argv[0]), platform::BuildSettings::kPackedDataFolder};
  std::string error;
  const auto data = platform::FindDataFolder(search, error);
  if (!data) {
    std::cerr << "emberline: " << error << "\n";
    return false;
  }
  options.assets = *data;
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  platform::QuitSignals::Install();
  platform::CommandLineOptions options;
  std::string error;
  if (!platform::ParseCommandLine(argc, argv, options, error)) {
    std::cerr << "emberline: " << error << "\n\n" << platform::CommandLineUsage();
    return 2;
  }
  const bool printsOnly = options.help || options.helpScript || options.version;
  if (!options.record.empty() && !printsOnly) {
    // Checked now rather than at the run's end, when the run would be lost.
    const bool headless = options.headless || !options.script.empty() || !platform::DisplayAvailable();
    const std::filesystem::path save = !options.settingsFile.empty() ? options.settingsFile
                                       : headless                    ? std::filesystem::path()
                                                                     : platform::StoredSettings::DefaultFile();
    if (const std::string problem = platform::RunRecorder::TargetProblem(options.record, save); !problem.empty()) {
      std::cerr << "emberline: " << problem << "\n";
      return 2;
    }
  }
  bool asked = options.headless || !options.script.empty() || printsOnly;
  if (!printsOnly && !FindData(argc, argv, options)) return 1;
  BindGameTypes();
  if (!options.replay.empty()) return WatchInWindow(options);
  const bool framesGiven = HasOption(argc, argv, "--frames");
  if (!asked && !platform::DisplayAvailable()) {
    if (options.screenshot.empty())
      std::cerr << "emberline: no display, so the game runs headless; add --screenshot FILE to see its last frame\n";
    asked = true;
  }
  if (asked) {
    // Headless, the autopilot plays its one run to the end however long it takes, or with --frames runs on
    // for that many frames.
    if (options.autopilot && options.script.empty() && !framesGiven) options.frames = kLongestAutopilotRun;
    const int runs = framesGiven ? 0 : 1;
    return platform::RunHeadless(options, std::cin, std::cout, std::cerr,
                                 WithAssist(options, PlayerStandIn(options, options.seed, runs)));
  }
  return PlayInWindow(options, framesGiven, HasOption(argc, argv, "--seed"));
}
