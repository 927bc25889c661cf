#pragma once

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>
#include <memory>
#include <utility>
#include <vector>

#include "platform/reflect/TypeDesc.h"

namespace platform {

class Component;
class SceneObject;

// A copy of a template or of a live object, named "<name>(Clone)", placed at a world pose under `parent`
// (or as a root) and entered into the world. References inside the copied tree point into the copy;
// references outside it stay as they are.
SceneObject& Copy(const SceneObject& original, glm::vec3 position, glm::quat rotation, SceneObject* parent = nullptr);

// A copy as the last child of `parent`, keeping the original's local pose, now relative to `parent`.
SceneObject& CopyInto(const SceneObject& original, SceneObject& parent);

// The copy as a detached tree, pose and name as the original's (for loading and tests).
std::unique_ptr<SceneObject> CopyTree(const SceneObject& original);

// What a copy pairs, original with copy (objects and components), so that references inside the
// original find their counterparts. A pool keeps one between copies: filling it again asks the heap
// for nothing.
class CopyPairs : public RefRemap {
 public:
  void Clear();
  void AddObject(const SceneObject& original, SceneObject& copy);
  void AddComponent(const Component& original, Component& copy);
  // Once every pair is in: each component of the copy takes its original's fields.
  void CopyFields();
  Tracked* Map(Tracked* original) const override;

 private:
  std::vector<std::pair<const Tracked*, Tracked*>> copies_;  // sorted by original for the fields
  std::vector<std::pair<const Component*, Component*>> components_;
};

// Whether `copy` has the original's shape: the same component types in order, and children of the
// same shape, so that CopyOnto can make it the original again.
bool SameShape(const SceneObject& original, const SceneObject& copy);
// Makes a detached tree of the original's shape, whose components are as their constructors made
// them, what CopyTree would have made: names, tags, activity, local poses and fields.
void CopyOnto(const SceneObject& original, SceneObject& copy, CopyPairs& pairs);
// Names a detached copy "<name>(Clone)", places it at a world pose under `parent` (or as a root) and
// enters it into the world.
SceneObject& EnterAsCopy(std::unique_ptr<SceneObject> tree, glm::vec3 position, glm::quat rotation, SceneObject* parent);

}  // namespace platform
