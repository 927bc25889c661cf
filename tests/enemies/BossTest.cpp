/*
 * Drives the two bosses of the gameplay scene through waiting, stalking, attacking, defeat and
 * reset, and checks what they show, sound and fire on the way. The score thresholds are the main
 * lever: a test lowers them, steps frames so that the controller moves a boss on, then hits it or
 * makes it fire by direct calls. State is kept in two places that the tests compare, the
 * controller's Boss record (health, flags, an integer phase) and the BossEnemy on its model (a
 * BossPhase). Stalking and attacking begin in separate frames, so the number of frames stepped
 * before a check matters.
 */
#include <algorithm>
#include <glm/geometric.hpp>
#include <string>

#include "enemies/BossController.h"
#include "enemies/BossEnemy.h"
#include "platform/audio/AudioSource.h"
#include "platform/gui/Text.h"
#include "platform/object/Copy.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/RigidBody.h"
#include "platform/render/Animator.h"
#include "support/GameplayScene.h"

namespace {

// The real gameplay scene with a run under way on plain ground; its two bosses wait at thresholds far
// beyond the score until a test lowers them.
class BossTest : public test::GameplayScene {
 protected:
  // The scene must be loaded before the spawner can be looked up, and the thresholds are raised
  // before StartRun so that no boss can come in on the run's first frames. A failed ASSERT in
  // SetUp keeps the test body from running.
  void SetUp() override {
    GameplayScene::SetUp();
    controller = platform::Find("EnemySpawner")->GetComponent<BossController>();
    ASSERT_EQ(controller->bosses.size(), 2u);
    for (Boss& boss : controller->bosses) boss.scoreTrigger_Stalk = boss.scoreTrigger_Attack = 1000000;
    StartRun();
  }

  // Refers into the controller's own list, so the reference is good only as long as that list
  // keeps its elements; the order of the two entries is also the order in which they are
  // activated.
  Boss& Dragon() { return controller->bosses[0]; }
  Boss& Monster() { return controller->bosses[1]; }
  static BossEnemy& EnemyOf(const Boss& boss) { return *boss.model->GetComponent<BossEnemy>(); }
  static platform::Animator& AnimatorOf(const Boss& boss) { return *boss.model->GetComponent<platform::Animator>(); }
  static bool ColliderOn(const Boss& boss) { return boss.model->GetComponent<platform::BoxCollider>()->IsLive(); }
  static void Thresholds(Boss& boss, int stalk, int attack) {
    boss.scoreTrigger_Stalk = stalk;
    boss.scoreTrigger_Attack = attack;
  }
  // Calls the collision handler directly instead of flying bullets at the boss. No frame passes
  // between the hits, so a hundred of them land at one instant of game time.
  static void Hit(const Boss& boss, int times = 1) {
    for (int i = 0; i < times; ++i) EnemyOf(boss).HandleCollision("Projectile");
  }
  // The dragon stalking, then attacking from the next frame.
  void DragonAttacking() {
    // With both thresholds at 0 any score from 0 up is enough. Two frames are needed because the
    // first takes the boss to stalking and the second to attacking.
    Thresholds(Dragon(), 0, 0);
    harness.Frames(2);
    ASSERT_EQ(EnemyOf(Dragon()).phase, BossPhase::Attacking);
  }
  static std::string Taunt() { return platform::Find("Canvas/Taunt")->GetComponent<platform::Text>()->text; }
  static int Growls(const char* source) {
    return platform::Find(std::string("SoundManager/") + source)->GetComponent<platform::AudioSource>()->playCount;
  }
  platform::Color TintOf(const Boss& boss) const { return EnemyOf(boss).bodyParts.front()->material.color; }
  // Compares whole names, so a template called "Inert" is not counted among its copies called
  // "Inert(Clone)".
  int RootsNamed(const std::string& name) {
    const auto& roots = harness.World().Roots();
    return static_cast<int>(std::count_if(roots.begin(), roots.end(), [&](const auto& root) { return root->name == name; }));
  }

