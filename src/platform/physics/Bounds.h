#pragma once
// Bounds: an axis-aligned box in world space.

#include <glm/vec3.hpp>

namespace platform {

struct Bounds {
  glm::vec3 center{0.0f};
  glm::vec3 extents{0.0f};  // half the size
  glm::vec3 min{0.0f};
  glm::vec3 max{0.0f};

  static Bounds Around(glm::vec3 center, glm::vec3 extents) {
    return {center, extents, center - extents, center + extents};
  }
};

}  // namespace platform
