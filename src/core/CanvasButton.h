#pragma once
// The on-screen jump button: a pointer going down on it jumps (or leaves the pause).

#include "platform/gui/PointerHandler.h"
#include "platform/object/Component.h"
#include "platform/object/Ref.h"

class GameController;

class CanvasButton : public platform::Component, public platform::PointerHandler {
 public:
  static void Bind();

  platform::Ref<GameController> gameController;

  void OnPointerDown(const platform::PointerEvent& event) override;
};
