#pragma once
// Material: the per-renderer drawing values: a colour multiplier and named float properties
// ("_Threshold" dissolves a shape: 0 whole, 1.01 gone).

#include <string>
#include <string_view>
#include <vector>

#include "platform/reflect/Color.h"

namespace platform {

struct Material {
  Color color;

  void SetFloat(std::string_view name, float value);
  // 0 for a property never set.
  float GetFloat(std::string_view name) const;
  // Null for a property never set.
  float* FindFloat(std::string_view name);

  struct FloatProperty {
    std::string name;
    float value;
  };
  std::vector<FloatProperty> floats;
};

}  // namespace platform
