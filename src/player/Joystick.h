#pragma once
// The on-screen aim stick: a background with a handle that follows the finger. A drag at P around a
// centre C gives `inputVector` = (P - C) / r, or its direction when farther than r, half the
// background's width; the handle follows it. The base ignores the pointer; the variants say where the
// stick sits, and only FixedJoystick says when it is touched (`joystickInteraction`).

#include <glm/vec2.hpp>

#include "platform/gui/LayoutRect.h"
#include "platform/gui/PointerHandler.h"
#include "platform/object/Component.h"
#include "platform/object/Ref.h"

class Joystick : public platform::Component, public platform::PointerHandler {
 public:
  static void Bind();

  float handleLimit = 1.0f;  // scales the handle's travel only
  glm::vec2 inputVector{0.0f};
  platform::Ref<platform::LayoutRect> background;
  platform::Ref<platform::LayoutRect> handle;
  bool joystickInteraction = false;

  float Horizontal() const { return inputVector.x; }
  float Vertical() const { return inputVector.y; }

 protected:
  // The drag step around `centre`, both in screen pixels.
  void DragAround(glm::vec2 centre, glm::vec2 pointer);
  void CentreHandle() const { handle->anchoredPosition = glm::vec2(0.0f); }
  // Moves the background so that its centre is at that screen point.
  void PlaceBackgroundAt(glm::vec2 screenPoint) const;
  void ShowBackground(bool shown) const;
  // A floating stick appears under the finger: shown there, handle centred.
  void AppearAt(glm::vec2 screenPoint) const;
  glm::vec2 BackgroundCentre() const;
};
