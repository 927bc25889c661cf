#pragma once
// On every flying enemy: tells the spawner when the enemy comes on screen and leaves it, lets it be
// touched only while on screen (its box collider follows), and flashes its body red when a bullet hits.
// Health, death and movement are the spawner's.

#include <string>

#include "common/CollisionMessage.h"
#include "enemies/HurtFlash.h"
#include "platform/object/Component.h"
#include "platform/reflect/Color.h"

class FlyingEnemyController : public platform::Component {
 public:
  static void Bind();

  BodyParts bodyParts;

  void OnEnable() override { SetTouchable(false); }
  void OnDisable() override { SetTouchable(false); }

  void Trigger_OnBecameVisible();
  void Trigger_OnBecameInvisible();
  void OnGameObjectCollision(std::string_view cm);
  void OnGameObjectCollision(const CommonObjectModel::CollisionMessage& cm);
  void AnimateHurt();
  void ChangeBodyPartsTint(platform::Color c) const;

  bool IsDamageAnimationGoing() const { return isDamageAnimationGoing; }
  // Nothing of its own beyond its fields: a pooled flyer keeps the room of its list of body parts.
  void ResetForReuse() override {}

 private:
  void SetTouchable(bool touchable) const;

  bool isDamageAnimationGoing = false;
};
