#pragma once
// SceneObject: a node of the scene graph with a name, a tag, an active flag, a transform, children
// (owned, in order) and components (owned, in order). An object outside any world is a template or a
// tree being built; it has no hooks called until it enters a world.

#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "platform/object/Ref.h"
#include "platform/object/Tracked.h"
#include "platform/object/Transform.h"
#include "platform/reflect/MessageName.h"
#include "platform/reflect/Value.h"

namespace platform {

class Component;
class ComponentType;
class CopyPool;
class World;

class SceneObject : public Tracked {
 public:
  explicit SceneObject(std::string objectName);
  ~SceneObject();

  std::string name;
  std::string tag = "Untagged";

  Transform& GetTransform() { return transform_; }
  const Transform& GetTransform() const { return transform_; }

  void SetActive(bool active);
  bool ActiveSelf() const { return activeSelf_; }
  // Active itself and under active parents.
  bool ActiveInHierarchy() const;

  SceneObject* Parent() const { return parent_; }
  size_t ChildCount() const { return children_.size(); }
  SceneObject& Child(size_t index) const { return *children_.at(index); }
  SceneObject* FindChild(std::string_view childName) const;
  void SetParent(SceneObject* parent, bool keepWorldPose = true);
  // Takes ownership of a detached tree as the last child.
  SceneObject& AdoptChild(std::unique_ptr<SceneObject> child);
  // "/Root/Child/Grandchild"
  std::string Path() const;

  Component& AddComponent(const ComponentType& type);
  template <class T>
  T& AddComponent();
  template <class T>
  T* GetComponent() const;
  template <class T>
  void GetComponents(std::vector<T*>& out) const;
  // The component the caller cannot do without: MissingReference when there is none.
  template <class T>
  T& RequireComponent() const;
  Component* GetComponent(const ComponentType& type) const;
  const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }

  // Calls the operation `message` on every component that has one taking this kind of argument (or
  // none, for an empty value), each guarded on its own. No receiver is not an error.
  void SendNamedMessage(MessageName message, const Value& argument = {});
  void SendNamedMessage(std::string_view message, const Value& argument = {});

  World* GetWorld() const { return world_; }
  bool IsBeingDestroyed() const { return destroying_; }
  bool KeptAcrossScenes() const { return keptAcrossScenes_; }

 private:
  friend class World;
  friend class CopyPool;

  // The vector that owns this object: its parent's children, or the world's roots.
  std::vector<std::unique_ptr<SceneObject>>& Siblings();
  std::unique_ptr<SceneObject> TakeFromSiblings();

  Transform transform_;
  bool activeSelf_ = true;
  bool activeInHierarchy_ = false;  // kept up to date while in a world
  bool destroying_ = false;
  bool keptAcrossScenes_ = false;
  bool childrenRetired_ = false;  // some children are being destroyed and leave this list soon
  SceneObject* parent_ = nullptr;
  World* world_ = nullptr;
  Ref<CopyPool> pool_;  // the pool it came from, which takes it back when it is destroyed
  std::vector<std::unique_ptr<SceneObject>> children_;
  std::vector<std::unique_ptr<Component>> components_;
};

const ComponentType& ComponentTypeOf(const std::type_info& type);

template <class T>
T& SceneObject::AddComponent() {
  return static_cast<T&>(AddComponent(ComponentTypeOf(typeid(T))));
}

template <class T>
T* SceneObject::GetComponent() const {
  for (const auto& component : components_)
    if (auto* match = dynamic_cast<T*>(component.get())) return match;
  return nullptr;
}

[[noreturn]] void ThrowMissingComponent(const SceneObject& object, const std::type_info& type);

template <class T>
T& SceneObject::RequireComponent() const {
  if (T* found = GetComponent<T>()) return *found;
  ThrowMissingComponent(*this, typeid(T));
}

template <class T>
void SceneObject::GetComponents(std::vector<T*>& out) const {
  for (const auto& component : components_)
    if (auto* match = dynamic_cast<T*>(component.get())) out.push_back(match);
}

}  // namespace platform
