#pragma once
// Keeps the runner solid against the scrolling ground. The ground is moved by code, so physics would
// only see a piece appear inside the player; after the ground's frame tick this settles every overlap as
// a solid world would: a low lip is stepped up onto, a piece overhead stops a rising player, and a wall
// face carries the player back to the left. Once nothing holds it back the player runs back to x = 0.
// Carried out of the play field, the player meets the kill zone at its left edge.

#include "platform/object/Component.h"
#include "platform/object/Ref.h"

class GroundController;
namespace platform {
class BoxCollider;
class RigidBody;
struct Bounds;
}  // namespace platform

class PlayerFooting : public platform::Component {
 public:
  static void Bind();

  platform::Ref<GroundController> ground;
  float runBackSpeed = 6.0f;     // world units per second
  float stepUpShare = 0.1f;      // the highest lip stepped onto, as a share of the player's height

  // Must come after the ground's frame tick: the player's object follows the ground controller's.
  void OnFrame() override;
  void OnPhysicsTick() override;

  bool BlockedAhead() const { return blockedAhead_; }

 private:
  // Moves the player out of one ground piece and notes whether it stands in the way.
  void SettleAgainst(const platform::Bounds& piece, const platform::BoxCollider& collider, platform::RigidBody& body);
  void Remember(const platform::Bounds& player);
  // The player's own body and box, looked up once and again only if one goes.
  platform::RigidBody& Body();
  const platform::BoxCollider& Collider();

  platform::Ref<platform::RigidBody> body_;
  platform::Ref<platform::BoxCollider> collider_;

  bool blockedAhead_ = false;
  bool placed_ = false;
  float lastFeet_ = 0.0f;
  float lastHead_ = 0.0f;
};
