// Prints emberline(6), the manual page, from the option table that --help and the parser read, so the
// page cannot drift from the program. The build writes it to emberline.6 and installs it.

#include <iostream>
#include <string>
#include <string_view>

#include "platform/app/CommandLine.h"
#include "platform/base/BuildSettings.h"

namespace {

// Text as roff reads it: backslashes and hyphens escaped, the help's line breaks joined (roff fills).
std::string Roff(std::string_view text) {
  // Works byte by byte, so UTF-8 sequences pass through whole: none of their bytes equals a
  // backslash, hyphen or newline. For example, "--a" becomes "\-\-a".
  std::string out;
  for (const char c : text) {
    // A bare backslash would start a roff escape and swallow what follows; \e prints one instead.
    // A bare hyphen may be typeset as a typographic hyphen, which breaks searching for or copying
    // an option. A newline kept in the text could put a dot at the start of a line, where roff
    // reads a request.
    if (c == '\\') out += "\\e";
    else if (c == '-') out += "\\-";
    else if (c == '\n') out += ' ';
    else out += c;
  }
  return out;
}

// "-h, --help" in bold, the value's name in italics.
std::string Synopsis(const platform::CommandLineOption& option) {
  // With alias "-h", name "--help" and no value this gives \fB\-h\fR, \fB\-\-help\fR. The font
  // escapes are added outside Roff(), which would otherwise turn their backslashes into printed
  // ones. The result must stay on one line, because main() uses it as the tag of a .TP entry.
  std::string synopsis;
  if (!option.alias.empty()) synopsis += "\\fB" + Roff(option.alias) + "\\fR, ";
  synopsis += "\\fB" + Roff(option.name) + "\\fR";
  if (!option.value.empty()) synopsis += " \\fI" + Roff(option.value) + "\\fR";
  return synopsis;
}

// This text is roff already and is printed without Roff(), so hyphens in option names are escaped
// by hand, and an option renamed in the table must be renamed here too. Requests count only at the
// start of a line, so the lines must not be indented. In .BR and .RB the arguments alternate
// between bold and roman and are joined without spaces; quotes keep the spaces that should show.
constexpr std::string_view kAfterOptions = R"(.SH CONTROLS
Drag the aim stick with the mouse or a finger, or hold the arrow keys or W A S D, to aim; the gun
fires along the aim. Space or the jump button jumps, once more in the air. Escape pauses, and so does
switching to another window during a run. F11 or Alt+Enter toggles full screen; F3 shows the debug
overlay. A gamepad: A jumps, the right stick aims, Start pauses.
.SH FILES
.TP
.I $XDG_DATA_HOME/emberline/settings.json
The save: progress (gems, upgrades, best score) and choices (usually
.IR ~/.local/share/emberline/settings.json ;
.B \-\-settings
names another file). Every save is atomic.
.TP
.I settings.json.bak
Beside the save: the previous good save, read when the save is missing or damaged.
.TP
.I settings.json.corrupt
Beside the save: a damaged save, moved aside so that it is not lost.
.TP
.I settings.json.lock
Beside the save: held while the save is read or written, so that two games using one file do not lose
each other's changes.
.TP
.I $XDG_DATA_HOME/emberline/replays/last.scn
The last run played in a window, as a scenario script that plays it again
.RB ( \-\-replay
watches it,
.B \-\-headless \-\-script
checks it);
.I best.scn
beside it is the last run that beat the best score.
.B \-\-record
writes to another file instead.
.TP
.I /usr/share/emberline/
The game's data (scenes, art, sounds, texts, and
.IR privacy.html ,
the privacy text the main menu opens), found as
.I ../share/emberline
beside the program; a program in a build tree finds the data of the checkout the build tree was made
from.
.SH ENVIRONMENT
.TP
.B EMBERLINE_DATA
The game's data folder, when no
.B \-\-assets
is given; the only place looked at when set.
.TP
.B XDG_DATA_HOME
Where the save's folder lies (default
.IR ~/.local/share ).
.TP
.B HOME
The home folder, for the default of
.BR XDG_DATA_HOME .
.TP
.B EMBERLINE_FONT_DIR
A folder holding DejaVuSans.ttf, searched before the usual font folders.
.TP
.BR DISPLAY ", " WAYLAND_DISPLAY
The display the window opens on; without either the game runs headless.
.TP
.B SDL_VIDEODRIVER
With
.BR dummy ,
the game runs headless as without a display; with
.B offscreen
a window is refused (exit status 1), since nobody would see it.
.SH EXIT STATUS
.TP
.B 0
The run went as asked.
.TP
.B 1
It could not: no data, no window on the display named, a failed script expectation, a screenshot not
written.
.TP
.B 2
A bad command line (an unknown option or a wrong value); the usage follows the error.
.TP
.BR 128 " + " \fIN\fR
Signal
.I N
asked the game to stop (see SIGNALS): 143 for SIGTERM, 130 for SIGINT, 129 for SIGHUP.
.SH SIGNALS
.TP
.BR SIGTERM ", " SIGINT ", " SIGHUP
The game quits as through its own Quit: the frame ends, the save is written, and the process exits
with 128 + the signal's number. A script read from standard input stops waiting.
.SH SEE ALSO
The scenario script language:
.BR "emberline \-\-help\-script" .
)";

}  // namespace

int main() {
  // .TH has to come before the sections, since it sets up the page's title, header and footer.
  // These are ordinary literals, unlike the raw string above, so each roff backslash is written
  // twice.
  std::cout << ".TH EMBERLINE 6 \"\" \"emberline " << platform::BuildSettings::kVersion << "\" \"Games\"\n"
            << ".SH NAME\nemberline \\- a side-scrolling action runner through a crumbling, burning world\n"
            << ".SH SYNOPSIS\n.B emberline\n[\\fIOPTION\\fR ...]\n"
            << ".SH DESCRIPTION\nThe character runs on the spot while the world scrolls towards it: jump the gaps, "
               "aim the gun, which fires by itself, at flying demons, charging beasts, meteors and bosses. "
               "Gems buy upgrades that stay between runs.\n.PP\n"
               "With a display the game opens a window; without one, or with \\fB\\-\\-headless\\fR, it runs "
               "without a window, driven by a scenario script or for a number of frames.\n"
            << ".SH OPTIONS\n";
  // .TP takes the next line as the tag and the text after it as the indented body, so each option
  // prints exactly three lines, in table order.
  for (const platform::CommandLineOption& option : platform::CommandLineOptionTable())
    std::cout << ".TP\n" << Synopsis(option) << "\n" << Roff(option.help) << "\n";
  // Begins with a request, so it relies on the newline that ends the output before it.
  std::cout << kAfterOptions;
}
