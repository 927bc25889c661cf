/*
 * Runs a script line by line against the engine in the context, writes a verdict for each
 * expectation or failure, and returns the totals. Both RunScript overloads drive one ScriptRun,
 * which passes each line to RunLine and counts the outcome. A failed line does not stop the run; a
 * quit request does.
 */
#include "platform/app/script/ScriptRunner.h"

#include "platform/app/Engine.h"
#include "platform/base/Trace.h"
#include "platform/app/script/ScriptCommands.h"
#include "platform/app/script/ScriptError.h"

namespace platform {

namespace {

// Turns each way a line can go wrong into a Failed outcome: a reading error, an unknown command, a
// wrong argument count or a ScriptError from the handler. Other exceptions pass through and end
// the run without a summary.
LineOutcome RunLine(ScriptContext& context, const ScriptLine& line) {
  if (!line.error.empty()) return LineOutcome::Failed(line.error);
  ScriptWords arguments;
  const ScriptCommand* command = FindScriptCommand(line.words, arguments);
  if (!command) return LineOutcome::Failed("unknown command " + line.words[0].text);
  if (arguments.size() < command->minArguments || arguments.size() > command->maxArguments)
    return LineOutcome::Failed("usage: " + std::string(command->name) + (command->usage.empty() ? "" : " ") +
                               std::string(command->usage));
  try {
    return command->run(context, arguments);
  } catch (const ScriptError& error) {
    return LineOutcome::Failed(error.what());
  }
}

// Runs the lines given one at a time and keeps the count.
class ScriptRun {
 public:
  explicit ScriptRun(ScriptContext& context) : context_(context) {}

  // False when the game has quit: the script stops before this line.
  bool Run(const ScriptLine& line) {
    // Checked before the line, so a quit raised by the last line prints no notice.
    if (context_.engine.QuitRequested()) {
      context_.out << "the game quit; the script stops before line " << line.number << '\n';
      return false;
    }
    Trace::Write([&] { return "script line " + std::to_string(line.number) + ": " + line.text; });
    const LineOutcome outcome = RunLine(context_, line);
    switch (outcome.kind) {
      // Commands that merely act are not counted: "key Space" alone ends with "0 passed, 0
      // failed".
      case LineOutcome::Kind::Done: break;
      case LineOutcome::Kind::Passed:
        ++summary_.passed;
        context_.out << "ok " << line.text << '\n';
        break;
      case LineOutcome::Kind::Failed:
        ++summary_.failed;
        context_.out << "FAIL " << line.text << ": " << outcome.reason << '\n';
        break;
    }
    return true;
  }

  ScriptSummary Finish() {
    context_.out << summary_.passed << " passed, " << summary_.failed << " failed\n";
    context_.out.flush();
    return summary_;
  }

 private:
  ScriptContext& context_;
  ScriptSummary summary_;
};

}  // namespace

ScriptSummary RunScript(std::string_view script, ScriptContext& context) {
  ScriptRun run(context);
  for (const ScriptLine& line : ReadScriptLines(script))
    if (!run.Run(line)) break;
  return run.Finish();
}

// Reads a line only once the one before has run, so the script can be fed live.
ScriptSummary RunScript(std::istream& script, ScriptContext& context) {
  ScriptRun run(context);
  std::string text;
  // The number also advances over skipped lines, so it matches the position in the input.
  for (int number = 1; std::getline(script, text); ++number) {
    const std::optional<ScriptLine> line = ReadScriptLine(number, text);
    if (!line) continue;
    const bool goesOn = run.Run(*line);
    // Flushed after each line so that whoever feeds the stream sees the result before sending
    // more.
    context.out.flush();
    if (!goesOn) break;
  }
  return run.Finish();
}

}  // namespace platform
