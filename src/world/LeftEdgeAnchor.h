#pragma once
// Keeps its object just beyond the left edge of the play field as the ground measures it (at the start,
// and again when the view changes shape), so that a kill zone there takes the player when a wall carries
// it out of sight. Its object must come after the ground controller's in the scene.

#include "platform/object/Component.h"
#include "platform/object/Ref.h"

class GroundController;

class LeftEdgeAnchor : public platform::Component {
 public:
  static void Bind();

  platform::Ref<GroundController> ground;

  void OnStart() override;
  void OnFrame() override;

 private:
  void Anchor();

  float anchoredTo_ = 0;  // the edge it was put beyond
};
