/*
 * Turns SDL controller events into keys and a stick position on Input. Handle sorts them: device
 * events change pads_, the controllers opened here and closed here, while button and axis events
 * go on to Input. No pad is opened until Start has succeeded, and rumble goes to whatever pads_
 * holds at that moment.
 */
#include "platform/window/Gamepads.h"

#include <algorithm>
#include <cmath>

#include "platform/input/Input.h"

namespace platform {

namespace {

// Sticks rest a little off centre; less than this much of the way counts as not pushed.
constexpr float kDeadZone = 0.2f;

// SDL's axes run from -32768 to 32767, so a full push the negative way divides to slightly below
// -1 and the clamp brings it back.
float AxisValue(SDL_GameController* pad, SDL_GameControllerAxis axis) {
  const float value = static_cast<float>(SDL_GameControllerGetAxis(pad, axis)) / 32767.0f;
  return std::clamp(value, -1.0f, 1.0f);
}

}  // namespace

Gamepads::Gamepads(Input& input) : input_(input) {}

void Gamepads::Start() {
  if (startTried_) return;
  // Set before the attempt, so a failed start is not tried again; started_ tells whether there is
  // a subsystem to quit.
  startTried_ = true;
  started_ = SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0;
  // Pads already plugged in come as device-added events too.
}

Gamepads::~Gamepads() {
  // Pads are closed while the subsystem they belong to is still up.
  for (SDL_GameController* pad : pads_) SDL_GameControllerClose(pad);
  if (started_) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

bool Gamepads::Handle(const SDL_Event& event) {
  switch (event.type) {
    // For an added device `which` is a device index, for a removed one an instance id, hence the
    // different parameters of Open and Close.
    case SDL_CONTROLLERDEVICEADDED: Open(event.cdevice.which); return true;
    case SDL_CONTROLLERDEVICEREMOVED: Close(event.cdevice.which); return true;
    case SDL_CONTROLLERBUTTONDOWN: Button(event.cbutton.button, true); return true;
    case SDL_CONTROLLERBUTTONUP: Button(event.cbutton.button, false); return true;
    case SDL_CONTROLLERAXISMOTION:
      if (event.caxis.axis == SDL_CONTROLLER_AXIS_RIGHTX || event.caxis.axis == SDL_CONTROLLER_AXIS_RIGHTY)
        Axis(SDL_GameControllerFromInstanceID(event.caxis.which));
      return true;
    default: return false;
  }
}

void Gamepads::Open(int deviceIndex) {
  if (!started_ || !SDL_IsGameController(deviceIndex)) return;
  SDL_GameController* pad = SDL_GameControllerOpen(deviceIndex);
  if (!pad) return;
  if (std::find(pads_.begin(), pads_.end(), pad) == pads_.end()) pads_.push_back(pad);
}

void Gamepads::Close(SDL_JoystickID id) {
  SDL_GameController* pad = SDL_GameControllerFromInstanceID(id);
  const auto found = std::find(pads_.begin(), pads_.end(), pad);
  // An id with no open pad gives null, which pads_ never holds, so it ends here and releases no
  // keys.
  if (found == pads_.end()) return;
  SDL_GameControllerClose(pad);
  pads_.erase(found);
  // A pad pulled out lets go of everything it held.
  for (Key key : {Key::PadA, Key::PadB, Key::PadStart, Key::PadUp, Key::PadDown, Key::PadLeft, Key::PadRight})
    input_.QueueKeyUp(key);
  input_.SetRightStick(glm::vec2(0.0f));
}

bool Gamepads::CanRumble() const {
  return std::any_of(pads_.begin(), pads_.end(), [](SDL_GameController* pad) { return SDL_GameControllerHasRumble(pad); });
}

void Gamepads::Rumble(float strength, Uint32 milliseconds) {
  // Strength 0.5 gives 32767.5, rounded to 32768; the clamp keeps the product within 16 bits.
  const auto level = static_cast<Uint16>(std::lround(std::clamp(strength, 0.0f, 1.0f) * 65535.0f));
  for (SDL_GameController* pad : pads_)
    if (SDL_GameControllerHasRumble(pad)) SDL_GameControllerRumble(pad, level, level, milliseconds);
}

void Gamepads::Button(Uint8 button, bool down) {
  Key key;
  switch (button) {
    case SDL_CONTROLLER_BUTTON_A: key = Key::PadA; break;
    case SDL_CONTROLLER_BUTTON_B: key = Key::PadB; break;
    case SDL_CONTROLLER_BUTTON_START: key = Key::PadStart; break;
    case SDL_CONTROLLER_BUTTON_DPAD_UP: key = Key::PadUp; break;
    case SDL_CONTROLLER_BUTTON_DPAD_DOWN: key = Key::PadDown; break;
    case SDL_CONTROLLER_BUTTON_DPAD_LEFT: key = Key::PadLeft; break;
    case SDL_CONTROLLER_BUTTON_DPAD_RIGHT: key = Key::PadRight; break;
    default: return;
  }
  if (down)
    input_.QueueKeyDown(key);
  else
    input_.QueueKeyUp(key);
}

void Gamepads::Axis(SDL_GameController* pad) {
  if (!pad) return;
  // SDL's y grows downwards; the game's grows upwards.
  glm::vec2 stick(AxisValue(pad, SDL_CONTROLLER_AXIS_RIGHTX), -AxisValue(pad, SDL_CONTROLLER_AXIS_RIGHTY));
  const float length = std::hypot(stick.x, stick.y);
  // The dead zone is a circle, not a band on each axis: (0.15, 0.1) has length 0.18 and becomes
  // zero, while (0.15, 0.15) has 0.21 and passes unscaled.
  if (length < kDeadZone) stick = glm::vec2(0.0f);
  input_.SetRightStick(stick);
}

}  // namespace platform
