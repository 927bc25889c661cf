#pragma once
// A relay for bosses. On a child of a boss's model, `Attack` is what the attack clip calls to make the
// boss fire. On a boss projectile, it makes the projectile vanish at its first solid contact, and when a
// bullet enters it.

#include "platform/object/Component.h"
#include "platform/object/Ref.h"

class BossEnemy;

class BossMsgSender : public platform::Component {
 public:
  static void Bind();

  platform::Ref<BossEnemy> boss;

  void Attack();

  void OnContact(const platform::Contact& contact) override;
  void OnTriggerEntered(const platform::Contact& contact) override;
};
