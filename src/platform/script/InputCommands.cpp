#include "platform/app/Engine.h"
#include "platform/script/ScriptCommands.h"
#include "platform/script/ScriptError.h"
#include "platform/script/ValueLiteral.h"
#include "platform/gui/LayoutFrame.h"

namespace platform {

namespace {

// "on"/"off" and the like: which of the two words the argument is.
bool Choice(const ScriptWord& word, std::string_view yes, std::string_view no) {
  if (word.text == yes) return true;
  if (word.text == no) return false;
  throw ScriptError("expected " + std::string(yes) + " or " + std::string(no) + ", got " + word.text);
}

// key NAME (a press: down and up between two frames), key NAME down, key NAME up
LineOutcome KeyPress(ScriptContext& context, ScriptWords arguments) {
  Key key;
  if (!ParseKeyName(arguments[0].text, key))
    throw ScriptError("unknown key " + arguments[0].text +
                      " (Space, Escape, Return, Left, Right, Up, Down, F3, F11, Tab, PadA, PadB, PadStart,"
                      " PadUp, PadDown, PadLeft, PadRight, A..Z, 0..9)");
  Input& input = context.engine.input;
  if (arguments.size() == 1) {
    input.QueueKeyDown(key);
    input.QueueKeyUp(key);
  } else if (Choice(arguments[1], "down", "up")) {
    input.QueueKeyDown(key);
  } else {
    input.QueueKeyUp(key);
  }
  return LineOutcome::Done();
}

// The event of a phase word, without its place.
PointerEvent ParsePhase(const ScriptWord& word, int finger) {
  using Phase = PointerEvent::Phase;
  if (word.text == "down") return {Phase::Down, finger, {}};
  if (word.text == "drag") return {Phase::Drag, finger, {}};
  if (word.text == "up") return {Phase::Up, finger, {}};
  if (word.text == "cancel") return {Phase::Up, finger, {}, true};
  throw ScriptError("expected down, drag, up or cancel, got " + word.text);
}

// The centre of an interface element's screen rectangle.
glm::vec2 CentreOf(const SceneObject& object) {
  const std::optional<ScreenRect> rect = ScreenRectOf(object);
  if (!rect) throw ScriptError(object.Path() + " is not an interface element (it has no Canvas or LayoutRect)");
  return rect->Centre();
}

// X Y, or @SELECTOR with an optional (dx, dy) in screen pixels.
glm::vec2 ParsePointerPlace(const ScriptContext& context, ScriptWords words) {
  if (words.empty()) throw ScriptError("expected X Y or @SELECTOR after the phase");
  if (!words[0].quoted && words[0].text.starts_with('@')) {
    if (words.size() > 2) throw ScriptError("expected at most an offset (dx, dy) after " + words[0].text);
    ScriptWord selector{words[0].text.substr(1), false};
    glm::vec2 place = CentreOf(context.Object(selector));
    if (words.size() == 2) {
      const Value offset = context.Literal(words[1]);
      const glm::vec2* by = offset.TryGet<glm::vec2>();
      if (!by) throw ScriptError("expected an offset (dx, dy), got " + words[1].text);
      place += *by;
    }
    return place;
  }
  if (words.size() != 2) throw ScriptError("expected X Y or @SELECTOR [(dx, dy)] after the phase");
  return {static_cast<float>(ParseNumber(words[0])), static_cast<float>(ParseNumber(words[1]))};
}

// A leading #N names the finger (0 when there is none); the rest of the words follow it.
int TakeFinger(ScriptWords& arguments) {
  if (!arguments[0].text.starts_with('#')) return 0;
  const int finger = static_cast<int>(ParseWholeNumber({arguments[0].text.substr(1), false}, 0, 1000));
  arguments = arguments.subspan(1);
  if (arguments.empty()) throw ScriptError("expected more after the finger " + std::to_string(finger));
  return finger;
}

// pointer [#N] down|drag|up|cancel X Y, or ... @SELECTOR [(dx, dy)]
LineOutcome Pointer(ScriptContext& context, ScriptWords arguments) {
  const int finger = TakeFinger(arguments);
  PointerEvent event = ParsePhase(arguments[0], finger);
  event.position = ParsePointerPlace(context, arguments.subspan(1));
  context.engine.input.QueuePointer(event);
  return LineOutcome::Done();
}

// Down in the next frame (which the tap runs), up in the frame after.
LineOutcome Tap(ScriptContext& context, ScriptWords arguments) {
  const int finger = TakeFinger(arguments);
  if (arguments.size() != 1) throw ScriptError("expected one SELECTOR");
  const glm::vec2 centre = CentreOf(context.Object(arguments[0]));
  context.engine.input.QueuePointer({PointerEvent::Phase::Down, finger, centre});
  context.RunFrames(1);
  context.engine.input.QueuePointer({PointerEvent::Phase::Up, finger, centre});
  return LineOutcome::Done();
}

// stick X Y: the gamepad's right stick held there from the next frame on (stick 0 0 lets go)
LineOutcome Stick(ScriptContext& context, ScriptWords arguments) {
  const glm::vec2 at(static_cast<float>(ParseNumber(arguments[0])), static_cast<float>(ParseNumber(arguments[1])));
  if (at.x < -1 || at.x > 1 || at.y < -1 || at.y > 1) throw ScriptError("each axis of the stick goes from -1 to 1");
  context.engine.input.SetRightStick(at);
  return LineOutcome::Done();
}

// screen WxH: the screen is that size from the next frame on, as when a window is resized
LineOutcome Screen(ScriptContext& context, ScriptWords arguments) {
  context.engine.input.SetScreenSize(ParseScreenSize(arguments[0]));
  return LineOutcome::Done();
}

LineOutcome Focus(ScriptContext& context, ScriptWords arguments) {
  context.engine.NotifyFocus(Choice(arguments[0], "gained", "lost"));
  return LineOutcome::Done();
}

LineOutcome Pause(ScriptContext& context, ScriptWords arguments) {
  context.engine.NotifyPause(Choice(arguments[0], "on", "off"));
  return LineOutcome::Done();
}

constexpr ScriptCommand kCommands[] = {
    {"key", "NAME [down|up]",
     "key NAME is pressed in the next frame: it goes down and is not held after; with\n"
     "down it goes down and stays held until key NAME up (Space, Escape, Return,\n"
     "Left, Right, Up, Down, F3, F11, Tab, A..Z, 0..9; a gamepad's PadA, PadB, PadStart,\n"
     "PadUp, PadDown, PadLeft, PadRight)",
     1, 2, KeyPress},
    {"stick", "X Y", "the gamepad's right stick held at (X, Y), each from -1 to 1, y up; 0 0 lets go", 2, 2,
     Stick},
    {"pointer", "[#N] down|drag|up|cancel X Y | [#N] down|drag|up|cancel @SELECTOR [(dx, dy)]",
     "an event of pointer N (default 0; each finger and the mouse is one) in the next\n"
     "frame, at screen pixel (X, Y), origin bottom-left, or at the centre of that\n"
     "interface element's screen rectangle moved by (dx, dy) pixels (y up); cancel is\n"
     "an up that only lets go and clicks nothing (the window's on a loss of focus)",
     2, 4, Pointer},
    {"tap", "[#N] SELECTOR",
     "pointer N (default 0) down at the centre of that interface element's screen\n"
     "rectangle in the next frame, up in the frame after",
     1, 2, Tap},
    {"screen", "WxH",
     "the screen becomes W by H pixels, as a resized window does: the play area keeps\n"
     "its aspect until the next scene load",
     1, 1, Screen},
    {"focus", "lost|gained", "the app's focus notification", 1, 1, Focus},
    {"pause", "on|off", "the app's pause notification", 1, 1, Pause},
};

}  // namespace

std::span<const ScriptCommand> InputCommands() { return kCommands; }

}  // namespace platform
