/*
 * Writes the game's progress as script lines into text_ and turns them into replay files when a
 * run ends. SceneLoading starts the text with the state the load finds, RecordFrame and
 * RecordNotice append to it, and RunStarted remembers an offset in it. RunEnded only queues an
 * end; FinishFrame later adds the checks and writes the files. Frames without news are merely
 * counted in foldedFrames_, so whatever adds a line or takes an offset between frames has to flush
 * that count first, or the order of events would change.
 */
#include "platform/app/RunRecorder.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <variant>

#include "platform/storage/AtomicFile.h"
#include "platform/storage/FilePaths.h"
#include "platform/storage/StoredSettings.h"
#include "platform/reflect/PropertyPath.h"
#include "platform/reflect/PropertyError.h"
#include "platform/base/Log.h"
#include "platform/base/NumberText.h"
#include "platform/base/PersistentFiles.h"
#include "platform/input/Input.h"
#include "platform/object/SceneObject.h"

namespace platform {

namespace {

// A script word that reads back as exactly `text`.
std::string Quoted(std::string_view text) {
  // Quotes and backslashes get a backslash in front, so a"b becomes "a\"b". Line breaks pass
  // through unchanged, which is why SceneLoading tests settings for them first.
  std::string quoted = "\"";
  for (const char c : text) {
    if (c == '"' || c == '\\') quoted += '\\';
    quoted += c;
  }
  return quoted + "\"";
}

// A float that reads back as a float, never as an int ("1" would be one).
std::string FloatWord(float value) {
  // 3 may come out as "3", which would read back as an int, so it becomes "3.0"; text that already
  // has a point or an exponent stays as it is.
  std::string text = ShortestFloatText(value);
  if (text.find_first_of(".e") == std::string::npos) text += ".0";
  return text;
}

std::string SettingLine(const std::string& key, const StoredSettings::Stored& value) {
  struct Word {
    std::string operator()(int number) const { return std::to_string(number); }
    std::string operator()(float number) const { return FloatWord(number); }
    std::string operator()(const std::string& text) const { return Quoted(text); }
  };
  return "setting set " + Quoted(key) + " " + std::visit(Word{}, value);
}

bool HoldsLineBreak(const StoredSettings::Stored& value) {
  const std::string* text = std::get_if<std::string>(&value);
  return text && text->find_first_of("\r\n") != std::string::npos;
}

std::string ScreenWord(glm::vec2 screen) { return ShortestFloatText(screen.x) + "x" + ShortestFloatText(screen.y); }

std::string PointerLine(const PointerEvent& event) {
  // The cancelled flag counts only once the phase is neither Down nor Drag.
  const char* phase = event.phase == PointerEvent::Phase::Down   ? "down"
                      : event.phase == PointerEvent::Phase::Drag ? "drag"
                      : event.cancelled                           ? "cancel"
                                                                  : "up";
  return "pointer #" + std::to_string(event.pointer) + " " + phase + " " + ShortestFloatText(event.position.x) +
         " " + ShortestFloatText(event.position.y);
}

}  // namespace

ReplayFiles RunRecorder::FilesBeside(const std::filesystem::path& settingsFile) {
  // A save at data/save.json gives data/replays/last.scn and data/replays/best.scn.
  const std::filesystem::path folder = settingsFile.parent_path() / "replays";
  return {folder / "last.scn", folder / "best.scn"};
}

std::string RunRecorder::TargetProblem(const std::filesystem::path& target, const std::filesystem::path& save) {
  namespace fs = std::filesystem;
  const std::string named = "--record " + QuotedPath(target) + ": ";
  struct stat status {};
  // lstat looks at the name itself, so a link is seen as a link and refused instead of being
  // followed to its target.
  const bool exists = ::lstat(target.c_str(), &status) == 0;
  if (exists && !S_ISREG(status.st_mode))
    return named + (S_ISDIR(status.st_mode) ? "a folder" : S_ISLNK(status.st_mode) ? "a link" : "not a regular file") +
           ", where a replay would replace it";
  // ENOENT just means a new name, which is allowed; another failure leaves unknown what is there,
  // so it is refused.
  if (!exists && errno != ENOENT) return named + SystemFailure("cannot look at", target);
  // The save's own files: a replay written over one would cost the progress.
  std::error_code error;
  // Resolves links and ".." as far as the path exists, so a target that is not there yet can still
  // be compared, however it is spelled.
  const fs::path wanted = fs::weakly_canonical(target, error);
  // Both the save as named and the file RealSaveFile gives are checked, each with four suffixes:
  // eight comparisons. An empty save matches nothing.
  for (const fs::path& file : {save, RealSaveFile(save)}) {
    for (const char* suffix : {"", ".bak", ".lock", ".corrupt"}) {
      std::error_code ignored;
      if (!save.empty() && wanted == fs::weakly_canonical(WithSuffix(file, suffix), ignored))
        return named + "that is the save's own file";
    }
  }
  const fs::path folder = FolderOf(target);
  struct stat folderStatus {};
  if (::stat(folder.c_str(), &folderStatus) != 0) return named + SystemFailure("no folder", folder);
  if (!S_ISDIR(folderStatus.st_mode)) return named + QuotedPath(folder) + " is not a folder";
  // A replay is written beside its name and renamed over it: the folder must take a new file.
  std::string probe = (folder / ".emberline-record-XXXXXX").string();
  // mkstemp replaces the X's in probe with the name it created, so the unlink below removes that
  // very file.
  const int fd = ::mkstemp(probe.data());
  if (fd < 0) return named + SystemFailure("cannot write in", folder);
  ::close(fd);
  ::unlink(probe.c_str());
  return {};
}

void RunRecorder::Start(ReplayFiles files) {
  // A session of its own: nothing of an earlier one is carried over.
  recording_ = true;
  // keepRuns_ and allWritten_ are left as they stand; the delta, stick and screen are set by the
  // SceneLoading that follows.
  files_ = std::move(files);
  text_.clear();
  unreproducible_.clear();
  runStart_ = std::string::npos;
  ends_.clear();
}

// Resets the text and what RecordFrame compares against, but not unreproducible_: once marked, the
// session stays marked through later scenes.
void RunRecorder::SceneLoading(const SceneStart& start, const StoredSettings& settings) {
  if (!recording_) return;
  text_.clear();
  runStart_ = std::string::npos;
  // No real frame lasts -1 seconds, so the first frame after the load writes its delta line.
  delta_ = -1;
  foldedFrames_ = 0;
  stick_ = glm::vec2(0.0f);
  Line("# A run of Emberline as it was played, from its scene's load to the run's end.");
  Line("#   emberline --headless --script FILE   plays it again and checks that it ends the same");
  Line("#   emberline --replay FILE              shows it in a window");
  // Comes before the settings below, so that the replay starts from these alone and not from what
  // its store already held.
  Line("setting clear");
  for (const auto& [key, value] : settings.Contents()) {
    if (HoldsLineBreak(value) || key.find_first_of("\r\n") != std::string::npos)
      Line("# a setting left out: a line cannot hold its line break");
    else
      Line(SettingLine(key, value));
  }
  const Clock::Standing& clock = start.clock;
  Line("resume " + Quoted(start.scene) + " " + ScreenWord(start.screen) + " " + std::to_string(clock.frame) + " " +
       ShortestDoubleText(clock.gameTime) + " " + ShortestDoubleText(clock.realTime) + " " +
       ShortestDoubleText(clock.physicsAccumulated) + " " + ShortestDoubleText(clock.timeScale) + " " +
       std::to_string(start.random.seed) + " " + std::to_string(start.random.draws) +
       (start.entry.empty() ? "" : " " + Quoted(start.entry)));
  // The resume line already gives this size, so a screen line follows only if the size changes.
  screen_ = start.screen;
}

void RunRecorder::Line(std::string line) {
  text_ += line;
  text_ += '\n';
}

void RunRecorder::FlushFrames() {
  if (foldedFrames_ == 0) return;
  Line("frames " + std::to_string(foldedFrames_));
  foldedFrames_ = 0;
}

// Input lines stand before the count that includes their frame. Three quiet frames of 0.02 write
// "delta 0.02" and count to 3; a key going down in the fourth writes "frames 3", then its key
// line, and starts the count again at 1.
void RunRecorder::RecordFrame(double delta, const Input& input) {
  if (!recording_) return;
  const std::vector<KeyEvent>& keys = input.KeyEvents();
  const std::vector<PointerEvent>& pointers = input.PointerEvents();
  const glm::vec2 stick = input.RightStick(), screen = input.SurfaceSize();
  if (!keys.empty() || !pointers.empty() || stick != stick_ || screen != screen_ || delta != delta_) FlushFrames();
  if (screen != screen_) Line("screen " + ScreenWord(screen));
  if (stick != stick_) Line("stick " + ShortestFloatText(stick.x) + " " + ShortestFloatText(stick.y));
  screen_ = screen;
  stick_ = stick;
  for (size_t i = 0; i < keys.size(); ++i) {
    // A press between two frames reads as the script's press.
    const bool press = keys[i].down && i + 1 < keys.size() && !keys[i + 1].down && keys[i + 1].key == keys[i].key;
    // Only neighbouring events of one key fold: A down, A up becomes one line and both are
    // consumed, while A down, B down, A up stays three lines.
    if (press) {
      Line("key " + KeyName(keys[i].key));
      ++i;
    } else {
      Line("key " + KeyName(keys[i].key) + (keys[i].down ? " down" : " up"));
    }
  }
  for (const PointerEvent& event : pointers) Line(PointerLine(event));
  if (delta != delta_) {
    Line("delta " + ShortestDoubleText(delta));
    delta_ = delta;
  }
  ++foldedFrames_;
}

void RunRecorder::RecordNotice(std::string_view line) {
  if (!recording_) return;
  FlushFrames();
  Line(std::string(line));
}

void RunRecorder::RunStarted() {
  RunRecorder& recorder = Current();
  if (!recorder.recording_ || !recorder.keepRuns_) return;
  // The counted frames came before the run, so they must be in the text before its length is taken
  // as the run's start.
  recorder.FlushFrames();
  recorder.runStart_ = recorder.text_.size();
}

void RunRecorder::RunEnded(const SceneObject& holder, std::vector<std::string> properties, bool newBest) {
  RunRecorder& recorder = Current();
  if (!recorder.recording_ || !recorder.keepRuns_) return;
  // The property values are read in Ending, not here, so changes later in the same frame still
  // count. Ref takes a non-const pointer, hence the cast.
  recorder.ends_.push_back({Ref<SceneObject>(const_cast<SceneObject*>(&holder)), std::move(properties), newBest});
}

void RunRecorder::MarkUnreproducible(std::string why) {
  // The first reason is kept; later ones are dropped.
  if (recording_ && unreproducible_.empty()) unreproducible_ = std::move(why);
}

std::string RunRecorder::Script() const {
  std::string script = unreproducible_.empty() ? "" : std::string(kUnreproducibleMark) + unreproducible_ + "\n";
  script += text_;
  // Being const, it adds the open count to the copy and leaves foldedFrames_ to go on counting.
  return foldedFrames_ == 0 ? script : script + "frames " + std::to_string(foldedFrames_) + "\n";
}

std::string RunRecorder::Ending() const {
  std::string ending = "# the end of the run as it was played\n";
  for (const PendingEnd& end : ends_) {
    SceneObject* holder = end.holder.Get();
    // A holder destroyed before the frame's end gives no checks, but the replay is still written.
    if (!holder) continue;
    for (const std::string& property : end.properties) {
      try {
        ending += "expect " + holder->Path() + " " + property + " == " + FindProperty(*holder, property).Get().ToString() + "\n";
      } catch (const PropertyError& error) {
        // A property that cannot be read costs only its own check; the others are still written.
        Log::Error("replay: cannot check " + property + " of " + holder->Path() + ": " + error.what());
      }
    }
  }
  return ending;
}

void RunRecorder::FinishFrame() {
  if (ends_.empty()) return;
  FlushFrames();
  // Works on a copy, so text_ goes on from the scene's load and a second run in the same scene has
  // the first one's frames before it.
  std::string script = text_;
  // runStart_ counts from the start of text_, so this goes in before the mark below, which shifts
  // everything after it.
  if (runStart_ != std::string::npos) script.insert(runStart_, "watch from here\n");
  if (!unreproducible_.empty()) script.insert(0, std::string(kUnreproducibleMark) + unreproducible_ + "\n");
  script += Ending();
  bool newBest = false;
  // Several ends in one frame share one script holding all their checks; one new best among them
  // is enough to write the best file.
  for (const PendingEnd& end : ends_) newBest = newBest || end.newBest;
  ends_.clear();
  Write(files_.last, script);
  if (newBest && !files_.best.empty()) Write(files_.best, script);
}

void RunRecorder::Write(const std::filesystem::path& file, const std::string& script) {
  if (file.empty()) return;
  // A failure to make the folder is not reported here, since the write below then fails and gives
  // its reason.
  std::error_code ignored;
  if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ignored);
  std::string why;
  if (!ReplaceAtomically(file, script, 0644, why)) {
    Log::Error("replay not written to " + file.string() + ": " + why);
    // Nothing sets this back, so one failed write shows in AllWritten for the rest of the
    // recorder's life.
    allWritten_ = false;
    return;
  }
  PersistWrittenFiles();
}

}  // namespace platform
