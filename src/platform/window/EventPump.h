#pragma once
// Turns SDL's events into the engine's input: keys, the mouse and fingers as pointers (SDL's emulation
// between touch and mouse is off, so a finger never counts twice), the gamepads, and the window's focus
// and minimising. Losing focus releases every pointer (its up lands off the screen, so that it clicks
// nothing) and tells the game, as minimising does too; minimising or going to the background pauses
// it, coming back unpauses it.

#include <SDL.h>

#include <glm/vec2.hpp>

#include "platform/window/Gamepads.h"
#include "platform/window/Pointers.h"

namespace platform {

class Engine;
class Window;

class EventPump {
 public:
  // The gamepads answer the host's "Rumble" while the pump lives.
  EventPump(Engine& engine, Window& window);
  ~EventPump();
  EventPump(const EventPump&) = delete;
  EventPump& operator=(const EventPump&) = delete;

  // False once the window or the system asks to quit.
  bool Handle(const SDL_Event& event);

  // The window, or the page around it, lost the player's attention.
  void FocusLost();
  void FocusGained() { Focus(true); }
  // Once a frame is shown: the pads (see Gamepads::Start).
  void StartGamepads() { gamepads_.Start(); }

 private:
  glm::vec2 FromTouch(const SDL_TouchFingerEvent& finger) const;
  void Key(const SDL_KeyboardEvent& key);
  void KeyUp(const SDL_KeyboardEvent& key);
  // Nothing stays held once the window has lost the keyboard and the pointer.
  void ReleaseAll();
  void WindowEvent(const SDL_WindowEvent& window);
  // Each told once per change.
  void Focus(bool focused);
  void Pause(bool paused);

  Engine& engine_;
  Window& window_;
  Pointers pointers_;
  Gamepads gamepads_;
  bool focused_ = true;
  bool paused_ = false;
};

}  // namespace platform
