/*
 * Enlists a drawable with the current RenderWorld on enable, delists it on disable, and clears its
 * per-world state for reuse.
 */
#include "platform/render/Drawable.h"

#include "platform/render/RenderWorld.h"

namespace platform {

void Drawable::OnEnable() { RenderWorld::Current().Enlist(*this); }
void Drawable::OnDisable() { RenderWorld::Current().Delist(*this); }

void Drawable::ResetForReuse() {
  visible_ = false;
  renderIndex_ = 0;
}

}  // namespace platform
