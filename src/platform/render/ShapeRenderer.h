#pragma once
// ShapeRenderer: draws vector art (assets/art/<art>.json) at its object's transform, tinted and
// dissolved by its own material.

#include <string>

#include "platform/object/Component.h"
#include "platform/render/Material.h"

namespace platform {

class ShapeRenderer : public Component {
 public:
  std::string art;
  int sortingOrder = 0;  // among renderers at the same depth, higher draws later (on top)
  Material material;
};

}  // namespace platform
