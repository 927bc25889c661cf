/*
 * Throws for Ref's checked access, naming the target's type in readable form.
 */
#include "platform/object/Ref.h"

#include "platform/base/TypeName.h"

namespace platform {

void ThrowMissingReference(const std::type_info& type) {
  throw MissingReference("missing reference to a " + ReadableTypeName(type) + " that is gone or was never set");
}

}  // namespace platform
