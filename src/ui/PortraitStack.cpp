/*
 * Stacks a panel's rows with equal gaps on a portrait screen and puts the kept placements back
 * otherwise, so OnStart keeps them before the first Place.
 */
#include "ui/PortraitStack.h"

#include <algorithm>

#include "platform/gui/Button.h"
#include "platform/gui/LayoutFrame.h"
#include "platform/input/Input.h"
#include "platform/object/SceneObject.h"
#include "platform/reflect/Bind.h"
#include "ui/ThumbControls.h"

void PortraitStack::Bind() {
  platform::BindComponent<PortraitStack>("PortraitStack").Field("parts", &PortraitStack::parts);
}

void PortraitStack::OnStart() {
  scene_.Keep(parts);
  Place();
}

void PortraitStack::OnFrame() {
  if (platform::Input::SurfaceSize() != placedFor_) Place();
}

// In the panel's reference pixels, from its centre.
void PortraitStack::Place() {
  placedFor_ = platform::Input::SurfaceSize();
  const glm::vec2 screen = platform::Input::ScreenSize();
  if (screen.x >= screen.y) {
    scene_.Restore(parts);
    return;
  }
  const platform::LayoutFrame frame = platform::LayoutFrame::Of(GetObject(), screen);
  const float height = frame.rect.height / frame.scale;
  const float band = ThumbControls::PageLineHeight() / frame.scale;
  const float finger = kFingerShare * screen.x / frame.scale;
  std::vector<float> heights;
  float taken = 0;
  for (size_t i = 0; i < parts.size(); ++i) {
    const bool touch = parts[i]->GetObject().GetComponent<platform::Button>() != nullptr;
    // A part with a Button counts as touched and gets at least the finger height; the others keep
    // their scene height.
    heights.push_back(touch ? std::max(scene_[i].size.y, finger) : scene_[i].size.y);
    taken += heights.back();
  }
  // A gap above each part and below the last.
  const float gap = std::max(0.0f, (height - band - taken) / static_cast<float>(parts.size() + 1));
  // With height 1000, band 100 and parts of 200, 150 and 150, the gap is 400 / 4 = 100, so top
  // starts at 400 and the parts' centres fall at 300, 25 and -225.
  float top = height / 2 - gap;
  for (size_t i = 0; i < parts.size(); ++i) {
    parts[i]->size = {scene_[i].size.x, heights[i]};
    parts[i]->anchoredPosition = {scene_[i].position.x, top - heights[i] / 2};
    top -= heights[i] + gap;
  }
}
