#pragma once
// The places a scene gives a list of interface rects, kept when a portrait layout starts moving them, so
// that landscape puts them back as the scene has them.

#include <cstddef>
#include <glm/vec2.hpp>
#include <vector>

#include "platform/gui/LayoutRect.h"
#include "platform/object/Ref.h"

struct ScenePlacement {
  glm::vec2 position;
  glm::vec2 size;
};

class ScenePlacements {
 public:
  using Rects = std::vector<platform::Ref<platform::LayoutRect>>;

  void Keep(const Rects& rects);
  void Restore(const Rects& rects) const;
  const ScenePlacement& operator[](std::size_t i) const { return kept_[i]; }

 private:
  std::vector<ScenePlacement> kept_;
};
