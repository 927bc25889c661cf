#pragma once

#include "platform/object/Ref.h"
#include "platform/object/SceneObject.h"

namespace CommonObjectModel {

// One live enemy: its hits left and its scene object.
struct EnemyDescription {
  int health = 0;
  platform::Ref<platform::SceneObject> pointer;
};

void BindEnemyDescription();

}  // namespace CommonObjectModel
