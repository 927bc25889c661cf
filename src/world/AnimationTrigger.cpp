/*
 * Drives the animator on the referenced object, which must have one, through a pair of bools.
 */
#include "world/AnimationTrigger.h"

#include "platform/object/SceneObject.h"
#include "platform/reflect/Bind.h"
#include "platform/render/Animator.h"

void AnimationTrigger::Bind() {
  platform::BindComponent<AnimationTrigger>("AnimationTrigger")
      .Field("animator", &AnimationTrigger::animator)
      .Operation<&AnimationTrigger::GoToAttack>("GoToAttack")
      .Operation<&AnimationTrigger::GoToIdle>("GoToIdle");
}

void AnimationTrigger::Switch(bool attack) const {
  platform::Animator& target = animator->RequireComponent<platform::Animator>();
  // Both are written on each switch, so they stay opposite and no earlier request lingers.
  target.SetBool("toAttack", attack);
  target.SetBool("toIdle", !attack);
}
