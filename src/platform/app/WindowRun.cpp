#include "platform/app/WindowRun.h"

#include <SDL.h>
#include <SDL_image.h>

#if defined(__EMSCRIPTEN__)
#include <emscripten.h>
#endif

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <future>
#include <iostream>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/app/Gamepads.h"
#include "platform/app/SteppedFrame.h"
#include "platform/base/Log.h"
#include "platform/base/ProcessClock.h"
#include "platform/base/StartMarks.h"
#include "platform/gui/LayoutFrame.h"
#include "platform/object/World.h"
#include "platform/reflect/ComponentType.h"
#include "platform/reflect/Registry.h"
#include "platform/render/Renderer.h"

namespace platform {

namespace {

#if defined(__EMSCRIPTEN__)
constexpr bool kInPage = true;
#else
constexpr bool kInPage = false;
#endif

// Frames longer than this (a breakpoint, a dragged window) count as this long; up to it a frame runs
// in steps, so a hitch changes only time.
constexpr double kLongestFrame = 1.0 / 3.0;
// Without vsync the loop rests so as not to draw faster than this.
constexpr double kShortestFrame = 1.0 / 240.0;

bool ToKey(SDL_Keycode code, Key& key) {
  switch (code) {
    case SDLK_SPACE: key = Key::Space; return true;
    case SDLK_ESCAPE: key = Key::Escape; return true;
    case SDLK_RETURN: key = Key::Return; return true;
    case SDLK_LEFT: key = Key::Left; return true;
    case SDLK_RIGHT: key = Key::Right; return true;
    case SDLK_UP: key = Key::Up; return true;
    case SDLK_DOWN: key = Key::Down; return true;
    case SDLK_F3: key = Key::F3; return true;
    case SDLK_TAB: key = Key::Tab; return true;
    case SDLK_F11: key = Key::F11; return true;
    default: break;
  }
  if (code >= SDLK_a && code <= SDLK_z) {
    key = static_cast<Key>(static_cast<int>(Key::A) + (code - SDLK_a));
    return true;
  }
  if (code >= SDLK_0 && code <= SDLK_9) {
    key = static_cast<Key>(static_cast<int>(Key::Digit0) + (code - SDLK_0));
    return true;
  }
  return false;
}

// The display the window goes to, for messages: the display ":0" (DISPLAY).
std::string DisplayName() {
  for (const char* variable : {"WAYLAND_DISPLAY", "DISPLAY"})
    if (const char* name = std::getenv(variable); name && *name)
      return std::string("the display \"") + name + "\" (" + variable + ")";
  return "the default display";
}

// SDL's stand-ins for a display draw where nobody sees.
bool ShowsNothing(const char* driver) {
  return driver && (std::string_view(driver) == "offscreen" || std::string_view(driver) == "dummy");
}

// The first window: the size asked for, made smaller (same shape) to leave a tenth of the usable desktop
// around it, room for the window manager's frame and title, and centred on that area. A page lays out
// its canvas itself.
SDL_Rect FirstWindowPlace(const WindowOptions& options) {
  const SDL_Rect asked{SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.width, options.height};
  SDL_Rect usable{};
  if (kInPage || SDL_GetDisplayUsableBounds(0, &usable) != 0) return asked;
  constexpr double kShare = 0.9;
  const double scale = std::min({1.0, kShare * usable.w / options.width, kShare * usable.h / options.height});
  const int width = std::max(options.minimumWidth, static_cast<int>(options.width * scale));
  const int height = std::max(options.minimumHeight, static_cast<int>(options.height * scale));
  return {usable.x + (usable.w - width) / 2, usable.y + (usable.h - height) / 2, width, height};
}

// The engine's start on a thread of its own: SDL's storage for that thread (its error text) ends with it.
std::unique_ptr<Engine> StartOnThisThread(const EngineStart& start) {
  std::unique_ptr<Engine> engine = start();
  SDL_TLSCleanup();
  return engine;
}

class Window {
 public:
  // `videoStarted` is called once SDL's video is up, before the window is made.
  explicit Window(const WindowOptions& options, const std::function<void()>& videoStarted = {}) {
    // Touch and mouse stay apart: a finger is a finger, the mouse is the mouse.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_RENDER_VSYNC, "1");
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");  // QuitSignals handles them, the same way headless
    SetRenderHints();
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
      error_ = "cannot open " + DisplayName() + ": " + SDL_GetError();
      return;
    }
    started_ = true;
    if (ShowsNothing(SDL_GetCurrentVideoDriver())) {
      error_ = "cannot open " + DisplayName() + ": SDL fell back to its " + SDL_GetCurrentVideoDriver() +
               " video driver, which shows nothing (use --headless for a run without a window)";
      return;
    }
    if (videoStarted) videoStarted();
    const SDL_Rect place = FirstWindowPlace(options);
    window_ = SDL_CreateWindow(options.title.c_str(), place.x, place.y, place.w, place.h,
                               SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_HIDDEN);
    if (!window_) {
      error_ = std::string("cannot open a window on ") + DisplayName() + ": " + SDL_GetError();
      return;
    }
    SetIcon(options.icon);
    renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (!renderer_) renderer_ = SDL_CreateRenderer(window_, -1, 0);
    if (!renderer_) {
      error_ = std::string("cannot draw in a window on ") + DisplayName() + ": " + SDL_GetError();
      return;
    }
    SDL_GetRendererInfo(renderer_, &info_);
    // Making the renderer may make the window again, which forgets its minimum size.
    SDL_SetWindowMinimumSize(window_, options.minimumWidth, options.minimumHeight);
    SDL_ShowWindow(window_);
  }
  ~Window() {
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
    if (started_) SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
  }
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  // Empty when the window is there to draw in; otherwise why not, naming the display.
  const std::string& Error() const { return error_; }
  SDL_Renderer* Renderer() const { return renderer_; }
  const char* RendererName() const { return info_.name ? info_.name : "unknown"; }
  bool Vsync() const { return (info_.flags & SDL_RENDERER_PRESENTVSYNC) != 0; }

