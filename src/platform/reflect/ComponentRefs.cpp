/*
 * Names component reference types and picks their targets through the bound type's Cast, so a
 * component of a derived type fits too.
 */
#include "platform/reflect/ComponentRefs.h"

#include <stdexcept>
#include <string_view>

#include "platform/object/Component.h"
#include "platform/object/SceneObject.h"
#include "platform/reflect/ComponentType.h"
#include "platform/base/TypeName.h"

namespace platform {

std::string ComponentRefName(const std::type_info& reference) {
  std::string name = ReadableTypeName(reference);
  constexpr std::string_view kEngine = "platform::";
  // Only a leading prefix goes; the same text further inside the name stays.
  if (name.starts_with(kEngine)) name.erase(0, kEngine.size());
  return name;
}

Tracked* PickComponent(const TypeDesc* type, const std::string& referenceName, SceneObject* object,
                       Component* component) {
  const auto* bound = dynamic_cast<const ComponentType*>(type);
  if (!bound) throw std::logic_error("the component type of " + referenceName + " is not bound");
  // A given component decides alone: if it does not fit, the object's others are not tried.
  // Without one, object must not be null.
  if (component) return bound->Cast(*component);
  for (const auto& candidate : object->Components())
    if (Component* fits = bound->Cast(*candidate)) return fits;
  return nullptr;
}

}  // namespace platform
