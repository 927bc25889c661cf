#pragma once
// BoxCollider: a box in the object's local space; in the physics plane it is the x–y rectangle of it.

#include <cstdint>
#include <glm/vec3.hpp>

#include "platform/physics/Bounds.h"
#include "platform/physics/Collider.h"

namespace platform {

class BoxCollider : public Collider {
 public:
  glm::vec3 center{0.0f};
  glm::vec3 size{1.0f};

  // The world-space box around it, z included. What the world turn and scale give is kept while they
  // and the box stay as they are, so a body or a scrolled piece that only moved adds its position.
  platform::Bounds Bounds() const;
  void ResetForReuse() override;

 protected:
  void AddShapes(glm::vec3 scale) override;
  bool ShapeChanged() const override { return center != builtCenter_ || size != builtSize_; }

 private:
  // The box's centre carried by the pose's first three columns (x and y, then z apart, as the whole
  // product adds them), and its half-size spread along the world axes.
  struct KeptShape {
    std::uint64_t turnStamp = 0;
    glm::vec3 center{0.0f};
    glm::vec3 size{0.0f};
    glm::vec3 acrossOffset{0.0f};
    glm::vec3 depthOffset{0.0f};
    glm::vec3 extents{0.0f};
  };

  glm::vec3 builtCenter_{0.0f};
  glm::vec3 builtSize_{0.0f};
  mutable KeptShape kept_;
};

}  // namespace platform
