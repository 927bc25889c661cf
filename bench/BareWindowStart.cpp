// The yardstick of the game's window start: a bare SDL window opened the way the game opens its own (the
// same hints, flags, size and renderer), one frame cleared and presented, and the time from the process's
// start to that present printed on the line the game prints after a window run:
//   window: first frame presented N ms after the start
// What the game takes beyond this is its own start: engine, scene, fonts and the first frame's drawing.
// Not a Google Benchmark program: one start is one measurement, so scripts/bench runs it many times.

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <iostream>

#include "platform/base/ProcessClock.h"
#include "platform/render/Renderer.h"

namespace {

// The game's first window: 1280 x 720, made smaller (same shape) to leave a tenth of the usable desktop.
SDL_Rect FirstWindowPlace() {
  constexpr int kWidth = 1280, kHeight = 720;
  SDL_Rect usable{};
  if (SDL_GetDisplayUsableBounds(0, &usable) != 0) return {SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, kWidth, kHeight};
  const double scale = std::min({1.0, 0.9 * usable.w / kWidth, 0.9 * usable.h / kHeight});
  const int width = static_cast<int>(kWidth * scale), height = static_cast<int>(kHeight * scale);
  return {usable.x + (usable.w - width) / 2, usable.y + (usable.h - height) / 2, width, height};
}

}  // namespace

int main() {
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  SDL_SetHint(SDL_HINT_RENDER_VSYNC, "1");
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  platform::SetRenderHints();
  if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    std::cerr << "BareWindowStart: cannot open the display: " << SDL_GetError() << "\n";
    return 1;
  }
  const SDL_Rect place = FirstWindowPlace();
  SDL_Window* window = SDL_CreateWindow("Bare window", place.x, place.y, place.w, place.h,
                                        SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_HIDDEN);
  SDL_Renderer* renderer = window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC)
                                  : nullptr;
  if (window && !renderer) renderer = SDL_CreateRenderer(window, -1, 0);
  if (!renderer) {
    std::cerr << "BareWindowStart: cannot open a window: " << SDL_GetError() << "\n";
    return 1;
  }
  SDL_SetWindowMinimumSize(window, 320, 180);
  SDL_ShowWindow(window);
  SDL_Event event;
  while (SDL_PollEvent(&event)) {
  }
  SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
  SDL_RenderClear(renderer);
  SDL_RenderPresent(renderer);
  std::cout << "window: first frame presented " << std::lround(platform::SecondsSinceProcessStart() * 1000.0)
            << " ms after the start" << std::endl;
  SDL_DestroyRenderer(renderer);
  SDL_DestroyWindow(window);
  SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
  return 0;
}
