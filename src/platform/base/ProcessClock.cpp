/*
 * Takes a steady clock reading during static initialisation and measures from it, so changes to
 * the system time have no effect.
 */
#include "platform/base/ProcessClock.h"

#include <chrono>

namespace platform {

namespace {

const std::chrono::steady_clock::time_point processStart = std::chrono::steady_clock::now();

}  // namespace

double SecondsSinceProcessStart() {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - processStart).count();
}

}  // namespace platform
