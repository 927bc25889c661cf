/*
 * Checks the life of particles: pool limit, continuous emission, bursts, stopping, nested systems
 * and gravity. Each test sets fields on a new system, calls Play and steps frames of 1/60 s, so
 * lifetimes translate into frame counts. Playing, emitting and having live particles are separate
 * states, and the tests tell them apart.
 */
#include <gtest/gtest.h>

#include "RenderTest.h"
#include "platform/render/ParticleSystem.h"

namespace {

using platform::ParticleSystem;
using test::RenderTest;

class ParticleTest : public RenderTest {
 protected:
  // The world owns the object; passing a parent puts the new system below another one.
  ParticleSystem& System(const char* name, platform::SceneObject* parent = nullptr) {
    platform::SceneObject& object = harness.World().CreateObject(name, parent);
    auto& system = object.AddComponent<ParticleSystem>();
    return system;
  }
};

TEST_F(ParticleTest, APoolNeverHoldsMoreThanItsSize) {
  platform::SceneObject& object = harness.World().CreateObject("Fountain");
  // Fields as data sets them, before the component is created.
  auto& system = object.AddComponent<ParticleSystem>();
  EXPECT_EQ(system.PoolSize(), 64);
  // Thirty frames ask for about 5000 particles, and with 5 s to live none dies during the test, so
  // the pool stays full.
  system.emissionRate = 10000;
  system.looping = true;
  system.startLifetime = {5, 5};
  system.Play();
  Frames(30);
  EXPECT_EQ(system.ParticleCount(), system.PoolSize());
  // Raising the field later does not grow the pool.
  system.maxParticles = 1000;
  Frames(10);
  EXPECT_EQ(system.ParticleCount(), 64);
}

TEST_F(ParticleTest, StopEndsEmissionAndLiveParticlesFinish) {
  ParticleSystem& system = System("Fountain");
  system.emissionRate = 60;
  system.looping = true;
  system.startLifetime = {0.5f, 0.5f};
  system.Play();
  Frames(20);
  EXPECT_TRUE(system.IsPlaying());
  const int before = system.ParticleCount();
  EXPECT_GT(before, 0);
  system.Stop();
  // Playing ends at the call, though the particles already out live on.
  EXPECT_FALSE(system.IsPlaying());
  Frames(1);
  EXPECT_LE(system.ParticleCount(), before);  // nothing new
  // 40 frames are 0.67 s, longer than the 0.5 s lifetime.
  Frames(40);
  EXPECT_EQ(system.ParticleCount(), 0);
  EXPECT_FALSE(system.IsPlaying());
}

TEST_F(ParticleTest, ABurstFiresOnceAndANonLoopingSystemEnds) {
  ParticleSystem& system = System("Pop");
  system.bursts = {{0.0f, 12}};
  system.duration = 0.2f;
  system.startLifetime = {0.4f, 0.4f};
  system.Play();
  EXPECT_EQ(system.playCount, 1);
  Frames(1);
  EXPECT_EQ(system.ParticleCount(), 12);
  // 13 frames are 0.22 s: past the duration of 0.2 s but within the lifetime of 0.4 s, so emission
  // is over while all 12 particles remain.
  Frames(12);  // past the cycle: no second burst
  EXPECT_FALSE(system.IsEmitting());
  EXPECT_EQ(system.ParticleCount(), 12);
  Frames(20);
  EXPECT_EQ(system.ParticleCount(), 0);
  EXPECT_FALSE(system.IsPlaying());
}

TEST_F(ParticleTest, PlayAndStopReachTheSystemsBelow) {
  ParticleSystem& parent = System("Effect");
  ParticleSystem& child = System("Sparks", &parent.GetObject());
  child.looping = true;
  child.emissionRate = 30;
  parent.Play();
  // No frame has run, so Play reaches the child within the call itself.
  EXPECT_TRUE(child.IsEmitting());
  EXPECT_EQ(child.playCount, 0);  // counted on the system asked
  parent.Stop();
  EXPECT_FALSE(child.IsEmitting());
}

TEST_F(ParticleTest, GravityPullsParticles) {
  ParticleSystem& system = System("Drop");
  system.bursts = {{0.0f, 1}};
  // Without a starting speed the fall is due to gravity alone: 10 * 0.5 * 0.5 / 2 = 1.25.
  system.startSpeed = {0, 0};
  system.gravity = {0, -10};
  system.startLifetime = {2, 2};
  system.Play();
  Frames(31);
  ASSERT_EQ(system.ParticleCount(), 1);
  // About half of g t^2 after half a second.
  EXPECT_NEAR(system.Particles()[0].position.y, -1.25f, 0.15f);
}

}  // namespace
