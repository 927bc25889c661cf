/*
 * Steps one animator through its controller's states. Play and plain writes to `state` only leave
 * a request, and Advance acts on it by comparing `state` with the name last started. Each Advance
 * starts a state or moves the player on, then runs the due clip events, then poses the objects.
 * Parameters may be set before the controller is looked up, and Attach later sorts them so that
 * transitions can index them directly.
 */
#include "platform/render/Animator.h"

#include <algorithm>

#include "platform/base/Trace.h"
#include "platform/object/SceneObject.h"
#include "platform/reflect/Bind.h"
#include "platform/render/AnimationLibrary.h"
#include "platform/render/Animators.h"

namespace platform {

// The flag makes a replay of the state already playing count as a start, since the name alone
// would not differ.
void Animator::Play(std::string_view stateName) {
  state = stateName;
  restartDue_ = true;
  ++playCount_;
  Trace::Write([&] { return "animator " + GetObject().Path() + " plays " + state; });
}

void Animator::SetBool(std::string_view parameter, bool value) {
  for (auto& known : parameters_) {
    if (known.name == parameter) {
      known.value = value;
      return;
    }
  }
  // With no controller looked up yet the name can't be judged, so it is only stored and Attach
  // reports it later. Appending keeps the declared parameters' indices intact.
  if (controller_) ReportUnknownParameter(parameter, Animators::Current().Library());
  parameters_.push_back({std::string(parameter), value});
}

bool Animator::GetBool(std::string_view parameter) const {
  const auto* found = FindParameter(parameter);
  return found && found->value;
}

const AnimatorController::Parameter* Animator::FindParameter(std::string_view name) const {
  for (const auto& parameter : parameters_)
    if (parameter.name == name) return &parameter;
  return nullptr;
}

void Animator::ReportUnknownParameter(std::string_view name, AnimationLibrary& library) const {
  library.ReportOnce(controller_->file + ": no bool parameter \"" + std::string(name) + "\" (set on " +
                     GetObject().Path() + ")");
}

void Animator::OnEnable() {
  Animators::Current().Add(*this);
  // An animator that is enabled again starts its state from the beginning.
  restartDue_ = true;
}

void Animator::OnDisable() { Animators::Current().Remove(*this); }

void Animator::ResetForReuse() {
  controller_ = nullptr;
  current_ = nullptr;
  attached_ = false;
  restartDue_ = true;
  startedState_.clear();
  player_.Stop();
  parameters_.clear();
  playCount_ = 0;
  slot_ = 0;
}

void Animator::Advance(float delta, AnimationLibrary& library) {
  if (!enabled) return SetEnabled(false);  // switched off by a field write since the last tick
  // Comes before the StartDue() test because it may fill in the initial state, which then starts
  // in this same step.
  if (!attached_) Attach(library);
  // A requested start wins over transitions, which are not tried in that step.
  if (StartDue()) {
    StartState(library);
  } else if (const auto* next = DueTransition()) {
    state = next->name;
    StartState(library);
  } else {
    player_.Advance(delta);
  }
  FireDueEvents();
  if (!IsLive()) return;
  player_.Pose();
  // A start requested by an event is kept: `then` applies only when none is due.
  if (!StartDue() && current_ && current_->then != AnimatorController::kNoState && player_.Ended())
    state = controller_->states[current_->then].name;
}

void Animator::Attach(AnimationLibrary& library) {
  attached_ = true;
  if (!controller.empty()) controller_ = library.Controller(controller);
  if (!controller_) return;
  // Put in the controller's order where they stand, so that a reused animator asks nothing of the heap:
  // the declared ones first, then those set before the start that the controller does not declare.
  const size_t declaredCount = controller_->parameters.size();
  // With a and b declared and x, b set beforehand, a is inserted to give a, x, b; then b is
  // rotated forward to give a, b, x. Values set early survive, and x is reported below.
  for (size_t index = 0; index < declaredCount; ++index) {
    const auto& declared = controller_->parameters[index];
    const auto set = std::find_if(parameters_.begin() + static_cast<std::ptrdiff_t>(index), parameters_.end(),
                                  [&](const auto& parameter) { return parameter.name == declared.name; });
    const auto place = parameters_.begin() + static_cast<std::ptrdiff_t>(index);
    if (set == parameters_.end())
      parameters_.insert(place, declared);
    else
      std::rotate(place, set, set + 1);
  }
  for (size_t index = declaredCount; index < parameters_.size(); ++index)
    ReportUnknownParameter(parameters_[index].name, library);
  if (state.empty()) state = controller_->states[controller_->initialState].name;
}

void Animator::StartState(AnimationLibrary& library) {
  // Recorded even when the name turns out unknown, so a bad name stops the player once instead of
  // being retried every step.
  restartDue_ = false;
  startedState_ = state;
  current_ = controller_ ? controller_->FindState(state) : nullptr;
  if (controller_ && !current_)
    library.ReportOnce(controller_->file + ": no state \"" + state + "\" (played on " + GetObject().Path() +
                       ")");
  if (current_ && current_->clip)
    player_.Start(*current_->clip, current_->loop, GetObject(), library);
  else
    player_.Stop();
}

// The first transition whose conditions all hold wins; one without conditions always holds.
// Indexing is in range because Attach has placed every declared parameter before a state can be
// current.
const AnimatorController::State* Animator::DueTransition() const {
  if (!current_) return nullptr;
  for (const auto& transition : current_->transitions) {
    const bool holds = std::all_of(
        transition.conditions.begin(), transition.conditions.end(),
        [&](const auto& condition) { return parameters_[condition.parameter].value == condition.value; });
    if (holds) return &controller_->states[transition.to];
  }
  return nullptr;
}

void Animator::FireDueEvents() {
  while (const ClipPlayer::BoundEvent* due = player_.NextDueEvent()) {
    due->Run();
    // A receiver that started a state or put this animator away ends what is left of this span.
    if (StartDue() || !IsLive()) return;
  }
}

void BindAnimatorTypes() {
  BindComponent<Animator>("Animator")
      .Field("controller", &Animator::controller)
      .Field("state", &Animator::state)
      .Operation<&Animator::Play>("Play")
      .Operation<&Animator::SetBool>("SetBool")
      .Operation<&Animator::GetBool>("GetBool")
      .Operation<&Animator::PlayCount>("PlayCount");
}

}  // namespace platform
