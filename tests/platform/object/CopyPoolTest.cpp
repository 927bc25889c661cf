#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/PlatformTypes.h"
#include "platform/object/Copy.h"
#include "platform/object/CopyPool.h"
#include "platform/object/World.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/RigidBody.h"
#include "platform/render/Animator.h"
#include "platform/render/ParticleSystem.h"
#include "support/Probe.h"
#include "support/TestEngine.h"

namespace {

using platform::SceneObject;
using test::Events;
using test::Probe;

// A template with an inner and an outer reference, as the gun's bullet or an enemy has.
class CopyPoolTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Probe::Bind();
    original.SetActive(false);
    Probe& rootProbe = original.AddComponent<Probe>();
    Probe& handProbe = hand.AddComponent<Probe>();
    rootProbe.count = 7;
    rootProbe.label = "a label too long for any small-string buffer";
    rootProbe.readings = {{"in", 1, &hand}, {"out", 2, &outside}};
    rootProbe.partner = &handProbe;
    handProbe.target = &outside;
  }
  // Taken from the pool, made active, one frame in.
  SceneObject& Take(glm::vec3 at = {0, 0, 0}) {
    SceneObject& copy = pool.Copy(original, at, glm::quat(1, 0, 0, 0));
    copy.SetActive(true);
    return copy;
  }
  void DestroyNow(SceneObject& copy) {
    platform::Destroy(copy);
    harness.World().DestroyPending();
  }

  test::TestEngine harness;
  SceneObject& outside = harness.World().CreateObject("Outside");
  SceneObject original{"Enemy"};  // detached, as a template
  SceneObject& hand = original.AdoptChild(std::make_unique<SceneObject>("Hand"));
  platform::CopyPool pool;
};

TEST_F(CopyPoolTest, AReusedCopyIsTheTemplateAgainWithItsStateAndPlaceNew) {
  SceneObject& first = Take({1, 2, 0});
  harness.Frames(3);
  Probe& used = *first.GetComponent<Probe>();
  used.count = 99;
  used.label = "changed";
  used.readings.clear();
  first.tag = "Changed";
  first.Child(0).name = "Renamed";
  first.Child(0).GetTransform().SetLocalPosition({5, 5, 5});
  DestroyNow(first);
  ASSERT_EQ(pool.ParkedCount(), 1u);

  SceneObject& again = Take({3, 4, 0});
  EXPECT_EQ(&again, &first);  // the same tree, not a new one
  EXPECT_EQ(again.name, "Enemy(Clone)");
  EXPECT_EQ(again.tag, "Untagged");
  EXPECT_EQ(again.GetTransform().Position(), glm::vec3(3, 4, 0));
  SceneObject& againHand = again.Child(0);
  EXPECT_EQ(againHand.name, "Hand");
  EXPECT_EQ(againHand.GetTransform().Position(), glm::vec3(3, 4, 0));
  const Probe& probe = *again.GetComponent<Probe>();
  EXPECT_EQ(probe.count, 7);
  EXPECT_EQ(probe.label, "a label too long for any small-string buffer");
  ASSERT_EQ(probe.readings.size(), 2u);
  EXPECT_EQ(probe.readings[0].source.Get(), &againHand);  // inner references point into the copy
  EXPECT_EQ(probe.readings[1].source.Get(), &outside);
  EXPECT_EQ(probe.partner.Get(), againHand.GetComponent<Probe>());
  EXPECT_EQ(againHand.GetComponent<Probe>()->target.Get(), &outside);
  EXPECT_EQ(probe.frame, 0);  // state that is no field starts as its constructor made it
  EXPECT_EQ(pool.ParkedCount(), 0u);
}

TEST_F(CopyPoolTest, APooledCopyGoesThroughTheHooksAPlainCopyGoesThrough) {
  auto lifeOf = [this](auto copyOf) {
    Events().clear();
    SceneObject& copy = copyOf();
    copy.SetActive(true);
    harness.Frames(5);
    platform::Destroy(copy);
    harness.Frames(1);  // six frames a life: each starts at the same point of the physics steps
    return Events();
  };
  const auto plain = lifeOf([this]() -> SceneObject& { return platform::Copy(original, {}, glm::quat(1, 0, 0, 0)); });
  const auto pooledFirst = lifeOf([this]() -> SceneObject& { return pool.Copy(original, {}, glm::quat(1, 0, 0, 0)); });
  const auto pooledAgain = lifeOf([this]() -> SceneObject& { return pool.Copy(original, {}, glm::quat(1, 0, 0, 0)); });
  EXPECT_FALSE(plain.empty());
  EXPECT_EQ(pooledFirst, plain);
  EXPECT_EQ(pooledAgain, plain);
}

