#pragma once
// ShapeRenderer: draws vector art (assets/art/<art>.json, see Art.h) at its object's transform, tinted and
// dissolved by its own material: vertex colours are multiplied by `material.color`, and the float
// property "_Threshold" dissolves the shape (0 whole, 1.01 gone; in between the cells of the art whose
// noise is below it are left out, those just above glow like embers).

#include <cstdint>
#include <glm/vec3.hpp>
#include <string>
#include <string_view>

#include "platform/base/FoundByName.h"
#include "platform/render/Drawable.h"
#include "platform/render/Material.h"

namespace platform {

struct ArtMesh;

class ShapeRenderer : public Drawable {
 public:
  std::string art;
  int sortingOrder = 0;  // among renderers at the same depth, higher draws later (on top)
  Material material;
  // Mirrors the art about its own vertical (horizontal) axis without touching the transform, so that the
  // object's children keep their own directions.
  bool flipX = false;
  bool flipY = false;

  void SetFloat(std::string_view name, float value) { material.SetFloat(name, value); }
  float GetFloat(std::string_view name) const { return material.GetFloat(name); }

  // Null (logged once) when the art is missing or broken.
  const ArtMesh* Mesh() const;
  // The art is read when the renderer is created (a scene's load, a copy), not in the frame it is first
  // seen.
  void OnCreate() override { Mesh(); }
  // Keeps the room of its art's name.
  void ResetForReuse() override;
  bool WorldBounds(Bounds& bounds) const override;
  int SortingOrder() const override { return sortingOrder; }

 private:
  // The bounds' offset from the object's position and their half-size, as last derived from the world
  // turn and scale, the art and the flips: a pose that only moved shifts them without deriving them again.
  struct KeptShape {
    std::uint64_t turnStamp = 0;
    const ArtMesh* mesh = nullptr;
    bool flipX = false;
    bool flipY = false;
    glm::vec3 offset{0.0f};
    glm::vec3 extents{0.0f};
  };
  FoundByName<ArtMesh> mesh_;
  mutable KeptShape kept_;
};

}  // namespace platform
