#include "platform/app/WindowRun.h"

#include <SDL.h>

#include <algorithm>
#include <cstdlib>
#include <memory>

#include "platform/app/Log.h"
#include "platform/object/Scenes.h"

namespace platform {

namespace {

// Frames longer than this (a breakpoint, a dragged window) count as this long, so nothing jumps.
constexpr double kLongestFrame = 1.0 / 3.0;

bool ToKey(SDL_Keycode code, Key& key) {
  switch (code) {
    case SDLK_SPACE: key = Key::Space; return true;
    case SDLK_ESCAPE: key = Key::Escape; return true;
    case SDLK_RETURN: key = Key::Return; return true;
    case SDLK_LEFT: key = Key::Left; return true;
    case SDLK_RIGHT: key = Key::Right; return true;
    case SDLK_UP: key = Key::Up; return true;
    case SDLK_DOWN: key = Key::Down; return true;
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

class Window {
 public:
  explicit Window(const WindowOptions& options) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return;
    window_ = SDL_CreateWindow("Emberline", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.width,
                               options.height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (window_) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_PRESENTVSYNC);
  }
  ~Window() {
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
  }
  bool Ready() const { return renderer_ != nullptr; }
  glm::vec2 PixelSize() const {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    return {static_cast<float>(w), static_cast<float>(h)};
  }
  void Present() {
    // The night sky; scenes draw over it once drawing exists.
    SDL_SetRenderDrawColor(renderer_, 18, 12, 28, 255);
    SDL_RenderClear(renderer_);
    SDL_RenderPresent(renderer_);
  }
  SDL_Window* Handle() const { return window_; }

 private:
  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
};

// Feeds one SDL event to the engine; false when the window asks to close.
bool HandleEvent(Engine& engine, const SDL_Event& event, const Window& window) {
  const glm::vec2 size = window.PixelSize();
  switch (event.type) {
    case SDL_QUIT: return false;
    case SDL_KEYDOWN: {
      Key key;
      if (!event.key.repeat && ToKey(event.key.keysym.sym, key)) engine.input.QueueKeyDown(key);
      break;
    }
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
    case SDL_MOUSEMOTION: {
      if (event.type == SDL_MOUSEMOTION && !(event.motion.state & SDL_BUTTON_LMASK)) break;
      int windowWidth = 1, windowHeight = 1;
      SDL_GetWindowSize(window.Handle(), &windowWidth, &windowHeight);
      const float scale = size.x / static_cast<float>(windowWidth);
      const int x = event.type == SDL_MOUSEMOTION ? event.motion.x : event.button.x;
      const int y = event.type == SDL_MOUSEMOTION ? event.motion.y : event.button.y;
      const auto phase = event.type == SDL_MOUSEBUTTONDOWN ? PointerEvent::Phase::Down
                         : event.type == SDL_MOUSEBUTTONUP ? PointerEvent::Phase::Up
                                                           : PointerEvent::Phase::Drag;
      engine.input.QueuePointer({phase, 0, {static_cast<float>(x) * scale, size.y - static_cast<float>(y) * scale}});
      break;
    }
    case SDL_WINDOWEVENT:
      if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) engine.NotifyFocus(false);
      if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) engine.NotifyFocus(true);
      if (event.window.event == SDL_WINDOWEVENT_MINIMIZED) engine.NotifyPause(true);
      if (event.window.event == SDL_WINDOWEVENT_RESTORED) engine.NotifyPause(false);
      break;
    default: break;
  }
  return true;
}

}  // namespace

bool DisplayAvailable() {
  const char* driver = std::getenv("SDL_VIDEODRIVER");
  if (driver && std::string_view(driver) == "dummy") return false;
  return std::getenv("DISPLAY") || std::getenv("WAYLAND_DISPLAY");
}

int RunInWindow(Engine& engine, const WindowOptions& options) {
  Window window(options);
  if (!window.Ready()) {
    Log::Error(std::string("cannot open a window: ") + SDL_GetError());
    return 1;
  }
  const Uint64 frequency = SDL_GetPerformanceFrequency();
  const Uint64 start = SDL_GetPerformanceCounter();
  Uint64 last = start;
  std::string titledScene;
  for (int frame = 0; options.frames < 0 || frame < options.frames; ++frame) {
    SDL_Event event;
    bool open = true;
    while (SDL_PollEvent(&event)) open = open && HandleEvent(engine, event, window);
    if (!open) break;
    engine.input.SetScreenSize(window.PixelSize());

    const Uint64 now = SDL_GetPerformanceCounter();
    const double delta = std::min(kLongestFrame, static_cast<double>(now - last) / static_cast<double>(frequency));
    last = now;
    engine.RunFrame(delta, static_cast<double>(now - start) / static_cast<double>(frequency));
    if (titledScene != Scenes::ActiveName()) {
      titledScene = Scenes::ActiveName();
      SDL_SetWindowTitle(window.Handle(), ("Emberline - " + titledScene).c_str());
    }
    window.Present();
    if (engine.QuitRequested()) break;
  }
  engine.NotifyQuit();
  return 0;
}

}  // namespace platform
