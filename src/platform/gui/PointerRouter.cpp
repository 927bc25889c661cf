#include "platform/gui/PointerRouter.h"

#include <algorithm>

#include "platform/gui/Button.h"
#include "platform/gui/PointerHandler.h"
#include "platform/object/Guarded.h"
#include "platform/object/World.h"
#include "platform/reflect/ComponentType.h"

namespace platform {

namespace {

// `enabled` written directly is only noticed by IsLive at the next tick; a pointer must not wait for it.
bool Live(const Component& component) { return component.IsLive() && component.enabled; }

// The element, while it is still there and live.
Component* IfLive(const Ref<Component>& element) {
  Component* component = element.Get();
  return component && Live(*component) ? component : nullptr;
}

bool TakesPointers(Component& component) {
  if (!Live(component)) return false;
  if (dynamic_cast<PointerHandler*>(&component)) return true;
  const auto* button = dynamic_cast<Button*>(&component);
  return button && button->interactable;
}

template <class Hook>
void Tell(Component& element, const char* hookName, Hook&& hook) {
  auto* handler = dynamic_cast<PointerHandler*>(&element);
  if (!handler) return;
  RunGuarded([&] { hook(*handler); },
             [&] { return element.Type().Name() + "." + hookName + " on " + element.GetObject().Path(); });
}

}  // namespace

void PointerRouter::Route(std::span<const PointerEvent> events, glm::vec2 screen) {
  // Even without events: an element switched off and on again while a finger rests on it has lost it.
  std::erase_if(holds_, [](const Hold& hold) { return !IfLive(hold.element); });
  for (const PointerEvent& event : events) {
    switch (event.phase) {
      case PointerEvent::Phase::Down:
        Down(event, screen);
        break;
      case PointerEvent::Phase::Drag:
        Drag(event);
        break;
      case PointerEvent::Phase::Up:
        Up(event, screen);
        break;
    }
  }
}

void PointerRouter::Down(const PointerEvent& event, glm::vec2 screen) {
  Release(event.pointer);
  Component* taker = TakerAt(event.position, screen);
  if (!taker) return;
  holds_.push_back({event.pointer, taker});
  Tell(*taker, "OnPointerDown", [&](PointerHandler& handler) { handler.OnPointerDown(event); });
}

void PointerRouter::Drag(const PointerEvent& event) {
  if (Component* holder = Holder(event.pointer))
    Tell(*holder, "OnPointerDrag", [&](PointerHandler& handler) { handler.OnPointerDrag(event); });
}

void PointerRouter::Up(const PointerEvent& event, glm::vec2 screen) {
  Component* holder = Holder(event.pointer);
  Release(event.pointer);
  if (!holder) return;
  Tell(*holder, "OnPointerUp", [&](PointerHandler& handler) { handler.OnPointerUp(event); });
  // Taking the up's point means both: still interactable, and the up landed on it.
  auto* button = dynamic_cast<Button*>(holder);
  if (button && TakerAt(event.position, screen) == button) button->Click();
}

bool PointerRouter::IsHolding(const Component& element) const {
  return std::any_of(holds_.begin(), holds_.end(), [&](const Hold& hold) { return hold.element.Get() == &element; });
}

Component* PointerRouter::Holder(int pointer) {
  auto hold =
      std::find_if(holds_.begin(), holds_.end(), [pointer](const Hold& h) { return h.pointer == pointer; });
  if (hold == holds_.end()) return nullptr;
  // An earlier event of this frame may have switched it off.
  if (Component* element = IfLive(hold->element)) return element;
  holds_.erase(hold);
  return nullptr;
}

void PointerRouter::Release(int pointer) {
  std::erase_if(holds_, [pointer](const Hold& h) { return h.pointer == pointer; });
}

Component* PointerRouter::TakerAt(glm::vec2 point, glm::vec2 screen) const {
  const auto& roots = world_.Roots();
  const LayoutFrame whole = LayoutFrame::Screen(screen);
  for (size_t i = roots.size(); i-- > 0;)
    if (Component* taker = TakerIn(*roots[i], whole, point, screen)) return taker;
  return nullptr;
}

// Walks in reverse drawing order, so that the first element that takes the point is the topmost.
Component* PointerRouter::TakerIn(const SceneObject& object, const LayoutFrame& outer, glm::vec2 point,
                                  glm::vec2 screen) const {
  if (!object.ActiveSelf()) return nullptr;  // a hidden panel is skipped whole
  const LayoutFrame frame = outer.Inside(object, screen);
  for (size_t i = object.ChildCount(); i-- > 0;)
    if (Component* taker = TakerIn(object.Child(i), frame, point, screen)) return taker;
  if (!frame.ownRect || !frame.rect.Contains(point)) return nullptr;
  for (const auto& component : object.Components())
    if (TakesPointers(*component)) return component.get();
  return nullptr;
}

}  // namespace platform
