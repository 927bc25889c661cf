#pragma once
// Registry: every component, record and enum type the engine can reach by name. Types are bound once
// per process (see Bind.h) and never unbound.

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "platform/reflect/ComponentType.h"

namespace platform {

class Registry {
 public:
  static Registry& Instance();

  const ComponentType* FindComponent(std::string_view name) const;
  const ComponentType* ComponentOf(std::type_index type) const;
  // Every bound component type, by name.
  const std::map<std::string, const ComponentType*, std::less<>>& Components() const { return componentsByName_; }
  // Records and enums, by name.
  const TypeDesc* FindValueType(std::string_view name) const;

  ComponentType& AddComponent(std::unique_ptr<ComponentType> type);
  TypeDesc& AddValueType(std::unique_ptr<TypeDesc> type);

 private:
  std::vector<std::unique_ptr<TypeDesc>> owned_;
  std::map<std::string, const ComponentType*, std::less<>> componentsByName_;
  std::map<std::type_index, const ComponentType*> componentsByType_;
  std::map<std::string, const TypeDesc*, std::less<>> valueTypesByName_;
};

}  // namespace platform
