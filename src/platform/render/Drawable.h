#pragma once
// Drawable: a component that draws in the world (ShapeRenderer, ParticleSystem). While live it is listed
// with the RenderWorld, which tests its world bounds against the main camera's view every frame (also
// headless) and tells the components of its object OnBecameVisible / OnBecameInvisible when that changes.
// Drawing order: greater depth (world z) first, then lower sortingOrder first, then the order in which
// the drawables became live.

#include <cstddef>

#include "platform/object/Component.h"
#include "platform/physics/Bounds.h"

namespace platform {

class Drawable : public Component {
 public:
  // Whether the last visibility pass found it in view.
  bool IsVisible() const { return visible_; }

  // Its world bounds as its transform stands now; false when it has nothing to draw.
  virtual bool WorldBounds(Bounds& bounds) const = 0;
  virtual int SortingOrder() const = 0;

  void OnEnable() override;
  void OnDisable() override;
  void ResetForReuse() override;

 private:
  friend class RenderWorld;
  bool visible_ = false;
  size_t renderIndex_ = 0;
};

}  // namespace platform
