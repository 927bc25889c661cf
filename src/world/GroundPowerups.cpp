// GroundController's powerup placement on new segments.

#include "common/CollisionTags.h"
#include "platform/object/Copy.h"
#include "platform/object/World.h"
#include "platform/physics/BoxCollider.h"
#include "platform/time/Random.h"
#include "world/GroundController.h"
#include "world/PowerupTable.h"

namespace {

// Starting value for the search for the highest ground; a segment with no ground piece keeps it,
// which puts the powerup far below the field.
constexpr float kNoGroundTop = -100;
constexpr float kFloatAboveGround = 3;

void CollectPreOrder(platform::SceneObject& node, std::vector<platform::SceneObject*>& out) {
  out.push_back(&node);
  for (size_t i = 0; i < node.ChildCount(); ++i) CollectPreOrder(node.Child(i), out);
}

}  // namespace

// The result is a list of plain pointers taken at the time of the call; it does not follow later
// changes to the tree.
std::vector<platform::SceneObject*> GroundController::GetAllChildrenObjects(platform::SceneObject* node) const {
  std::vector<platform::SceneObject*> nodes;
  if (node) CollectPreOrder(*node, nodes);
  return nodes;
}

platform::Bounds GroundController::GetColliderPoints(const platform::SceneObject& holder) const {
  const auto* box = holder.GetComponent<platform::BoxCollider>();
  return box ? box->Bounds() : platform::Bounds{};
}

void GroundController::SpawnPowerup(platform::Ref<platform::SceneObject> segment) {
  if (!segment) return;
  // Only the first placeholder goes, whatever the rolls say.
  for (platform::SceneObject* node : GetAllChildrenObjects(segment.Get())) {
    if (node->tag == CollisionTags::kPowerup) {
      node->SetActive(false);
      platform::Destroy(*node);
      // The list still holds the destroyed node and its descendants, so the walk must not
      // continue.
      break;
    }
  }
  // powerupChance is a percentage: at 50, a roll of 70 leaves the segment without a powerup.
  if (platform::Random::Range(0.0f, 100.0f) > powerupChance) return;
  const int pick = PowerupIndexForRoll(platform::Random::Range(0.0f, 100.0f), powerupsChancesIntervals);
  // A negative index means that the second roll chose no powerup.
  if (pick < 0) return;
  // Copied into the segment, so the position set next is relative to it and the powerup scrolls
  // along.
  platform::SceneObject& copy = platform::CopyInto(*powerups.at(static_cast<size_t>(pick)), *segment);
  SetPowerupPosition(&copy, segment);
}

void GroundController::SetPowerupPosition(platform::Ref<platform::SceneObject> powerup,
                                          platform::Ref<platform::SceneObject> segment) {
  if (!powerup || !segment) return;
  float top = kNoGroundTop;
  for (platform::SceneObject* node : GetAllChildrenObjects(segment.Get())) {
    if (node->tag != CollisionTags::kGround) continue;
    // Each ground piece's top, measured in its own frame.
    const glm::vec3 corner = node->GetTransform().InverseTransformPoint(GetColliderPoints(*node).max);
    if (corner.y > top) top = corner.y;
  }
  // Extents are half sizes, so doubling gives the full height. With ground at 1 and an extent of
  // 0.5, the powerup goes to y = 1 + 3 + 1 = 5.
  const float height = 2 * GetColliderPoints(*powerup).extents.y;
  powerup->GetTransform().SetLocalPosition({0, top + kFloatAboveGround + height, 0});
}
