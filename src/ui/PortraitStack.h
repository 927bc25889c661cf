#pragma once
// A panel of rows on a portrait screen (the options): its parts stacked from the top down in the order
// given, centred across, each that takes a finger at least kFingerShare of the screen's width tall, the
// room left shared out between them, above the page's band at the screen's bottom. In landscape they are
// where the scene has them. Placed again whenever the screen changes shape. The parts are anchored at the
// panel's centre.

#include <glm/vec2.hpp>
#include <vector>

#include "platform/gui/LayoutRect.h"
#include "platform/object/Component.h"
#include "platform/object/Ref.h"
#include "ui/ScenePlacements.h"

class PortraitStack : public platform::Component {
 public:
  static void Bind();

  std::vector<platform::Ref<platform::LayoutRect>> parts;  // top to bottom

  // A row a finger takes: 44 CSS pixels on the narrowest phone held upright (360 wide).
  static constexpr float kFingerShare = 0.125f;

  void OnStart() override;
  void OnFrame() override;

 private:
  void Place();

  ScenePlacements scene_;  // each part's landscape placement, as the scene has it
  glm::vec2 placedFor_{0.0f};
};
