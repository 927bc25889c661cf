/*
 * Named floats sit in one vector that is searched from the front, so setting a known name
 * overwrites in place.
 */
#include "platform/render/Material.h"

namespace platform {

namespace {

// For the material and for a read-only one alike.
template <class M>
auto* FloatIn(M& material, std::string_view name) {
  for (auto& property : material.floats)
    if (property.name == name) return &property.value;
  // The cast gives both returns one pointer type, const or not, as the deduced auto* requires.
  return static_cast<decltype(&material.floats.front().value)>(nullptr);
}

}  // namespace

void Material::SetFloat(std::string_view name, float value) {
  if (float* property = FindFloat(name))
    *property = value;
  else
    floats.push_back({std::string(name), value});
}

float Material::GetFloat(std::string_view name) const {
  const float* property = FloatIn(*this, name);
  return property ? *property : 0;
}

// SetFloat with a new name may move the vector and invalidate this pointer.
float* Material::FindFloat(std::string_view name) { return FloatIn(*this, name); }

}  // namespace platform