  // Drawing pixels (more than the window's size on a high-DPI screen).
  glm::vec2 PixelSize() const {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    return {static_cast<float>(std::max(w, 1)), static_cast<float>(std::max(h, 1))};
  }
  // A point in window coordinates (top-left origin) as screen pixels (bottom-left origin).
  glm::vec2 FromWindow(int x, int y) const {
    int w = 1, h = 1;
    SDL_GetWindowSize(window_, &w, &h);
    const glm::vec2 pixels = PixelSize();
    const glm::vec2 scale(pixels.x / static_cast<float>(std::max(w, 1)), pixels.y / static_cast<float>(std::max(h, 1)));
    return {static_cast<float>(x) * scale.x, pixels.y - static_cast<float>(y) * scale.y};
  }
  // A window without its icon is still a window: a missing or broken file is only logged.
  void SetIcon(const std::filesystem::path& file) {
    if (file.empty()) return;
    SDL_Surface* icon = IMG_Load(file.c_str());
    if (!icon) {
      Log::Warning("the window's icon " + file.string() + " did not load: " + IMG_GetError());
      return;
    }
    SDL_SetWindowIcon(window_, icon);
    SDL_FreeSurface(icon);
  }
  void ToggleFullscreen() {
    const bool full = (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
    SDL_SetWindowFullscreen(window_, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
  }

 private:
  bool started_ = false;
  std::string error_;
  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  SDL_RendererInfo info_{};
};

// The pointers that are down: the mouse's left button and each finger.
class Pointers {
 public:
  explicit Pointers(Input& input) : input_(input) {}

  void MouseDown(glm::vec2 at) {
    if (mouseDown_) return;
    mouseDown_ = true;
    mouseAt_ = at;
    input_.QueuePointer({PointerEvent::Phase::Down, kMouse, at});
  }
  void MouseMoved(glm::vec2 at) {
    if (!mouseDown_) return;
    mouseAt_ = at;
    input_.QueuePointer({PointerEvent::Phase::Drag, kMouse, at});
  }
  void MouseUp(glm::vec2 at) {
    if (!mouseDown_) return;
    mouseDown_ = false;
    input_.QueuePointer({PointerEvent::Phase::Up, kMouse, at});
  }

  void FingerDown(SDL_FingerID finger, glm::vec2 at) {
    FingerUp(finger, at);  // a finger reported down twice starts again
    int id = kMouse + 1;
    while (std::any_of(fingers_.begin(), fingers_.end(), [id](const Finger& f) { return f.pointer == id; })) ++id;
    fingers_.push_back({finger, id, at});
    input_.QueuePointer({PointerEvent::Phase::Down, id, at});
  }
  void FingerMoved(SDL_FingerID finger, glm::vec2 at) {
    for (Finger& f : fingers_) {
      if (f.finger != finger) continue;
      f.at = at;
      input_.QueuePointer({PointerEvent::Phase::Drag, f.pointer, at});
    }
  }
  void FingerUp(SDL_FingerID finger, glm::vec2 at) {
    for (auto f = fingers_.begin(); f != fingers_.end(); ++f) {
      if (f->finger != finger) continue;
      input_.QueuePointer({PointerEvent::Phase::Up, f->pointer, at});
      fingers_.erase(f);
      return;
    }
  }

  // Nothing stays held across a loss of focus: each pointer goes up where it was last, and clicks nothing.
  void ReleaseAll() {
    if (mouseDown_) {
      mouseDown_ = false;
      input_.QueuePointer({PointerEvent::Phase::Up, kMouse, mouseAt_, true});
    }
    for (const Finger& f : fingers_) input_.QueuePointer({PointerEvent::Phase::Up, f.pointer, f.at, true});
    fingers_.clear();
  }

 private:
  static constexpr int kMouse = 0;
  struct Finger {
    SDL_FingerID finger;
    int pointer;
    glm::vec2 at;
  };
  Input& input_;
  bool mouseDown_ = false;
  glm::vec2 mouseAt_{0.0f};
  std::vector<Finger> fingers_;
};

class EventPump {
 public:
  EventPump(Engine& engine, Window& window)
      : engine_(engine), window_(window), pointers_(engine.input), gamepads_(engine.input) {}

  // False once the window or the system asks to quit.
  bool Handle(const SDL_Event& event) {
    if (gamepads_.Handle(event)) return true;
    switch (event.type) {
      case SDL_QUIT:
      case SDL_APP_TERMINATING: return false;
      case SDL_KEYDOWN: Key(event.key); break;
      case SDL_KEYUP: KeyUp(event.key); break;
      case SDL_MOUSEBUTTONDOWN:
        if (event.button.which != SDL_TOUCH_MOUSEID && event.button.button == SDL_BUTTON_LEFT)
          pointers_.MouseDown(InPlayArea(window_.FromWindow(event.button.x, event.button.y)));
        break;
      case SDL_MOUSEBUTTONUP:
        if (event.button.which != SDL_TOUCH_MOUSEID && event.button.button == SDL_BUTTON_LEFT)
          pointers_.MouseUp(InPlayArea(window_.FromWindow(event.button.x, event.button.y)));
        break;
      case SDL_MOUSEMOTION:
        if (event.motion.which != SDL_TOUCH_MOUSEID) pointers_.MouseMoved(InPlayArea(window_.FromWindow(event.motion.x, event.motion.y)));
        break;
      case SDL_FINGERDOWN: pointers_.FingerDown(event.tfinger.fingerId, FromTouch(event.tfinger)); break;
      case SDL_FINGERMOTION: pointers_.FingerMoved(event.tfinger.fingerId, FromTouch(event.tfinger)); break;
      case SDL_FINGERUP: pointers_.FingerUp(event.tfinger.fingerId, FromTouch(event.tfinger)); break;
      case SDL_WINDOWEVENT: WindowEvent(event.window); break;
      case SDL_APP_WILLENTERBACKGROUND:
      case SDL_APP_DIDENTERBACKGROUND:
        ReleaseAll();
        Pause(true);
        break;
      case SDL_APP_DIDENTERFOREGROUND: Pause(false); break;
      case SDL_RENDER_TARGETS_RESET:
      case SDL_RENDER_DEVICE_RESET:
        // Textures are gone: the atlas is made again at the next frame.
        engine_.renderer.SetTarget(nullptr);
        engine_.renderer.SetTarget(window_.Renderer());
        break;
      default: break;
    }
    return true;
  }

  // The window, or the page around it, lost the player's attention.
  void FocusLost() {
    ReleaseAll();
    Focus(false);
  }
  void FocusGained() { Focus(true); }
  // Once a frame is shown: the pads (see Gamepads::Start).
  void StartGamepads() { gamepads_.Start(); }

 private:
  glm::vec2 FromTouch(const SDL_TouchFingerEvent& finger) const {
    const glm::vec2 pixels = window_.PixelSize();
    return InPlayArea({finger.x * pixels.x, (1.0f - finger.y) * pixels.y});
  }

  // The game sees pointers in its play area's pixels.
  static glm::vec2 InPlayArea(glm::vec2 screen) { return screen - Input::PlayAreaOrigin(); }

  void Key(const SDL_KeyboardEvent& key) {
    if (key.repeat) return;
    const bool alt = (key.keysym.mod & KMOD_ALT) != 0;
    if (key.keysym.sym == SDLK_F11 || (alt && key.keysym.sym == SDLK_RETURN)) window_.ToggleFullscreen();
    if (alt && key.keysym.sym == SDLK_RETURN) return;
    platform::Key mapped;
    if (ToKey(key.keysym.sym, mapped)) engine_.input.QueueKeyDown(mapped);
  }

  void KeyUp(const SDL_KeyboardEvent& key) {
    platform::Key mapped;
    if (ToKey(key.keysym.sym, mapped)) engine_.input.QueueKeyUp(mapped);
  }

  // Nothing stays held once the window has lost the keyboard and the pointer.
  void ReleaseAll() {
    pointers_.ReleaseAll();
    engine_.input.QueueAllKeysUp();
  }

  void WindowEvent(const SDL_WindowEvent& window) {
    switch (window.event) {
      case SDL_WINDOWEVENT_FOCUS_LOST: FocusLost(); break;
      case SDL_WINDOWEVENT_FOCUS_GAINED: Focus(true); break;
      case SDL_WINDOWEVENT_MINIMIZED:
        // Some window managers minimise without taking the focus away first.
        ReleaseAll();
        Focus(false);
        Pause(true);
        break;
      case SDL_WINDOWEVENT_RESTORED:
      case SDL_WINDOWEVENT_MAXIMIZED:
      case SDL_WINDOWEVENT_SHOWN: Pause(false); break;
      default: break;
    }
  }

  // Each told once per change.
  void Focus(bool focused) {
    if (focused == focused_) return;
    focused_ = focused;
    engine_.NotifyFocus(focused);
  }
  void Pause(bool paused) {
    if (paused == paused_) return;
    paused_ = paused;
    engine_.NotifyPause(paused);
  }

  Engine& engine_;
  Window& window_;
  Pointers pointers_;
  Gamepads gamepads_;
  bool focused_ = true;
  bool paused_ = false;
};

// Draw submissions per frame over a windowed run, printed when it was asked for a number of frames.
struct Tally {
  long long frames = 0;
  long long submissions = 0;
  int fewest = 0, most = 0;
  long long triangles = 0;

  void Add(const DrawStats& stats) {
    fewest = frames == 0 ? stats.submissions : std::min(fewest, stats.submissions);
    most = frames == 0 ? stats.submissions : std::max(most, stats.submissions);
    submissions += stats.submissions;
    triangles += stats.triangles;
    ++frames;
  }
};

// Shows a replay (OpenReplayWindow). The engine draws the recorded screen, which SDL scales into the
// window whatever its size.
class ReplayWindow : public FrameWatcher {
 public:
  explicit ReplayWindow(Window& window) : window_(window) {}

  void ShowFromHere(Engine& engine) override {
    showing_ = true;
    shownAt_ = SDL_GetPerformanceCounter();
    shownAtGameTime_ = engine.clock.RealTime();
    Aim(engine);
  }

  void FrameRan(Engine& engine) override {
    if (LeaveAsked()) App::Quit();
    if (!showing_) return;
    SDL_RenderPresent(window_.Renderer());
    Aim(engine);  // a launch may have put a new engine in place
    const double due = engine.clock.RealTime() - shownAtGameTime_;
    const double now = Seconds(SDL_GetPerformanceCounter() - shownAt_);
    if (due > now) SDL_Delay(static_cast<Uint32>((due - now) * 1000.0));
  }

  void Ended(Engine& engine) override {
    engine.renderer.SetTarget(nullptr);
    const Uint64 until = SDL_GetPerformanceCounter() + 2 * SDL_GetPerformanceFrequency();
    while (showing_ && SDL_GetPerformanceCounter() < until && !LeaveAsked()) SDL_Delay(20);
    SDL_RenderSetLogicalSize(window_.Renderer(), 0, 0);
  }

 private:
  static double Seconds(Uint64 ticks) {
    return static_cast<double>(ticks) / static_cast<double>(SDL_GetPerformanceFrequency());
  }

  void Aim(Engine& engine) {
    const glm::vec2 screen = Input::SurfaceSize();
    SDL_RenderSetLogicalSize(window_.Renderer(), static_cast<int>(screen.x), static_cast<int>(screen.y));
    engine.renderer.SetTarget(window_.Renderer());
  }

  static bool LeaveAsked() {
    SDL_Event event;
    bool leave = false;
    while (SDL_PollEvent(&event)) {
      leave = leave || event.type == SDL_QUIT || (event.type == SDL_KEYDOWN && !event.key.repeat) ||
              event.type == SDL_MOUSEBUTTONDOWN || event.type == SDL_FINGERDOWN;
    }
    return leave;
  }

  Window& window_;
  bool showing_ = false;
  Uint64 shownAt_ = 0;
  double shownAtGameTime_ = 0;
};

// One frame per call: natively in a loop, in a browser once per animation frame (the page's loop, which
// never returns to the caller, so the loop owns the engine and lives on the heap there).
class WindowLoop {
 public:
  // The engine is made on a second thread while SDL makes the window and its renderer, which is most
  // of the start and needs nothing of the engine's; SDL's video is up first, so that only the engine's
  // sound device opens beside the window's making.
  WindowLoop(const EngineStart& start, const WindowOptions& options)
      : options_(options), window_(options, [this, &start] { starting_ = std::async(std::launch::async, StartOnThisThread, start); }) {}
  // A page has one thread: its engine comes made.
  WindowLoop(std::unique_ptr<Engine> engine, const WindowOptions& options)
      : engine_(std::move(engine)), options_(options), window_(options) {}

  // Whether the window could open and the engine start; logs why the window did not (the engine's
  // start logs its own).
  bool Open() {
    if (starting_.valid()) engine_ = starting_.get();
    if (!window_.Error().empty()) {
      Log::Error(window_.Error());
      return false;
    }
    if (!engine_) return false;
    pump_.emplace(*engine_, window_);
    engine_->renderer.SetTarget(window_.Renderer());
    MarkStartMoment("window open");
    start_ = SDL_GetPerformanceCounter();
    return true;
  }

  // False once the game or the player quits, or the frames asked for are done.
  bool Step() {
    if (options_.frames >= 0 && tally_.frames >= options_.frames) return false;
    SDL_Event event;
    bool open = true;
    while (SDL_PollEvent(&event)) open = pump_->Handle(event) && open;
    if (!open) return false;
    screen_ = window_.PixelSize();
    engine_->input.SetScreenSize(screen_);

    // Whole microseconds: a replay writes each frame's length in a few digits and reads back the same.
    const Uint64 now = SDL_GetPerformanceCounter();
    const long long micros = std::llround(Seconds(now - start_) * 1e6);
    const double delta = std::min(kLongestFrame, static_cast<double>(micros - lastMicros_) / 1e6);
    lastMicros_ = micros;
    RunSteppedFrame(*engine_, delta);
    SDL_RenderPresent(window_.Renderer());
    if (tally_.frames == 0) {
      firstFrameAfter_ = SecondsSinceProcessStart();
      MarkStartMoment("first frame drawn");
    }
    pump_->StartGamepads();
    tally_.Add(engine_->renderer.LastFrame());
    if (engine_->QuitRequested()) return false;
    if (const std::filesystem::path replay = engine_->app.TakeReplayRequest(); !replay.empty())
      return WatchAndComeBack(replay);
    if (kMayRest && !window_.Vsync()) {
      const double spent = Seconds(SDL_GetPerformanceCounter() - now);
      if (spent < kShortestFrame) SDL_Delay(static_cast<Uint32>((kShortestFrame - spent) * 1000.0));
    }
    return true;
  }

  // The game goes (saving as at a quit), the replay shows in this window, and a new game comes back;
  // false when it could not.
  bool WatchAndComeBack(const std::filesystem::path& replay) {
    if (!options_.watchReplay || !options_.relaunch) return true;
    engine_->NotifyQuit();
    engine_->renderer.SetTarget(nullptr);
    pump_.reset();
    engine_.reset();
    ReplayWindow shown(window_);
    options_.watchReplay(replay, shown);
    engine_ = options_.relaunch();
    if (!engine_) return false;
    pump_.emplace(*engine_, window_);
    engine_->renderer.SetTarget(window_.Renderer());
    // The time spent watching is no frame of the game's.
    lastMicros_ = std::llround(Seconds(SDL_GetPerformanceCounter() - start_) * 1e6);
    return true;
  }

  Engine& GetEngine() { return *engine_; }

  // Told by the page the moment it is hidden, left or blurred: frames stop while a page is hidden, so
  // what losing focus does (saving, pausing) cannot wait for the next one. And when it is seen again.
  void FocusLost() { pump_->FocusLost(); }
  void FocusGained() { pump_->FocusGained(); }

  // False when the screenshot asked for could not be written.
  bool Finish() {
    if (!engine_) return false;  // the game could not come back from a replay
    engine_->NotifyQuit();
    const bool pictured = WriteScreenshotIfAsked();
    engine_->renderer.SetTarget(nullptr);
    if (options_.frames >= 0) PrintTally();
    return pictured;
  }

 private:
  bool WriteScreenshotIfAsked() {
    if (options_.screenshot.empty()) return true;
    std::string error;
    if (!engine_->renderer.WriteScreenshot(options_.screenshot, error)) {
      Log::Error("--screenshot: " + error);
      return false;
    }
    std::cout << "wrote " << options_.screenshot.string() << std::endl;
    return true;
  }

  void PrintTally() const {
    const Tally& t = tally_;
    std::cout << "window: " << t.frames << " frames drawn at " << screen_.x << "x" << screen_.y << " by the "
              << window_.RendererName() << " renderer (vsync " << (window_.Vsync() ? "on" : "off") << ") in "
              << Seconds(SDL_GetPerformanceCounter() - start_) << " s; draw submissions per frame: "
              << (t.frames ? static_cast<double>(t.submissions) / static_cast<double>(t.frames) : 0.0)
              << " on average, " << t.fewest << " to " << t.most << "; triangles per frame: "
              << (t.frames ? t.triangles / t.frames : 0) << "; first frame presented "
              << std::lround(firstFrameAfter_ * 1000.0) << " ms after the start" << std::endl;
  }

  static constexpr bool kMayRest = !kInPage;  // a page's frames are paced by the browser

  static double Seconds(Uint64 ticks) {
    return static_cast<double>(ticks) / static_cast<double>(SDL_GetPerformanceFrequency());
  }

  std::unique_ptr<Engine> engine_;
  WindowOptions options_;
  std::future<std::unique_ptr<Engine>> starting_;  // before the window, which starts it
  Window window_;
  std::optional<EventPump> pump_;  // made again with each engine
  Tally tally_;
  Uint64 start_ = 0;
  long long lastMicros_ = 0;  // of the last frame's start, since start_
  glm::vec2 screen_{0.0f};
  double firstFrameAfter_ = 0;
};

#if defined(__EMSCRIPTEN__)
WindowLoop* pageLoop = nullptr;  // the page's one loop, for the page's own events

// For the page's tests: whether an object is active ("active"), where an interface element's centre is on
// the whole screen ("centre": x y in pixels from the top-left), or a component's field ("Type.field"); as
// text, or why it cannot be read.
std::string ReadOf(World& world, std::string_view selector, std::string_view property) {
  SceneObject* object = world.Find(selector);
  if (!object) return "error: no object matches " + std::string(selector);
  if (property == "active") return object->ActiveInHierarchy() ? "true" : "false";
  if (property == "centre") {
    const std::optional<ScreenRect> rect = ScreenRectOf(*object);
    if (!rect) return "error: " + object->Path() + " is not an interface element";
    const glm::vec2 centre = rect->Centre() + Input::PlayAreaOrigin();
    return std::to_string(centre.x) + " " + std::to_string(Input::SurfaceSize().y - centre.y);
  }
  const size_t dot = property.find('.');
  const ComponentType* type = Registry::Instance().FindComponent(property.substr(0, dot));
  Component* component = type ? object->GetComponent(*type) : nullptr;
  const FieldDesc* field = component && dot != std::string_view::npos ? type->FindField(property.substr(dot + 1)) : nullptr;
  if (!field) return "error: " + object->Path() + " has no " + std::string(property);
  return field->type->Get(field->address(type->Data(*component))).ToString();
}

#endif

}  // namespace

namespace {

// --replay: a window of its own.
class ReplayInItsWindow : public FrameWatcher {
 public:
  explicit ReplayInItsWindow(const WindowOptions& options) : window_(options), shown_(window_) {}
  const std::string& Error() const { return window_.Error(); }
  void FrameRan(Engine& engine) override { shown_.FrameRan(engine); }
  void ShowFromHere(Engine& engine) override { shown_.ShowFromHere(engine); }
  void Ended(Engine& engine) override { shown_.Ended(engine); }

