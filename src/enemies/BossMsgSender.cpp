/*
 * Passes the attack clip's call on to the boss, and destroys its own object on contact.
 */
#include "enemies/BossMsgSender.h"

#include "common/CollisionTags.h"
#include "enemies/BossEnemy.h"
#include "platform/object/World.h"
#include "platform/physics/Contact.h"
#include "platform/reflect/Bind.h"

void BossMsgSender::Bind() {
  platform::BindComponent<BossMsgSender>("BossMsgSender")
      .Field("boss", &BossMsgSender::boss)
      .Operation<&BossMsgSender::Attack>("Attack");
}

void BossMsgSender::Attack() { boss->FireProjectile(); }

void BossMsgSender::OnContact(const platform::Contact&) { platform::Destroy(GetObject()); }

// Unlike a solid contact, which destroys the object whatever it touched, a trigger counts only
// when the other object still exists and carries the projectile tag.
void BossMsgSender::OnTriggerEntered(const platform::Contact& contact) {
  const platform::SceneObject* other = contact.other.Get();
  if (other && other->tag == CollisionTags::kProjectile) platform::Destroy(GetObject());
}
