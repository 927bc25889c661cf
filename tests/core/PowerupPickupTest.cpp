/*
 * Hands copies of the scene's powerups directly to the controller's pickup handler and checks what
 * each kind changes in the run, on the screen and in the sound and effect counters. No copy has to
 * be touched by the player, which is why they are placed high above it. The counters add up over a
 * test, so an expected value is either the total so far or a difference from one read before the
 * pickup. State changes are checked right after the call, while destroyed enemies and the flash's
 * fading need frames to pass.
 */
#include <algorithm>
#include <string>

#include "core/GlobalVariables.h"
#include "platform/audio/AudioSource.h"
#include "platform/gui/Image.h"
#include "platform/gui/Text.h"
#include "platform/object/Copy.h"
#include "platform/render/Animator.h"
#include "platform/render/ParticleSystem.h"
#include "support/GameplayScene.h"
#include "ui/MenuManager.h"

namespace {

// The real gameplay scene with a run under way; powerups are copies of the scene's "PowerupTemplates".
class PowerupPickupTest : public test::GameplayScene {
 protected:
  void SetUp() override {
    GameplayScene::SetUp();
    StartRun(5);
  }

  // A copy of a scene powerup far from the player, renamed when `name` is given.
  static platform::SceneObject& Powerup(const std::string& kind, const std::string& name = "") {
    // An unnamed copy is called after its template with "(Clone)" added, such as "Gem(Clone)", and
    // the handler finds the kind from that name.
    platform::SceneObject& copy =
        platform::Copy(*platform::Find("PowerupTemplates/" + kind), {0, 40, 0}, glm::quat(1, 0, 0, 0));
    if (!name.empty()) copy.name = name;
    return copy;
  }
  static std::string Taunt() { return platform::Find("Canvas/Taunt")->GetComponent<platform::Text>()->text; }
  static int PickupSounds() {
    return platform::Find("SoundManager/Pickup")->GetComponent<platform::AudioSource>()->playCount;
  }
  static int EffectPlays(const char* effect) {
    return platform::Find(std::string("Player/PickupEffects/") + effect)->GetComponent<platform::ParticleSystem>()->playCount;
  }
  static int Flashes() { return platform::Find("Canvas/Flash")->GetComponent<platform::Animator>()->PlayCount(); }
  static bool ShieldVisual(int n) { return platform::Find("Player/Shields/[" + std::to_string(n - 1) + "]")->ActiveSelf(); }
};

TEST_F(PowerupPickupTest, AGemAddsToTheTotalAndShowsIt) {
  // Read before the pickup, because the run's own gem count starts from this stored total and not
  // from 0.
  const int total = GlobalVariables::Instance->totalGems;
  platform::SceneObject& gem = Powerup("Gem");
  game->HandlePowerupPickup(&gem);
  EXPECT_EQ(game->gemsCollected, total + 1);
  EXPECT_EQ(Taunt(), "GEMS X" + std::to_string(total + 1));
  EXPECT_EQ(game->menuManager->gemValue->text, std::to_string(total + 1));
  EXPECT_EQ(GlobalVariables::Instance->totalGems, total + 1);
  EXPECT_FALSE(gem.ActiveSelf());
  EXPECT_EQ(PickupSounds(), 1);
  EXPECT_EQ(EffectPlays("GemEffect"), 1);
}

TEST_F(PowerupPickupTest, AMultishotStartsOverAtEachPickup) {
  game->isShotGunON = true;
  // Twelve goes back to 0 while the gun stays on: the field measures time used, not time left, so
  // a second pickup restarts the period and does not lengthen it.
  game->shotgunDuration = 12;
  game->HandlePowerupPickup(&Powerup("Shotgun"));
  EXPECT_TRUE(game->isShotGunON);
  EXPECT_EQ(game->shotgunDuration, 0);
  EXPECT_EQ(Taunt(), "SPRAY AND PRAY!");
  EXPECT_EQ(EffectPlays("ShotgunEffect"), 1);
}

TEST_F(PowerupPickupTest, ShieldsRaiseTheLevelUpToTheCapAndOneMetAtTheCapIsLeftLying) {
  struct Step {
    bool visuals[3];
    const char* taunt;
  };
  // The visuals are not simply added up: level 2 replaces the first with the second, and level 3
  // shows the third beside the second.
  const Step steps[] = {
      {{true, false, false}, "SHIELD X1"},
      {{false, true, false}, "SHIELD X2"},
      {{false, true, true}, "SHIELD X3"},
  };
  // Set by hand so that the cap does not depend on the upgrades in the stored progress.
  game->maxShieldHits = 3;
  for (int level = 1; level <= 3; ++level) {
    const Step& step = steps[level - 1];
    game->HandlePowerupPickup(&Powerup("Shield"));
    EXPECT_EQ(game->shieldLevel, level);
    EXPECT_TRUE(game->isShieldOn);
    for (int n = 1; n <= 3; ++n) EXPECT_EQ(ShieldVisual(n), step.visuals[n - 1]) << "level " << level << ", visual " << n;
    EXPECT_EQ(Taunt(), step.taunt);
  }
  EXPECT_EQ(EffectPlays("ShieldEffect"), 3);

  platform::SceneObject& lying = Powerup("Shield");
  // A refused shield must leave no trace: the level, sound count, effect count and taunt all keep
  // the values of the third pickup, and the object stays active so that it can be taken later.
  game->HandlePowerupPickup(&lying);
  EXPECT_EQ(game->shieldLevel, 3);
  EXPECT_TRUE(lying.ActiveSelf());
  EXPECT_EQ(PickupSounds(), 3);
  EXPECT_EQ(EffectPlays("ShieldEffect"), 3);
  EXPECT_EQ(Taunt(), "SHIELD X3");

  game->ProcessCollision("Player#Enemy");  // a hit down to level 2 hides the third visual
  EXPECT_FALSE(ShieldVisual(3));
  game->HandlePowerupPickup(&lying);  // the same one, picked up now
  EXPECT_EQ(game->shieldLevel, 3);
  EXPECT_FALSE(lying.ActiveSelf());
}

TEST_F(PowerupPickupTest, ABombKillsWhatIsOnScreenAndFlashesEvenWithNothingThere) {
  // The first pass has no enemies and its references stay empty; the second has two on screen and
  // one far to the right.
  for (int withEnemies = 0; withEnemies <= 1; ++withEnemies) {
    harness.Frames(25);  // screen flashes come at most three a second
    platform::Ref<platform::SceneObject> near, far, offScreen;
    if (withEnemies) {
      near = &AddFlyer("Demon", {3, 4, 0}, 5);
      far = &AddFlyer("Wisp", {-5, 6, 0}, 5);
      offScreen = &AddFlyer("Demon", {30, 4, 0}, 5);
      harness.Frames(1);
      // Makes sure that the spawner counts the near two as visible and not the third; otherwise
      // the survival check below would prove nothing.
      ASSERT_EQ(spawner->visibleEnemies.size(), 2u);
    }
    const int flashes = Flashes(), pickups = PickupSounds();
    game->HandlePowerupPickup(&Powerup("Bomb"));
    EXPECT_TRUE(spawner->visibleEnemies.empty());
    EXPECT_EQ(Flashes(), flashes + 1);
    EXPECT_EQ(platform::Find("Canvas/Flash")->GetComponent<platform::Animator>()->state, "Flash");
    EXPECT_EQ(PickupSounds(), pickups + 1);
    EXPECT_EQ(Taunt(), "KILL 'EM ALL!");
    // The list is emptied inside the call, but the objects are gone only once a frame has run. A
    // reference then turns false, which is how the two kills are told from the survivor.
    harness.Frames(1);
    EXPECT_FALSE(near);
    EXPECT_FALSE(far);
    EXPECT_EQ(static_cast<bool>(offScreen), withEnemies == 1);
  }
  EXPECT_EQ(EffectPlays("BombEffect"), 2);
}

// Photosensitivity: the bomb's flash is brief, dim and not white, and bombs in a row flash at most three
// times a second.
TEST_F(PowerupPickupTest, ABombsFlashIsBriefDimAndAtMostThreeASecond) {
  // Kept as a reference, so every reading in the loop sees the colour the animation has just set.
  const auto& flash = *platform::Find("Canvas/Flash")->GetComponent<platform::Image>();
  game->HandlePowerupPickup(&Powerup("Bomb"));
  float brightest = 0;
  for (int frame = 0; frame < 21; ++frame) {  // 0.35 s
    harness.Frames(1);
    brightest = std::max(brightest, flash.color.a);
    EXPECT_FALSE(flash.color.r == 1 && flash.color.g == 1 && flash.color.b == 1 && flash.color.a > 0) << frame;
  }
  // The lower limit guards against a flash that never shows, which would pass the other checks.
  // After 21 frames the image has to be fully transparent again.
  EXPECT_GT(brightest, 0.2f);
  EXPECT_LE(brightest, 0.5f);
  EXPECT_EQ(flash.color.a, 0);

  // The first flash is at least 0.35 s old here, so the bomb at 0 s may flash. Those at 0.1, 0.2
  // and 0.3 s come within a third of a second of it, the one at 0.4 s does not, and the one at 0.5
  // s is again too early.
  const int flashes = Flashes();
  for (int bomb = 0; bomb < 6; ++bomb) {  // a bomb every 0.1 s
    game->HandlePowerupPickup(&Powerup("Bomb"));
    harness.Frames(6);
  }
  EXPECT_EQ(Flashes(), flashes + 2);  // at 0 and 0.4 s
}

TEST_F(PowerupPickupTest, ANameOfNoKindIsIgnoredEntirely) {
  // The first has an unknown kind, the second leaves "Gem" with a trailing space once the suffix
  // is cut, and the third merely begins with a kind. So the match has to be exact.
  for (const char* name : {"Rock(Clone)", "Gem (Clone)", "Gems"}) {
    platform::SceneObject& odd = Powerup("Gem", name);
    const int gems = game->gemsCollected;
    game->HandlePowerupPickup(&odd);
    EXPECT_TRUE(odd.ActiveSelf()) << name;
    EXPECT_EQ(game->gemsCollected, gems) << name;
    EXPECT_EQ(PickupSounds(), 0) << name;
  }
  EXPECT_NO_THROW(game->HandlePowerupPickup(nullptr));
  // Without "(Clone)" the whole name is the kind.
  game->HandlePowerupPickup(&Powerup("Gem", "Gem"));
  EXPECT_EQ(PickupSounds(), 1);
}

}  // namespace
