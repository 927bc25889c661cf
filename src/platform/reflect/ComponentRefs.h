#pragma once
// The reference type of Ref<C> for a component type C.

#include "platform/object/Component.h"
#include "platform/object/SceneObject.h"
#include "platform/reflect/TypeName.h"
#include "platform/reflect/Types.h"

namespace platform {

template <class C>
class ComponentRefType : public RefType {
 public:
  ComponentRefType() : RefType("Ref<" + ReadableTypeName(typeid(C)) + ">", TypeKind::ComponentRef) {}

  Tracked* Pick(SceneObject* object, Component* component) const override {
    if (component) return dynamic_cast<C*>(component);
    return object->GetComponent<C>();
  }
  Tracked* Target(const void* slot) const override { return static_cast<const Ref<C>*>(slot)->Get(); }
  void Point(void* slot, Tracked* target) const override {
    *static_cast<Ref<C>*>(slot) = static_cast<C*>(target);
  }
};

}  // namespace platform
