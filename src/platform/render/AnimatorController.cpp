/*
 * Looks a state up by exact name; the first match wins, null if none.
 */
#include "platform/render/AnimatorController.h"

namespace platform {

const AnimatorController::State* AnimatorController::FindState(std::string_view name) const {
  for (const State& state : states)
    if (state.name == name) return &state;
  return nullptr;
}

}  // namespace platform
