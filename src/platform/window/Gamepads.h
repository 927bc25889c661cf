#pragma once
// Gamepads: the game controllers of a window run, through SDL's game controller support. Pads plugged
// in or out while the game runs are opened and closed; their buttons become the Pad keys of Input (A, B,
// Start and the pad's four directions), and the right stick becomes Input's right stick, with a small
// dead zone. With several pads, each one's presses count; the stick is the one that moved last. SDL's
// controller support starts at Start, which the window calls once its first frame is shown, so that the
// search for devices never delays it; pads already plugged in then come as device-added events. A pad
// that can rumble rumbles when the game asks (its host's "Rumble").

#include <SDL.h>

#include <vector>

namespace platform {

class Input;

class Gamepads {
 public:
  explicit Gamepads(Input& input);
  ~Gamepads();
  Gamepads(const Gamepads&) = delete;
  Gamepads& operator=(const Gamepads&) = delete;

  // Starts SDL's controller support (once; later calls do nothing).
  void Start();
  // Takes the controller events; false for any other.
  bool Handle(const SDL_Event& event);

  // Whether a plugged-in pad can rumble.
  bool CanRumble() const;
  // Every pad that can rumbles at `strength` (0 to 1) for that long.
  void Rumble(float strength, Uint32 milliseconds);

 private:
  void Open(int deviceIndex);
  void Close(SDL_JoystickID id);
  void Button(Uint8 button, bool down);
  void Axis(SDL_GameController* pad);

  Input& input_;
  bool startTried_ = false;
  bool started_ = false;
  std::vector<SDL_GameController*> pads_;
};

}  // namespace platform
