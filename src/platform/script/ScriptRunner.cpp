#include "platform/script/ScriptRunner.h"

#include <string>

#include "platform/app/Engine.h"
#include "platform/base/Trace.h"
#include "platform/reflect/PropertyError.h"
#include "platform/script/ScriptCommands.h"
#include "platform/script/ReplayGrammar.h"
#include "platform/script/ScriptError.h"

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
  // The recorder keeps input and frames; a line that changes the game otherwise makes its replay one
  // that cannot be played again, and it says so.
  if (!KeepsTheSessionReplayable(checked))
    context.engine.recorder.MarkUnreproducible("line " + std::to_string(line.number) + " ran \"" + line.text + "\"");
  try {
    return checked.command->run(context, checked.arguments);
  } catch (const ScriptError& error) {
    return LineOutcome::Failed(error.what());
  } catch (const PropertyError& error) {
    return LineOutcome::Failed(error.what());
  }
}

// No command is nearly this long; reading a longer line whole could take all memory (an endless line
// on standard input).
constexpr size_t kLongestLine = 64 << 10;

enum class LineRead { Line, End, TooLong, Failed };

// One line without its line feed; the last line may end without one.
LineRead ReadBoundedLine(std::istream& in, std::string& line) {
  line.clear();
  for (char c; in.get(c);) {
    if (c == '\n') return LineRead::Line;
    if (line.size() == kLongestLine) return LineRead::TooLong;
    line += c;
  }
  if (in.bad()) return LineRead::Failed;
  return line.empty() ? LineRead::End : LineRead::Line;
}

// Runs the lines given one at a time and keeps the count.
class ScriptRun {
 public:
  ScriptRun(std::string_view name, ScriptContext& context) : name_(name), context_(context) {}

  // False when the game has quit: the script stops before this line.
  bool Run(const ScriptLine& line) {
    if (context_.engine.QuitRequested()) {
      context_.out << "the game quit; the script stops before line " << line.number << '\n';
      return false;
    }
    Trace::Write([&] { return "script line " + std::to_string(line.number) + ": " + line.text; });
    const LineOutcome outcome = RunLine(context_, line);
    switch (outcome.kind) {
      case LineOutcome::Kind::Done: break;
      case LineOutcome::Kind::Passed:
        ++summary_.passed;
        context_.out << "ok " << line.text << '\n';
        break;
      case LineOutcome::Kind::Failed:
        ++summary_.failed;
        context_.out << name_ << ':' << line.number << ": FAIL " << line.text << ": " << outcome.reason << '\n';
        break;
    }
    return true;
  }

  // A failure of the script itself rather than of one of its lines.
  void Fail(const std::string& reason) {
    ++summary_.failed;
    context_.out << "FAIL " << reason << '\n';
  }

  ScriptSummary Finish() {
    context_.out << summary_.passed << " passed, " << summary_.failed << " failed\n";
    context_.out.flush();
    return summary_;
  }

 private:
  std::string_view name_;
  ScriptContext& context_;
  ScriptSummary summary_;
};

}  // namespace

ScriptSummary RunScript(std::string_view script, std::string_view name, ScriptContext& context) {
  ScriptRun run(name, context);
  for (const ScriptLine& line : ReadScriptLines(WithoutByteOrderMark(script)))
    if (!run.Run(line)) break;
  return run.Finish();
}

ScriptSummary RunScript(std::istream& script, std::string_view name, ScriptContext& context) {
  ScriptRun run(name, context);
  std::string text;
  for (int number = 1;; ++number) {
    const LineRead read = ReadBoundedLine(script, text);
    if (read == LineRead::End) break;
    if (read != LineRead::Line) {
      run.Fail(read == LineRead::TooLong ? "line " + std::to_string(number) + " is longer than " +
                                               std::to_string(kLongestLine >> 10) + " KB"
                                         : "the script could not be read after line " + std::to_string(number - 1));
      break;
    }
    const std::optional<ScriptLine> line = ReadScriptLine(number, number == 1 ? WithoutByteOrderMark(text) : text);
    if (!line) continue;
    const bool goesOn = run.Run(*line);
    context.out.flush();
    if (!goesOn) break;
  }
  return run.Finish();
}

}  // namespace platform
