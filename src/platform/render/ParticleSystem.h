#pragma once
// ParticleSystem: small shapes emitted from its object, simulated on the CPU in world space and drawn with
// the world's shapes at the system's depth. Each system has a fixed pool of `maxParticles`, taken when
// the component is created; nothing is allocated afterwards, and emission waits while the pool is full.
//
// One cycle lasts `duration` seconds: `emissionRate` particles a second, plus each burst when the cycle
// reaches its time. A looping system starts the next cycle, a non-looping one stops emitting. Particles
// live on after emission stops. Ranges are [min, max] pairs, drawn uniformly per particle.

#include <cstdint>
#include <glm/vec2.hpp>
#include <string>
#include <vector>

#include "platform/base/FoundByName.h"
#include "platform/reflect/Color.h"
#include "platform/render/Drawable.h"

namespace platform {

class ArtLibrary;
struct ArtMesh;

struct ParticleBurst {
  float time = 0.0f;  // seconds into the cycle
  int count = 10;
};

class ParticleSystem : public Drawable {
 public:
  float duration = 1.0f;
  bool looping = false;
  bool playOnStart = false;
  float emissionRate = 0.0f;
  std::vector<ParticleBurst> bursts;
  int maxParticles = 64;
  glm::vec2 startLifetime{1.0f, 1.0f};
  glm::vec2 startSpeed{1.0f, 3.0f};
  glm::vec2 startSize{0.2f, 0.2f};
  glm::vec2 sizeOverLife{1.0f, 0.0f};  // size factor at birth and at death
  glm::vec2 spin{0.0f, 0.0f};           // degrees a second
  Color startColor;
  Color endColor{1.0f, 1.0f, 1.0f, 0.0f};
  glm::vec2 gravity{0.0f, 0.0f};  // world units a second squared
  float direction = 90.0f;        // degrees; 90 is up
  float spread = 360.0f;          // degrees of the emission cone
  float radius = 0.0f;            // particles start within this distance of the object
  std::string art;                // empty: a small diamond
  int sortingOrder = 0;
  int playCount = 0;  // Play() calls so far

  // Starts emitting (this system and every particle system below its object), from the start of a cycle
  // unless it is emitting already.
  void Play();
  // Stops emitting (with the systems below); live particles finish their lives.
  void Stop();
  // Emitting, or still showing particles of a cycle that was not stopped.
  bool IsPlaying() const;
  bool IsEmitting() const { return emitting_; }
  int ParticleCount() const { return static_cast<int>(alive_); }
  int PoolSize() const { return static_cast<int>(pool_.size()); }

  // One step of the simulation (frame step 5).
  void Advance(float delta);

  struct Particle {
    glm::vec2 position;
    glm::vec2 velocity;
    float age;
    float lifetime;
    float size;
    float rotation;  // degrees
    float spin;
  };
  const Particle* Particles() const { return pool_.data(); }
  // Null for the diamond, or (logged once) when the art is missing or broken.
  const ArtMesh* Mesh(ArtLibrary& library) const;

  bool WorldBounds(Bounds& bounds) const override;
  int SortingOrder() const override { return sortingOrder; }

  void OnCreate() override;
  void OnStart() override;
  // Keeps its pool of particles.
  void ResetForReuse() override;

 private:
  void PlayOne();
  void StopOne();
  void Emit(int count);
  float Uniform(glm::vec2 range);

  std::vector<Particle> pool_;  // the first alive_ are live
  size_t alive_ = 0;
  bool emitting_ = false;
  bool stopped_ = true;
  float cycleTime_ = 0.0f;
  float emissionDebt_ = 0.0f;
  size_t nextBurst_ = 0;
  std::uint32_t random_ = 1;
  FoundByName<ArtMesh> mesh_;
};

}  // namespace platform
