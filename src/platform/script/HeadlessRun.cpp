#include "platform/script/HeadlessRun.h"

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <optional>

#include "platform/app/Engine.h"
#include "platform/app/QuitSignals.h"
#include "platform/base/BuildSettings.h"
#include "platform/base/FileRead.h"
#include "platform/base/Log.h"
#include "platform/base/Trace.h"
#include "platform/script/LogRecorder.h"
#include "platform/script/Screenshot.h"
#include "platform/script/ScriptReference.h"
#include "platform/script/ScriptRunner.h"

namespace platform {

namespace {

// Trace lines go to `out` while it exists.
class TraceTo {
 public:
  explicit TraceTo(std::ostream& out) {
    Trace::SetSink([&out](std::string_view line) { out << "trace: " << line << '\n'; });
  }
  ~TraceTo() { Trace::SetSink(nullptr); }
  TraceTo(const TraceTo&) = delete;
  TraceTo& operator=(const TraceTo&) = delete;
};

Log::Subscription PrintLogLines(std::ostream& err) {
  return Log::Listen([&err](std::string_view message, std::string_view stackTrace, LogKind kind) {
    err << '[' << LogKindName(kind) << "] " << message << '\n';
    if (!stackTrace.empty()) err << "  " << stackTrace << '\n';
    Trace::Write([&] { return "log " + std::string(LogKindName(kind)) + ": " + std::string(message); });
  });
}

// A headless run without --settings must not touch the player's own save: it gets a store of its own
// that is gone when the run ends.
class ThrowAwaySettings {
 public:
  explicit ThrowAwaySettings(const std::filesystem::path& given) {
    if (!given.empty()) {
      file_ = given;
      return;
    }
    file_ = std::filesystem::temp_directory_path() / ("emberline-headless-" + std::to_string(::getpid()) + ".json");
    owned_ = true;
    RemoveAll();
  }
  ~ThrowAwaySettings() {
    if (owned_) RemoveAll();
  }
  ThrowAwaySettings(const ThrowAwaySettings&) = delete;
  ThrowAwaySettings& operator=(const ThrowAwaySettings&) = delete;
  const std::filesystem::path& File() const { return file_; }

