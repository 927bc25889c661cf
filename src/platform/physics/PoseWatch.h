#pragma once
// PoseWatch: the world pose a transform had when physics last agreed with it, so that a step can tell
// whether code or a parent has moved the object since.

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "platform/object/Transform.h"

namespace platform {

class PoseWatch {
 public:
  // Compares what the transform reports now with what it reported then, so round-off in the
  // parent's matrices never reads as a move.
  bool Moved(const Transform& transform) const {
    return transform.Position() != position_ || transform.Rotation() != rotation_;
  }
  void Remember(const Transform& transform) {
    position_ = transform.Position();
    rotation_ = transform.Rotation();
  }

 private:
  glm::vec3 position_{0.0f};
  glm::quat rotation_{1.0f, 0.0f, 0.0f, 0.0f};
};

}  // namespace platform
