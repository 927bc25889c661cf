/*
 * Moves scene objects between the vectors that own them and keeps parent links, cached poses and
 * activity in step with each move. An object in a world passes activity changes and added
 * components on to that world, which updates the tree and runs the hooks; outside a world the same
 * calls change only the object's own data. Messages reach components through operations looked up
 * on their types.
 */
#include "platform/object/SceneObject.h"

#include <algorithm>
#include <stdexcept>

#include "platform/object/MissingReference.h"

#include "platform/object/Component.h"
#include "platform/object/Guarded.h"
#include "platform/object/World.h"
#include "platform/reflect/ComponentType.h"
#include "platform/reflect/Registry.h"
#include "platform/base/TypeName.h"

namespace platform {

SceneObject::SceneObject(std::string objectName) : name(std::move(objectName)), transform_(*this) {}

SceneObject::~SceneObject() = default;

bool SceneObject::ActiveInHierarchy() const {
  // The cached flag is kept only inside a world. A detached tree is walked upwards instead: an
  // active child under an inactive parent gives false.
  if (world_) return activeInHierarchy_;
  for (const SceneObject* o = this; o; o = o->parent_)
    if (!o->activeSelf_) return false;
  return true;
}

void SceneObject::SetActive(bool active) {
  if (activeSelf_ == active) return;
  activeSelf_ = active;
  if (world_) world_->ObjectActivityChanged(*this);
}

SceneObject* SceneObject::FindChild(std::string_view childName) const {
  for (const auto& child : children_)
    if (child->name == childName) return child.get();
  return nullptr;
}

void SceneObject::SetParent(SceneObject* parent, bool keepWorldPose) {
  if (parent == parent_ || destroying_) return;  // one being destroyed stays where it is until it goes
  // The walk begins at the new parent itself, so passing this object as its own parent is refused
  // as well. A cycle would own itself and be cut off from the tree.
  for (const SceneObject* p = parent; p; p = p->parent_)
    if (p == this) throw std::logic_error("cannot make " + Path() + " a child of its own descendant");
  if (parent && parent->world_ != world_) throw std::logic_error("cannot move " + Path() + " between worlds");

  // World values are read before the link changes, because the getters may recompute them from
  // whatever parent is set at that moment.
  const glm::vec3 position = transform_.Position();
  const glm::quat rotation = transform_.Rotation();
  const glm::vec3 scale = transform_.LossyScale();

  std::unique_ptr<SceneObject> self = TakeFromSiblings();
  parent_ = parent;
  Siblings().push_back(std::move(self));
  // The cached pose came from the old parent. The setters below cannot be relied on to mark it,
  // since they return early when the local value is unchanged bit for bit.
  transform_.MarkChanged();

  if (keepWorldPose) {
    transform_.SetPosition(position);
    transform_.SetRotation(rotation);
    glm::vec3 parentScale = parent ? parent->transform_.LossyScale() : glm::vec3(1.0f);
    // World scale is a product up the tree, so division takes out the parent's share: a world
    // scale of 6 under a parent scaled by 2 becomes a local 3.
    transform_.SetLocalScale(scale / parentScale);
  }
  if (world_) world_->ObjectActivityChanged(*this);
}

std::vector<std::unique_ptr<SceneObject>>& SceneObject::Siblings() {
  if (parent_) return parent_->children_;
  if (world_) return world_->roots_;
  throw std::logic_error("a detached root is owned by its creator: " + name);
}

std::unique_ptr<SceneObject> SceneObject::TakeFromSiblings() {
  auto& siblings = Siblings();
  auto it = std::find_if(siblings.begin(), siblings.end(), [this](const auto& c) { return c.get() == this; });
  std::unique_ptr<SceneObject> self = std::move(*it);
  siblings.erase(it);
  return self;
}

SceneObject& SceneObject::AdoptChild(std::unique_ptr<SceneObject> child) {
  child->parent_ = this;
  child->transform_.MarkChanged();
  children_.push_back(std::move(child));
  return *children_.back();
}

std::string SceneObject::Path() const {
  return (parent_ ? parent_->Path() : std::string()) + "/" + name;
}

Component& SceneObject::AddComponent(const ComponentType& type) {
  std::unique_ptr<Component> component = type.Create();
  component->object_ = this;
  component->type_ = &type;
  components_.push_back(std::move(component));
  Component& added = *components_.back();
  if (world_) world_->CreateComponent(added);
  return added;
}

Component* SceneObject::GetComponent(const ComponentType& type) const {
  // Matches this exact type by address; the template overload uses dynamic_cast and so accepts
  // derived classes too.
  for (const auto& component : components_)
    if (&component->Type() == &type) return component.get();
  return nullptr;
}

void SceneObject::SendNamedMessage(MessageName message, const Value& argument) {
  // Receivers may add components; those added now do not receive this message.
  const size_t count = components_.size();
  // Indexing survives a receiver that adds a component, which may reallocate the vector.
  for (size_t i = 0; i < count; ++i) {
    Component& receiver = *components_[i];
    const Operation* operation = receiver.Type().FindMessageOperation(message, argument);
    if (!operation) continue;
    RunGuarded([&] { operation->receive(receiver, argument); },
               [&] { return receiver.Type().Name() + "." + operation->Signature() + " on " + Path(); });
  }
}

void SceneObject::SendNamedMessage(std::string_view message, const Value& argument) {
  SendNamedMessage(MessageName(message), argument);
}

void ThrowMissingComponent(const SceneObject& object, const std::type_info& type) {
  throw MissingReference(object.Path() + " has no " + ReadableTypeName(type));
}

const ComponentType& ComponentTypeOf(const std::type_info& type) {
  const ComponentType* bound = Registry::Instance().ComponentOf(type);
  if (!bound) throw std::logic_error("component type is not bound: " + ReadableTypeName(type));
  return *bound;
}

}  // namespace platform
