#pragma once
// The character's gun: once the player has aimed in a run it fires a volley every `fireSpeed` seconds
// along the gun tip (three bullets wide while the multishot is on), keeps the bullets it fired, throws
// away those that left the play field and destroys any that touched something other than the player.
// The body pose moves the three tips every physics step; the gun never aims by itself.

#include <vector>

#include "common/CollisionMessage.h"
#include "platform/object/Component.h"
#include "platform/object/CopyPool.h"
#include "platform/object/Ref.h"

class GameController;
class GroundController;
class PlayerBodyDecorator;

class GunController : public platform::Component, public CommonObjectModel::CollisionHandler {
 public:
  static void Bind();

  platform::Ref<platform::SceneObject> bullet;  // the template every shot copies
  platform::Ref<platform::SceneObject> gunTip;
  platform::Ref<GameController> game;
  std::vector<platform::Ref<platform::SceneObject>> bullets;  // oldest first
  platform::Ref<GroundController> ground;
  float fireSpeed = 0;  // seconds between two volleys
  float lastFireTime = 0;
  float bulletSpeed = 0;
  platform::Ref<PlayerBodyDecorator> pbd;
  platform::Ref<platform::SceneObject> gunTipShotgun1;
  platform::Ref<platform::SceneObject> gunTipShotgun2;

  void OnFrame() override;
  void OnPhysicsTick() override;

  void FireBullet();
  void CleanProjectiles();

  void OnGameObjectCollision(std::string_view) override {}
  void OnGameObjectCollision(const CommonObjectModel::CollisionMessage& cm) override;

 private:
  bool MayFire() const;
  // One bullet from the main tip, flying along `direction`'s up axis.
  void FireAlong(const platform::SceneObject& direction);
  // Out both sideways and up or down; or far out either way, so that no bullet flies for ever.
  bool OutOfPlayField(glm::vec2 position) const;

  platform::CopyPool shotPool_;  // bullets come back to it when destroyed: a volley allocates nothing
};
