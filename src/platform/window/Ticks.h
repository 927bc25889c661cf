#pragma once
// SDL's performance counter read as seconds.

#include <SDL.h>

namespace platform {

inline double Seconds(Uint64 ticks) {
  return static_cast<double>(ticks) / static_cast<double>(SDL_GetPerformanceFrequency());
}

}  // namespace platform
