/*
 * Steps the live animators one after another, each in its own guard and all with the same shared
 * animation library.
 */
#include "platform/render/Animators.h"

#include <algorithm>

#include "platform/object/Guarded.h"
#include "platform/object/SceneObject.h"
#include "platform/render/Animator.h"

namespace platform {

void Animators::Add(Animator& animator) { live_.Add(animator); }

void Animators::Remove(Animator& animator) { live_.Remove(animator); }

void Animators::AdvanceAll(float delta) {
  live_.Compact();
  // Fixed before the loop, so animators added by a step are not reached in this pass.
  const size_t count = live_.Size();
  for (size_t i = 0; i < count; ++i) {
    Animator* animator = live_[i];
    if (!animator) continue;
    RunGuarded([&] { animator->Advance(delta, library_); },
               [&] { return "Animator.Advance on " + animator->GetObject().Path(); });
  }
}

}  // namespace platform
