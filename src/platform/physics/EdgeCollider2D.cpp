/*
 * Builds two-sided Box2D edges between neighbouring points, scaled with the object; fewer than two
 * points give no shapes.
 */
#include "platform/physics/EdgeCollider2D.h"

#include <box2d/box2d.h>
#include <glm/geometric.hpp>

#include "platform/physics/Planar.h"

namespace platform {

void EdgeCollider2D::AddShapes(glm::vec3 scale) {
  // Remembered even when no edge results, so ShapeChanged stays false until the points differ.
  builtPoints_ = points;
  const glm::vec2 planarScale(scale);
  for (size_t i = 1; i < points.size(); ++i) {
    const glm::vec2 from = points[i - 1] * planarScale;
    const glm::vec2 to = points[i] * planarScale;
    if (glm::distance(from, to) < b2_linearSlop) continue;  // Box2D cannot hold a point-long edge
    b2EdgeShape edge;
    edge.SetTwoSided(ToPlane(from), ToPlane(to));
    AddShape(edge);
  }
}

}  // namespace platform
