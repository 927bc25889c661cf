/*
 * Sends a pointer's events to the one component that took its down, and clicks a button when the
 * up lands on it again. The shared state is holds_: Press adds an entry, Drag updates it and
 * EndHold removes it, so a drag or up without an entry does nothing. Hooks run in the middle of
 * this and may switch elements off, which is why a hold is checked for liveness again before use.
 * The search for a taker runs from the topmost element down.
 */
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
  // A handler takes pointers whenever it is live; interactable matters only for a Button that is
  // not one.
  if (dynamic_cast<PointerHandler*>(&component)) return true;
  const auto* button = dynamic_cast<Button*>(&component);
  return button && button->interactable;
}

template <class Hook>
void Tell(Component& element, const char* hookName, Hook&& hook) {
  // A plain Button is no PointerHandler, so it gets no hooks and acts only through Click in Up.
  auto* handler = dynamic_cast<PointerHandler*>(&element);
  if (!handler) return;
  RunGuarded([&] { hook(*handler); },
             [&] { return element.Type().Name() + "." + hookName + " on " + element.GetObject().Path(); });
}

}  // namespace

void PointerRouter::Route(std::span<const PointerEvent> events, glm::vec2 screen) {
  // Even without events: an element switched off and on again while a finger rests on it has lost it.
  std::erase_if(holds_, [](const Hold& hold) { return !IfLive(hold.element); });
  for (const PointerEvent& event : events) Route(event, screen);
}

void PointerRouter::Route(const PointerEvent& event, glm::vec2 screen) {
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

void PointerRouter::Down(const PointerEvent& event, glm::vec2 screen) {
  // A pointer still held here has had no up, so the old holder gets a cancelled one before the new
  // press.
  LetGo(event.pointer);
  if (Component* taker = TakerAt(event.position, screen)) Press(*taker, event);
}

void PointerRouter::PressOn(const SceneObject& element, const PointerEvent& down) {
  LetGo(down.pointer);
  // No walk from the root happens here, so hidden parents must be ruled out explicitly.
  if (!element.ActiveInHierarchy()) return;
  if (Component* taker = TakerOn(element)) Press(*taker, down);
}

void PointerRouter::Press(Component& taker, const PointerEvent& down) {
  // Recorded before the hook runs, so IsHolding is already true inside OnPointerDown.
  holds_.push_back({down.pointer, &taker, down.position});
  Tell(taker, "OnPointerDown", [&](PointerHandler& handler) { handler.OnPointerDown(down); });
}

void PointerRouter::Drag(const PointerEvent& event) {
  Hold* hold = HoldOf(event.pointer);
  if (!hold) return;
  // Kept for LetGo, whose cancelled up has no position of its own.
  hold->lastPosition = event.position;
  Component& holder = *hold->element.Get();
  Tell(holder, "OnPointerDrag", [&](PointerHandler& handler) { handler.OnPointerDrag(event); });
}

void PointerRouter::Up(const PointerEvent& event, glm::vec2 screen) {
  Hold* hold = HoldOf(event.pointer);
  if (!hold) return;
  Component& holder = EndHold(*hold, event);
  // Taking the up's point means both: still interactable, and the up landed on it.
  auto* button = dynamic_cast<Button*>(&holder);
  // A finger that goes down on one button and slides to another clicks neither: the taker at the
  // up is not the holder.
  if (button && !event.cancelled && TakerAt(event.position, screen) == button) button->Click();
}

void PointerRouter::LetGo(int pointer) {
  Hold* hold = HoldOf(pointer);
  if (!hold) return;
  EndHold(*hold, {PointerEvent::Phase::Up, pointer, hold->lastPosition, true});
}

Component& PointerRouter::EndHold(Hold& hold, const PointerEvent& up) {
  // Taken before the erase, after which hold no longer refers to this entry. The erase in turn
  // precedes the hook, so the pointer is already free inside OnPointerUp.
  Component& holder = *hold.element.Get();
  holds_.erase(holds_.begin() + (&hold - holds_.data()));
  Tell(holder, "OnPointerUp", [&](PointerHandler& handler) { handler.OnPointerUp(up); });
  return holder;
}

bool PointerRouter::IsHolding(const Component& element) const {
  return std::any_of(holds_.begin(), holds_.end(), [&](const Hold& hold) { return hold.element.Get() == &element; });
}

bool PointerRouter::IsHeld(int pointer) const {
  return std::any_of(holds_.begin(), holds_.end(),
                     [pointer](const Hold& hold) { return hold.pointer == pointer && IfLive(hold.element); });
}

// The result is good only until holds_ next gains or loses an entry.
PointerRouter::Hold* PointerRouter::HoldOf(int pointer) {
  auto hold =
      std::find_if(holds_.begin(), holds_.end(), [pointer](const Hold& h) { return h.pointer == pointer; });
  if (hold == holds_.end()) return nullptr;
  // An earlier event of this frame may have switched it off.
  if (IfLive(hold->element)) return &*hold;
  holds_.erase(hold);
  return nullptr;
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
  // Children are searched before the rectangle test, so one that sticks out of its parent can
  // still be hit.
  for (size_t i = object.ChildCount(); i-- > 0;)
    if (Component* taker = TakerIn(object.Child(i), frame, point, screen)) return taker;
  if (!frame.ownRect || !frame.rect.Contains(point)) return nullptr;
  return TakerOn(object);
}

Component* PointerRouter::TakerOn(const SceneObject& object) {
  // The first component that takes pointers wins; others on the same object hear nothing of this
  // pointer.
  for (const auto& component : object.Components())
    if (TakesPointers(*component)) return component.get();
  return nullptr;
}

}  // namespace platform