 private:
  void RemoveAll() const {
    std::error_code ignored;
    for (const char* suffix : {"", ".bak", ".corrupt", ".lock"})
      std::filesystem::remove(file_.string() + suffix, ignored);
  }
  std::filesystem::path file_;
  bool owned_ = false;
};

// "ran 600 frames, 10 seconds of game time; scene at the end: Intro" and the log lines by kind.
void PrintAccount(const Engine& engine, const LogRecorder& log, std::ostream& out) {
  out << "ran " << engine.clock.Frame() << " frames, "
      << FormatFloat(static_cast<float>(engine.clock.GameTime()))
      << " seconds of game time; scene at the end: " << Scenes::ActiveName() << '\n';
  if (QuitSignals::Received()) {
    out << "signal " << QuitSignals::Received() << " asked to quit\n";
  } else if (engine.QuitRequested()) {
    out << "the game asked to quit\n";
  }
  out << "log lines:";
  constexpr LogKind kKinds[] = {LogKind::Error, LogKind::Exception, LogKind::Assert, LogKind::Warning,
                                LogKind::Info};
  for (size_t i = 0; i < std::size(kKinds); ++i)
    out << (i ? ", " : " ") << log.CountOf(kKinds[i]) << ' ' << LogKindName(kKinds[i]);
  out << '\n';
}

bool OpenScript(const std::filesystem::path& path, std::ifstream& file, std::ostream& err) {
  // A folder reads as nothing, and a script run would pass with no lines; a device or a pipe may never end.
  const std::string problem = ProblemReading(path);
  if (problem.empty()) file.open(path, std::ios::binary);
  if (!file.is_open()) err << "cannot read the script " << path << (problem.empty() ? "" : ": " + problem) << '\n';
  return file.is_open();
}

// --screenshot: the last frame, after the run.
bool WriteScreenshotIfAsked(Engine& engine, const CommandLineOptions& options, std::ostream& out, std::ostream& err) {
  if (options.screenshot.empty()) return true;
  std::string error;
  if (!WriteScreenshot(engine, options.screenshot, error)) {
    err << "--screenshot: " << error << '\n';
    return false;
  }
  out << "wrote " << options.screenshot.string() << '\n';
  return true;
}

// A headless engine as the options ask, started on `seed` and `screen`.
void StartEngine(std::optional<Engine>& engine, const CommandLineOptions& options, const EngineSetup& setup,
                 const std::filesystem::path& settings, std::uint32_t seed, glm::vec2 screen) {
  engine.reset();  // the old one goes first: each engine's services are the current ones while it lives
  engine.emplace(EngineOptions{options.assets, settings, seed, screen, true});
  engine->app.SetOpensAddresses(false);
  engine->app.SetDebugMode(options.debug);
  if (setup) setup(*engine);
}

// `script` (named `scriptName` in its failures) is null for a run of frames; `watcher` shows its frames.
int RunInEngine(const CommandLineOptions& options, const EngineSetup& setup, std::istream* script,
                const std::string& scriptName, std::ostream& out, std::ostream& err,
                FrameWatcher* watcher = nullptr) {
  LogRecorder log;
  const Log::Subscription printing = PrintLogLines(err);
  const ThrowAwaySettings settings(options.settingsFile);
  std::optional<Engine> running;
  StartEngine(running, options, setup, settings.File(), options.seed, glm::vec2(options.screen));
  Engine& engine = *running;  // a launch puts its new engine in the same place
  const std::string scene = options.scene.empty() ? engine.project.firstScene : options.scene;
  if (!options.record.empty())
    engine.recorder.Start({options.seed, glm::vec2(options.screen), scene}, engine.settings, {options.record, {}});
  int exitCode = 1;
  ScriptContext context{engine, log, out, options.frameDelta};
  context.watcher = watcher;
  context.relaunch = [&](std::uint32_t seed, glm::vec2 screen, const std::string& launchScene) {
    // A replay's input is all in its lines: nothing stands in for the player there.
    StartEngine(running, options, {}, settings.File(), seed, screen);
    return running->LoadSceneNow(launchScene);
  };
  if (!engine.LoadSceneNow(scene)) {
    err << "scene " << scene << " did not load\n";
  } else if (script) {
    exitCode = RunScript(*script, scriptName, context).failed == 0 ? 0 : 1;
    if (watcher) watcher->Ended(engine);
    if (!WriteScreenshotIfAsked(engine, options, out, err)) exitCode = 1;
  } else {
    context.RunFrames(options.frames);
    exitCode = WriteScreenshotIfAsked(engine, options, out, err) ? 0 : 1;
    PrintAccount(engine, log, out);
  }
  engine.NotifyQuit();
  return QuitSignals::ExitCode(exitCode);
}

}  // namespace

int RunHeadless(const CommandLineOptions& options, std::istream& in, std::ostream& out, std::ostream& err,
                const EngineSetup& setup) {
  if (options.help) {
    out << CommandLineUsage();
    return 0;
  }
  if (options.version) {
    out << "emberline " << BuildSettings::kVersion << '\n';
    return 0;
  }
  if (options.helpScript) {
    out << ScriptReference();
    return 0;
  }
  // "-": the lines another program sends on standard input, each run as it arrives.
  std::ifstream file;
  std::istream* script = nullptr;
  if (options.script == "-") {
    script = &in;
  } else if (!options.script.empty()) {
    if (!OpenScript(options.script, file, err)) return 1;
    script = &file;
  }
  std::optional<TraceTo> tracing;
  if (options.trace) tracing.emplace(out);
  return RunInEngine(options, setup, script, options.script.string(), out, err);
}

int WatchReplay(const CommandLineOptions& options, FrameWatcher& watcher, std::ostream& out, std::ostream& err) {
  std::ifstream file;
  if (!OpenScript(options.replay, file, err)) return 1;
  return RunInEngine(options, {}, &file, options.replay.string(), out, err, &watcher);
}

}  // namespace platform
