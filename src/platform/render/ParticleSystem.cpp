/*
 * Runs particle emission and motion on a pool whose live entries are packed at the front, so
 * alive_ is both the count and the next free slot. OnCreate sizes the pool and orders the bursts;
 * Advance then ages and moves particles, frees the dead and emits new ones through Emit. Play and
 * Stop reach the systems below the object as well, while PlayOne and StopOne change a single
 * system's state.
 */
#include "platform/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>
#include <glm/common.hpp>
#include <functional>

#include "platform/object/SceneObject.h"
#include "platform/render/Art.h"

namespace platform {

namespace {

constexpr float kDegrees = 0.0174532925f;
constexpr int kMostParticles = 100000;

// Visits descendants depth first but not the object itself, which callers handle on their own.
template <class Each>
void ForSystemsBelow(SceneObject& object, Each&& each) {
  for (size_t i = 0; i < object.ChildCount(); ++i) {
    SceneObject& child = object.Child(i);
    // Looked through in place: a burst played in a quiet frame asks the heap for nothing.
    for (const auto& component : child.Components())
      if (auto* system = dynamic_cast<ParticleSystem*>(component.get())) each(*system);
    ForSystemsBelow(child, each);
  }
}

}  // namespace

void ParticleSystem::OnCreate() {
  pool_.resize(static_cast<size_t>(std::clamp(maxParticles, 0, kMostParticles)));
  // Advance walks the bursts with one index and needs them in time order; equal times keep their
  // given order.
  std::stable_sort(bursts.begin(), bursts.end(), [](const ParticleBurst& a, const ParticleBurst& b) { return a.time < b.time; });
  // Its own generator, seeded by its place in the scene, so that particles never disturb the game's
  // random numbers and a run repeats exactly.
  random_ = static_cast<std::uint32_t>(std::hash<std::string>{}(GetObject().Path())) | 1u;
}

void ParticleSystem::ResetForReuse() {
  Drawable::ResetForReuse();
  alive_ = 0;
  emitting_ = false;
  stopped_ = true;
  cycleTime_ = 0.0f;
  emissionDebt_ = 0.0f;
  nextBurst_ = 0;
  random_ = 1;
  mesh_.Forget();
}

void ParticleSystem::OnStart() {
  if (playOnStart) PlayOne();
}

void ParticleSystem::Play() {
  ++playCount;
  PlayOne();
  ForSystemsBelow(GetObject(), [](ParticleSystem& system) { system.PlayOne(); });
}

void ParticleSystem::Stop() {
  StopOne();
  ForSystemsBelow(GetObject(), [](ParticleSystem& system) { system.StopOne(); });
}

// A system already emitting keeps its place in the cycle. Particles still alive from an earlier
// one are kept.
void ParticleSystem::PlayOne() {
  stopped_ = false;
  if (emitting_) return;
  emitting_ = true;
  cycleTime_ = 0.0f;
  emissionDebt_ = 0.0f;
  nextBurst_ = 0;
}

void ParticleSystem::StopOne() {
  emitting_ = false;
  stopped_ = true;
}

bool ParticleSystem::IsPlaying() const { return emitting_ || (!stopped_ && alive_ > 0); }

// The top 24 bits fit a float exactly and give 0 to 1, both ends included. For the range {1, 3}, a
// unit of 0.5 gives 2.
float ParticleSystem::Uniform(glm::vec2 range) {
  random_ ^= random_ << 13;
  random_ ^= random_ >> 17;
  random_ ^= random_ << 5;
  const float unit = static_cast<float>(random_ >> 8) / 16777215.0f;
  return range.x + (range.y - range.x) * unit;
}

void ParticleSystem::Emit(int count) {
  const glm::vec2 origin(GetTransform().Position());
  for (int i = 0; i < count && alive_ < pool_.size(); ++i) {
    // Half the spread lies on either side: direction 90 with spread 30 gives 75 to 105 degrees.
    const float angle = (direction + Uniform({-0.5f, 0.5f}) * spread) * kDegrees;
    const glm::vec2 heading(std::cos(angle), std::sin(angle));
    const float around = Uniform({0.0f, 360.0f}) * kDegrees;
    // The square root spreads particles evenly over the disc's area: a quarter of them fall within
    // half the radius.
    const float distance = radius * std::sqrt(Uniform({0.0f, 1.0f}));
    Particle& particle = pool_[alive_++];
    particle.position = origin + glm::vec2(std::cos(around), std::sin(around)) * distance;
    particle.velocity = heading * Uniform(startSpeed);
    particle.age = 0.0f;
    particle.lifetime = std::max(0.001f, Uniform(startLifetime));
    particle.size = Uniform(startSize);
    particle.rotation = Uniform({0.0f, 360.0f});
    particle.spin = Uniform(spin);
  }
}

void ParticleSystem::Advance(float delta) {
  if (delta <= 0.0f) return;
  // Older particles first, so that emission in this step can reuse what died in it.
  for (size_t i = 0; i < alive_;) {
    Particle& particle = pool_[i];
    particle.age += delta;
    if (particle.age >= particle.lifetime) {
      // The last live particle fills the gap, and i stays put so that it is advanced in this step
      // too.
      particle = pool_[--alive_];
      continue;
    }
    particle.velocity += gravity * delta;
    particle.position += particle.velocity * delta;
    particle.rotation += particle.spin * delta;
    ++i;
  }
  if (!emitting_) return;

  const float cycle = std::max(duration, 0.001f);
  float remaining = delta;
  // A long step may cross the end of a cycle (or several): bursts and the end are taken in order.
  while (remaining > 0.0f && emitting_) {
    // Cut at the cycle's end: at 0.9 of a 1 second cycle, a delta of 0.25 runs 0.1, then 0.15 in
    // the next cycle if looping.
    const float step = std::min(remaining, cycle - cycleTime_);
    const float end = cycleTime_ + step;
    while (nextBurst_ < bursts.size() && bursts[nextBurst_].time <= end) Emit(bursts[nextBurst_++].count);
    // The fraction carries over: at 8 a second, steps of 0.0625 emit one particle every second
    // step. Whole ones are taken off even when the pool is full, so no backlog builds up.
    emissionDebt_ += emissionRate * step;
    const int due = static_cast<int>(emissionDebt_);
    emissionDebt_ -= static_cast<float>(due);
    Emit(due);
    cycleTime_ = end;
    remaining -= step;
    if (cycleTime_ >= cycle) {
      if (looping) {
        cycleTime_ = 0.0f;
        nextBurst_ = 0;
      } else {
        emitting_ = false;
      }
    }
  }
}

// With no live particles, bounds is left untouched. Otherwise the box around the positions grows
// by the largest size either life factor allows: x from 2 to 6 with size 0.5 gives centre 4 and
// half extent 2.5.
bool ParticleSystem::WorldBounds(Bounds& bounds) const {
  if (alive_ == 0) return false;
  glm::vec2 low = pool_[0].position, high = low;
  float largest = 0.0f;
  for (size_t i = 0; i < alive_; ++i) {
    low = glm::min(low, pool_[i].position);
    high = glm::max(high, pool_[i].position);
    largest = std::max(largest, pool_[i].size * std::max(sizeOverLife.x, sizeOverLife.y));
  }
  const float z = GetTransform().Position().z;
  bounds = Bounds::Around(glm::vec3((low + high) * 0.5f, z), glm::vec3((high - low) * 0.5f + largest, 0.0f));
  return true;
}

const ArtMesh* ParticleSystem::Mesh(ArtLibrary& library) const {
  return art.empty() ? nullptr : mesh_.Find(library, art);
}

}  // namespace platform
