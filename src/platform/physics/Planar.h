#pragma once
// Between the scene's 3D poses and Box2D's plane: x and y carry over, z is left to drawing, and the angle
// of a body is the direction of its object's right axis in the x–y plane.

#include <box2d/box2d.h>
#include <glm/gtc/quaternion.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace platform {

class Transform;

inline b2Vec2 ToPlane(glm::vec2 v) { return {v.x, v.y}; }
inline b2Vec2 ToPlane(glm::vec3 v) { return {v.x, v.y}; }
inline glm::vec2 FromPlane(b2Vec2 v) { return {v.x, v.y}; }

float PlaneAngle(glm::quat rotation);
// The definition of a body of that type at the transform's world pose.
b2BodyDef BodyAt(b2BodyType type, const Transform& transform);

}  // namespace platform
