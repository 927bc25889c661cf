#pragma once
// StickPointer: holds a pointer on its own element as a thumb on a stick would, for inputs that have no
// place on the screen. While any of the arrow keys or its own keys (W A S D unless set otherwise; a
// gamepad's buttons may be among them) is held (when `arrowKeys` is on), the
// pointer rests on the element's rim in that direction, one of eight; otherwise, while `push` is not
// zero, it rests at the centre plus `push` times half the element's width, so another input (a
// gamepad's stick) holds it by writing `push` each frame, with length up to 1; failing that (when
// `rightStick` is on) the gamepad's right stick holds it the same way. When none holds it, the pointer
// goes up. The element's pointer handlers cannot tell it from a finger: the down, drags
// and up come through the PointerRouter, the down straight to this element.

#include <glm/vec2.hpp>
#include <vector>

#include "platform/input/Key.h"
#include "platform/object/Component.h"

namespace platform {

class StickPointer : public Component {
 public:
  bool arrowKeys = true;
  bool rightStick = true;
  glm::vec2 push{0.0f};
  // Beside the arrow keys, which always hold it too.
  std::vector<Key> upKeys{Key::W}, downKeys{Key::S}, leftKeys{Key::A}, rightKeys{Key::D};

  void OnFrame() override;
  void OnDisable() override;

  // The eight-way direction of the arrow keys and the stick's own keys held now; zero for none, or when
  // they cancel.
  glm::vec2 KeysDirection() const;

 private:
  // Where the pointer should rest now, relative to the element's centre as a fraction of half its width;
  // zero when nothing holds it.
  glm::vec2 WantedOffset() const;
  void LetGo();
  int PointerId() const;

  bool holding_ = false;
  glm::vec2 heldAt_{0.0f};
};

}  // namespace platform
