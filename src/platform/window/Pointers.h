#pragma once
// The pointers that are down: the mouse's left button (pointer 0) and each finger, which gets the lowest
// free id from 1 on, so several can be down at once.

#include <SDL.h>

#include <glm/vec2.hpp>
#include <vector>

#include "platform/input/Input.h"

namespace platform {

class Pointers {
 public:
  explicit Pointers(Input& input) : input_(input) {}

  void MouseDown(glm::vec2 at);
  void MouseMoved(glm::vec2 at);
  void MouseUp(glm::vec2 at);

  void FingerDown(SDL_FingerID finger, glm::vec2 at);
  void FingerMoved(SDL_FingerID finger, glm::vec2 at);
  void FingerUp(SDL_FingerID finger, glm::vec2 at);

  // Nothing stays held across a loss of focus: each pointer goes up where it was last, and clicks nothing.
  void ReleaseAll();

 private:
  static constexpr int kMouse = Input::kMousePointer;
  struct Finger {
    SDL_FingerID finger;
    int pointer;
    glm::vec2 at;
  };
  Input& input_;
  bool mouseDown_ = false;
  glm::vec2 mouseAt_{0.0f};
  std::vector<Finger> fingers_;
};

}  // namespace platform
