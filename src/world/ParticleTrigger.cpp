/*
 * Switches an animator between two states by visibility and, separately, runs a three-part
 * particle effect on request. Coming into view does not itself start the particles: PlayParticle
 * has its own bound name.
 */
#include "world/ParticleTrigger.h"

#include "platform/object/SceneObject.h"
#include "platform/reflect/Bind.h"
#include "platform/render/Animator.h"

void ParticleTrigger::Bind() {
  using P = ParticleTrigger;
  platform::BindComponent<P>("ParticleTrigger")
      .Field("particle", &P::particle)
      .Operation<&P::Trigger_OnBecameVisible>("Trigger_OnBecameVisible")
      .Operation<&P::Trigger_OnBecameInvisible>("Trigger_OnBecameInvisible")
      .Operation<&P::PlayParticle>("PlayParticle")
      .Operation<&P::StopParticle>("StopParticle");
}

void ParticleTrigger::Trigger_OnBecameVisible() { GetObject().RequireComponent<platform::Animator>().Play("Drop"); }

void ParticleTrigger::Trigger_OnBecameInvisible() { GetObject().RequireComponent<platform::Animator>().Play("Idle"); }

// Children are taken by position, so the particle's object must hold its effects as children 0 and
// 1.
platform::ParticleSystem& ParticleTrigger::ChildEffect(size_t index) const {
  return particle->GetObject().Child(index).RequireComponent<platform::ParticleSystem>();
}

void ParticleTrigger::PlayParticle() {
  // Switched on before the effects play; StopParticle mirrors this and switches the object off
  // last.
  particle->GetObject().SetActive(true);
  particle->Play();
  ChildEffect(0).Play();
  ChildEffect(1).Play();
}

void ParticleTrigger::StopParticle() {
  particle->Stop();
  ChildEffect(0).Stop();
  ChildEffect(1).Stop();
  particle->GetObject().SetActive(false);
}
