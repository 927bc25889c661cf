#include "platform/render/Animator.h"

#include <algorithm>

#include "platform/app/Trace.h"
#include "platform/object/SceneObject.h"
#include "platform/reflect/Bind.h"

namespace platform {

void Animator::Play(std::string_view stateName) {
  state = stateName;
  ++playCount_;
  Trace::Write([&] { return "animator " + GetObject().Path() + " plays " + state; });
}

void Animator::SetBool(std::string_view parameter, bool value) {
  auto found = std::find_if(parameters_.begin(), parameters_.end(), [&](const Parameter& p) { return p.name == parameter; });
  if (found == parameters_.end())
    parameters_.push_back({std::string(parameter), value});
  else
    found->value = value;
}

bool Animator::GetBool(std::string_view parameter) const {
  for (const auto& p : parameters_)
    if (p.name == parameter) return p.value;
  return false;
}

void BindAnimatorTypes() {
  BindComponent<Animator>("Animator")
      .Field("state", &Animator::state)
      .Operation("Play", &Animator::Play)
      .Operation("SetBool", &Animator::SetBool)
      .Operation("PlayCount", &Animator::PlayCount);
}

}  // namespace platform
