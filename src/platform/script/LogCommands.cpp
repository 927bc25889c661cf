/*
 * Lets a script clear, search and count the lines gathered in the context's log, and print text of
 * its own. The expectations read the same list that `log clear` empties, so their answer depends
 * on where the clear stands in the script. They return Passed or Failed, and an unknown kind
 * throws instead.
 */
#include <algorithm>

#include "platform/script/ScriptCommands.h"
#include "platform/script/ScriptError.h"

namespace platform {

namespace {

// Throws on an unknown word, so a misspelt kind cannot make `expect no log` pass.
LogKind KindOf(const ScriptWord& word) {
  LogKind kind;
  if (!ParseLogKind(word.text, kind))
    throw ScriptError("unknown log kind " + word.text + " (error, warning, exception, info, assert)");
  return kind;
}

LineOutcome ClearLog(ScriptContext& context, ScriptWords) {
  context.log.Clear();
  return LineOutcome::Done();
}

// KIND "TEXT": a line of that kind containing the text, since the start or the last "log clear".
LineOutcome ExpectLog(ScriptContext& context, ScriptWords arguments) {
  const LogKind kind = KindOf(arguments[0]);
  const std::string& text = arguments[1].text;
  const auto& lines = context.log.Lines();
  // Kind and text must match in the same line; the search is case-sensitive, and an empty TEXT is
  // found in any message.
  const bool found = std::any_of(lines.begin(), lines.end(), [&](const LoggedLine& line) {
    return line.kind == kind && line.message.find(text) != std::string::npos;
  });
  if (found) return LineOutcome::Passed();
  return LineOutcome::Failed("expected a log line of kind " + arguments[0].text + " containing \"" + text +
                             "\", got none");
}

LineOutcome ExpectNoLog(ScriptContext& context, ScriptWords arguments) {
  const LogKind kind = KindOf(arguments[0]);
  const size_t count = context.log.CountOf(kind);
  if (count == 0) return LineOutcome::Passed();
  const auto& lines = context.log.Lines();
  // The count above is not zero, so the search finds a line and `first` can be dereferenced below.
  const auto first =
      std::find_if(lines.begin(), lines.end(), [kind](const LoggedLine& line) { return line.kind == kind; });
  return LineOutcome::Failed("expected no log line of kind " + arguments[0].text + ", got " +
                             std::to_string(count) + ", the first: " + first->message);
}

LineOutcome Echo(ScriptContext& context, ScriptWords arguments) {
  // The space goes before each word but the first; with no words, just the line end is printed.
  for (size_t i = 0; i < arguments.size(); ++i) context.out << (i ? " " : "") << arguments[i].text;
  context.out << '\n';
  return LineOutcome::Done();
}

constexpr ScriptCommand kCommands[] = {
    {"log clear", "", "forgets the lines logged so far", 0, 0, ClearLog},
    {"expect log", "KIND \"TEXT\"",
     "a line of KIND (error, warning, exception, info, assert) containing TEXT was\n"
     "logged since the start or the last \"log clear\"",
     2, 2, ExpectLog},
    {"expect no log", "KIND", "no line of KIND was logged since the start or the last \"log clear\"", 1, 1,
     ExpectNoLog},
    {"echo", "TEXT", "prints TEXT", 0, kAnyNumber, Echo},
};

}  // namespace

std::span<const ScriptCommand> LogCommands() { return kCommands; }

}  // namespace platform
