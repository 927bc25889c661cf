#include "platform/window/Window.h"

#include <SDL_image.h>

#include <algorithm>
#include <cstdlib>
#include <string_view>

#include "platform/base/Log.h"
#include "platform/render/Renderer.h"

namespace platform {

namespace {

#if defined(__EMSCRIPTEN__)
constexpr bool kInPage = true;
#else
constexpr bool kInPage = false;
#endif

// A page draws with WebGL alone, so its window is made for it at once: the renderer would otherwise make
// the window again (and size its canvas twice) on the way to the first frame.
constexpr Uint32 kDrawingFlags = kInPage ? SDL_WINDOW_OPENGL : 0;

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

}  // namespace

Window::Window(const WindowOptions& options, const std::function<void()>& videoStarted) {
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
                             SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_HIDDEN | kDrawingFlags);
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

Window::~Window() {
  if (renderer_) SDL_DestroyRenderer(renderer_);
  if (window_) SDL_DestroyWindow(window_);
  if (started_) SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

glm::vec2 Window::PixelSize() const {
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(renderer_, &w, &h);
  return {static_cast<float>(std::max(w, 1)), static_cast<float>(std::max(h, 1))};
}

glm::vec2 Window::FromWindow(int x, int y) const {
  int w = 1, h = 1;
  SDL_GetWindowSize(window_, &w, &h);
  const glm::vec2 pixels = PixelSize();
  const glm::vec2 scale(pixels.x / static_cast<float>(std::max(w, 1)), pixels.y / static_cast<float>(std::max(h, 1)));
  return {static_cast<float>(x) * scale.x, pixels.y - static_cast<float>(y) * scale.y};
}

// A window without its icon is still a window: a missing or broken file is only logged. The icon is a
// drawing (SVG), so that loader alone is linked; a page has an icon of its own and links none.
void Window::SetIcon(const std::filesystem::path& file) {
#ifdef __EMSCRIPTEN__
  (void)file;
#else
  if (file.empty()) return;
  SDL_RWops* drawing = SDL_RWFromFile(file.c_str(), "rb");
  SDL_Surface* icon = drawing ? IMG_LoadSVG_RW(drawing) : nullptr;
  if (drawing) SDL_RWclose(drawing);
  if (!icon) {
    Log::Warning("the window's icon " + file.string() + " did not load: " + IMG_GetError());
    return;
  }
  SDL_SetWindowIcon(window_, icon);
  SDL_FreeSurface(icon);
#endif
}

void Window::ToggleFullscreen() {
  const bool full = (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
  SDL_SetWindowFullscreen(window_, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
}

}  // namespace platform
