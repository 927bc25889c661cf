/*
 * Sorts each SDL event to the gamepads, the pointers, the key queue or the engine's focus and
 * pause notices. Gamepads see an event first, and what they take goes no further. Positions are
 * converted to play area pixels before the pointers get them. Focus and Pause remember the last
 * state told, so overlapping system events reach the game as one change.
 */
#include "platform/window/EventPump.h"

#include <algorithm>
#include <cstdio>
#include <optional>
#include <string>
#include <string_view>

#include "platform/app/Engine.h"
#include "platform/window/Window.h"

namespace platform {

namespace {

// Returns false and leaves key unset for a key the game does not know, so callers may read it only
// after true.
bool ToKey(SDL_Keycode code, Key& key) {
  switch (code) {
    case SDLK_SPACE: key = Key::Space; return true;
    case SDLK_ESCAPE: key = Key::Escape; return true;
    case SDLK_RETURN: key = Key::Return; return true;
    case SDLK_LEFT: key = Key::Left; return true;
    case SDLK_RIGHT: key = Key::Right; return true;
    case SDLK_UP: key = Key::Up; return true;
    case SDLK_DOWN: key = Key::Down; return true;
    case SDLK_F3: key = Key::F3; return true;
    case SDLK_TAB: key = Key::Tab; return true;
    case SDLK_F11: key = Key::F11; return true;
    default: break;
  }
  if (code >= SDLK_a && code <= SDLK_z) {
    // Needs the letters of Key to follow one another as SDL's do: C is 2 past SDLK_a, so it
    // becomes Key::A + 2. The digits below work alike.
    key = static_cast<Key>(static_cast<int>(Key::A) + (code - SDLK_a));
    return true;
  }
  if (code >= SDLK_0 && code <= SDLK_9) {
    key = static_cast<Key>(static_cast<int>(Key::Digit0) + (code - SDLK_0));
    return true;
  }
  return false;
}

// The game sees pointers in its play area's pixels.
glm::vec2 InPlayArea(glm::vec2 screen) { return screen - Input::PlayAreaOrigin(); }

// "strength milliseconds", as the host's "Rumble" takes it; anything else rumbles nothing.
void RumbleAs(Gamepads& pads, std::optional<std::string_view> argument) {
  // Copied because sscanf needs a terminated string, which a string_view does not promise.
  const std::string text(argument.value_or(""));
  float strength = 0;
  unsigned milliseconds = 0;
  // Both numbers are required: "0.5 300" rumbles at 0.5 for 300 ms, while "0.5" alone is ignored.
  // Times above 2000 ms are cut to 2000.
  if (std::sscanf(text.c_str(), "%f %u", &strength, &milliseconds) != 2) return;
  pads.Rumble(strength, std::min(milliseconds, 2000u));
}

}  // namespace

EventPump::EventPump(Engine& engine, Window& window)
    : engine_(engine), window_(window), pointers_(engine.input), gamepads_(engine.input) {
  engine_.desktopHost.Attach("Rumble", {[this] { return gamepads_.CanRumble(); },
                                        [this](std::optional<std::string_view> argument) { RumbleAs(gamepads_, argument); }});
}

// The attached functions hold this pump's address, so they are taken back before gamepads_ is
// destroyed.
EventPump::~EventPump() { engine_.desktopHost.Detach("Rumble"); }

bool EventPump::Handle(const SDL_Event& event) {
  // True here means only that the loop goes on, not that the event was used.
  if (gamepads_.Handle(event)) return true;
  switch (event.type) {
    case SDL_QUIT:
    case SDL_APP_TERMINATING: return false;
    case SDL_KEYDOWN: Key(event.key); break;
    case SDL_KEYUP: KeyUp(event.key); break;
    case SDL_MOUSEBUTTONDOWN:
      if (event.button.which != SDL_TOUCH_MOUSEID && event.button.button == SDL_BUTTON_LEFT)
        pointers_.MouseDown(InPlayArea(window_.FromWindow(event.button.x, event.button.y)));
      break;
    case SDL_MOUSEBUTTONUP:
      if (event.button.which != SDL_TOUCH_MOUSEID && event.button.button == SDL_BUTTON_LEFT)
        pointers_.MouseUp(InPlayArea(window_.FromWindow(event.button.x, event.button.y)));
      break;
    case SDL_MOUSEMOTION:
      if (event.motion.which != SDL_TOUCH_MOUSEID) pointers_.MouseMoved(InPlayArea(window_.FromWindow(event.motion.x, event.motion.y)));
      break;
    case SDL_FINGERDOWN: pointers_.FingerDown(event.tfinger.fingerId, FromTouch(event.tfinger)); break;
    case SDL_FINGERMOTION: pointers_.FingerMoved(event.tfinger.fingerId, FromTouch(event.tfinger)); break;
    case SDL_FINGERUP: pointers_.FingerUp(event.tfinger.fingerId, FromTouch(event.tfinger)); break;
    case SDL_WINDOWEVENT: WindowEvent(event.window); break;
    case SDL_APP_WILLENTERBACKGROUND:
    case SDL_APP_DIDENTERBACKGROUND:
      // Runs for both background events; the second Pause(true) changes nothing.
      ReleaseAll();
      Pause(true);
      break;
    case SDL_APP_DIDENTERFOREGROUND: Pause(false); break;
    case SDL_RENDER_TARGETS_RESET:
    case SDL_RENDER_DEVICE_RESET:
      // Textures are gone: the atlas is made again at the next frame.
      engine_.renderer.SetTarget(nullptr);
      engine_.renderer.SetTarget(window_.Renderer());
      break;
    default: break;
  }
  return true;
}

void EventPump::FocusLost() {
  // Releases are queued before the game hears that focus is gone.
  ReleaseAll();
  Focus(false);
}

glm::vec2 EventPump::FromTouch(const SDL_TouchFingerEvent& finger) const {
  const glm::vec2 pixels = window_.PixelSize();
  // SDL gives fingers as fractions from the top-left, so y is flipped: on 1000 by 800 pixels,
  // (0.25, 0.25) becomes (250, 600) before the play area's origin is taken off.
  return InPlayArea({finger.x * pixels.x, (1.0f - finger.y) * pixels.y});
}

void EventPump::Key(const SDL_KeyboardEvent& key) {
  if (key.repeat) return;
  const bool alt = (key.keysym.mod & KMOD_ALT) != 0;
  if (key.keysym.sym == SDLK_F11 || (alt && key.keysym.sym == SDLK_RETURN)) window_.ToggleFullscreen();
  // Alt+Return is used up by the fullscreen switch, so its press is not queued; F11 switches and
  // is queued as well.
  if (alt && key.keysym.sym == SDLK_RETURN) return;
  // Qualified because inside this class plain Key names the member function.
  platform::Key mapped;
  if (ToKey(key.keysym.sym, mapped)) engine_.input.QueueKeyDown(mapped);
}

void EventPump::KeyUp(const SDL_KeyboardEvent& key) {
  platform::Key mapped;
  if (ToKey(key.keysym.sym, mapped)) engine_.input.QueueKeyUp(mapped);
}

void EventPump::ReleaseAll() {
  pointers_.ReleaseAll();
  engine_.input.QueueAllKeysUp();
}

void EventPump::WindowEvent(const SDL_WindowEvent& window) {
  switch (window.event) {
    case SDL_WINDOWEVENT_FOCUS_LOST: FocusLost(); break;
    case SDL_WINDOWEVENT_FOCUS_GAINED: Focus(true); break;
    case SDL_WINDOWEVENT_MINIMIZED:
      // Some window managers minimise without taking the focus away first.
      ReleaseAll();
      Focus(false);
      Pause(true);
      break;
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
    // Only the pause ends here; focus comes back with its own event.
    case SDL_WINDOWEVENT_SHOWN: Pause(false); break;
    default: break;
  }
}

void EventPump::Focus(bool focused) {
  // Focus starts as true, so a gain reported when the window first opens tells the game nothing.
  if (focused == focused_) return;
  focused_ = focused;
  engine_.NotifyFocus(focused);
}

void EventPump::Pause(bool paused) {
  // Minimising and going to the background share this flag, so whichever comes second is not told
  // again, and either way back lifts the pause.
  if (paused == paused_) return;
  paused_ = paused;
  engine_.NotifyPause(paused);
}

}  // namespace platform
