/*
 * Script commands that feed input and app notifications to the engine. Each handler turns its
 * words into a value, hands it to the engine's input queue or notification call, and returns Done,
 * which counts as neither passed nor failed. Bad words throw ScriptError, which RunLine turns into
 * a failed line. Apart from Tap, no handler runs a frame itself, so queued input waits for a later
 * command that does.
 */
#include "platform/app/Engine.h"
#include "platform/app/script/ScriptCommands.h"
#include "platform/app/script/ScriptError.h"
#include "platform/app/script/ValueLiteral.h"
#include "platform/gui/LayoutFrame.h"

namespace platform {

namespace {

// "on"/"off" and the like: which of the two words the argument is.
bool Choice(const ScriptWord& word, std::string_view yes, std::string_view no) {
  // The match is exact and case-sensitive; a third word throws, so a typo never passes for "no".
  if (word.text == yes) return true;
  if (word.text == no) return false;
  throw ScriptError("expected " + std::string(yes) + " or " + std::string(no) + ", got " + word.text);
}

LineOutcome KeyDown(ScriptContext& context, ScriptWords arguments) {
  Key key;
  if (!ParseKeyName(arguments[0].text, key))
    throw ScriptError("unknown key " + arguments[0].text +
                      " (Space, Escape, Return, Left, Right, Up, Down, A..Z, 0..9)");
  context.engine.input.QueueKeyDown(key);
  return LineOutcome::Done();
}

LineOutcome Pointer(ScriptContext& context, ScriptWords arguments) {
  using Phase = PointerEvent::Phase;
  const std::string& phaseName = arguments[0].text;
  Phase phase;
  if (phaseName == "down") {
    phase = Phase::Down;
  } else if (phaseName == "drag") {
    phase = Phase::Drag;
  } else if (phaseName == "up") {
    phase = Phase::Up;
  } else {
    throw ScriptError("expected down, drag or up, got " + phaseName);
  }
  // Both coordinates are parsed before anything is queued, so a bad number leaves no half-made
  // event. "pointer drag 100 50" queues Drag for pointer 0 at (100, 50).
  const glm::vec2 position(ParseNumber(arguments[1]), ParseNumber(arguments[2]));
  context.engine.input.QueuePointer({phase, 0, position});
  return LineOutcome::Done();
}

// Down in the next frame (which the tap runs), up in the frame after.
LineOutcome Tap(ScriptContext& context, ScriptWords arguments) {
  const SceneObject& object = context.Object(arguments[0]);
  const std::optional<ScreenRect> rect = ScreenRectOf(object);
  if (!rect) throw ScriptError(object.Path() + " is not an interface element (it has no Canvas or LayoutRect)");
  // Taken once, before the frame runs: the up then lands where the down did even if the element
  // moves, and the object is not touched after a frame that might have destroyed it.
  const glm::vec2 centre = rect->Centre();
  context.engine.input.QueuePointer({PointerEvent::Phase::Down, 0, centre});
  context.RunFrames(1);
  context.engine.input.QueuePointer({PointerEvent::Phase::Up, 0, centre});
  return LineOutcome::Done();
}

LineOutcome Focus(ScriptContext& context, ScriptWords arguments) {
  // "gained" is passed as the yes word, so "focus lost" notifies false.
  context.engine.NotifyFocus(Choice(arguments[0], "gained", "lost"));
  return LineOutcome::Done();
}

LineOutcome Pause(ScriptContext& context, ScriptWords arguments) {
  context.engine.NotifyPause(Choice(arguments[0], "on", "off"));
  return LineOutcome::Done();
}

// The two numbers are the least and most arguments; RunLine checks them first, which is why
// handlers index arguments unchecked.
constexpr ScriptCommand kCommands[] = {
    {"key", "NAME",
     "key NAME goes down in the next frame (Space, Escape, Return, Left, Right, Up,\n"
     "Down, F11, A..Z, 0..9)",
     1, 1, KeyDown},
    {"pointer", "down|drag|up X Y", "a pointer event at screen pixel (X, Y), origin bottom-left, in the next frame", 3, 3,
     Pointer},
    {"tap", "SELECTOR",
     "pointer down at the centre of that interface element's screen rectangle in\n"
     "the next frame, up in the frame after",
     1, 1, Tap},
    {"focus", "lost|gained", "the app's focus notification", 1, 1, Focus},
    {"pause", "on|off", "the app's pause notification", 1, 1, Pause},
};

}  // namespace

std::span<const ScriptCommand> InputCommands() { return kCommands; }

}  // namespace platform
