#pragma once
// Engine: owns every service and runs the frame in its fixed order (docs/ARCHITECTURE.md, "The frame").
// While it exists its services are the current ones.

#include <filesystem>
#include <glm/vec2.hpp>
#include <functional>
#include <memory>
#include <string>

#include "platform/ads/Ads.h"
#include "platform/app/App.h"
#include "platform/app/QuitSignals.h"
#include "platform/app/RunRecorder.h"
#include "platform/app/ShowServices.h"
#include "platform/base/Project.h"
#include "platform/base/Resources.h"
#include "platform/storage/StoredSettings.h"
#include "platform/audio/Audio.h"
#include "platform/gui/PointerRouter.h"
#include "platform/host/DesktopHost.h"
#include "platform/host/Host.h"
#include "platform/input/Input.h"
#include "platform/object/Scenes.h"
#include "platform/object/Templates.h"
#include "platform/object/World.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/render/RenderWorld.h"
#include "platform/render/Renderer.h"
#include "platform/render/Animators.h"
#include "platform/time/Clock.h"
#include "platform/time/Random.h"
#include "platform/time/Scheduler.h"

namespace platform {

struct EngineOptions {
  std::filesystem::path assets;
  std::filesystem::path settingsFile;
  std::uint32_t seed = 1;
  glm::vec2 screen{1920.0f, 1080.0f};
  bool headless = true;
};

class Engine {
 public:
  // Reads the project file; a broken one is logged and the defaults are used.
  explicit Engine(const EngineOptions& options);
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  // One whole frame of `delta` seconds of real time.
  void RunFrame(double delta);
  // One fixed physics step of a frame: the OnPhysicsTick pass, then the simulation's step.
  void PhysicsTick();
  // Loads a scene between frames, as a requested load does at a frame's end; false (logged) when it fails.
  // Components hear of it first (OnSceneLoading), and the recorder starts its replay afresh there.
  // `entry`: the word the scene's components read as they start (Scenes::Entry); empty for none.
  bool LoadSceneNow(std::string_view name, std::string_view entry = {});

  void NotifyFocus(bool focused);
  void NotifyPause(bool paused);
  // The game's own Quit, or a signal to stop (QuitSignals).
  bool QuitRequested() const { return app.QuitRequested() || QuitSignals::Received() != 0; }
  // Tells every component that the app quits (ending a show first). Called once, before the engine goes.
  void NotifyQuit();

  // The game playing for show (the main menu's attract mode) plays, until EndShow, on ShowServices (a
  // throw-away store seeded from the player's, a muted host, no ads) and keeps no runs as replays.
  // `putBack` runs at the show's end, before the player's services are current again, also when the
  // show ends because the game quits: the game gives back there what it set aside for the show. False,
  // logged, when there is no private folder for the store; nothing changes then.
  bool StartShow(std::function<void()> putBack);
  void EndShow();
  bool InShow() const { return show_ != nullptr; }

  Resources resources;
  const Project project;
  StoredSettings settings;
  Clock clock;
  Random random;
  Input input;
  RunRecorder recorder;  // off until started
  App app;
  Scheduler scheduler;
  DesktopHost desktopHost;
  Host host;
  Ads ads;  // outlives the world, which may hold a shown ad
  Templates templates;
  PhysicsWorld physics;     // outlives the world, whose colliders and bodies leave it
  Animators animators;      // outlives the world, whose animators leave it
  Audio audio;              // outlives the world, whose audio sources leave it
  RenderWorld renderWorld;  // outlives the world, whose cameras and drawables leave it
  World world;
  Scenes scenes;
  PointerRouter pointerRouter;
  Renderer renderer;  // draws only while it has a target (a window, a screenshot)
  // What plays in a player's place (the game's autopilot): it queues each frame's input just before the
  // frame reads it. Empty: only the window or the script gives input.
  std::function<void(Engine&)> inputSource;

 private:
  CurrentService<Resources>::Scope resourcesScope_;
  CurrentService<StoredSettings>::Scope settingsScope_;
  CurrentService<Clock>::Scope clockScope_;
  CurrentService<Random>::Scope randomScope_;
  CurrentService<Input>::Scope inputScope_;
  CurrentService<RunRecorder>::Scope recorderScope_;
  CurrentService<App>::Scope appScope_;
  CurrentService<Scheduler>::Scope schedulerScope_;
  CurrentService<Host>::Scope hostScope_;
  CurrentService<Ads>::Scope adsScope_;
  CurrentService<Templates>::Scope templatesScope_;
  CurrentService<PhysicsWorld>::Scope physicsScope_;
  CurrentService<Animators>::Scope animatorsScope_;
  CurrentService<Audio>::Scope audioScope_;
  CurrentService<RenderWorld>::Scope renderWorldScope_;
  CurrentService<World>::Scope worldScope_;
  CurrentService<Scenes>::Scope scenesScope_;
  CurrentService<PointerRouter>::Scope pointerRouterScope_;
  bool quitNotified_ = false;
  std::unique_ptr<ShowServices> show_;  // after the scopes above: its own go first
  std::function<void()> putBack_;
};

}  // namespace platform
