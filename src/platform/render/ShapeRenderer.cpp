/*
 * Finds a shape's mesh through the current RenderWorld and derives its world bounds, keeping the
 * turned and scaled box so that a shape that only moves costs one addition.
 */
#include "platform/render/ShapeRenderer.h"

#include <glm/common.hpp>

#include "platform/object/SceneObject.h"
#include "platform/render/Art.h"
#include "platform/render/RenderWorld.h"

namespace platform {

void ShapeRenderer::ResetForReuse() {
  Drawable::ResetForReuse();
  mesh_.Forget();
  // The null mesh in here matches no mesh that WorldBounds gets as far as comparing, so the next
  // call derives the box afresh.
  kept_ = {};
}

const ArtMesh* ShapeRenderer::Mesh() const {
  return RenderWorld::HasCurrent() ? mesh_.Find(RenderWorld::Current().Art(), art) : nullptr;
}

bool ShapeRenderer::WorldBounds(Bounds& bounds) const {
  const ArtMesh* mesh = Mesh();
  if (!mesh) return false;
  const Transform& transform = GetTransform();
  const glm::mat4& toWorld = transform.LocalToWorld();
  const std::uint64_t turnStamp = transform.TurnStamp();
  if (kept_.turnStamp != turnStamp || kept_.mesh != mesh || kept_.flipX != flipX || kept_.flipY != flipY) {
    // The box around the art's rectangle as the pose turns and scales it: its centre carried over, its
    // half-size spread along the absolute axes.
    const glm::vec2 flip(flipX ? -1.0f : 1.0f, flipY ? -1.0f : 1.0f);
    const glm::vec2 centre = (mesh->min + mesh->max) * 0.5f * flip;
    const glm::vec2 half = (mesh->max - mesh->min) * 0.5f;
    const glm::vec3 xAxis(toWorld[0]), yAxis(toWorld[1]);
    // Absolute axes keep the half-size positive at any turn: half-sizes 2 and 1 turned by 90
    // degrees give extents 1 and 2.
    kept_ = {turnStamp, mesh, flipX, flipY, xAxis * centre.x + yAxis * centre.y,
             glm::abs(xAxis) * half.x + glm::abs(yAxis) * half.y};
  }
  bounds = Bounds::Around(kept_.offset + glm::vec3(toWorld[3]), kept_.extents);
  return true;
}

}  // namespace platform
