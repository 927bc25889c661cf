#pragma once
// The reference type of Ref<C> for a component type C. It finds and casts its targets through C's bound
// ComponentType, looked up when first used, so C may be bound after the types that refer to it and a
// Ref<C> field needs only a declaration of C.

#include <string>
#include <typeinfo>

#include "platform/object/Ref.h"
#include "platform/reflect/Types.h"

namespace platform {

// "Ref<GameController>" for Ref<GameController>, whatever the namespace of the reference.
std::string ComponentRefName(const std::type_info& reference);
// The component a reference to the bound `type` would point at: the given component if it is one, or
// the first that is of the object; null when none fits. Throws when the type was never bound.
Tracked* PickComponent(const TypeDesc* type, const std::string& referenceName, SceneObject* object,
                       Component* component);

template <class C>
class ComponentRefType : public RefType {
 public:
  ComponentRefType() : RefType(ComponentRefName(typeid(Ref<C>)), TypeKind::ComponentRef) {}

  Tracked* Pick(SceneObject* object, Component* component) const override {
    return PickComponent(BoundType<C>::desc, Name(), object, component);
  }
  Tracked* Target(const void* slot) const override {
    return Tracked::Resolve(static_cast<const Ref<C>*>(slot)->GetHandle());
  }
  void Point(void* slot, Tracked* target) const override {
    *static_cast<Ref<C>*>(slot) = Ref<C>::FromHandle(target ? target->GetHandle() : Handle{});
  }
};

}  // namespace platform
