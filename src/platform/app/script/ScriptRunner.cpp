#include "platform/app/script/ScriptRunner.h"

#include "platform/app/Engine.h"
#include "platform/base/Trace.h"
#include "platform/app/script/ScriptCommands.h"
#include "platform/app/script/ScriptError.h"

namespace platform {

namespace {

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

}  // namespace

ScriptSummary RunScript(std::string_view script, ScriptContext& context) {
  ScriptSummary summary;
  for (const ScriptLine& line : ReadScriptLines(script)) {
    if (context.engine.QuitRequested()) {
      context.out << "the game quit; the script stops before line " << line.number << '\n';
      break;
    }
    Trace::Write([&] { return "script line " + std::to_string(line.number) + ": " + line.text; });
    const LineOutcome outcome = RunLine(context, line);
    switch (outcome.kind) {
      case LineOutcome::Kind::Done: break;
      case LineOutcome::Kind::Passed:
        ++summary.passed;
        context.out << "ok " << line.text << '\n';
        break;
      case LineOutcome::Kind::Failed:
        ++summary.failed;
        context.out << "FAIL " << line.text << ": " << outcome.reason << '\n';
        break;
    }
  }
  context.out << summary.passed << " passed, " << summary.failed << " failed\n";
  return summary;
}

}  // namespace platform
