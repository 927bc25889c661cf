/*
 * Finds the command that a split line begins with, and turns a comparison of values into a line's
 * outcome. Lookup walks the area functions in one fixed list, asking each for its table.
 * FindScriptCommand hands back the words after the matched name as a view into the caller's words,
 * so those must outlive the arguments.
 */
#include "platform/script/ScriptCommands.h"

namespace platform {

namespace {

// The number of words of `name` that the line starts with, or 0 when it does not start with all of them.
size_t MatchedWords(std::string_view name, ScriptWords words) {
  size_t count = 0;
  while (!name.empty()) {
    const size_t space = name.find(' ');
    // A quoted word never matches, so "frames" in quotes is not the command.
    if (count == words.size() || words[count].quoted || words[count].text != name.substr(0, space)) return 0;
    ++count;
    name = space == std::string_view::npos ? std::string_view() : name.substr(space + 1);
  }
  return count;
}

}  // namespace

LineOutcome Expectation(const Value& actual, const Comparison& comparison, const Value& expected) {
  const std::string claim = comparison.text + " " + expected.ToString();
  switch (Compare(actual, comparison, expected)) {
    case Verdict::Holds: return LineOutcome::Passed();
    case Verdict::Fails: return LineOutcome::Failed("expected " + claim + ", got " + actual.ToString());
    case Verdict::Incomparable: break;
  }
  return LineOutcome::Failed("cannot compare " + actual.ToString() + " " + claim);
}

std::span<const ScriptCommandArea> ScriptCommandAreas() {
  static constexpr ScriptCommandArea kAreas[] = {FrameCommands, InputCommands, ObjectCommands,
                                                 SightCommands, SettingCommands, LogCommands,
                                                 AdCommands,    HostCommands};
  return kAreas;
}

const ScriptCommand* FindScriptCommand(ScriptWords words, ScriptWords& arguments) {
  const ScriptCommand* best = nullptr;
  size_t bestLength = 0;
  for (auto area : ScriptCommandAreas()) {
    for (const ScriptCommand& command : area()) {
      const size_t length = MatchedWords(command.name, words);
      // Only a strictly longer name replaces the best, so the order of areas does not matter
      // between "expect setting" and a shorter name. With no match the length stays 0 and the
      // arguments are the whole line.
      if (length > bestLength) {
        best = &command;
        bestLength = length;
      }
    }
  }
  arguments = words.subspan(bestLength);
  return best;
}

}  // namespace platform
