/*
 * Holds the whole manual of the script language as one string literal and hands out a view of it.
 * Nothing is built or looked up at run time: the text is not generated from the command tables, so
 * a changed command, argument or output format has to be changed here by hand as well. The usage
 * and help strings in a table such as kCommands are separate copies.
 */
#include "platform/app/script/ScriptReference.h"

namespace platform {

// The view points at a literal with static storage, so it stays valid for the whole run and
// callers may keep it without copying. The text is for reading only and takes no part in running a
// script: a bare "key" line fails with "usage: key NAME", which RunLine puts together from the
// command's table entry and not from this page.
std::string_view ScriptReference() {
  // In a raw literal, line breaks, spaces, quotes and backslashes are printed exactly as typed, so
  // indenting these lines to match the code would shift the output. The text starts right after
  // the opening parenthesis to avoid a blank first line, and the closing one sits on its own line
  // so that the output ends with a newline. A closing parenthesis directly followed by a double
  // quote would end the literal early, so the wording must not contain that pair. Command
  // descriptions start after 33 characters, and continuation lines are padded with as many spaces.
  return R"(Scenario scripts: one command a line.
# comment; blank lines ignored; "double quotes" group words

load NAME                        load scene NAME (as the game does) and run until its components have started
frames N                         run N frames
seconds S                        run frames until at least S more seconds of game time have passed
seed N                           reseed the game's random generator
key NAME                         key NAME goes down in the next frame (Space, Escape, Return, Left, Right, Up,
                                 Down, F11, A..Z, 0..9)
pointer down|drag|up X Y         a pointer event at screen pixel (X, Y), origin bottom-left, in the next frame
tap SELECTOR                     pointer down at the centre of that interface element's screen rectangle in
                                 the next frame, up in the frame after (not available yet)
focus lost|gained                the app's focus notification
pause on|off                     the app's pause notification
call SELECTOR Type.Operation [ARG ...]
                                 runs at once, between frames; the overload is chosen by the number and types
                                 of the arguments; a returned value prints as "= VALUE"
expect SELECTOR call Type.Operation [ARG ...] OP VALUE
                                 compares what the operation returns
set SELECTOR PROPERTY VALUE
get SELECTOR PROPERTY            prints: SELECTOR PROPERTY = VALUE
expect SELECTOR PROPERTY OP VALUE
                                 OP: == != < <= > >= ~ (equal within 0.001) or ~T (within T)
expect scene == NAME
setting set KEY VALUE | setting delete KEY | setting clear
expect setting KEY OP VALUE | expect setting KEY absent
expect log KIND "TEXT"           a line of KIND (error, warning, exception, info, assert) containing TEXT was
                                 logged since the start or the last "log clear"
expect no log KIND
log clear
screenshot FILE                  a PNG of the current frame at the run's screen size, as a window of that size
                                 shows it (a relative FILE is under the current folder; folders are made)
echo TEXT
copy TEMPLATE (x, y, z) [NAME]   copies a template into the scene at that position (optionally renaming the
                                 copy)

SELECTOR: steps separated by "/". The first step is an object's name: the first object of that name, roots
first, then depth first over all loaded objects, active or not, kept-across-scene objects included. Each
later step is a child's name or [i] for the i-th child: Canvas/UIRoot/btnJump, Player, Player/[1]/[0].

PROPERTY: Type.field, followed by any of .field, [index], .count through records, lists and references,
where a reference to a component goes on with that component's fields and a reference to an object with
Type.field or an object property (EnemySpawner.activeEnemies[0].health, SoundManager.playerJump.isPlaying,
GameController.player.position.y); or a property of the object itself: active (in hierarchy), activeSelf,
name, tag, position, localPosition, localScale, childCount; every vector goes on with .x .y .z.
"set" writes fields through their type, and sets active, position, localPosition, localScale, name and tag.

VALUE: 12 (an integer), 0.5 or 1e3 (a float), true, false, "text", Running (an enum value by name; enums
also take numbers), (x, y) and (x, y, z) (vectors; spaces allowed inside), null, @SELECTOR (that object).
Values print as true/false, numbers, "strings", enum names, (x, y, z), an object's path or null, and
lists as [N].

Comparisons: numbers compare as numbers, integers with floats too; ~ takes numbers and vectors;
== and != also take bools, strings, enums (against names or numbers), vectors and references (== null,
== @Player); <, <=, > and >= take numbers only.

Every expectation prints "ok LINE" or "FAIL LINE: expected ..., got ..." and the run goes on; a line that
cannot run (an unknown command, selector, property or type) fails with the reason. When the game asks to
quit, the run stops after that frame. The run ends with "N passed, M failed" and exits with 0 only when
nothing failed.
)";
}

}  // namespace platform
