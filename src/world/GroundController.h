#pragma once
// The scrolling ground. For now: the switch the run loop needs (scrolling on, off, laid out again);
// segments, background and the distance score come with the world.

#include <string>

#include "core/CollisionMessage.h"
#include "platform/object/Component.h"

class GroundController : public platform::Component {
 public:
  static void Bind();

  bool moving = false;

  void StartMoveLoop();
  void Restart();
  void OnGameObjectCollision(std::string msg);
  void OnGameObjectCollision(CommonObjectModel::CollisionMessage cm);
};
