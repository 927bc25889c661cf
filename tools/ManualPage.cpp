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
  // One pass over the input, so the backslashes added here are never escaped again. Replacing
  // hyphens first and backslashes in a second pass would turn "-h" into "\\e-h" instead of "\\-h".
  std::string out;
  for (const char c : text) {
    if (c == '\\') out += "\\e";
    else if (c == '-') out += "\\-";
    else if (c == '\n') out += ' ';
    else out += c;
  }
  return out;
}

// "-h, --help" in bold, the value's name in italics.
std::string Synopsis(const platform::CommandLineOption& option) {
  std::string synopsis;
  // The font marks are added around the escaped text, not before escaping, or their own
  // backslashes would be printed. Alias "-h" with name "--help" and no value gives "\\fB\\-h\\fR,
  // \\fB\\-\\-help\\fR".
  if (!option.alias.empty()) synopsis += "\\fB" + Roff(option.alias) + "\\fR, ";
  synopsis += "\\fB" + Roff(option.name) + "\\fR";
  if (!option.value.empty()) synopsis += " \\fI" + Roff(option.value) + "\\fR";
  return synopsis;
}

// Already roff and printed as it stands, without passing through Roff: hyphens of options must be
// escaped by hand, and a line that starts with a dot is a request, not text.
constexpr std::string_view kAfterOptions = R"(.SH CONTROLS
Drag the aim stick with the mouse or a finger, or hold the arrow keys or W A S D, to aim; the gun
fires along the aim. Space or the jump button jumps, once more in the air. Escape pauses, and so does
switching to another window during a run. F11 or Alt+Enter toggles full screen; F3 shows the debug
overlay. A gamepad: A jumps, the right stick aims, Start pauses.
.SH FILES
.TP
.I $XDG_DATA_HOME/emberline/settings.json
The stored progress and choices (usually
.IR ~/.local/share/emberline/settings.json ).
Every save is atomic; the previous good one is kept as
.IR settings.json.bak ,
and a damaged file is moved aside as
.IR settings.json.corrupt .
.TP
.I /usr/share/emberline/
The game's data (scenes, art, sounds, texts), found as
.I ../share/emberline
beside the program.
.SH ENVIRONMENT
.TP
.B EMBERLINE_DATA
The game's data folder, when no
.B \-\-assets
is given.
.TP
.B XDG_DATA_HOME
Where the settings folder lies (default
.IR ~/.local/share ).
.TP
.B EMBERLINE_FONT_DIR
A folder holding DejaVuSans.ttf, searched before the usual font folders.
.TP
.BR DISPLAY ", " WAYLAND_DISPLAY
The display the window opens on; without either the game runs headless.
.SH EXIT STATUS
0 when the run went as asked; 1 when it could not (no data, no window on the display named, a failed
script expectation, a screenshot not written); 2 for a bad command line.
.SH SEE ALSO
The scenario script language:
.BR "emberline \-\-help\-script" .
)";

}  // namespace

int main() {
  // These literals are roff as well, so each request needs its own line and each backslash is
  // doubled for C++. The version comes from the build settings, so the page's header follows the
  // build.
  std::cout << ".TH EMBERLINE 6 \"\" \"emberline " << platform::BuildSettings::kVersion << "\" \"Games\"\n"
            << ".SH NAME\nemberline \\- a side-scrolling action runner through a crumbling, burning world\n"
            << ".SH SYNOPSIS\n.B emberline\n[\\fIOPTION\\fR ...]\n"
            << ".SH DESCRIPTION\nThe character runs on the spot while the world scrolls towards it: jump the gaps, "
               "aim the gun, which fires by itself, at flying demons, charging beasts, meteors and bosses. "
               "Gems buy upgrades that stay between runs.\n.PP\n"
               "With a display the game opens a window; without one, or with \\fB\\-\\-headless\\fR, it runs "
               "without a window, driven by a scenario script or for a number of frames.\n"
            << ".SH OPTIONS\n";
  // After .TP roff takes the next line as the item's tag and what follows as its indented text.
  // The synopsis must therefore stay on one line, which Roff ensures by turning line breaks into
  // spaces.
  for (const platform::CommandLineOption& option : platform::CommandLineOptionTable())
    std::cout << ".TP\n" << Synopsis(option) << "\n" << Roff(option.help) << "\n";
  // Comes last because it opens with a section heading, which closes the option list; the newline
  // printed after each option puts that heading at the start of a line.
  std::cout << kAfterOptions;
}
