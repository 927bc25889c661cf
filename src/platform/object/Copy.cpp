/*
 * Copies object trees in two steps that share one CopyPairs. A walk over the original first pairs
 * its objects and components with their counterparts, either newly built (CloneObjects) or already
 * present in a tree of the same shape (PairOnto). CopyFields then copies the component fields,
 * with the CopyPairs itself as the remap for references. The tree stays detached until EnterAsCopy
 * or CopyInto hands it to the current World.
 */
#include "platform/object/Copy.h"

#include <algorithm>
#include <functional>

#include "platform/object/Component.h"
#include "platform/object/World.h"
#include "platform/reflect/ComponentType.h"

namespace platform {

namespace {

// std::less orders pointers to unrelated objects consistently, which a plain < does not promise.
// The sort and the binary search must share this order.
bool ByOriginal(const std::pair<const Tracked*, Tracked*>& pair, const Tracked* original) {
  return std::less<const Tracked*>()(pair.first, original);
}

}  // namespace

void CopyPairs::Clear() {
  copies_.clear();
  components_.clear();
}

void CopyPairs::AddObject(const SceneObject& original, SceneObject& copy) { copies_.emplace_back(&original, &copy); }

void CopyPairs::AddComponent(const Component& original, Component& copy) {
  copies_.emplace_back(&original, &copy);
  components_.emplace_back(&original, &copy);
}

void CopyPairs::CopyFields() {
  // Has to come before the loop: Map searches copies_ by bisection, and the field copies below are
  // given this object to map with.
  std::sort(copies_.begin(), copies_.end(), [](const auto& a, const auto& b) { return ByOriginal(a, b.first); });
  for (const auto& [from, to] : components_) {
    const ComponentType& type = from->Type();
    // The original's type describes both sides, so a pair must hold two components of one type.
    // CloneObjects creates the copy from that type; PairOnto relies on SameShape.
    type.Copy(type.Data(*to), type.Data(const_cast<Component&>(*from)), *this);
  }
}

// lower_bound gives the first pair not ordered before `original`, so the equality test is what
// tells a hit from a neighbour. Null and objects outside the tree have no pair and come back
// unchanged.
Tracked* CopyPairs::Map(Tracked* original) const {
  auto found = std::lower_bound(copies_.begin(), copies_.end(), original, ByOriginal);
  return found != copies_.end() && found->first == original ? found->second : original;
}

namespace {

// The object's own: tag, activity and local pose (the name is the caller's).
void CopyObjectFields(const SceneObject& original, SceneObject& copy) {
  copy.tag = original.tag;
  copy.SetActive(original.ActiveSelf());
  const Transform& from = original.GetTransform();
  Transform& to = copy.GetTransform();
  to.SetLocalPosition(from.LocalPosition());
  to.SetLocalRotation(from.LocalRotation());
  to.SetLocalScale(from.LocalScale());
}

std::unique_ptr<SceneObject> CloneObjects(const SceneObject& original, CopyPairs& pairs) {
  auto copy = std::make_unique<SceneObject>(original.name);
  CopyObjectFields(original, *copy);
  pairs.AddObject(original, *copy);
  for (const auto& component : original.Components()) pairs.AddComponent(*component, copy->AddComponent(component->Type()));
  for (size_t i = 0; i < original.ChildCount(); ++i) copy->AdoptChild(CloneObjects(original.Child(i), pairs));
  return copy;
}

// Walks both trees in step by index with no size checks, so the trees must already have passed
// SameShape.
void PairOnto(const SceneObject& original, SceneObject& copy, CopyPairs& pairs) {
  copy.name = original.name;
  CopyObjectFields(original, copy);
  pairs.AddObject(original, copy);
  const auto& components = original.Components();
  for (size_t i = 0; i < components.size(); ++i) pairs.AddComponent(*components[i], *copy.Components()[i]);
  for (size_t i = 0; i < original.ChildCount(); ++i) PairOnto(original.Child(i), copy.Child(i), pairs);
}

}  // namespace

std::unique_ptr<SceneObject> CopyTree(const SceneObject& original) {
  CopyPairs pairs;
  auto copy = CloneObjects(original, pairs);
  // Fields are copied once every object of the copy exists, so that inner references can find theirs.
  pairs.CopyFields();
  return copy;
}

bool SameShape(const SceneObject& original, const SceneObject& copy) {
  const auto& components = original.Components();
  // Equal counts are settled first, which keeps the indexed access to `copy` below in range.
  if (components.size() != copy.Components().size() || original.ChildCount() != copy.ChildCount()) return false;
  for (size_t i = 0; i < components.size(); ++i)
    if (&components[i]->Type() != &copy.Components()[i]->Type()) return false;
  for (size_t i = 0; i < original.ChildCount(); ++i)
    if (!SameShape(original.Child(i), copy.Child(i))) return false;
  return true;
}

void CopyOnto(const SceneObject& original, SceneObject& copy, CopyPairs& pairs) {
  // Pairs left from an earlier copy would otherwise have their fields copied again, through
  // pointers that may no longer be valid.
  pairs.Clear();
  PairOnto(original, copy, pairs);
  pairs.CopyFields();
}

SceneObject& EnterAsCopy(std::unique_ptr<SceneObject> tree, glm::vec3 position, glm::quat rotation, SceneObject* parent) {
  tree->name += "(Clone)";
  Transform& transform = tree->GetTransform();
  if (parent) {
    const Transform& parentTransform = parent->GetTransform();
    transform.SetLocalPosition(parentTransform.InverseTransformPoint(position));
    // Parent rotation times local rotation must give the world rotation: under a parent turned 90
    // degrees about Y, a requested 90 degrees about Y becomes no local turn.
    transform.SetLocalRotation(glm::inverse(parentTransform.Rotation()) * rotation);
  } else {
    transform.SetLocalPosition(position);
    transform.SetLocalRotation(rotation);
  }
  // Taken before the move, which leaves `tree` empty.
  SceneObject& copy = *tree;
  World::Current().Enter(std::move(tree), parent);
  return copy;
}

SceneObject& CopyInto(const SceneObject& original, SceneObject& parent) {
  auto tree = CopyTree(original);
  tree->name += "(Clone)";
  SceneObject& copy = *tree;
  World::Current().Enter(std::move(tree), &parent);
  return copy;
}

SceneObject& Copy(const SceneObject& original, glm::vec3 position, glm::quat rotation, SceneObject* parent) {
  return EnterAsCopy(CopyTree(original), position, rotation, parent);
}

}  // namespace platform
