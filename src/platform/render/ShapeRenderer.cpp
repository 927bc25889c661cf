#include "platform/render/ShapeRenderer.h"

#include <algorithm>

#include "platform/object/SceneObject.h"
#include "platform/render/Art.h"
#include "platform/render/RenderWorld.h"

namespace platform {

const ArtMesh* ShapeRenderer::Mesh() const {
  return RenderWorld::HasCurrent() ? mesh_.Find(RenderWorld::Current().Art(), art) : nullptr;
}

bool ShapeRenderer::WorldBounds(Bounds& bounds) const {
  const ArtMesh* mesh = Mesh();
  if (!mesh) return false;
  const Transform& transform = GetTransform();
  const std::uint64_t stamp = transform.PoseStamp();
  if (kept_.poseStamp == stamp && kept_.mesh == mesh && kept_.flipX == flipX && kept_.flipY == flipY) {
    bounds = kept_.bounds;
    return true;
  }
  const glm::mat4& toWorld = transform.LocalToWorld();
  const glm::vec2 flip(flipX ? -1.0f : 1.0f, flipY ? -1.0f : 1.0f);
  glm::vec3 low(0.0f), high(0.0f);
  for (int corner = 0; corner < 4; ++corner) {
    const glm::vec2 local((corner & 1) ? mesh->max.x : mesh->min.x, (corner & 2) ? mesh->max.y : mesh->min.y);
    const glm::vec3 world(toWorld * glm::vec4(local * flip, 0.0f, 1.0f));
    low = corner == 0 ? world : glm::min(low, world);
    high = corner == 0 ? world : glm::max(high, world);
  }
  bounds = Bounds::Around((low + high) * 0.5f, (high - low) * 0.5f);
  kept_ = {stamp, mesh, flipX, flipY, bounds};
  return true;
}

}  // namespace platform
