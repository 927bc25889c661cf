#pragma once
// Animator: plays the states of its controller (assets/animations/<controller>.json) on the objects
// under its own, once a frame after routines. `state` names the state playing: writing it (data,
// scripts) starts that state at the next animation step; Play restarts it even while it plays. Bool
// parameters switch states through the controller's transitions, and clip events run on this object or
// one under it. Without a controller an animator keeps the names and moves nothing.

#include <string>
#include <string_view>
#include <vector>

#include "platform/object/Component.h"
#include "platform/render/AnimatorController.h"
#include "platform/render/ClipPlayer.h"

namespace platform {

class AnimationLibrary;

class Animator : public Component {
 public:
  std::string controller;  // read when the animator first plays
  std::string state;  // the state now playing; when the data leaves it empty, the controller's initial one

  // Restarts `stateName` from its beginning.
  void Play(std::string_view stateName);
  void SetBool(std::string_view parameter, bool value);
  bool GetBool(std::string_view parameter) const;
  int PlayCount() const { return playCount_; }

  // The frame's animation step (Animators calls it): a due start or transition, time, events, pose.
  void Advance(float delta, AnimationLibrary& library);

  void OnEnable() override;
  void OnDisable() override;
  // Back to a new animator's state, keeping its parameter list's and player's room.
  void ResetForReuse() override;

 private:
  friend class Animators;

  void Attach(AnimationLibrary& library);
  bool StartDue() const { return restartDue_ || state != startedState_; }
  void StartState(AnimationLibrary& library);
  const AnimatorController::State* DueTransition() const;
  void FireDueEvents();
  const AnimatorController::Parameter* FindParameter(std::string_view name) const;
  void ReportUnknownParameter(std::string_view name, AnimationLibrary& library) const;

  const AnimatorController* controller_ = nullptr;
  const AnimatorController::State* current_ = nullptr;
  bool attached_ = false;
  bool restartDue_ = true;
  std::string startedState_;  // what `state` held when it last started
  ClipPlayer player_;
  // The controller's parameters first, in its order (its transitions refer to them by index).
  std::vector<AnimatorController::Parameter> parameters_;
  int playCount_ = 0;
  size_t slot_ = 0;  // its place among the live animators
};

void BindAnimatorTypes();

}  // namespace platform
