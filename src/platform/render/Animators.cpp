#include "platform/render/Animators.h"

#include <algorithm>

#include "platform/object/Guarded.h"
#include "platform/object/SceneObject.h"
#include "platform/render/Animator.h"

namespace platform {

void Animators::Add(Animator& animator) {
  animator.slot_ = live_.size();
  live_.push_back(&animator);
}

void Animators::Remove(Animator& animator) {
  live_[animator.slot_] = nullptr;
  holes_ = true;
}

void Animators::AdvanceAll(float delta) {
  if (holes_) {
    std::erase(live_, nullptr);
    for (size_t i = 0; i < live_.size(); ++i) live_[i]->slot_ = i;
    holes_ = false;
  }
  const size_t count = live_.size();
  for (size_t i = 0; i < count; ++i) {
    Animator* animator = live_[i];
    if (!animator) continue;
    RunGuarded([&] { animator->Advance(delta, library_); },
               [&] { return "Animator.Advance on " + animator->GetObject().Path(); });
  }
}

}  // namespace platform
