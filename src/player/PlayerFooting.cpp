#include "player/PlayerFooting.h"

#include <algorithm>

#include "common/CollisionTags.h"
#include "platform/object/SceneObject.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/RigidBody.h"
#include "platform/reflect/Bind.h"
#include "world/GroundController.h"

namespace {

// Overlaps up to this deep are the physics' own resting contact, not a piece moved into the player.
constexpr float kRestingOverlap = 0.02f;
// How far ahead a wall still holds the player back.
constexpr float kTouching = 0.02f;
// Close to x = 0 the run back slows down, so that it settles instead of overshooting.
constexpr float kRunBackGain = 8.0f;

float Overlap(float lowA, float highA, float lowB, float highB) { return std::min(highA, highB) - std::max(lowA, lowB); }

// Components only join at the end of an object's list, so a kept first one of its type stays the first.
template <class T>
T& FirstKept(platform::Ref<T>& kept, const platform::SceneObject& object) {
  if (T* found = kept.Get()) return *found;
  T& found = object.RequireComponent<T>();
  kept = &found;
  return found;
}

}  // namespace

void PlayerFooting::Bind() {
  platform::BindComponent<PlayerFooting>("PlayerFooting")
      .Field("ground", &PlayerFooting::ground)
      .Field("runBackSpeed", &PlayerFooting::runBackSpeed)
      .Field("stepUpShare", &PlayerFooting::stepUpShare);
}

platform::RigidBody& PlayerFooting::Body() { return FirstKept(body_, GetObject()); }

const platform::BoxCollider& PlayerFooting::Collider() { return FirstKept(collider_, GetObject()); }

void PlayerFooting::OnFrame() {
  auto& body = Body();
  const auto& collider = Collider();
  blockedAhead_ = false;
  if (!body.IsSleeping()) {
    if (!placed_) Remember(collider.Bounds());
    for (const auto& segment : ground->segments) {
      if (!segment) continue;
      for (size_t i = 0; i < segment->ChildCount(); ++i) {
        const platform::SceneObject& piece = segment->Child(i);
        if (piece.tag != CollisionTags::kGround || !piece.ActiveInHierarchy()) continue;
        if (const auto* box = piece.GetComponent<platform::BoxCollider>(); box && box->IsLive())
          SettleAgainst(box->Bounds(), collider, body);
      }
    }
  }
  Remember(collider.Bounds());
}

void PlayerFooting::Remember(const platform::Bounds& player) {
  lastFeet_ = player.min.y;
  lastHead_ = player.max.y;
  placed_ = true;
}

// The piece moved in sideways this frame while the player moved up or down: where the player was at the
// end of the last frame tells which face it met.
void PlayerFooting::SettleAgainst(const platform::Bounds& piece, const platform::BoxCollider& collider,
                                  platform::RigidBody& body) {
  platform::Transform& transform = GetTransform();
  platform::Bounds player = collider.Bounds();
  const float across = Overlap(player.min.x, player.max.x, piece.min.x, piece.max.x);
  const float along = Overlap(player.min.y, player.max.y, piece.min.y, piece.max.y);
  if (across > kRestingOverlap && along > kRestingOverlap) {
    const float lip = stepUpShare * 2 * player.extents.y;
    glm::vec3 position = transform.Position();
    if (lastFeet_ >= piece.max.y - lip) {
      position.y += piece.max.y - player.min.y;
      body.velocity.y = std::max(body.velocity.y, 0.0f);
    } else if (lastHead_ <= piece.min.y + kRestingOverlap) {
      position.y -= player.max.y - piece.min.y;
      body.velocity.y = std::min(body.velocity.y, 0.0f);
    } else {
      position.x -= player.max.x - piece.min.x;
    }
    transform.SetPosition(position);
    player = collider.Bounds();
  }
  const bool wallAhead = piece.min.x > player.min.x && piece.min.x - player.max.x < kTouching &&
                         Overlap(player.min.y, player.max.y, piece.min.y, piece.max.y) > kRestingOverlap;
  blockedAhead_ = blockedAhead_ || wallAhead;
}

void PlayerFooting::OnPhysicsTick() {
  auto& body = Body();
  if (body.IsSleeping()) return;
  const float x = GetTransform().Position().x;
  float runBack = std::clamp(-x * kRunBackGain, -runBackSpeed, runBackSpeed);
  // Pressing into a wall would only make the player cling to it.
  if (blockedAhead_) runBack = std::min(runBack, 0.0f);
  if (body.velocity.x != runBack) body.velocity.x = runBack;
}
