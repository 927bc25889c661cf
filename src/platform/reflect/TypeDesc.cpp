/*
 * Searches a type's fields in binding order by exact name; null without fields or match.
 */
#include "platform/reflect/TypeDesc.h"

namespace platform {

const FieldDesc* TypeDesc::FindField(std::string_view name) const {
  if (const auto* fields = Fields()) {
    for (const auto& field : *fields)
      if (field.name == name) return &field;
  }
  return nullptr;
}

}  // namespace platform
