#pragma once
// PointerHandler: a component that also derives from this takes pointers that go down on its element
// (an object with a LayoutRect or Canvas). The drags and the up of that pointer then come to it wherever
// they land, until it is released or the component stops being live.

#include "platform/input/Input.h"

namespace platform {

class PointerHandler {
 public:
  virtual ~PointerHandler() = default;

  virtual void OnPointerDown(const PointerEvent&) {}
  virtual void OnPointerDrag(const PointerEvent&) {}
  virtual void OnPointerUp(const PointerEvent&) {}
};

}  // namespace platform
