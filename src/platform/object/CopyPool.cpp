/*
 * Reuses the trees of destroyed copies. Copy takes a parked tree or builds a new one, and marks it
 * with this pool before it enters the world; HandBack later strips its world state and parks it
 * for the next Copy.
 */
#include "platform/object/CopyPool.h"

#include "platform/object/Component.h"
#include "platform/object/SceneObject.h"
#include "platform/reflect/ComponentType.h"

namespace platform {

CopyPool::~CopyPool() = default;

SceneObject& CopyPool::Copy(const SceneObject& original, glm::vec3 position, glm::quat rotation, SceneObject* parent) {
  if (original.GetHandle() != original_) {
    parked_.clear();
    original_ = original.GetHandle();
  }
  std::unique_ptr<SceneObject> tree = TakeParked(original);
  if (!tree) tree = CopyTree(original);
  tree->pool_ = this;
  return EnterAsCopy(std::move(tree), position, rotation, parent);
}

std::unique_ptr<SceneObject> CopyPool::TakeParked(const SceneObject& original) {
  while (!parked_.empty()) {
    // The newest parked tree is tried first; one of another shape is destroyed as `tree` goes out
    // of scope.
    std::unique_ptr<SceneObject> tree = std::move(parked_.back());
    parked_.pop_back();
    // The game may have added to a copy or taken from it while it was out; such a tree is let go.
    if (!SameShape(original, *tree)) continue;
    CopyOnto(original, *tree, pairs_);
    return tree;
  }
  return nullptr;
}

void CopyPool::HandBack(std::unique_ptr<SceneObject> tree) {
  tree->parent_ = nullptr;
  Park(*tree);
  parked_.push_back(std::move(tree));
}

void CopyPool::Park(SceneObject& object) {
  // The memory lives on, so a new identity is what makes references to the destroyed copy test
  // false.
  object.RenewIdentity();
  object.world_ = nullptr;
  object.destroying_ = false;
  object.keptAcrossScenes_ = false;
  object.childrenRetired_ = false;
  object.activeInHierarchy_ = false;
  for (const auto& component : object.components_) {
    const ComponentType& type = component->Type();
    if (type.ResetsItself()) {
      component->ResetForReuse();
      component->ForgetWorld();
      continue;
    }
    // Rebuilding returns the component to its constructed state, so its links to object and type
    // must be set again.
    type.Rebuild(*component);
    component->object_ = &object;
    component->type_ = &type;
  }
  for (const auto& child : object.children_) Park(*child);
}

}  // namespace platform
