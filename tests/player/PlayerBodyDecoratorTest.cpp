/*
 * Checks how the player's pose follows the aim: which side is shown, how the hands and gun tips
 * turn, when held items and dust appear, and how the body dissolves after death. Tests of the aim
 * set the stick and call the pose's physics tick directly, so one update is seen alone; the others
 * run whole frames through the harness. Results are read back from scene objects found by path,
 * and from the pose and gun of the shared fixture.
 */
#include <glm/gtc/quaternion.hpp>

#include "platform/object/SceneObject.h"
#include "platform/object/Transform.h"
#include "platform/render/ShapeRenderer.h"
#include "player/PlayerSceneTest.h"

namespace {

// Degrees about z between the aim and each hand: added for the forward hand, subtracted for the
// back hand.
constexpr float kTurn = 78.52f;

class PlayerBodyDecoratorTest : public test::PlayerSceneTest {
 protected:
  // The path must name an existing object, since the result is dereferenced at once. Inactive
  // objects are looked up this way too.
  platform::SceneObject& Object(const char* path) const { return *platform::Find(path); }
  float Threshold(const char* path) const {
    return Object(path).RequireComponent<platform::ShapeRenderer>().GetFloat("_Threshold");
  }
  // The five sprites that dissolve.
  static constexpr const char* kSprites[] = {"Player/Body/Torso", "Player/Body/HandLeft", "Player/Body/HandRight",
                                             "Player/Body/HeadBack", "Player/Body/Head"};
  void ExpectThreshold(float value, const char* when) const {
    for (const char* sprite : kSprites) EXPECT_NEAR(Threshold(sprite), value, 1e-3) << sprite << " " << when;
  }
  // The right hand gives the answer; the other three sprites are checked against it. Right shows
  // HandRight and Head, left shows HandLeft and HeadBack, so a half-switched body fails here.
  bool FacesRight() const {
    const bool right = Object("Player/Body/HandRight").ActiveSelf();
    EXPECT_EQ(Object("Player/Body/Head").ActiveSelf(), right);
    EXPECT_NE(Object("Player/Body/HandLeft").ActiveSelf(), right);
    EXPECT_NE(Object("Player/Body/HeadBack").ActiveSelf(), right);
    return right;
  }
  // The sign of the quaternions counts: the same turn stored with opposite signs reads as nearly
  // 360 degrees, not 0.
  static float AngleBetween(glm::quat a, glm::quat b) { return glm::degrees(glm::angle(glm::inverse(a) * b)); }
  glm::quat AboutZ(float degrees) const { return glm::angleAxis(glm::radians(degrees), glm::vec3(0, 0, 1)); }
};

TEST_F(PlayerBodyDecoratorTest, BeforeTheFirstTouchNothingIsHeldAndTheGunStaysQuiet) {
  harness.Frames(30);
  EXPECT_FALSE(pose->joystickAimed);
  EXPECT_FALSE(Object("Player/Body/HandRight/Item").ActiveSelf());
  EXPECT_FALSE(Object("Player/Body/HandLeft/Item").ActiveSelf());
  EXPECT_TRUE(gun->bullets.empty());
}

TEST_F(PlayerBodyDecoratorTest, TheHandsTurnWithTheAimAndTheTipsPointAlongIt) {
  HoldStick({-60, 60});
  pose->OnPhysicsTick();
  const glm::quat aim = pose->gunVector->GetTransform().Rotation();
  // The dot product of two unit vectors is 1 only when they point the same way; the offset {-60,
  // 60} normalises to the same direction as (-1, 1).
  EXPECT_NEAR(glm::dot(glm::vec2(pose->gunVector->GetTransform().Up()), glm::normalize(glm::vec2(-1, 1))), 1, 1e-5);
  EXPECT_NEAR(AngleBetween(pose->forwardHand->GetTransform().Rotation(), aim * AboutZ(kTurn)), 0, 0.01);
  EXPECT_NEAR(AngleBetween(pose->backHand->GetTransform().Rotation(), aim * AboutZ(-kTurn)), 0, 0.01);
  EXPECT_EQ(gun->gunTip.Get(), &Object("Player/Body/HandLeft/GunTip"));
  EXPECT_EQ(gun->gunTipShotgun1.Get(), &Object("Player/Body/HandLeft/GunTipShotgun1"));
  EXPECT_EQ(gun->gunTipShotgun2.Get(), &Object("Player/Body/HandLeft/GunTipShotgun2"));
  EXPECT_NEAR(glm::dot(glm::vec2(gun->gunTip->GetTransform().Up()), glm::normalize(glm::vec2(-1, 1))), 1, 1e-4);
}

TEST_F(PlayerBodyDecoratorTest, TheSignOfTheAimPicksTheSideAndZeroFacesRight) {
  struct Case {
    glm::vec2 offset;
    bool right;
  };
  // Only x decides, however small: {-1, -100} faces left. {0, 0} follows it directly, so that case
  // passes only if zero turns the body back to the right.
  const Case cases[] = {
      {{100, 0}, true}, {{-100, 0}, false}, {{0, 100}, true}, {{0, -100}, true}, {{-1, -100}, false}, {{0, 0}, true},
  };
  for (const Case& c : cases) {
    HoldStick(c.offset);
    pose->OnPhysicsTick();
    EXPECT_EQ(FacesRight(), c.right) << c.offset.x << " " << c.offset.y;
  }
  HoldStick({-100, 0});
  pose->OnPhysicsTick();
  ReleaseStick();  // the input returns to zero: right again, the hands keep their turn
  const glm::quat turned = pose->forwardHand->GetTransform().Rotation();
  pose->OnPhysicsTick();
  EXPECT_TRUE(FacesRight());
  EXPECT_TRUE(pose->joystickAimed);
  EXPECT_NEAR(AngleBetween(pose->forwardHand->GetTransform().Rotation(), turned), 0, 0.01);
}

TEST_F(PlayerBodyDecoratorTest, PausedOrDeadThePoseIsFrozen) {
  HoldStick({100, 0});
  pose->OnPhysicsTick();
  // Each pass sets one condition alone, first paused while running, then dead while unpaused, so
  // either must freeze the pose by itself. The stick points left, which would otherwise switch the
  // side.
  for (const bool dead : {false, true}) {
    game->paused = !dead;
    game->playerState = dead ? PlayerState::Dead : PlayerState::Running;
    const glm::quat before = pose->forwardHand->GetTransform().Rotation();
    HoldStick({-100, 50});
    pose->OnPhysicsTick();
    EXPECT_TRUE(FacesRight()) << dead;
    EXPECT_EQ(gun->gunTip.Get(), &Object("Player/Body/HandRight/GunTip")) << dead;
    EXPECT_NEAR(AngleBetween(pose->forwardHand->GetTransform().Rotation(), before), 0, 0.01) << dead;
  }
}

TEST_F(PlayerBodyDecoratorTest, HeldItemsShowOnceAimedHideInDeathAndAPairOutOfStepIsLeftAlone) {
  HoldStick({100, 0});
  harness.Frames(2);
  platform::SceneObject& forwardItem = Object("Player/Body/HandRight/Item");
  platform::SceneObject& backItem = Object("Player/Body/HandLeft/Item");
  EXPECT_TRUE(forwardItem.ActiveSelf());
  EXPECT_TRUE(backItem.ActiveSelf());
  backItem.SetActive(false);
  harness.Frames(1);
  EXPECT_TRUE(forwardItem.ActiveSelf());
  EXPECT_FALSE(backItem.ActiveSelf());
  // Puts the pair back in step before the death, because a mismatched pair is left as it is.
  backItem.SetActive(true);
  game->PlayerDie();
  harness.Frames(1);
  EXPECT_FALSE(forwardItem.ActiveSelf());
  EXPECT_FALSE(backItem.ActiveSelf());
}

TEST_F(PlayerBodyDecoratorTest, TheDustShowsOnlyWhileRunning) {
  platform::SceneObject& dust = *pose->runningdust;
  EXPECT_TRUE(dust.ActiveInHierarchy());
  game->PlayerJump();
  harness.Frames(1);
  EXPECT_FALSE(dust.ActiveInHierarchy());
  harness.Frames(90);  // landed
  EXPECT_EQ(game->playerState, PlayerState::Running);
  EXPECT_TRUE(dust.ActiveInHierarchy());
}

TEST_F(PlayerBodyDecoratorTest, TheDissolveRunsThroughThePauseReachesItsEndAndStaysUntilTheReset) {
  HoldStick({-100, 0});
  harness.Frames(2);
  game->PlayerDie();
  EXPECT_TRUE(game->paused);
  // 60 of 120 frames give 1.01 * 60 / 120 = 0.505. One frame adds about 0.008, more than the
  // tolerance of 0.001, so a single frame too many or too few fails.
  harness.Frames(60);  // one second of two
  ExpectThreshold(0.505f, "halfway");
  // 121 frames in all, one past the full length, so the value must stop at 1.01.
  harness.Frames(61);
  ExpectThreshold(1.01f, "at the end");
  harness.Frames(120);
  ExpectThreshold(1.01f, "long after");

  PlayAgain();
  ExpectThreshold(0, "after the restart");
  EXPECT_FALSE(pose->joystickAimed);
  EXPECT_TRUE(FacesRight());
  EXPECT_EQ(pose->bodyAnimator->state, "Idle");
  EXPECT_NEAR(glm::dot(glm::vec2(pose->gunVector->GetTransform().Up()), glm::vec2(1, 0)), 1, 1e-5);
  // A dissolve still running would have reached about 0.505 by now.
  harness.Frames(60);
  ExpectThreshold(0, "the dissolve does not resume");
}

}  // namespace