  BossController* controller = nullptr;
};

TEST_F(BossTest, ABossPastBothThresholdsStalksInOneFrameAndAttacksFromTheNext) {
  // Thresholds equal to the score, not below it: reaching a threshold is enough, it need not be
  // passed.
  Thresholds(Dragon(), game->score, game->score);
  harness.Frames(1);
  EXPECT_TRUE(Dragon().bossIsActive);
  EXPECT_EQ(controller->CurrentBossIndex(), 0);
  EXPECT_EQ(AnimatorOf(Dragon()).state, "Stalk");
  EXPECT_EQ(EnemyOf(Dragon()).phase, BossPhase::Stalking);
  // The record's own phase number is still -1 while the enemy is already Stalking; it turns to 1
  // with the attack.
  EXPECT_EQ(Dragon().phase, -1);
  EXPECT_TRUE(ColliderOn(Dragon()));
  EXPECT_EQ(Taunt(), "HE IS GOING TO GET YOU!");

  harness.Frames(1);
  EXPECT_EQ(EnemyOf(Dragon()).phase, BossPhase::Attacking);
  EXPECT_EQ(Dragon().phase, 1);
  harness.Frames(5);
  EXPECT_EQ(EnemyOf(Dragon()).phase, BossPhase::Attacking);
  EXPECT_EQ(Dragon().phase, 1);
}

TEST_F(BossTest, AStalkingBossTakesNoDamageAndDoesNotFlash) {
  // The attack threshold is out of reach, which holds the boss in the stalking phase for as many
  // frames as the test likes.
  Thresholds(Dragon(), 0, 1000000);
  harness.Frames(2);
  ASSERT_EQ(EnemyOf(Dragon()).phase, BossPhase::Stalking);
  Hit(Dragon(), 5);
  EXPECT_EQ(Dragon().currentHealth, Dragon().totalHealth);
  EXPECT_FALSE(EnemyOf(Dragon()).IsDamageAnimationGoing());
  EnemyOf(Dragon()).HandleCollision("Enemy");  // and no other tag hurts while attacking either
  DragonAttacking();
  EnemyOf(Dragon()).HandleCollision("Enemy");
  EXPECT_EQ(Dragon().currentHealth, Dragon().totalHealth);
}

TEST_F(BossTest, TheHundredthHitDefeatsAndAHitDuringAFlashStartsNoNewOne) {
  DragonAttacking();
  ASSERT_EQ(Dragon().totalHealth, 1000);
  Hit(Dragon());
  EXPECT_EQ(Dragon().currentHealth, 990);
  EXPECT_TRUE(EnemyOf(Dragon()).IsDamageAnimationGoing());
  harness.Frames(1);
  EXPECT_EQ(TintOf(Dragon()).g, 0.0f);  // red
  harness.Frames(12);                    // 0.2 s into the flash
  // This hit starts no flash but still costs its 10 health, which the sum further down relies on.
  Hit(Dragon());                         // would start the red over if it started a new flash
  // Nine frames are 0.15 s after the second hit, early enough that a flash started by it would
  // still be red.
  harness.Frames(9);                     // 0.35 s
  EXPECT_EQ(TintOf(Dragon()).g, 1.0f);   // white: the first flash goes on
  harness.Frames(30);
  EXPECT_FALSE(EnemyOf(Dragon()).IsDamageAnimationGoing());

  // Hits so far: 1 + 1 + 97 = 99, at 10 each, so 1000 - 990 leaves 10 and one more hit decides.
  Hit(Dragon(), 97);
  EXPECT_EQ(Dragon().currentHealth, 10);
  EXPECT_FALSE(Dragon().bossIsDefeated);
  Hit(Dragon());  // the 100th
  EXPECT_TRUE(Dragon().bossIsDefeated);
  EXPECT_FALSE(Dragon().bossIsActive);
  // Defeat fills the health up again, so a full bar does not mean an unhurt boss; bossIsDefeated
  // is what tells. The record's phase stays at 1, while the enemy's goes to Defeated.
  EXPECT_EQ(Dragon().currentHealth, 1000);
  EXPECT_EQ(Dragon().phase, 1);
  EXPECT_EQ(Dragon().model->GetTransform().Position(), Dragon().initialPosition);
  EXPECT_EQ(AnimatorOf(Dragon()).state, "Die");
  EXPECT_FALSE(ColliderOn(Dragon()));
  EXPECT_EQ(EnemyOf(Dragon()).phase, BossPhase::Defeated);
  EXPECT_EQ(controller->CurrentBossIndex(), -1);
  EXPECT_EQ(Taunt(), "GREAT DEMON SLAIN!");

  Hit(Dragon());  // a defeated boss takes no more hits
  EXPECT_EQ(Dragon().currentHealth, 1000);
  harness.Frames(180);  // the dying clip ends where the dragon waited
  EXPECT_LT(glm::distance(Dragon().model->GetTransform().Position(), Dragon().initialPosition), 1e-3f);
  // Both of its thresholds are still 0 and so still met; having been defeated is what keeps it
  // out.
  EXPECT_FALSE(Dragon().bossIsActive);  // it never comes back in this run
  EXPECT_EQ(controller->CurrentBossIndex(), -1);
}

TEST_F(BossTest, TheNextBossComesOnlyAfterTheDefeatOfTheOneInPlayAndInListOrderOfTheDue) {
  Thresholds(Dragon(), 500, 1000);
  Thresholds(Monster(), 1500, 2000);
  game->score = 3000;  // past every threshold at once
  harness.Frames(3);
  EXPECT_EQ(controller->CurrentBossIndex(), 0);
  EXPECT_FALSE(Monster().bossIsActive);
  Hit(Dragon(), 100);
  // The defeat does not bring in the next boss by itself. That takes the controller's next frame,
  // so here the monster is still idle.
  EXPECT_EQ(EnemyOf(Monster()).phase, BossPhase::Idle);
  harness.Frames(1);
  EXPECT_EQ(controller->CurrentBossIndex(), 1);
  EXPECT_EQ(EnemyOf(Monster()).phase, BossPhase::Stalking);

  // A boss whose threshold is not met is passed over.
  controller->Reset();
  // After the reset both bosses wait again. The score is still 3000: short of the dragon's new
  // threshold, beyond the monster's 1500, so the second entry is taken although it is not first in
  // the list.
  Thresholds(Dragon(), 1000000, 1000000);
  harness.Frames(1);
  EXPECT_EQ(controller->CurrentBossIndex(), 1);
}

TEST_F(BossTest, TheFallsOfTheFirstAndTheSecondBossAreMarkedForAnalytics) {
  test::TraceCapture trace;
  DragonAttacking();
  Hit(Dragon(), 100);
  // The space after the number is part of the match, so that event 5 is not mixed up with one
  // numbered 50 or more. The last count, without a number, shows that no other event was logged.
  EXPECT_EQ(trace.Count("GMS.LogAnalyticEvent 5 "), 1);  // BOSS_KILL_1
  Thresholds(Monster(), 0, 0);
  harness.Frames(2);
  Hit(Monster(), 100);
  EXPECT_EQ(trace.Count("GMS.LogAnalyticEvent 6 "), 1);  // BOSS_KILL_2
  EXPECT_EQ(trace.Count("GMS.LogAnalyticEvent"), 2);
}

TEST_F(BossTest, OnlyTheLastEntryDecidesWhetherAllBossesAreDefeated) {
  struct Case {
    bool firstDefeated, secondDefeated, expected;
  };
  // The two middle cases carry the proof: a defeated first boss is not enough, and an undefeated
  // first boss does not matter once the last is down.
  for (const Case c : {Case{false, false, false}, Case{true, false, false}, Case{false, true, true},
                       Case{true, true, true}}) {
    Dragon().bossIsDefeated = c.firstDefeated;
    Monster().bossIsDefeated = c.secondDefeated;
    EXPECT_EQ(controller->AreAllBossesDefeated(), c.expected) << c.firstDefeated << c.secondDefeated;
  }
  // Clearing comes last because Dragon() and Monster() have nothing to refer to afterwards. An
  // empty list counts as not defeated.
  controller->bosses.clear();
  EXPECT_FALSE(controller->AreAllBossesDefeated());
}

TEST_F(BossTest, TheGrowlKeepsItsPeriodWhilePausedAndAfterDeathUntilAReset) {
  Thresholds(Dragon(), 0, 1000000);
  harness.Frames(1);  // stalking, less than a period after the boss component started
  const int start = Growls("DragonRoar");
  const float period = EnemyOf(Dragon()).soundLoopTime;
  ASSERT_EQ(period, 4.0f);
  // 4 s are 240 frames; the two extra carry the count past the mark without coming near a second
  // growl, so each stretch adds exactly one.
  harness.Frames(static_cast<int>(period * 60) + 2);
  EXPECT_EQ(Growls("DragonRoar"), start + 1);
  game->PauseGame(true);
  harness.Frames(static_cast<int>(period * 60) + 2);
  EXPECT_EQ(Growls("DragonRoar"), start + 2);
  game->PauseGame(false);
  game->PlayerDie();
  harness.Frames(static_cast<int>(period * 60) + 2);
  EXPECT_EQ(Growls("DragonRoar"), start + 3);
  controller->Reset();
  // Two whole periods, so a growl still running after the reset would be heard at least once.
  harness.Frames(static_cast<int>(period * 60) * 2);
  EXPECT_EQ(Growls("DragonRoar"), start + 3);
  EXPECT_EQ(Growls("MonsterGrowl"), 0);
}

// On the ground a shot flies at the character; fired while it is in the air, at the world origin, unless
// ASSIST aims it at the character there too.
TEST_F(BossTest, AProjectileFliesAtTheCharacterOnTheGroundAndAtTheOriginWhileItIsInTheAir) {
  DragonAttacking();
  BossEnemy& dragon = EnemyOf(Dragon());
  // Read once for all cases, which holds because the frames between the cases last no time.
  const glm::vec3 from = dragon.projectileSpawn->GetTransform().Position();
  struct Case {
    PlayerState state;
    bool assist;
    glm::vec3 player;
    glm::vec3 target;
  };
  const glm::vec3 standing(0, 0.8f, 0), air(0, 4, 0), origin(0.0f);
  for (const Case c : {Case{PlayerState::Running, false, standing, standing}, Case{PlayerState::Areal, false, air, origin},
                       Case{PlayerState::Running, true, standing, standing}, Case{PlayerState::Areal, true, air, air}}) {
    SCOPED_TRACE(testing::Message() << "state " << static_cast<int>(c.state) << (c.assist ? ", ASSIST" : ""));
    game->playerState = c.state;
    game->assist = c.assist;
    game->player->GetTransform().SetPosition(c.player);
    dragon.FireProjectile();
    platform::SceneObject* shot = platform::Find("BossFireball(Clone)");
    ASSERT_TRUE(shot);
    EXPECT_EQ(shot->GetTransform().Position(), from);
    const glm::vec3 velocity = shot->GetComponent<platform::RigidBody>()->velocity;
    EXPECT_NEAR(glm::length(velocity), dragon.projectileSpeed, 1e-4f);
    // The dot product of two unit vectors is the cosine of the angle between them; 0.9999 allows a
    // little under one degree.
    EXPECT_GT(glm::dot(glm::normalize(velocity), glm::normalize(c.target - from)), 0.9999f);
    platform::Destroy(*shot);
    // A frame of zero seconds completes the removal of the shot without moving the dragon, so the
    // next lookup by name finds the next shot.
    harness.Frames(1, 0);
  }

  const auto noShot = [&](const char* why) {
    dragon.FireProjectile();
    EXPECT_FALSE(platform::Find("BossFireball(Clone)")) << why;
  };
  // One obstacle at a time: the state and the pause are put back before the next check, so that
  // each refusal has a single cause.
  game->playerState = PlayerState::Still;
  noShot("Still");
  game->playerState = PlayerState::Running;
  game->paused = true;
  noShot("paused");
  game->paused = false;
  dragon.phase = BossPhase::Stalking;
  noShot("stalking");
}

TEST_F(BossTest, TheAttackClipFiresOncePerPassHoweverLongTheFrames) {
  DragonAttacking();
  // An inert stand-in for the fireball, so that no shot ends the run.
  platform::SceneObject& inert = harness.World().CreateObject("Inert");
  // The copies need a body because firing sets its velocity.
  inert.AddComponent<platform::RigidBody>().useGravity = false;
  inert.SetActive(false);
  EnemyOf(Dragon()).projectile = &inert;
  harness.Frames(1, 1.6);  // to the end of the dragon's arrival
  ASSERT_EQ(AnimatorOf(Dragon()).state, "Prowl");  // the attack loop, 3.2 s a pass, one shot at 2.3 s
  // The first of the 32 frames starts the loop and 31 * 0.3 = 9.3 s follow. Shots are due at 2.3,
  // 5.5 and 8.7 s, the next not before 11.9. No frame need end on those times: the first falls
  // between 2.1 and 2.4, so a shot must come from passing its mark, not from hitting it.
  harness.Frames(32, 0.3);                         // it starts, then 9.3 s: three passes
  EXPECT_EQ(RootsNamed("Inert(Clone)"), 3);
}

TEST_F(BossTest, AResetMidFightSendsEveryBossBackToWaiting) {
  DragonAttacking();
  Hit(Dragon(), 3);
  // Lets the attack run for a third of a second, so that the reset has more to undo than the lost
  // health.
  harness.Frames(20);
  controller->Reset();
  EXPECT_EQ(AnimatorOf(Dragon()).state, "Idle");
  EXPECT_EQ(Dragon().model->GetTransform().Position(), Dragon().initialPosition);
  EXPECT_EQ(Dragon().currentHealth, Dragon().totalHealth);
  EXPECT_FALSE(Dragon().bossIsActive);
  EXPECT_EQ(Dragon().phase, -1);
  EXPECT_EQ(EnemyOf(Dragon()).phase, BossPhase::Idle);
  EXPECT_EQ(controller->CurrentBossIndex(), -1);
  EXPECT_TRUE(ColliderOn(Dragon()));  // colliders are left as they are
  harness.Frames(1);
  // The thresholds are still 0, so a single frame after the reset is enough to bring the dragon in
  // again.
  EXPECT_EQ(controller->CurrentBossIndex(), 0);  // activation starts again from the first
}

TEST_F(BossTest, BeforeARunStartsNothingActivatesAttacksOrFires) {
  Thresholds(Dragon(), 0, 1000000);
  // The dragon's stalking threshold is already met, so the player's state alone holds it back
  // here.
  game->playerState = PlayerState::Still;
  harness.Frames(3);
  EXPECT_FALSE(Dragon().bossIsActive);
  game->playerState = PlayerState::Running;
  harness.Frames(1);
  ASSERT_TRUE(Dragon().bossIsActive);
  Dragon().scoreTrigger_Attack = 0;
  game->playerState = PlayerState::Still;
  harness.Frames(3);
  EXPECT_EQ(EnemyOf(Dragon()).phase, BossPhase::Stalking);
  // Now the state would allow the attack and the pause alone prevents it.
  game->paused = true;
  game->playerState = PlayerState::Running;
  harness.Frames(3);
  EXPECT_EQ(EnemyOf(Dragon()).phase, BossPhase::Stalking);
}

TEST_F(BossTest, ABossProjectileVanishesAtItsFirstContactAndWhenABulletEntersIt) {
  platform::SceneObject& template_ = *harness.engine->templates.Get("BossFireball");
  // Solid: gone at the first touch of anything, here the ground under the player.
  platform::SceneObject& falling = platform::Copy(template_, {0, 2.5f, 0}, glm::quat(1, 0, 0, 0));
  // At 6 units a second, 30 frames cover 3 units, more than the height of 2.5 it starts from.
  falling.GetComponent<platform::RigidBody>()->velocity = {0, -6, 0};
  // The Ref turns empty when its object is destroyed, so it can be tested afterwards where a plain
  // reference could not.
  const platform::Ref<platform::SceneObject> solid = &falling;
  harness.Frames(30);
  EXPECT_FALSE(solid);

  // As a trigger: only a bullet takes it away.
  struct Case {
    const char* tag;
    bool vanishes;
  };
  for (const Case c : {Case{"Enemy", false}, Case{"Projectile", true}}) {
    platform::SceneObject& shot = platform::Copy(template_, {-4, 5, 0}, glm::quat(1, 0, 0, 0));
    shot.GetComponent<platform::BoxCollider>()->isTrigger = true;
    platform::SceneObject& bullet = harness.World().CreateObject("Bullet");
    bullet.tag = c.tag;
    // Placed right on the shot and without gravity, so the two overlap from the start; the tag is
    // all that differs between the cases.
    bullet.GetTransform().SetPosition({-4, 5, 0});
    bullet.AddComponent<platform::RigidBody>().useGravity = false;
    bullet.AddComponent<platform::BoxCollider>();
    const platform::Ref<platform::SceneObject> kept = &shot;
    harness.Frames(3);
    EXPECT_EQ(!kept, c.vanishes) << c.tag;
    platform::Destroy(bullet);
    // The shot that survived the first case must go as well, or it would still be there when the
    // second case sets up its own at the same spot.
    if (kept) platform::Destroy(*kept);
    harness.Frames(1);
  }
}

}  // namespace
