#pragma once
// PROPERTY paths of scripts, walked from a scene object over reflection: Type.field followed by any of
// .field, [index] and .count through records, lists and references, where a reference to a component
// goes on with that component's fields and one to an object with Type.field or an object property
// (GameController.player.position.y, EnemySpawner.activeEnemies[0].health); or a property of the object
// itself (active, activeSelf, name, tag, position, localPosition, localScale, childCount). Every vector
// goes on with .x .y .z.

#include <string_view>

#include "platform/reflect/PropertyPlace.h"

namespace platform {

// Throws PropertyError naming the step that does not fit.
PropertyPlace FindProperty(SceneObject& object, std::string_view path);

}  // namespace platform