TEST_F(CopyPoolTest, ADestroyedCopyIsGoneToReferencesFindAndThePasses) {
  SceneObject& copy = Take();
  harness.Frames(1);
  const platform::Ref<SceneObject> object = &copy;
  const platform::Ref<Probe> probe = copy.GetComponent<Probe>();
  const platform::Ref<SceneObject> child = &copy.Child(0);
  const size_t components = harness.World().ComponentCount();
  DestroyNow(copy);

  EXPECT_FALSE(object);
  EXPECT_FALSE(probe);
  EXPECT_FALSE(child);
  EXPECT_EQ(platform::Find("Enemy(Clone)"), nullptr);
  EXPECT_EQ(platform::Find("Hand"), nullptr);
  EXPECT_EQ(harness.World().ComponentCount(), components - 2);
  Events().clear();
  harness.Frames(3);
  EXPECT_TRUE(Events().empty());  // parked: no pass calls it

  // Taken again it answers to new references; the old ones stay false.
  SceneObject& again = Take();
  EXPECT_FALSE(object);
  EXPECT_TRUE(platform::Ref<SceneObject>(&again));
  EXPECT_EQ(platform::Find("Enemy(Clone)"), &again);
}

TEST_F(CopyPoolTest, ThePoolGrowsToWhatIsOutAtOnceAndServesChildrenOfAParent) {
  SceneObject& parent = harness.World().CreateObject("Spawner");
  parent.GetTransform().SetPosition({10, 0, 0});
  std::vector<SceneObject*> out;
  for (int i = 0; i < 3; ++i) out.push_back(&pool.Copy(original, {float(i), 0, 0}, glm::quat(1, 0, 0, 0), &parent));
  for (SceneObject* copy : out) platform::Destroy(*copy);
  harness.Frames(1);
  EXPECT_EQ(pool.ParkedCount(), 3u);
  EXPECT_EQ(parent.ChildCount(), 0u);

  std::vector<SceneObject*> again;
  for (int i = 0; i < 3; ++i) again.push_back(&pool.Copy(original, {float(i), 0, 0}, glm::quat(1, 0, 0, 0), &parent));
  for (SceneObject* copy : again) EXPECT_NE(std::find(out.begin(), out.end(), copy), out.end());
  ASSERT_EQ(parent.ChildCount(), 3u);
  EXPECT_EQ(parent.Child(2).GetTransform().Position(), glm::vec3(2, 0, 0));
  EXPECT_EQ(parent.Child(2).GetTransform().LocalPosition(), glm::vec3(-8, 0, 0));
  SceneObject& fourth = pool.Copy(original, {}, glm::quat(1, 0, 0, 0));  // none parked: a new tree
  EXPECT_EQ(std::find(again.begin(), again.end(), &fourth), again.end());
  EXPECT_EQ(fourth.name, "Enemy(Clone)");
}

TEST_F(CopyPoolTest, ACopyThatChangedShapeOrAnotherTemplateStartsAFreshTree) {
  SceneObject& grown = Take();
  grown.AddComponent<Probe>();  // the game added to it while it was out
  DestroyNow(grown);
  ASSERT_EQ(pool.ParkedCount(), 1u);
  SceneObject& fresh = Take();
  EXPECT_EQ(fresh.Components().size(), 1u);
  EXPECT_EQ(pool.ParkedCount(), 0u);

  DestroyNow(fresh);
  SceneObject other{"Wisp"};
  other.AddComponent<Probe>();
  EXPECT_EQ(pool.Copy(other, {}, glm::quat(1, 0, 0, 0)).name, "Wisp(Clone)");
  EXPECT_EQ(pool.ParkedCount(), 0u);  // what was parked for the other template is let go
}

TEST_F(CopyPoolTest, CopiesOutlivingTheirPoolAreFreedWhenDestroyed) {
  auto shortLived = std::make_unique<platform::CopyPool>();
  const platform::Ref<SceneObject> copy = &shortLived->Copy(original, {}, glm::quat(1, 0, 0, 0));
  shortLived.reset();
  ASSERT_TRUE(copy);
  DestroyNow(*copy);
  EXPECT_FALSE(copy);
  EXPECT_EQ(platform::Find("Enemy(Clone)"), nullptr);
}

