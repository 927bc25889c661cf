#pragma once
// The pose of the character's body. For now: the body animator and the calls of the run loop; aiming,
// facing and the death dissolve come with the player's body.

#include "platform/object/Component.h"
#include "platform/object/Ref.h"
#include "platform/render/Animator.h"

class PlayerBodyDecorator : public platform::Component {
 public:
  static void Bind();

  platform::Ref<platform::Animator> bodyAnimator;

  void DieAnimation() {}
  void ResetPose() {}
};
