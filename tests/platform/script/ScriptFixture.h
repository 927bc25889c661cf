/*
 * Gives script tests a component that records what the engine brings it, and a fixture that runs
 * script text against a real engine. Constructing the fixture binds the probe types, writes a
 * small project into a new temporary folder and starts an engine on it. Run then executes a script
 * in that engine and returns the printed text, so world, settings and log carry over between runs
 * of one test, while summary_ holds only the latest counts.
 */
#pragma once
// A small engine on a scratch assets folder, with a probe component bound for scripts to walk, call and
// watch, and a way to run script text against it.

#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/app/Engine.h"
#include "platform/script/LogRecorder.h"
#include "platform/script/ScriptRunner.h"
#include "platform/reflect/Bind.h"

namespace script_test {

enum class ProbeMood { Calm, Angry };

// An element type for the probe's list, so that paths can index a list and go on through a record
// into a reference.
struct ProbeRecord {
  int health = 0;
  platform::Ref<platform::SceneObject> pointer;
};

// The first group of fields is bound for scripts to read and write, and their initial values are
// what the tests expect. The counters after it are not bound; tests read them directly in C++.
class ScriptProbe : public platform::Component {
 public:
  int count = 3;
  float speed = 1.5f;
  std::string label = "probe";
  ProbeMood mood = ProbeMood::Calm;
  glm::vec3 offset{1, 2, 3};
  std::vector<ProbeRecord> records;
  platform::Ref<platform::SceneObject> target;
  platform::Ref<ScriptProbe> partner;
  // A script sets this to make the next frame ask the application to quit.
  bool quitInFrame = false;

  // What the frames and notifications brought.
  int frames = 0;
  int spaceDowns = 0;
  int pointerDowns = 0;
  int lastPointer = -1;
  int spaceHeldFrames = 0;
  float longestDelta = 0;
  std::vector<int> framesWithTarget;  // the frames (counted from 1) that went on to draw into its target
  // Null unless a test sets it, and until then framesWithTarget stays empty.
  const platform::Renderer* watchedRenderer = nullptr;
  bool focused = true;
  bool paused = false;
  int focusChanges = 0;
  int pauseChanges = 0;

  int Twice(int value) { return value * 2; }
  // The two overloads return their parameter's type as text, which shows a test which one a script
  // call reached.
  std::string Pick(int) { return "int"; }
  std::string Pick(std::string) { return "string"; }
  void Break() { throw std::runtime_error("the probe broke"); }
  void Complain(std::string text) { platform::Log::Error(text); }

  void OnFrame() override {
    // Counted first, so the frame numbers stored below start at 1.
    ++frames;
    longestDelta = std::max(longestDelta, platform::Clock::FrameDelta());
    if (watchedRenderer && watchedRenderer->HasTarget()) framesWithTarget.push_back(frames);
    if (platform::Input::KeyWentDown(platform::Key::Space)) ++spaceDowns;
    if (platform::Input::KeyHeld(platform::Key::Space)) ++spaceHeldFrames;
    for (const auto& event : platform::Input::PointerEvents()) {
      if (event.phase == platform::PointerEvent::Phase::Down) ++pointerDowns;
      // With several events in a frame the last one wins, and a frame without events keeps the
      // earlier value.
      lastPointer = event.pointer;
    }
    // Asked for last, so the quitting frame is still recorded in full.
    if (quitInFrame) platform::App::Quit();
  }
  void OnFocusChanged(bool value) override {
    focused = value;
    ++focusChanges;
  }
  void OnAppPaused(bool value) override {
    paused = value;
    ++pauseChanges;
  }
};

inline bool BindProbeTypes() {
  // The static local runs the bindings once per process, although each test constructs a new
  // fixture; later calls just return the stored value.
  static const bool bound = [] {
    using namespace platform;
    BindEnum<ProbeMood>("ProbeMood", {{"Calm", ProbeMood::Calm}, {"Angry", ProbeMood::Angry}});
    BindRecord<ProbeRecord>("ProbeRecord")
        .Field("health", &ProbeRecord::health)
        .Field("pointer", &ProbeRecord::pointer);
    // Pick is overloaded, so each binding needs a cast to select one address. Both go under the
    // same name, which leaves the choice to the arguments of the script call.
    BindComponent<ScriptProbe>("ScriptProbe")
        .Field("count", &ScriptProbe::count)
        .Field("speed", &ScriptProbe::speed)
        .Field("label", &ScriptProbe::label)
        .Field("mood", &ScriptProbe::mood)
        .Field("offset", &ScriptProbe::offset)
        .Field("records", &ScriptProbe::records)
        .Field("target", &ScriptProbe::target)
        .Field("partner", &ScriptProbe::partner)
        .Field("quitInFrame", &ScriptProbe::quitInFrame)
        .Operation<&ScriptProbe::Twice>("Twice")
        .Operation<static_cast<std::string (ScriptProbe::*)(int)>(&ScriptProbe::Pick)>("Pick")
        .Operation<static_cast<std::string (ScriptProbe::*)(std::string)>(&ScriptProbe::Pick)>("Pick")
        .Operation<&ScriptProbe::Break>("Break")
        .Operation<&ScriptProbe::Complain>("Complain");
    return true;
  }();
  return bound;
}

inline void WriteFile(const std::filesystem::path& file, std::string_view text) {
  // An output stream does not create missing folders, and scenes/ and templates/ do not exist
  // before their first file.
  std::filesystem::create_directories(file.parent_path());
  std::ofstream(file) << text;
}

// A project whose first scene is "Probe", that scene, and the template "Gem".
inline std::filesystem::path MakeAssets() {
  // mkdtemp replaces the six X characters in place, so the pattern has to be a writable string,
  // and each fixture gets a folder of its own.
  std::string pattern = (std::filesystem::temp_directory_path() / "emberline-script-XXXXXX").string();
  if (!::mkdtemp(pattern.data())) throw std::runtime_error("cannot make a scratch folder");
  const std::filesystem::path folder = pattern;
  WriteFile(folder / "project.json", R"({"firstScene": "Probe"})");
  WriteFile(folder / "scenes/Probe.json",
            R"({"objects": [{"name": "Loaded", "components": [{"type": "ScriptProbe", "count": 7}]}]})");
  WriteFile(folder / "templates/Gem.json", R"({"name": "Gem", "components": [{"type": "ScriptProbe"}]})");
  return folder;
}

class ScriptFixture : public ::testing::Test {
 protected:
  ~ScriptFixture() override { std::filesystem::remove_all(folder_); }

  ScriptProbe& AddProbe(std::string name, platform::SceneObject* parent = nullptr) {
    return engine_.world.CreateObject(std::move(name), parent).AddComponent<ScriptProbe>();
  }

  // What the script printed, as a script named "probe.scn"; the counts land in summary_.
  std::string Run(std::string_view script) {
    std::ostringstream out;
    // The last value is the frame length in seconds, so 60 frames make one second of game time.
    platform::ScriptContext context{engine_, log_, out, 1.0 / 60.0};
    summary_ = platform::RunScript(script, "probe.scn", context);
    return out.str();
  }

  // The declaration order is the construction order: types are bound and the project files written
  // before the engine starts on that folder. The recorder comes before the engine and, as members
  // are destroyed in reverse, also outlives it.
  bool bound_ = BindProbeTypes();
  std::filesystem::path folder_ = MakeAssets();
  platform::LogRecorder log_;
  platform::Engine engine_{{folder_, folder_ / "settings.json", 1, {1920.0f, 1080.0f}, true}};
  platform::ScriptSummary summary_;
};

}  // namespace script_test
