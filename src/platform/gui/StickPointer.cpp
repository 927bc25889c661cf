#include "platform/gui/StickPointer.h"

#include <glm/geometric.hpp>

#include "platform/gui/LayoutFrame.h"
#include "platform/gui/PointerRouter.h"
#include "platform/input/Input.h"
#include "platform/object/SceneObject.h"

namespace platform {

namespace {

bool AnyHeld(Key arrow, const std::vector<Key>& keys) {
  if (Input::KeyHeld(arrow)) return true;
  for (Key key : keys)
    if (Input::KeyHeld(key)) return true;
  return false;
}

}  // namespace

glm::vec2 StickPointer::KeysDirection() const {
  const auto axis = [](bool minus, bool plus) { return static_cast<float>(plus) - static_cast<float>(minus); };
  const glm::vec2 direction(axis(AnyHeld(Key::Left, leftKeys), AnyHeld(Key::Right, rightKeys)),
                            axis(AnyHeld(Key::Down, downKeys), AnyHeld(Key::Up, upKeys)));
  return direction == glm::vec2(0.0f) ? direction : glm::normalize(direction);
}

glm::vec2 StickPointer::WantedOffset() const {
  if (arrowKeys) {
    const glm::vec2 keys = KeysDirection();
    if (keys != glm::vec2(0.0f)) return keys;
  }
  const glm::vec2 held = push != glm::vec2(0.0f) || !rightStick ? push : Input::RightStick();
  const float length = glm::length(held);
  return length > 1.0f ? held / length : held;
}

// Negative, so that it never meets the screen's pointers (the mouse is 0, fingers from 1), and one of
// its own for each live stick.
int StickPointer::PointerId() const { return -1 - static_cast<int>(GetHandle().index); }

void StickPointer::OnFrame() {
  const glm::vec2 offset = WantedOffset();
  if (offset == glm::vec2(0.0f)) {
    LetGo();
    return;
  }
  const std::optional<ScreenRect> rect = ScreenRectOf(GetObject());
  if (!rect) return;
  const glm::vec2 at = rect->Centre() + offset * rect->width * 0.5f;
  PointerRouter& router = PointerRouter::Current();
  // Pressed again when the element has let go meanwhile (switched off and on while the keys stayed held).
  if (!holding_ || !router.IsHeld(PointerId())) {
    holding_ = true;
    router.PressOn(GetObject(), {PointerEvent::Phase::Down, PointerId(), at});
  } else if (at != heldAt_) {
    router.Route({PointerEvent::Phase::Drag, PointerId(), at}, Input::ScreenSize());
  }
  heldAt_ = at;
}

void StickPointer::OnDisable() { LetGo(); }

void StickPointer::LetGo() {
  if (!holding_) return;
  holding_ = false;
  PointerRouter::Current().Route({PointerEvent::Phase::Up, PointerId(), heldAt_}, Input::ScreenSize());
}

}  // namespace platform
