/*
 * Builds the whole help text for the script language as one string. The introduction comes first,
 * then an entry for each command, taken from the same tables that FindScriptCommand searches, then
 * the notes on values, then the replay grammar. A command added to an area's table therefore
 * appears here by itself, while the prose in the two constants has to be kept in step with the
 * code by hand.
 */
#include "platform/script/ScriptReference.h"

#include <sstream>

#include "platform/script/ReplayGrammar.h"
#include "platform/script/ScriptCommands.h"

namespace platform {

namespace {

// Width of the first column in characters; help text and its further lines start after this many.
constexpr size_t kHelpColumn = 33;

// The raw string ends with its own line feed, so the one ScriptReference adds after it makes a
// blank line.
constexpr std::string_view kIntroduction = R"(Scenario scripts: one command a line.
# comment; blank lines ignored; "double quotes" group words; #N with a digit is a finger, not a comment
)";

// Written out as it prints, line breaks included, so long lines have to be broken here by hand.
constexpr std::string_view kValues = R"(SELECTOR: steps separated by "/". The first step is an object's name: the first object of that name, roots
first, then depth first over all loaded objects, active or not, kept-across-scene objects included. Each
later step is a child's name or [i] for the i-th child: Canvas/UIRoot/btnJump, Player, Player/[1]/[0].

PROPERTY: Type.field, followed by any of .field, [index], .count through records, lists and references,
where a reference to a component goes on with that component's fields and a reference to an object with
Type.field or an object property (EnemySpawner.activeEnemies[0].health, SoundManager.playerJump.isPlaying,
GameController.player.position.y); or a property of the object itself: active (in hierarchy), activeSelf,
name, tag, position, localPosition, localScale, childCount; every vector goes on with .x .y .z. Every
component has Type.enabled (CanvasButton.enabled), and a material's floats go by name after it
(ShapeRenderer.material._Threshold: that renderer's own material).
"set" writes fields through their type, and sets active, position, localPosition, localScale, name and tag.

VALUE: 12 (an integer), 0.5 or 1e3 (a float), true, false, "text", Running (an enum value by name; enums
also take numbers, those without a name too), (x, y) and (x, y, z) (vectors; spaces allowed inside), null,
@SELECTOR (that object). Values print as true/false, numbers, "strings", enum names (a number without a
name as the number), (x, y, z), an object's path or null, and lists as [N].

Comparisons: numbers compare as numbers, integers with floats too; ~ takes numbers and vectors;
== and != also take bools, strings, enums (against names or numbers), vectors and references (== null,
== @Player); <, <=, > and >= take numbers only.

Every expectation prints "ok LINE" or "FILE:NUMBER: FAIL LINE: expected ..., got ..." and the run goes on;
a line that cannot run (an unknown command, selector, property or type) fails with the reason, printed the
same way. FILE is the script as given to --script ("-" for standard input, NUMBER counting its lines as
they arrive), so an editor can jump to the line. When the game asks to quit, the run stops after that
frame. The run ends with "N passed, M failed" and exits with 0 only when nothing failed.

The player's options are fields of PlayerOptions on the scene's Canvas; a write takes effect and is
stored by the next frame: set Canvas PlayerOptions.leftHanded true (also controlSize Small|Medium|Large,
controlOpacity 40 to 100, screenShake, reducedFlashes, vibration, largeText, threatOutlines). Before a
scene loads, store them: setting set OptionLeftHanded 1 (OptionControlSize 0 to 2, OptionControlOpacity,
OptionScreenShake, OptionReducedFlashes, OptionVibration, OptionLargeText, OptionThreatOutlines; 0 or 1).
Keys: call Canvas PlayerOptions.BindKey "Jump" "K" (Jump, Pause, AimUp, AimDown, AimLeft, AimRight; a key
name, a Pad... one for the gamepad), PlayerOptions.ResetKeys; stored as OptionKeyJump "K", OptionPadJump.
Headless, vibration and rumble reach the desktop host: expect host call Vibrate "40", Rumble "0.35 120".
)";

// "name usage" in the first column and the help beside it; a long first column puts the help below.
void WriteCommand(std::ostream& out, const ScriptCommand& command) {
  std::string head(command.name);
  if (!command.usage.empty()) head += " " + std::string(command.usage);
  out << head;
  // Strictly less, so at least one space parts the columns. "setting set KEY VALUE" has 21
  // characters and gets 12 spaces; "expect setting" with its usage has 55, so its help starts on
  // the next line, indented by 33.
  if (head.size() < kHelpColumn) {
    out << std::string(kHelpColumn - head.size(), ' ');
  } else {
    out << '\n' << std::string(kHelpColumn, ' ');
  }
  std::string_view help = command.help;
  // Each pass prints one line of help, indents the next, and drops the printed part together with
  // its line feed. What remains after the last line feed, or the whole help when it has none, is
  // printed below the loop.
  for (size_t newline; (newline = help.find('\n')) != std::string_view::npos; help.remove_prefix(newline + 1))
    out << help.substr(0, newline) << '\n' << std::string(kHelpColumn, ' ');
  out << help << '\n';
}

}  // namespace

std::string ScriptReference() {
  std::ostringstream out;
  out << kIntroduction << '\n';
  // Areas come in the order of ScriptCommandAreas and commands in the order of their table, so
  // moving an entry moves it in the help.
  for (auto area : ScriptCommandAreas())
    for (const ScriptCommand& command : area()) WriteCommand(out, command);
  // WriteCommand has already ended its line, so this line feed leaves a blank line before the
  // values.
  out << '\n' << kValues << '\n' << ReplayGrammarReference();
  return out.str();
}

}  // namespace platform
