/*
 * Builds the services, then advances them one frame at a time: input is settled and recorded
 * before physics and the component hooks use it, drawing follows, and pending destruction and a
 * requested scene load come last. Hooks called from here go through Guarding, which runs them in
 * RunGuarded with a description naming the component's type, the hook and the object. Scene loads,
 * focus and pause reach the recorder as well as the components, so that a replay can repeat them.
 */
#include "platform/app/Engine.h"

#include <utility>

#include "platform/base/Log.h"
#include "platform/object/Guarded.h"
#include "platform/reflect/ComponentType.h"

namespace platform {

namespace {

// Calls a hook on one component, guarded.
template <class Hook>
auto Guarding(const char* hookName, Hook hook) {
  return [hookName, hook](Component& component) {
    RunGuarded([&] { hook(component); },
               [&] { return component.Type().Name() + "." + hookName + " on " + component.GetObject().Path(); });
  };
}

template <class Hook>
void CallOnAll(World& world, const char* hookName, Hook hook) {
  world.ForEachLiveComponent(Guarding(hookName, hook));
}

}  // namespace

// Members are built in the order Engine.h declares them, whatever the order here. The project
// reads through resources and the clock takes project.physicsStep, so moving a declaration can
// hand over a service that is not built yet.
Engine::Engine(const EngineOptions& options)
    : resources(options.assets),
      project(Project::Load(resources)),
      settings(options.settingsFile.empty() ? StoredSettings::DefaultFile() : options.settingsFile),
      clock(project.physicsStep),
      random(options.seed),
      scheduler(clock),
      host(desktopHost),
      ads(project.ads),
      templates(resources),
      physics(project),
      animators(resources),
      audio(resources, clock, options.headless ? AudioOutput::Recorded : AudioOutput::Device),
      renderWorld(resources),
      scenes(world, resources, templates, clock),
      pointerRouter(world),
      renderer(world, renderWorld),
      resourcesScope_(resources),
      settingsScope_(settings),
      clockScope_(clock),
      randomScope_(random),
      inputScope_(input),
      recorderScope_(recorder),
      appScope_(app),
      schedulerScope_(scheduler),
      hostScope_(host),
      adsScope_(ads),
      templatesScope_(templates),
      physicsScope_(physics),
      animatorsScope_(animators),
      audioScope_(audio),
      renderWorldScope_(renderWorld),
      worldScope_(world),
      scenesScope_(scenes),
      pointerRouterScope_(pointerRouter) {
  input.SetScreenSize(options.screen);
  app.SetOpensAddresses(!options.headless);
}

// This body runs before any member is destroyed, so the scopes still make these services current
// during DestroyAll.
Engine::~Engine() {
  // Objects go while the services their OnDestroy may use still exist.
  world.DestroyAll();
}

void Engine::RunFrame(double delta) {
  clock.BeginFrame(delta);
  app.BeginFrame();
  ads.DeliverDue(clock.RealTime());
  if (inputSource) inputSource(*this);
  input.BeginFrame();
  recorder.RecordFrame(delta, input);
  pointerRouter.Route(input.PointerEvents(), input.ScreenSize());
  for (int steps = clock.TakePhysicsSteps(); steps > 0; --steps) PhysicsTick();
  world.StartNewComponents();
  world.ForEachFrameTicker(Guarding("OnFrame", [](Component& c) { c.OnFrame(); }));
  scheduler.RunDue();
  animators.AdvanceAll(Clock::FrameDelta());
  renderWorld.AdvanceParticles(Clock::FrameDelta());
  audio.Update();
  renderWorld.UpdateVisibility();
  renderer.DrawFrame();
  world.DestroyPending();
  // Must come before the scene load: SceneLoading clears the kept text, and a run that ended this
  // frame would lose its recorded frames.
  recorder.FinishFrame();
  if (scenes.LoadPending()) {
    const Scenes::Request request = scenes.TakeRequest();
    LoadSceneNow(request.name, request.entry);
  }
}

void Engine::PhysicsTick() {
  world.ForEachPhysicsTicker(Guarding("OnPhysicsTick", [](Component& c) { c.OnPhysicsTick(); }));
  physics.Step();
}

bool Engine::LoadSceneNow(std::string_view name, std::string_view entry) {
  CallOnAll(world, "OnSceneLoading", [](Component& c) { c.OnSceneLoading(); });
  Scenes::Request request{std::string(name), std::string(entry)};
  // After the hooks, so that settings they store are in the replay's opening; before the load, so
  // that the clock and random state are those the load starts from.
  recorder.SceneLoading({request.name, request.entry, input.SurfaceSize(), clock.Now(), random.Now()}, settings);
  return scenes.LoadNow(request);
}

void Engine::NotifyFocus(bool focused) {
  recorder.RecordNotice(focused ? "focus gained" : "focus lost");
  CallOnAll(world, "OnFocusChanged", [focused](Component& c) { c.OnFocusChanged(focused); });
}

void Engine::NotifyPause(bool paused) {
  recorder.RecordNotice(paused ? "pause on" : "pause off");
  CallOnAll(world, "OnAppPaused", [paused](Component& c) { c.OnAppPaused(paused); });
}

bool Engine::StartShow(std::function<void()> putBack) {
  // A call during a show succeeds, but keeps the first putBack and drops the new one.
  if (show_) return true;
  auto folder = std::make_unique<PrivateFolder>("show");
  if (folder->Path().empty()) {
    Log::Error("the game cannot play for show: " + folder->Problem());
    return false;
  }
  show_ = std::make_unique<ShowServices>(std::move(folder), settings, Ads::Settings());
  putBack_ = std::move(putBack);
  recorder.KeepRuns(false);
  return true;
}

void Engine::EndShow() {
  if (!show_) return;
  // Emptying putBack_ before calling it means it runs at most once, even if it ends the show
  // itself. The show's services are still held when it starts.
  if (putBack_) std::exchange(putBack_, nullptr)();
  show_.reset();
  recorder.KeepRuns(true);
}

void Engine::NotifyQuit() {
  if (quitNotified_) return;
  // Set before the hooks run, so that an OnQuit leading back here does nothing more.
  quitNotified_ = true;
  // What the show set aside is the player's again, and saves as the player's.
  EndShow();
  CallOnAll(world, "OnQuit", [](Component& c) { c.OnQuit(); });
}

}  // namespace platform
