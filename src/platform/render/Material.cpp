#include "platform/render/Material.h"

namespace platform {

void Material::SetFloat(std::string_view name, float value) {
  for (auto& property : floats) {
    if (property.name == name) {
      property.value = value;
      return;
    }
  }
  floats.push_back({std::string(name), value});
}

float Material::GetFloat(std::string_view name) const {
  for (const auto& property : floats)
    if (property.name == name) return property.value;
  return 0;
}

}  // namespace platform
