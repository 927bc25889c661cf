#pragma once
// CopyPool: copies of one template that come back when they are destroyed. A copy taken from the pool
// is a parked tree made the template again (names, tags, poses, fields, and components rebuilt from
// their constructors), so that once the pool has grown to what is out at once a volley or a spawn asks
// the heap for nothing. To the game a pooled copy is a copy: named "<name>(Clone)", entered with
// OnCreate, destroyed with OnDisable and OnDestroy at the end of the frame, and every reference to it
// tests false from then on. A parked tree is outside the world: nothing finds it, no pass visits it.

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>
#include <memory>
#include <vector>

#include "platform/object/Copy.h"
#include "platform/object/Tracked.h"

namespace platform {

class SceneObject;

class CopyPool : public Tracked {
 public:
  CopyPool() = default;
  // Parked trees go with it; copies still in the world are freed when they are destroyed.
  ~CopyPool();

  // As platform::Copy, from a parked tree when there is one. A pool serves one template at a time:
  // another drops what was parked.
  SceneObject& Copy(const SceneObject& original, glm::vec3 position, glm::quat rotation, SceneObject* parent = nullptr);
  size_t ParkedCount() const { return parked_.size(); }

 private:
  friend class World;

  // A destroyed copy, its hooks run and out of every list, comes back.
  void HandBack(std::unique_ptr<SceneObject> tree);
  std::unique_ptr<SceneObject> TakeParked(const SceneObject& original);
  // Out of the world, under new identities, every component as its constructor made it.
  static void Park(SceneObject& object);

  Handle original_;
  std::vector<std::unique_ptr<SceneObject>> parked_;
  CopyPairs pairs_;
};

}  // namespace platform
