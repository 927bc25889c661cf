/*
 * Turns mouse and finger reports into Down, Drag and Up events on Input. mouseDown_ and fingers_
 * remember what is held, so a move or release with no Down before it queues nothing, which also
 * covers releases that arrive after ReleaseAll.
 */
#include "platform/window/Pointers.h"

#include <algorithm>

#include "platform/input/Input.h"

namespace platform {

void Pointers::MouseDown(glm::vec2 at) {
  if (mouseDown_) return;
  mouseDown_ = true;
  mouseAt_ = at;
  input_.QueuePointer({PointerEvent::Phase::Down, kMouse, at});
}

void Pointers::MouseMoved(glm::vec2 at) {
  if (!mouseDown_) return;
  mouseAt_ = at;
  input_.QueuePointer({PointerEvent::Phase::Drag, kMouse, at});
}

void Pointers::MouseUp(glm::vec2 at) {
  if (!mouseDown_) return;
  mouseDown_ = false;
  input_.QueuePointer({PointerEvent::Phase::Up, kMouse, at});
}

void Pointers::FingerDown(SDL_FingerID finger, glm::vec2 at) {
  FingerUp(finger, at);  // a finger reported down twice starts again
  // Ids are reused: with 1 and 2 down, lifting 1 makes the next finger 1 again, while 2 keeps its
  // id until it lifts.
  int id = kMouse + 1;
  while (std::any_of(fingers_.begin(), fingers_.end(), [id](const Finger& f) { return f.pointer == id; })) ++id;
  fingers_.push_back({finger, id, at});
  input_.QueuePointer({PointerEvent::Phase::Down, id, at});
}

void Pointers::FingerMoved(SDL_FingerID finger, glm::vec2 at) {
  for (Finger& f : fingers_) {
    if (f.finger != finger) continue;
    f.at = at;
    input_.QueuePointer({PointerEvent::Phase::Drag, f.pointer, at});
  }
}

void Pointers::FingerUp(SDL_FingerID finger, glm::vec2 at) {
  for (auto f = fingers_.begin(); f != fingers_.end(); ++f) {
    if (f->finger != finger) continue;
    input_.QueuePointer({PointerEvent::Phase::Up, f->pointer, at});
    fingers_.erase(f);
    return;
  }
}

void Pointers::ReleaseAll() {
  if (mouseDown_) {
    mouseDown_ = false;
    input_.QueuePointer({PointerEvent::Phase::Up, kMouse, mouseAt_, true});
  }
  // The last reported position stands in here, as no event brings one.
  for (const Finger& f : fingers_) input_.QueuePointer({PointerEvent::Phase::Up, f.pointer, f.at, true});
  fingers_.clear();
}

}  // namespace platform
