#include "platform/script/HeadlessRun.h"

#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>

#include "platform/app/Engine.h"
#include "platform/app/QuitSignals.h"
#include "platform/base/BuildSettings.h"
#include "platform/base/FileRead.h"
#include "platform/base/Log.h"
#include "platform/base/Trace.h"
#include "platform/script/LogRecorder.h"
#include "platform/script/ReplayGrammar.h"
#include "platform/script/Screenshot.h"
#include "platform/script/ScriptReference.h"
#include "platform/script/ScriptRunner.h"
#include "platform/storage/FilePaths.h"
#include "platform/storage/PrivateFolder.h"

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

// A run without a save of its own (--replay, WATCH BEST RUN, a headless run without --settings) must not
// touch the player's save: its store lives in a private folder, gone when the run ends.
class RunSettings {
 public:
  explicit RunSettings(const std::filesystem::path& given) {
    if (!given.empty()) {
      file_ = given;
      return;
    }
    folder_.emplace("run");
    if (!folder_->Path().empty()) file_ = folder_->Path() / "settings.json";
  }
  // Empty when there is no store to use.
  const std::filesystem::path& File() const { return file_; }
  const std::string& Problem() const { return folder_->Problem(); }

 private:
  std::optional<PrivateFolder> folder_;
  std::filesystem::path file_;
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
  const RunSettings settings(options.settingsFile);
  if (settings.File().empty()) {
    err << "emberline: no store for the run: " << settings.Problem() << '\n';
    return 1;
  }
  std::optional<Engine> running;
  StartEngine(running, options, setup, settings.File(), options.seed, glm::vec2(options.screen));
  Engine& engine = *running;  // a launch puts its new engine in the same place
  const std::string scene = options.scene.empty() ? engine.project.firstScene : options.scene;
  if (!options.record.empty())
    engine.recorder.Start({options.record, {}});
  int exitCode = 1;
  ScriptContext context{engine, log, out, options.frameDelta};
  context.watcher = watcher;
  context.relaunch = [&](std::uint32_t seed, glm::vec2 screen) {
    // A replay's input is all in its lines: nothing stands in for the player there.
    StartEngine(running, options, {}, settings.File(), seed, screen);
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
  if (!running->recorder.AllWritten()) exitCode = 1;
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
    std::string first;
    std::getline(file, first);
    if (const std::string reason = UnreproducibleReason(first); !reason.empty()) {
      err << options.script.string() << ":1: " << reason << '\n';
      return 1;
    }
    file.seekg(0);
    script = &file;
  }
  std::optional<TraceTo> tracing;
  if (options.trace) tracing.emplace(out);
  return RunInEngine(options, setup, script, options.script.string(), out, err);
}

std::optional<std::string> ReadReplay(const std::filesystem::path& file, std::ostream& err) {
  FileRead read = ReadRegularFile(file, kLargestReplay);
  if (read.state != FileRead::State::Read) {
    err << "cannot watch the replay " << QuotedPath(file) << ": "
        << (read.state == FileRead::State::Missing ? "no such file" : read.reason) << '\n';
    return std::nullopt;
  }
  if (const std::string problem = ReplayProblem(read.bytes, file.string()); !problem.empty()) {
    err << problem << '\n';
    return std::nullopt;
  }
  return std::string(WithoutByteOrderMark(read.bytes));
}

int WatchReplay(const CommandLineOptions& options, FrameWatcher& watcher, std::ostream& out, std::ostream& err) {
  const std::optional<std::string> text = ReadReplay(options.replay, err);
  if (!text) return 1;
  // Watching never touches a save: the replay's start state goes into a private store.
  CommandLineOptions watching = options;
  watching.settingsFile.clear();
  watching.record.clear();
  std::istringstream replay(*text);
  return RunInEngine(watching, {}, &replay, options.replay.string(), out, err, &watcher);
}

}  // namespace platform