// The types that reset themselves rather than being rebuilt (colliders, particles) and one that is
// rebuilt (the body): a reused copy falls, lands and emits as a new copy does, frame for frame.
TEST_F(CopyPoolTest, AReusedBodyWithParticlesFallsAndEmitsAsANewCopy) {
  platform::BindPlatformTypes();
  harness.World().CreateObject("Ground").AddComponent<platform::BoxCollider>().size = {20, 1, 1};
  SceneObject crate{"Crate"};
  crate.AddComponent<platform::RigidBody>();
  crate.AddComponent<platform::BoxCollider>();
  auto& sparks = crate.AddComponent<platform::ParticleSystem>();
  sparks.playOnStart = true;
  sparks.looping = true;
  sparks.emissionRate = 40;
  sparks.maxParticles = 12;
  struct Moment {
    float height;
    int particles;
    bool operator==(const Moment&) const = default;
  };
  auto lifeOf = [&](auto copyOf) {
    SceneObject& copy = copyOf();
    std::vector<Moment> moments;
    for (int frame = 0; frame < 59; ++frame) {  // with the destroying frame, a second: 50 whole steps
      harness.Frames(1);
      moments.push_back({copy.GetTransform().Position().y, copy.GetComponent<platform::ParticleSystem>()->ParticleCount()});
    }
    platform::Destroy(copy);
    harness.Frames(1);
    return moments;
  };
  const glm::vec3 above{0, 3, 0};
  const auto plain = lifeOf([&]() -> SceneObject& { return platform::Copy(crate, above, glm::quat(1, 0, 0, 0)); });
  const auto pooledFirst = lifeOf([&]() -> SceneObject& { return pool.Copy(crate, above, glm::quat(1, 0, 0, 0)); });
  ASSERT_EQ(pool.ParkedCount(), 1u);
  const auto pooledAgain = lifeOf([&]() -> SceneObject& { return pool.Copy(crate, above, glm::quat(1, 0, 0, 0)); });
  EXPECT_LT(plain.back().height, 1.5f);  // it fell onto the ground
  EXPECT_GT(plain.back().height, 0.5f);
  EXPECT_EQ(plain.back().particles, 12);
  EXPECT_TRUE(pooledFirst == plain);
  EXPECT_TRUE(pooledAgain == plain);
}

// An animator resets itself rather than being rebuilt: a reused one starts in its first state with the
// controller's parameters, pings from its first frame's clip and switches as a new one does, frame for
// frame, whatever the copy before it was left playing.
TEST_F(CopyPoolTest, AReusedAnimatorStartsAndSwitchesAsANewCopy) {
  platform::BindPlatformTypes();
  const test::LogCapture log;  // the parameter its controller does not declare is told once
  harness.assets.Write("animations/clips/Tick.json", R"({"length": 1, "events": [{"time": 0, "message": "Ping"}]})");
  harness.assets.Write("animations/Walker.json", R"({
    "parameters": {"toRun": false},
    "initial": "Stand",
    "states": [{"name": "Stand", "clip": "Tick", "loop": true}, {"name": "Run"}],
    "transitions": [{"from": "Stand", "to": "Run", "when": {"toRun": true}}]})");
  original.AddComponent<platform::Animator>().controller = "Walker";
  struct Moment {
    std::string state;
    bool toRun, dash;
    int plays;
    std::vector<std::string> events;
    bool operator==(const Moment&) const = default;
  };
  auto lifeOf = [&](auto copyOf) {
    SceneObject& copy = copyOf();
    copy.SetActive(true);
    auto& animator = *copy.GetComponent<platform::Animator>();
    animator.SetBool("dash", true);  // set before its start, and no parameter of its controller
    std::vector<Moment> moments;
    for (int frame = 0; frame < 8; ++frame) {
      if (frame == 3) animator.SetBool("toRun", true);
      if (frame == 5) animator.Play("Stand");
      Events().clear();
      harness.Frames(1, 0.3);
      moments.push_back({animator.state, animator.GetBool("toRun"), animator.GetBool("dash"), animator.PlayCount(), Events()});
    }
    DestroyNow(copy);
    return moments;
  };
  const auto plain = lifeOf([&]() -> SceneObject& { return platform::Copy(original, {}, glm::quat(1, 0, 0, 0)); });
  const auto pooledFirst = lifeOf([&]() -> SceneObject& { return pool.Copy(original, {}, glm::quat(1, 0, 0, 0)); });
  ASSERT_EQ(pool.ParkedCount(), 1u);
  const auto pooledAgain = lifeOf([&]() -> SceneObject& { return pool.Copy(original, {}, glm::quat(1, 0, 0, 0)); });
  ASSERT_EQ(plain.size(), 8u);
  EXPECT_EQ(plain[0].state, "Stand");
  EXPECT_FALSE(plain[0].toRun);
  EXPECT_NE(std::find(plain[0].events.begin(), plain[0].events.end(), "Enemy(Clone).Ping()"), plain[0].events.end());
  EXPECT_EQ(plain[3].state, "Run");
  EXPECT_EQ(plain.back().state, "Run");  // played again, the transition holds at once
  EXPECT_EQ(plain.back().plays, 1);
  EXPECT_TRUE(pooledFirst == plain);
  EXPECT_TRUE(pooledAgain == plain);
}

}  // namespace
