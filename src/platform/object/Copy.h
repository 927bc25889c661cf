#pragma once

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>
#include <memory>

namespace platform {

class SceneObject;

// A copy of a template or of a live object, named "<name>(Clone)", placed at a world pose under `parent`
// (or as a root) and entered into the world. References inside the copied tree point into the copy;
// references outside it stay as they are.
SceneObject& Copy(const SceneObject& original, glm::vec3 position, glm::quat rotation, SceneObject* parent = nullptr);

// A copy as the last child of `parent`, keeping the original's local pose, now relative to `parent`.
SceneObject& CopyInto(const SceneObject& original, SceneObject& parent);

// The copy as a detached tree, pose and name as the original's (for loading and tests).
std::unique_ptr<SceneObject> CopyTree(const SceneObject& original);

}  // namespace platform