 private:
  Window window_;
  ReplayWindow shown_;
};

}  // namespace

std::unique_ptr<FrameWatcher> OpenReplayWindow(const WindowOptions& options) {
  auto window = std::make_unique<ReplayInItsWindow>(options);
  if (window->Error().empty()) return window;
  Log::Error(window->Error());
  return nullptr;
}

#if defined(__EMSCRIPTEN__)
// Called by the page (web/shell.html) from its visibilitychange, pagehide, freeze and blur events, between
// two frames.
extern "C" EMSCRIPTEN_KEEPALIVE void emberline_page_left() {
  if (pageLoop) pageLoop->FocusLost();
}

extern "C" EMSCRIPTEN_KEEPALIVE void emberline_page_back() {
  if (pageLoop) pageLoop->FocusGained();
}

extern "C" EMSCRIPTEN_KEEPALIVE const char* emberline_page_read(const char* selector, const char* property) {
  static std::string text;
  text = pageLoop ? ReadOf(pageLoop->GetEngine().world, selector, property) : "error: the game is not running";
  return text.c_str();
}
#endif

bool DisplayAvailable() {
#if defined(__EMSCRIPTEN__)
  // A page has its canvas; the same program under node (scripts, tests) has none.
  return EM_ASM_INT(return typeof document != 'undefined') != 0;
#else
  const char* driver = std::getenv("SDL_VIDEODRIVER");
  if (driver && std::string_view(driver) == "dummy") return false;
  return std::getenv("DISPLAY") || std::getenv("WAYLAND_DISPLAY");
#endif
}

int RunInWindow(const EngineStart& start, const WindowOptions& options) {
#if defined(__EMSCRIPTEN__)
  // The page's loop outlives this call: the loop and its engine stay for the life of the page.
  std::unique_ptr<Engine> engine = start();
  if (!engine) return 1;
  auto* loop = new WindowLoop(std::move(engine), options);
  if (!loop->Open()) return 1;
  pageLoop = loop;
  emscripten_set_main_loop_arg(
      [](void* state) {
        auto* running = static_cast<WindowLoop*>(state);
        if (running->Step()) return;
        emscripten_cancel_main_loop();
        pageLoop = nullptr;
        running->Finish();
        EM_ASM(if (Module.onGameEnded) Module.onGameEnded(););
      },
      loop, 0, 1);
  return 0;
#else
  WindowLoop loop(start, options);
  if (!loop.Open()) return 1;
  while (loop.Step()) {
  }
  return loop.Finish() ? 0 : 1;
#endif
}

}  // namespace platform
