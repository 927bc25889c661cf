#pragma once
// PointerRouter: hands this frame's pointer events to interface elements, at the frame's first step.
//
// A pointer going down goes to the topmost active element under it that takes pointers: the first live
// component of that object that is a PointerHandler or an interactable Button. Elements are objects
// with a rectangle of their own (a Canvas or a LayoutRect); topmost is drawn last: later siblings above
// earlier ones, children above their parent, later roots above earlier ones. That element then holds
// the pointer: its drags and its up go there wherever they land, until the up, or until the element
// stops being live. A button clicks when the up lands on the button that holds the pointer, unless the
// up is a cancelled one. A pointer that goes down again while it holds an element first lets that
// element go with a cancelled up at its last position, so that nothing stays pressed. A down that no
// element takes goes nowhere; the world can still read the pointer through Input.
//
// Inputs without a place on the screen (keys, a gamepad's stick) hold an element through PressOn: the
// down goes straight to that element, and the pointer's drags and up then follow as for any other.

#include <glm/vec2.hpp>
#include <span>
#include <vector>

#include "platform/gui/LayoutFrame.h"
#include "platform/input/Input.h"
#include "platform/base/Current.h"
#include "platform/object/Ref.h"

namespace platform {

class Component;
class SceneObject;
class World;

class PointerRouter : public CurrentService<PointerRouter> {
 public:
  explicit PointerRouter(World& world) : world_(world) {}
  PointerRouter(const PointerRouter&) = delete;
  PointerRouter& operator=(const PointerRouter&) = delete;

  // Allocates nothing without pointer events, and does nothing while no pointer is held either.
  void Route(std::span<const PointerEvent> events, glm::vec2 screen);
  void Route(const PointerEvent& event, glm::vec2 screen);
  // A down of that pointer on that element (the object's first component that takes pointers), wherever
  // it lands; nothing when none takes it.
  void PressOn(const SceneObject& element, const PointerEvent& down);
  // Whether a pointer that went down on this element still holds it (a pressed button looks pressed).
  bool IsHolding(const Component& element) const;
  // Whether that pointer holds a live element.
  bool IsHeld(int pointer) const;
  // The component of that element that takes pointers (the first live PointerHandler or interactable
  // Button); none for an element that takes none.
  static Component* TakerOn(const SceneObject& object);

 private:
  struct Hold {
    int pointer;
    Ref<Component> element;
    glm::vec2 lastPosition;
  };

  void Down(const PointerEvent& event, glm::vec2 screen);
  void Drag(const PointerEvent& event);
  void Up(const PointerEvent& event, glm::vec2 screen);
  void Press(Component& taker, const PointerEvent& down);

  // The live element holding that pointer; a hold whose element is gone or no longer live is dropped.
  Hold* HoldOf(int pointer);
  // Lets go of what the pointer holds, with a cancelled up at its last position.
  void LetGo(int pointer);
  // Ends a live hold and tells its element the up; returns that element.
  Component& EndHold(Hold& hold, const PointerEvent& up);

  Component* TakerAt(glm::vec2 point, glm::vec2 screen) const;
  Component* TakerIn(const SceneObject& object, const LayoutFrame& outer, glm::vec2 point,
                     glm::vec2 screen) const;

  World& world_;
  std::vector<Hold> holds_;
};

}  // namespace platform
