#include "platform/app/script/ScriptRunner.h"

#include "platform/app/Engine.h"
#include "platform/base/Trace.h"
#include "platform/app/script/ScriptCommands.h"
#include "platform/app/script/ScriptError.h"

namespace platform {

CheckedLine CheckScriptLine(const ScriptLine& line) {
  CheckedLine checked;
  if (!line.error.empty()) {
    checked.problem = line.error;
    return checked;
  }
  const ScriptCommand* command = FindScriptCommand(line.words, checked.arguments);
  if (!command) {
    checked.problem = "unknown command " + line.words[0].text;
  } else if (checked.arguments.size() < command->minArguments || checked.arguments.size() > command->maxArguments) {
    checked.problem = "usage: " + std::string(command->name) + (command->usage.empty() ? "" : " ") +
                      std::string(command->usage);
  } else {
    checked.command = command;
  }
  return checked;
}

namespace {

LineOutcome RunLine(ScriptContext& context, const ScriptLine& line) {
  const CheckedLine checked = CheckScriptLine(line);
  if (!checked.command) return LineOutcome::Failed(checked.problem);
  try {
    return checked.command->run(context, checked.arguments);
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
