/*
 * Passes a pointer's press to the game controller's Jump as it goes down, without waiting for
 * release.
 */
#include "core/CanvasButton.h"

#include "core/GameController.h"
#include "platform/reflect/Bind.h"

void CanvasButton::Bind() {
  platform::BindComponent<CanvasButton>("CanvasButton").Field("gameController", &CanvasButton::gameController);
}

void CanvasButton::OnPointerDown(const platform::PointerEvent&) { gameController->Jump(); }
