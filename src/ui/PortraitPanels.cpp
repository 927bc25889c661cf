/*
 * Raises the lower edge of menu panels on a portrait screen and puts the kept placements back
 * otherwise, which is why OnStart keeps them before the first Place.
 */
#include "ui/PortraitPanels.h"

#include "platform/gui/LayoutFrame.h"
#include "platform/input/Input.h"
#include "platform/object/SceneObject.h"
#include "platform/reflect/Bind.h"
#include "ui/ThumbControls.h"

void PortraitPanels::Bind() {
  platform::BindComponent<PortraitPanels>("PortraitPanels")
      .Field("panels", &PortraitPanels::panels)
      .Field("aboveControls", &PortraitPanels::aboveControls);
}

void PortraitPanels::OnStart() {
  scene_.Keep(panels);
  Place();
}

void PortraitPanels::OnFrame() {
  if (platform::Input::SurfaceSize() != placedFor_) Place();
}

void PortraitPanels::Place() {
  placedFor_ = platform::Input::SurfaceSize();
  const glm::vec2 screen = platform::Input::ScreenSize();
  if (screen.x >= screen.y) {
    scene_.Restore(panels);
    return;
  }
  const float below = aboveControls ? platform::Input::WorldViewOrigin().y : ThumbControls::PageLineHeight();
  for (size_t i = 0; i < panels.size(); ++i) {
    platform::LayoutRect& panel = *panels[i];
    const float clear = below / platform::LayoutFrame::Of(panel.GetObject(), screen).scale;
    // Worked from the kept placement, so repeated calls do not add up. With 200 to clear, the
    // centre rises 100 and the height shrinks 200, which leaves the top edge where it was.
    panel.anchoredPosition = {scene_[i].position.x, scene_[i].position.y + clear / 2};
    panel.size = {scene_[i].size.x, scene_[i].size.y - clear};
  }
}
