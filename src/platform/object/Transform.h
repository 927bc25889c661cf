#pragma once
// The pose of a scene object: local position, rotation and scale relative to its parent, and the world
// pose derived from them. The world pose is computed when first asked for after a change and kept: a
// change of the local pose or the parent marks the transform and everything under it as changed. A
// change of position alone (the scrolling world's every frame) leaves the turn and scale below it as they
// were, so only positions are computed again.

#include <cstdint>
#include <glm/gtc/quaternion.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>

namespace platform {

class SceneObject;

class Transform {
 public:
  explicit Transform(SceneObject& owner) : owner_(owner) {}
  Transform(const Transform&) = delete;
  Transform& operator=(const Transform&) = delete;

  SceneObject& Owner() const { return owner_; }
  Transform* Parent() const;
  size_t ChildCount() const;
  Transform& Child(size_t index) const;
  // Keeping the world pose by default; otherwise the local pose stays as it is.
  void SetParent(Transform* parent, bool keepWorldPose = true);

  glm::vec3 LocalPosition() const { return localPosition_; }
  void SetLocalPosition(glm::vec3 position);
  glm::quat LocalRotation() const { return localRotation_; }
  void SetLocalRotation(glm::quat rotation);
  glm::vec3 LocalScale() const { return localScale_; }
  void SetLocalScale(glm::vec3 scale);
  // Rotation as Euler degrees, applied about z, then x, then y.
  void SetLocalEulerAngles(glm::vec3 degrees) { SetLocalRotation(FromEulerDegrees(degrees)); }

  glm::vec3 Position() const { return glm::vec3(Cached().matrix[3]); }
  void SetPosition(glm::vec3 position);
  glm::quat Rotation() const { return Cached().rotation; }
  void SetRotation(glm::quat rotation);
  // The product of the scales up the hierarchy (exact while rotations keep axes aligned).
  glm::vec3 LossyScale() const { return Cached().scale; }
  void Translate(glm::vec3 worldOffset) { SetPosition(Position() + worldOffset); }

  glm::vec3 Right() const { return Rotation() * glm::vec3(1, 0, 0); }
  glm::vec3 Up() const { return Rotation() * glm::vec3(0, 1, 0); }
  glm::vec3 Forward() const { return Rotation() * glm::vec3(0, 0, 1); }
  // Turns forward towards `target`, keeping up as close to `upHint` as it can.
  void LookAt(glm::vec3 target, glm::vec3 upHint = glm::vec3(0, 1, 0));

  const glm::mat4& LocalToWorld() const { return Cached().matrix; }
  // Changes whenever the world pose is recomputed, and is never used twice: what was derived from the
  // pose (bounds) is still good while the stamp is the same.
  std::uint64_t PoseStamp() const { return Cached().stamp; }
  // Changes only when the world turn or scale (the matrix's first three columns) is recomputed: what was
  // derived from them alone is still good while this stamp is the same, wherever the pose has moved.
  std::uint64_t TurnStamp() const { return Cached().turnStamp; }
  glm::vec3 TransformPoint(glm::vec3 local) const;
  glm::vec3 InverseTransformPoint(glm::vec3 world) const;

  static glm::quat FromEulerDegrees(glm::vec3 degrees);
  static glm::quat LookRotation(glm::vec3 forward, glm::vec3 upHint);

 private:
  friend class SceneObject;

  struct WorldPose {
    glm::mat4 matrix{1.0f};
    glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 scale{1.0f};
    std::uint64_t stamp = 0;
    std::uint64_t turnStamp = 0;
  };
  // What must be computed again; a transform is always at least as stale as its parent.
  enum class Stale : std::uint8_t { nothing, position, whole };
  const WorldPose& Cached() const {
    if (stale_ != Stale::nothing) Recompute();
    return world_;
  }
  void Recompute() const;
  // Where a local position lies in the world under that parent pose; the one formula of both kinds of
  // recomputing, so that a moved pose and a whole one agree to the last bit.
  static glm::vec3 PlacedUnder(const WorldPose& above, glm::vec3 localPosition);
  // This transform and those under it must recompute at least `what` of their world pose. What is that
  // stale already is that stale below it too, so the walk stops there.
  void MarkChanged(Stale what = Stale::whole);

  SceneObject& owner_;
  glm::vec3 localPosition_{0.0f};
  glm::quat localRotation_{1.0f, 0.0f, 0.0f, 0.0f};
  glm::vec3 localScale_{1.0f};
  mutable WorldPose world_;
  mutable Stale stale_ = Stale::whole;
};

}  // namespace platform
