/*
 * Gathers the Bind calls of the engine's component types behind one function.
 */
#include "platform/PlatformTypes.h"

#include "platform/ads/SimulatedAdScreen.h"
#include "platform/audio/AudioSource.h"
#include "platform/gui/GuiTypes.h"
#include "platform/physics/PhysicsTypes.h"
#include "platform/render/Animator.h"
#include "platform/render/RenderTypes.h"

namespace platform {

void BindPlatformTypes() {
  // A function-local static is initialised once, even with several threads arriving together, so
  // later calls bind nothing again.
  static const bool bound = [] {
    SimulatedAdScreen::Bind();
    BindAnimatorTypes();
    BindAudioTypes();
    BindGuiTypes();
    BindPhysicsTypes();
    BindRenderTypes();
    return true;
  }();
  (void)bound;
}

}  // namespace platform
