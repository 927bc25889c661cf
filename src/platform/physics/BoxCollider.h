#pragma once
// BoxCollider: a box in the object's local space; in the physics plane it is the x–y rectangle of it.

#include <glm/vec3.hpp>

#include "platform/physics/Bounds.h"
#include "platform/physics/Collider.h"

namespace platform {

class BoxCollider : public Collider {
 public:
  glm::vec3 center{0.0f};
  glm::vec3 size{1.0f};

  // The world-space box around it, z included.
  platform::Bounds Bounds() const;
  void ResetForReuse() override;

 protected:
  void AddShapes(glm::vec3 scale) override;
  bool ShapeChanged() const override { return center != builtCenter_ || size != builtSize_; }

 private:
  glm::vec3 builtCenter_{0.0f};
  glm::vec3 builtSize_{0.0f};
};

}  // namespace platform
