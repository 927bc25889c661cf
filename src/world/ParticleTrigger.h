#pragma once
// Plays "Drop" on its object's animator when the object comes into view and "Idle" when it leaves;
// starts and stops a particle effect with its two child effects.

#include "platform/object/Component.h"
#include "platform/object/Ref.h"
#include "platform/render/ParticleSystem.h"

class ParticleTrigger : public platform::Component {
 public:
  static void Bind();

  platform::Ref<platform::ParticleSystem> particle;

  void Trigger_OnBecameVisible();
  void Trigger_OnBecameInvisible();
  void PlayParticle();
  void StopParticle();

 private:
  platform::ParticleSystem& ChildEffect(size_t index) const;
};
