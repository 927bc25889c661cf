#pragma once
// Puts its object just beyond the left edge of the play field once the ground has measured it, so that
// a kill zone there takes the player when a wall carries it out of sight. Its object must come after the
// ground controller's in the scene, whose start measures the field.

#include "platform/object/Component.h"
#include "platform/object/Ref.h"

class GroundController;

class LeftEdgeAnchor : public platform::Component {
 public:
  static void Bind();

  platform::Ref<GroundController> ground;

  void OnStart() override;
};
