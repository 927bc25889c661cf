#pragma once
// The records the scene data fills for the scrolling world.

#include <glm/vec3.hpp>
#include <vector>

#include "common/EnemyDescription.h"
#include "platform/object/Ref.h"
#include "platform/object/SceneObject.h"

namespace CommonObjectModel {

// One entry of the ground's segment pool; only `segmentPiece`, the template, is read.
struct Segment {
  platform::Ref<platform::SceneObject> segmentPiece;
  int difficulty = 0;
  bool active = false;
  std::vector<EnemyDescription> segmentEnemies;
};

}  // namespace CommonObjectModel

// A background piece: in the pool its template, in the live list its copy. It moves at ground speed
// divided by its layer.
struct BackgroundSegmentObject {
  int layer = 0;
  platform::Ref<platform::SceneObject> segment;
  float speedModifier = 1;
};

// A decorative flyer crossing the sky, one flight after another.
struct BackgroundFlyingEnemy {
  platform::Ref<platform::SceneObject> pointer;
  glm::vec3 fromPoint{0.0f};
  glm::vec3 toPoint{0.0f};
  float speed = 0;
  bool reachedGoal = true;
  int side = 0;  // 0 flies leftwards, 1 rightwards
};

void BindWorldRecords();
