/*
 * Keeps the bound types in one owning vector, with maps by name and by C++ type that point into
 * it. Adding checks the name, fills the maps and then takes ownership; finding gives null for what
 * was not added. Components and value types have separate name maps, so the two may share a name.
 */
#include "platform/reflect/Registry.h"

#include <stdexcept>

namespace platform {

Registry& Registry::Instance() {
  static Registry registry;
  return registry;
}

const ComponentType* Registry::FindComponent(std::string_view name) const {
  auto found = componentsByName_.find(name);
  return found == componentsByName_.end() ? nullptr : found->second;
}

const ComponentType* Registry::ComponentOf(std::type_index type) const {
  auto found = componentsByType_.find(type);
  return found == componentsByType_.end() ? nullptr : found->second;
}

const TypeDesc* Registry::FindValueType(std::string_view name) const {
  auto found = valueTypesByName_.find(name);
  return found == valueTypesByName_.end() ? nullptr : found->second;
}

ComponentType& Registry::AddComponent(std::unique_ptr<ComponentType> type) {
  if (componentsByName_.contains(type->Name())) throw std::logic_error("component type bound twice: " + type->Name());
  // Moving the unique_ptr leaves the object in place, so this reference and the map pointers
  // outlast growth of the vector.
  ComponentType& added = *type;
  componentsByName_.emplace(added.Name(), &added);
  componentsByType_.emplace(added.CppType(), &added);
  owned_.push_back(std::move(type));
  return added;
}

TypeDesc& Registry::AddValueType(std::unique_ptr<TypeDesc> type) {
  if (valueTypesByName_.contains(type->Name())) throw std::logic_error("type bound twice: " + type->Name());
  TypeDesc& added = *type;
  valueTypesByName_.emplace(added.Name(), &added);
  owned_.push_back(std::move(type));
  return added;
}

}  // namespace platform
