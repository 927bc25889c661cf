#pragma once
// Switches an animator between its attack and idle states through the bool parameters "toAttack" and
// "toIdle".

#include "platform/object/Component.h"
#include "platform/object/Ref.h"

class AnimationTrigger : public platform::Component {
 public:
  static void Bind();

  platform::Ref<platform::SceneObject> animator;

  void GoToAttack() { Switch(true); }
  void GoToIdle() { Switch(false); }

 private:
  void Switch(bool attack) const;
};
