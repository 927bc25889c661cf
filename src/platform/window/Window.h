#pragma once
// An SDL window (resizable, high-DPI, F11 or Alt+Enter for fullscreen; the first one fits the usable
// desktop) whose renderer is the engine's drawing target, presented with vsync. A display SDL would only
// fake (its offscreen or dummy driver) counts as no display.

#include <SDL.h>

#include <filesystem>
#include <functional>
#include <glm/vec2.hpp>
#include <string>

#include "platform/window/WindowOptions.h"

namespace platform {

class Window {
 public:
  // `videoStarted` is called once SDL's video is up, before the window is made.
  explicit Window(const WindowOptions& options, const std::function<void()>& videoStarted = {});
  ~Window();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  // Empty when the window is there to draw in; otherwise why not, naming the display.
  const std::string& Error() const { return error_; }
  SDL_Renderer* Renderer() const { return renderer_; }
  const char* RendererName() const { return info_.name ? info_.name : "unknown"; }
  bool Vsync() const { return (info_.flags & SDL_RENDERER_PRESENTVSYNC) != 0; }
  // Minimised or hidden: nothing it draws is seen.
  bool Unseen() const { return window_ && (SDL_GetWindowFlags(window_) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN)) != 0; }

  // Drawing pixels (more than the window's size on a high-DPI screen).
  glm::vec2 PixelSize() const;
  // A point in window coordinates (top-left origin) as screen pixels (bottom-left origin).
  glm::vec2 FromWindow(int x, int y) const;
  void ToggleFullscreen();

 private:
  void SetIcon(const std::filesystem::path& file);

  bool started_ = false;
  std::string error_;
  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  SDL_RendererInfo info_{};
};

}  // namespace platform
