#pragma once
// Menu panels on a portrait screen: they end above the controls' region below the world's strip
// (`aboveControls`, in a run's scene, so that no button lies over the stick or JUMP), or above the page's
// band at the screen's bottom alone (a scene without controls), and take the rest of the screen. In
// landscape they are as the scene has them. Placed again whenever the screen changes shape. Each panel
// stretches over the whole screen in the scene (anchors at the corners).

#include <glm/vec2.hpp>
#include <vector>

#include "platform/gui/LayoutRect.h"
#include "platform/object/Component.h"
#include "platform/object/Ref.h"
#include "ui/ScenePlacements.h"

class PortraitPanels : public platform::Component {
 public:
  static void Bind();

  std::vector<platform::Ref<platform::LayoutRect>> panels;
  bool aboveControls = true;

  void OnStart() override;
  void OnFrame() override;

 private:
  void Place();

  ScenePlacements scene_;  // each panel's landscape placement, as the scene has it
  glm::vec2 placedFor_{0.0f};
};
