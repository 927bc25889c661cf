#pragma once
// EdgeCollider2D: a line through points in the object's local x–y plane, solid from both sides. Always
// static, even on an object with a RigidBody.

#include <glm/vec2.hpp>
#include <utility>
#include <vector>

#include "platform/physics/Collider.h"

namespace platform {

class EdgeCollider2D : public Collider {
 public:
  std::vector<glm::vec2> points;

  void SetPoints(std::vector<glm::vec2> value) { points = std::move(value); }

 protected:
  void AddShapes(glm::vec3 scale) override;
  bool ShapeChanged() const override { return points != builtPoints_; }
  bool JoinsBodies() const override { return false; }

 private:
  std::vector<glm::vec2> builtPoints_;
};

}  // namespace platform
