#pragma once
// A scenario script as lines of words. Words are separated by spaces; "double quotes" group words into
// one (with \" and \\ inside), a word starting with "(" runs to its matching ")" so that vectors may be
// written with spaces, and "#" at the start of a word comments out the rest of the line, unless a digit
// follows it ("#1", a finger).

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

struct ScriptWord {
  std::string text;
  bool quoted = false;  // a "string", never a command, keyword or name of an enum
};

// Throws ScriptError for an unclosed quote or parenthesis.
std::vector<ScriptWord> SplitScriptWords(std::string_view line);

struct ScriptLine {
  int number;        // from 1
  std::string text;  // as written, without surrounding spaces
  std::vector<ScriptWord> words;
  std::string error;  // why the line could not be split; its words are empty then
};

// One line of a script, or nothing for a blank or comment line.
std::optional<ScriptLine> ReadScriptLine(int number, std::string_view text);
// The lines that hold words or a splitting error; blank and comment lines are left out.
std::vector<ScriptLine> ReadScriptLines(std::string_view script);

}  // namespace platform
