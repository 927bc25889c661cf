/*
 * Builds an engine on the gameplay scene and steps it by a fixed 1/60 s, so equal numbers of calls
 * cover equal game time on any machine. Set-up order matters: the overrides follow the start-up
 * steps that would overwrite them.
 */
#include "support/LiveRun.h"

#include <filesystem>
#include <stdexcept>

#include "GameTypes.h"
#include "core/GameController.h"
#include "enemies/EnemySpawner.h"
#include "platform/base/BuildSettings.h"
#include "world/GroundController.h"

namespace {

constexpr double kFrame = 1.0 / 60.0;
constexpr long long kFramesPerJump = 60;

platform::EngineOptions BenchOptions() {
  platform::EngineOptions options;
  options.assets = platform::BuildSettings::kDefaultAssetRoot;
  options.settingsFile = std::filesystem::temp_directory_path() / "emberline-bench-settings.json";
  // A file left by an earlier run would carry its settings into this one; removing a missing file
  // is no error.
  std::filesystem::remove(options.settingsFile);
  return options;
}

}  // namespace

LiveRun::LiveRun() {
  BindGameTypes();
  engine_ = std::make_unique<platform::Engine>(BenchOptions());
  if (!engine_->LoadSceneNow("Gameplay")) throw std::runtime_error("the gameplay scene does not load");
  game_ = &platform::Find("GameController")->RequireComponent<GameController>();
  engine_->RunFrame(kFrame);
  // After the ground's start, which sets the limit to the whole pool.
  platform::Find("GroundController")->RequireComponent<GroundController>().segmentSpawnLimit = 1;
  game_->PlayerStart();
  game_->isGod = true;
  game_->isGodTimeMax = 1e30f;
  // After PlayerStart, which sets the crowd's size for a new run.
  platform::SceneObject& spawner = *platform::Find("EnemySpawner");
  spawner.RequireComponent<EnemySpawner>().maximumEnemies = 0;
}

LiveRun::~LiveRun() = default;

void LiveRun::Frame() {
  // Counting before the test puts the jumps on calls 60, 120 and so on, never on the first.
  if (++frames_ % kFramesPerJump == 0) engine_->input.QueueKeyDown(platform::Key::Space);
  engine_->RunFrame(kFrame);
}

bool LiveRun::StillRunning() const {
  // Areal counts too, since a check may land in the middle of a jump.
  const bool onTheMove = game_->playerState == PlayerState::Running || game_->playerState == PlayerState::Areal;
  return onTheMove && !game_->paused;
}
