/*
 * Builds objects in a live world and checks how they are messaged, referenced, copied, found,
 * switched on and off, and placed. Probe components write the hooks and messages they receive to
 * the Events() list, which outlives a single call, so tests empty it just before the step they
 * measure. Frames moves the engine on where a result is due only at the end of a frame, such as
 * destruction. The later tests are about transforms: first the values of world poses, then the
 * stamps that tell whether a pose was computed again.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "platform/object/Copy.h"
#include "platform/object/World.h"
#include "platform/reflect/Types.h"
#include "support/Probe.h"
#include "support/TestEngine.h"

namespace {

using platform::SceneObject;
using test::Events;
using test::Probe;

class WorldTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Named messages find a Probe's methods by their names, so the type is bound before a test
    // sends any.
    Probe::Bind();
    Events().clear();
  }
  // Returns the component rather than the object, which stays reachable through GetObject().
  // Without a parent the object is a root.
  Probe& AddProbe(const char* name, SceneObject* parent = nullptr) {
    return harness.World().CreateObject(name, parent).AddComponent<Probe>();
  }
  test::TestEngine harness;
  test::LogCapture log;
};

TEST_F(WorldTest, NamedMessagesReachEveryFittingReceiverAndNoneIsFine) {
  SceneObject& many = harness.World().CreateObject("Many");
  many.AddComponent<Probe>();
  many.AddComponent<Probe>();
  SceneObject& bare = harness.World().CreateObject("Bare");
  // Drops the hook events of the probes just added, so that only messages are compared.
  Events().clear();

  many.SendNamedMessage("Hit", platform::Value(2));
  // Both components sit on one object and both answer: a message does not stop at its first
  // receiver.
  EXPECT_EQ(Events(), (std::vector<std::string>{"Many.Hit(int 2)", "Many.Hit(int 2)"}));

  Events().clear();
  // Three ways to reach nobody: no component at all, a method that does not fit the argument, and
  // a name no method has. Each is silent, with no event and no log line.
  bare.SendNamedMessage("Hit", platform::Value(2));
  many.SendNamedMessage("Ping", platform::Value(2));  // Ping takes no argument
  many.SendNamedMessage("Unknown");
  EXPECT_TRUE(Events().empty());
  EXPECT_TRUE(log.lines.empty());
}

TEST_F(WorldTest, NamedMessagesSentAgainReachTheSameOverloadsAndEnumNamesAreCheckedEachTime) {
  Probe& probe = AddProbe("Target");
  test::Reading reading{"boom", 1, {}};
  test::Gust gust{4};
  test::Tally tally{2};
  // Two record types under one name: what the first found must not answer for the second, nor what
  // either found for a third that no overload takes.
  const platform::Value arguments[] = {
      platform::Value(3), platform::Value("crate"),
      platform::Value(platform::Reflected{&platform::TypeOf<test::Reading>(), &reading}),
      platform::Value(platform::Reflected{&platform::TypeOf<test::Tally>(), &tally}),
      platform::Value(platform::Reflected{&platform::TypeOf<test::Gust>(), &gust})};
  // The first round finds the overloads and the second must get the same answers for the same
  // argument types.
  for (int round = 0; round < 2; ++round) {
    Events().clear();
    for (const auto& argument : arguments) probe.GetObject().SendNamedMessage("Hit", argument);
    // Five arguments but four events: Tally fits no overload of Hit and is passed over in both
    // rounds, even though it is a record like its neighbours.
    EXPECT_EQ(Events(), (std::vector<std::string>{"Target.Hit(int 3)", "Target.Hit(string crate)",
                                                  "Target.Hit(Reading boom)", "Target.Hit(Gust 4)"}));
  }
  // Whether a word fits an enum depends on the word, not only on its being a string.
  probe.GetObject().SendNamedMessage("SetMood", platform::Value("Angry"));
  EXPECT_EQ(probe.mood, test::Mood::Angry);
  // "Sulky" names no mood, so the call is not made and the value stays Angry. The word after it
  // must still get through: one refusal must not be remembered for all strings.
  probe.GetObject().SendNamedMessage("SetMood", platform::Value("Sulky"));
  EXPECT_EQ(probe.mood, test::Mood::Angry);
  probe.GetObject().SendNamedMessage("SetMood", platform::Value("Calm"));
  EXPECT_EQ(probe.mood, test::Mood::Calm);
}

TEST_F(WorldTest, NamedMessagesHandParametersTakenByReferenceTheSendersOwnArgument) {
  Probe& probe = AddProbe("Target");
  test::Reading reading{"boom", 1, {}};
  // The length matters: a string this long keeps its characters outside the string object, and a
  // copy would hold them at another address.
  const platform::Value text(std::string("a text too long to be kept inside a string"));
  const platform::Value record(platform::Reflected{&platform::TypeOf<test::Reading>(), &reading});
  const platform::MessageName keep("Keep");
  for (int round = 0; round < 2; ++round) {  // found, then remembered
    probe.GetObject().SendNamedMessage(keep, text);
    // Equal addresses show that the receiver was handed the string inside the sender's Value and
    // not a copy of it.
    EXPECT_EQ(probe.keptAt, text.TryGet<std::string>()->data());
    probe.GetObject().SendNamedMessage(keep, record);
    EXPECT_EQ(probe.keptAt, &reading);
  }
  // A word is converted to a string of the receiver's own.
  const platform::Value word(platform::Symbol{"crate"});
  probe.GetObject().SendNamedMessage(keep, word);
  // The converted string may be gone once the call returns, so its address is only compared here,
  // never read through.
  EXPECT_NE(probe.keptAt, nullptr);
  EXPECT_NE(probe.keptAt, word.TryGet<platform::Symbol>()->name.data());
  // Names of equal text are one name, however they were written.
  EXPECT_EQ(keep, platform::MessageName(std::string("Ke") + "ep"));
  EXPECT_FALSE(keep == platform::MessageName("Hit"));
}

TEST_F(WorldTest, ADestroyedObjectsRefHoldsUntilTheFrameEndsThenThrowsOnUse) {
  Probe& user = AddProbe("User");
  SceneObject& doomed = harness.World().CreateObject("Doomed");
  user.target = &doomed;

  platform::Destroy(doomed);
  EXPECT_TRUE(user.target);  // destruction waits for the end of the frame
  harness.Frames(1);
  // Nobody reset the reference: it turns false by itself once its object is destroyed.
  EXPECT_FALSE(user.target);
  EXPECT_THROW(user.UseTarget(), platform::MissingReference);

  // Thrown inside a callback, it is logged and the next callbacks still run.
  Probe& next = AddProbe("Next");
  // User was added before Next, so User's callback throws first and Next's has to run in spite of
  // it.
  user.frameThrows = true;
  harness.Frames(1);
  EXPECT_TRUE(log.Contains("exception: runtime_error: probe failed on purpose"));
  // Next joined after the earlier frame, so exactly one frame has reached it.
  EXPECT_EQ(next.frame, 1);

  Events().clear();
  // The same holds for messages: the dead target makes UseTarget throw, the exception is logged
  // instead of reaching this test, and the Ping after it arrives.
  user.GetObject().SendNamedMessage("UseTarget");
  user.GetObject().SendNamedMessage("Ping");
  EXPECT_TRUE(log.Contains("exception: MissingReference"));
  EXPECT_EQ(Events().back(), "User.Ping()");
}

TEST_F(WorldTest, CopiesRemapInnerReferencesAndKeepOuterOnes) {
  SceneObject& outside = harness.World().CreateObject("Outside");
  SceneObject& original = harness.World().CreateObject("Enemy");
  SceneObject& hand = harness.World().CreateObject("Hand", &original);
  Probe& rootProbe = original.AddComponent<Probe>();
  Probe& handProbe = hand.AddComponent<Probe>();
  rootProbe.target = &hand;
  rootProbe.partner = &handProbe;
  // References inside records in a list must be remapped too, so one entry points into the tree
  // being copied and the other out of it.
  rootProbe.readings = {{"in", 1, &hand}, {"out", 2, &outside}};
  handProbe.target = &outside;
  rootProbe.count = 7;

  // The quaternion takes w first, so this is no rotation.
  SceneObject& copy = platform::Copy(original, {5, 0, 0}, glm::quat(1, 0, 0, 0));
  EXPECT_EQ(copy.name, "Enemy(Clone)");
  EXPECT_EQ(copy.GetTransform().Position(), glm::vec3(5, 0, 0));
  auto* copyProbe = copy.GetComponent<Probe>();
  SceneObject& copyHand = copy.Child(0);
  EXPECT_EQ(copyProbe->count, 7);
  // The copy's own hand, not the original's: a reference into the copied tree moves along with it.
  EXPECT_EQ(copyProbe->target.Get(), &copyHand);
  EXPECT_EQ(copyProbe->partner.Get(), copyHand.GetComponent<Probe>());
  EXPECT_EQ(copyProbe->readings[0].source.Get(), &copyHand);
  EXPECT_EQ(copyProbe->readings[1].source.Get(), &outside);
  // The rule holds for components further down the tree as well as on its root.
  EXPECT_EQ(copyHand.GetComponent<Probe>()->target.Get(), &outside);
}

TEST_F(WorldTest, FindsByNameRootsFirstThenDepthFirstAndByPath) {
  // This Panel is created first but lies below Canvas. The root Panel made after it must still win
  // a search by bare name.
  SceneObject& deep = harness.World().CreateObject("Panel", &harness.World().CreateObject("Canvas"));
  SceneObject& root = harness.World().CreateObject("Panel");
  SceneObject& button = harness.World().CreateObject("Button", &deep);
  // An inactive object stays findable, by name and by path alike.
  button.SetActive(false);
  deep.GetTransform();
  EXPECT_EQ(platform::Find("Panel"), &root);
  EXPECT_EQ(platform::Find("Canvas/Panel/Button"), &button);
  // "[0]" picks a child by its index, so this path reaches the same button without naming Panel or
  // Button.
  EXPECT_EQ(platform::Find("Canvas/[0]/[0]"), &button);
  EXPECT_EQ(platform::Find("Button"), &button);
  // A leading "/" ties the first name to the roots, and Button is not one; without the slash the
  // search goes down the tree.
  EXPECT_EQ(platform::Find("/Button"), nullptr);
  EXPECT_EQ(platform::Find("Canvas/[3]"), nullptr);
}

TEST_F(WorldTest, ActiveFlagsFollowParentsAndCallEnableHooks) {
  SceneObject& parent = harness.World().CreateObject("Parent");
  Probe& child = AddProbe("Child", &parent);
  Events().clear();
  parent.SetActive(false);
  EXPECT_FALSE(child.GetObject().ActiveInHierarchy());
  // Switching off the parent leaves the child's own flag alone; only its state in the hierarchy
  // changes.
  EXPECT_TRUE(child.GetObject().ActiveSelf());
  // The child is already inactive through its parent, so clearing its own flag calls no hook. Nor
  // does switching the parent on next, since that flag still holds the child off. Only the last
  // call enables it, hence two events for four changes.
  child.GetObject().SetActive(false);
  parent.SetActive(true);
  child.GetObject().SetActive(true);
  EXPECT_EQ(Events(), (std::vector<std::string>{"Child.OnDisable", "Child.OnEnable"}));
}

TEST_F(WorldTest, SetParentKeepsTheWorldPoseUnlessAskedNot) {
  SceneObject& parent = harness.World().CreateObject("Parent");
  parent.GetTransform().SetLocalPosition({10, 0, 0});
  parent.GetTransform().SetLocalEulerAngles({0, 0, 90});
  parent.GetTransform().SetLocalScale({2, 2, 2});
  SceneObject& child = harness.World().CreateObject("Child");
  child.GetTransform().SetLocalPosition({1, 2, 3});

  // Keeping the world pose means new local values: with the parent at x 10, turned 90 degrees and
  // scaled by 2, world (1, 2, 3) becomes local (1, 4.5, 1.5), and the local scale has to halve.
  child.SetParent(&parent);
  const glm::vec3 kept = child.GetTransform().Position();
  EXPECT_NEAR(kept.x, 1, 1e-5);
  EXPECT_NEAR(kept.y, 2, 1e-5);
  EXPECT_NEAR(kept.z, 3, 1e-5);
  EXPECT_NEAR(child.GetTransform().LossyScale().x, 1, 1e-5);

  // Detached and placed afresh, so that the second attachment starts from known local values.
  child.SetParent(nullptr);
  child.GetTransform().SetLocalPosition({1, 2, 3});
  child.SetParent(&parent, false);
  EXPECT_EQ(child.GetTransform().LocalPosition(), glm::vec3(1, 2, 3));
  const glm::vec3 moved = child.GetTransform().Position();  // scaled by 2, turned a quarter
  // Local (1, 2, 3) scaled by 2 is (2, 4, 6), the quarter turn makes it (-4, 2, 6), and the
  // parent's x of 10 gives (6, 2, 6).
  EXPECT_NEAR(moved.x, 10 - 4, 1e-5);
  EXPECT_NEAR(moved.y, 2, 1e-5);
  EXPECT_NEAR(child.GetTransform().Right().y, 1, 1e-5);
}

TEST_F(WorldTest, KeptWorldPosesFollowEveryChangeAbove) {
  SceneObject& top = harness.World().CreateObject("Top");
  SceneObject& middle = harness.World().CreateObject("Middle", &top);
  SceneObject& leaf = harness.World().CreateObject("Leaf", &middle);
  leaf.GetTransform().SetLocalPosition({1, 0, 0});
  platform::Transform& pose = leaf.GetTransform();
  // Reading the pose before anything above changes is the point: each later change has to reach a
  // value already computed.
  EXPECT_EQ(pose.Position(), glm::vec3(1, 0, 0));  // now kept

  top.GetTransform().SetLocalPosition({10, 0, 0});
  EXPECT_EQ(pose.Position(), glm::vec3(11, 0, 0));
  middle.GetTransform().SetLocalScale({3, 3, 3});
  // Middle's scale stretches the leaf's offset from 1 to 3, and Top adds 10.
  EXPECT_EQ(pose.Position(), glm::vec3(13, 0, 0));
  EXPECT_EQ(pose.LossyScale(), glm::vec3(3, 3, 3));
  top.GetTransform().SetLocalEulerAngles({0, 0, 90});
  // Top turns about its own place, so the offset of 3 now points along y and the leaf is at (10,
  // 3, 0).
  EXPECT_NEAR(pose.Position().y, 3, 1e-5);
  EXPECT_NEAR(pose.Right().y, 1, 1e-5);

  SceneObject& other = harness.World().CreateObject("Other");
  other.GetTransform().SetLocalPosition({0, -5, 0});
  // Middle keeps its local scale of 3 but no longer gets Top's move and turn, so the leaf is at
  // (0, -5, 0) plus (3, 0, 0).
  middle.SetParent(&other, false);
  EXPECT_EQ(pose.Position(), glm::vec3(3, -5, 0));
  pose.SetPosition({0, 0, 0});
  // World zero is 5 above Middle, whose scale of 3 makes that 5/3 in local units.
  EXPECT_NEAR(pose.LocalPosition().y, 5.0f / 3.0f, 1e-5);
  EXPECT_NEAR(glm::length(pose.Position()), 0, 1e-5);
}

// A root that scrolls frame after frame (odd turns and scales below it, so that round-off would show)
// must place everything under it to the last bit where a freshly built twin at the same place is.
TEST_F(WorldTest, PosesThatOnlyMovedAgreeBitForBitWithWholeOnes) {
  // Both trees come from this one function, so their local values are the same to the bit and a
  // difference can only come from how the world poses were computed.
  auto build = [&](const char* name) {
    SceneObject& root = harness.World().CreateObject(name);
    SceneObject& middle = harness.World().CreateObject("Middle", &root);
    middle.GetTransform().SetLocalPosition({0.3f, -1.7f, 0.1f});
    middle.GetTransform().SetLocalEulerAngles({0, 0, 33.3f});
    middle.GetTransform().SetLocalScale({1.3f, 0.7f, 1});
    SceneObject& leaf = harness.World().CreateObject("Leaf", &middle);
    leaf.GetTransform().SetLocalPosition({2.9f, 0.45f, -0.2f});
    leaf.GetTransform().SetLocalEulerAngles({0, 0, -71});
    return &root;
  };
  SceneObject& scrolled = *build("Scrolled");
  const platform::Transform& leaf = scrolled.Child(0).Child(0).GetTransform();
  // Taken before the scrolling: the stamp must stay the same while ancestors only move and change
  // once one of them turns.
  const std::uint64_t turn = leaf.TurnStamp();
  glm::vec3 at(0.0f);
  for (int frame = 0; frame < 50; ++frame) {
    // The twin is later put at this same summed value, so rounding in the sum itself cannot make
    // the two differ.
    at += glm::vec3(-6.0f / 60.0f, 0.001f, 0);
    scrolled.GetTransform().SetLocalPosition(at);
    (void)leaf.Position();  // computed every frame, as the visibility pass does
  }
  EXPECT_EQ(leaf.TurnStamp(), turn) << "only positions were computed again";
  SceneObject& twin = *build("Twin");
  twin.GetTransform().SetLocalPosition(at);
  const platform::Transform& twinLeaf = twin.Child(0).Child(0).GetTransform();
  // Compared exactly, without a tolerance: one differing bit fails.
  EXPECT_EQ(leaf.LocalToWorld(), twinLeaf.LocalToWorld());
  EXPECT_EQ(leaf.Rotation(), twinLeaf.Rotation());

  // A turn above right after a move (nothing computed in between) is a whole change, down to the leaf.
  scrolled.GetTransform().SetLocalPosition({1, 1, 0});
  twin.GetTransform().SetLocalPosition({1, 1, 0});
  // The turn is made on the middle object while the root's move is still pending, so the leaf has
  // to take in both.
  scrolled.Child(0).GetTransform().SetLocalEulerAngles({0, 0, 10});
  twin.Child(0).GetTransform().SetLocalEulerAngles({0, 0, 10});
  EXPECT_NE(leaf.TurnStamp(), turn);
  EXPECT_EQ(leaf.LocalToWorld(), twinLeaf.LocalToWorld());
}

// An animation holding its pose writes the same values frame after frame: nothing below is computed again.
TEST_F(WorldTest, WritingThePoseAlreadyThereChangesNothingBelow) {
  SceneObject& arm = harness.World().CreateObject("Arm");
  SceneObject& hand = harness.World().CreateObject("Hand", &arm);
  platform::Transform& pose = arm.GetTransform();
  pose.SetLocalPosition({1, 2, 0});
  pose.SetLocalEulerAngles({0, 0, 40});
  pose.SetLocalScale({2, 2, 1});
  // The stamp is read from the child, since the question is whether a write to the parent reaches
  // what lies below it.
  const std::uint64_t stamp = hand.GetTransform().PoseStamp();
  pose.SetLocalPosition({1, 2, 0});
  // Writes back the stored rotation itself; going through Euler angles again could round to other
  // bits.
  pose.SetLocalRotation(pose.LocalRotation());
  pose.SetLocalScale({2, 2, 1});
  EXPECT_EQ(hand.GetTransform().PoseStamp(), stamp);

  // -0.0f == 0.0f is true, so a plain comparison would drop this write and lose the sign; whether
  // a pose is unchanged has to be decided by its bits.
  pose.SetLocalPosition({1, 2, -0.0f});  // equal, but not the same bits: kept as written
  EXPECT_TRUE(std::signbit(pose.LocalPosition().z));
  EXPECT_NE(hand.GetTransform().PoseStamp(), stamp);
}

TEST_F(WorldTest, LookAtTurnsForwardToTheTargetWithUpNearTheHint) {
  SceneObject& eye = harness.World().CreateObject("Eye");
  // No hint is given here, and the object's up is expected to stay along y.
  eye.GetTransform().LookAt({0, 0, -5});
  const glm::vec3 forward = eye.GetTransform().Forward();
  const glm::vec3 up = eye.GetTransform().Up();
  EXPECT_NEAR(forward.z, -1, 1e-5);
  EXPECT_NEAR(up.y, 1, 1e-5);
  // The hint is at right angles to the new direction, so up can match it fully; a slanted hint
  // could only be approached.
  eye.GetTransform().LookAt({3, 0, 0}, {0, 0, 1});
  EXPECT_NEAR(eye.GetTransform().Forward().x, 1, 1e-5);
  EXPECT_NEAR(eye.GetTransform().Up().z, 1, 1e-5);
}

}  // namespace
