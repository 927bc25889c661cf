#pragma once
// One thing a button does when clicked: calls `operation` ("Type.Operation") on the component of that
// type on `target`, with `argument` (none, bool, number or string).

#include <string>

#include "platform/object/Ref.h"
#include "platform/object/SceneObject.h"
#include "platform/reflect/Value.h"

namespace platform {

struct ButtonAction {
  Ref<SceneObject> target;
  std::string operation;
  Value argument;
};

}  // namespace platform
