#pragma once
// RunRecorder: keeps the game as the scenario script that plays it again frame for frame, from the last
// scene load on: the stored settings, clock, random generator and screen the load found (`resume`),
// every frame's delta (runs of equal ones folded into one `frames N`) and each frame's input as the game
// read it (keys, pointers, the gamepad stick, the screen's size, focus and pause notices). The game marks
// where a run starts and where it ends; at each end what was kept is written, with `expect` lines checking
// the properties the game named, to the last-run file and, for a new best, the best-run file too (both
// atomically).
//
// A replay holds one scene's stretch, not the session since the launch: each scene load starts the kept
// text afresh, so that its size and the recorder's memory stay those of one run however long the game is
// played. A fresh process given the start state plays that stretch as the session did; `watch from here`
// marks where the run itself starts, so that watching it skips its start menu.

#include <cstdint>
#include <filesystem>
#include <glm/vec2.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/Current.h"
#include "platform/object/Ref.h"
#include "platform/time/Clock.h"
#include "platform/time/Random.h"

namespace platform {

class Input;
class SceneObject;
class StoredSettings;

// What a scene's load finds, as `resume` repeats it: the scene and the entry it loads at, the screen, the
// clock between frames and the random generator.
struct SceneStart {
  std::string scene;
  std::string entry;  // empty: none
  glm::vec2 screen{0.0f};
  Clock::Standing clock;
  Random::Standing random;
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

  // Starts recording, before the session's first frame and scene load.
  void Start(ReplayFiles files);
  bool Recording() const { return recording_; }
  // While off, runs that start and end are not kept (the game playing itself); the session goes on.
  void KeepRuns(bool keep) { keepRuns_ = keep; }

  // The engine's part: each frame right after the input became that frame's, the notices between
  // frames as their script lines ("focus lost"), and the end of each frame.
  void RecordFrame(double delta, const Input& input);
  void RecordNotice(std::string_view line);
  // A scene is about to load (`settings` as stored now): what was kept so far is let go.
  void SceneLoading(const SceneStart& start, const StoredSettings& settings);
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

  // The script kept since the last scene load (without a run's end).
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
  struct PendingEnd {
    Ref<SceneObject> holder;
    std::vector<std::string> properties;
    bool newBest = false;
  };
  std::vector<PendingEnd> ends_;
};

}  // namespace platform
