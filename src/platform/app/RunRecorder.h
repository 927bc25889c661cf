#pragma once
// RunRecorder: keeps a session as the scenario script that plays it again frame for frame: the stored
// settings, seed and screen of the launch (`launch`), every frame's delta (runs of equal ones folded
// into one `frames N`) and each frame's input as the game read it (keys, pointers, the gamepad stick,
// the screen's size, focus and pause notices). The game marks where a run starts and where it ends; at
// each end the session so far is written, with `expect` lines checking the properties the game named,
// to the last-run file and, for a new best, the best-run file too (both atomically).
//
// A replay holds the whole session from the launch, since everything the game did before a run (the
// random draws, the progress, earlier runs of the same scene) shapes that run; `watch from here` marks
// where the run itself starts, so that watching it skips what came before.

#include <cstdint>
#include <filesystem>
#include <glm/vec2.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/Current.h"
#include "platform/object/Ref.h"

namespace platform {

class Input;
class SceneObject;
class StoredSettings;

// How the session was launched: what `launch` repeats.
struct Launch {
  std::uint32_t seed;
  glm::vec2 screen;
  std::string scene;
};

// The first line of a replay of a session changed by more than its recorded input (a script's `call`,
// `set`, `copy` or `setting set`), followed by what changed it: such a replay would not play the same
// run, and is refused where replays are played.
inline constexpr std::string_view kUnreproducibleMark = "# This replay cannot be reproduced: ";

struct ReplayFiles {
  std::filesystem::path last;  // every run's end
  std::filesystem::path best;  // a run that beat the best score; empty: none kept
};

class RunRecorder : public CurrentService<RunRecorder> {
 public:
  // Where a game keeps its replays: the folder "replays" beside the save.
  static ReplayFiles FilesBeside(const std::filesystem::path& settingsFile);
  // Why `target` (--record) cannot take replays, checked before the game starts: it must be a regular
  // file or a new name, in a folder the game can write, and none of the files of `save`. Empty when it can.
  static std::string TargetProblem(const std::filesystem::path& target, const std::filesystem::path& save);

  // Starts the session's script, before its first frame and scene load.
  void Start(const Launch& launch, const StoredSettings& settings, ReplayFiles files);
  bool Recording() const { return recording_; }
  // While off, runs that start and end are not kept (the game playing itself); the session goes on.
  void KeepRuns(bool keep) { keepRuns_ = keep; }

  // The engine's part: each frame right after the input became that frame's, the notices between
  // frames as their script lines ("focus lost"), and the end of each frame.
  void RecordFrame(double delta, const Input& input);
  void RecordNotice(std::string_view line);
  // A script's `load`: the scene loads before the next frame, which the line runs.
  void RecordLoad(std::string_view scene);
  void FinishFrame();

  // The game's part: a run begins; a run is over, and once this frame ends the replay is written with
  // the values of `properties` (script paths, such as "GameController.score") of `holder` as checks.
  static void RunStarted();
  static void RunEnded(const SceneObject& holder, std::vector<std::string> properties, bool newBest);

  // Something changed the session that its lines do not hold (`why`: which line did); kept from the
  // first such change on.
  void MarkUnreproducible(std::string why);
  // False once a replay could not be written.
  bool AllWritten() const { return allWritten_; }

  // The session's script so far (without a run's end).
  std::string Script() const;

 private:
  void FlushFrames();
  void Line(std::string line);
  std::string Ending() const;
  void Write(const std::filesystem::path& file, const std::string& script);

  bool recording_ = false;
  bool keepRuns_ = true;
  bool allWritten_ = true;
  std::string unreproducible_;  // why the session cannot be played again; empty while it can
  ReplayFiles files_;
  std::string text_;
  size_t runStart_ = std::string::npos;  // where the current run begins in text_
  double delta_ = -1;                    // of the frames written so far; none yet
  long long foldedFrames_ = 0;           // frames of delta_ not written yet
  glm::vec2 screen_{0.0f};
  glm::vec2 stick_{0.0f};
  std::string loading_;  // a scene the next frame starts
  struct PendingEnd {
    Ref<SceneObject> holder;
    std::vector<std::string> properties;
    bool newBest = false;
  };
  std::vector<PendingEnd> ends_;
};

}  // namespace platform
