/*
 * Checks which calls the run's desktop host has received. The one command searches the calls kept
 * by the engine's `desktopHost` and only reads them, so the same call can satisfy several
 * expectations.
 */
#include <algorithm>

#include "platform/app/Engine.h"
#include "platform/script/ScriptCommands.h"

namespace platform {

namespace {

std::string Described(std::string_view method, const std::optional<std::string>& argument) {
  return std::string(method) + (argument ? "(\"" + *argument + "\")" : "()");
}

// METHOD [ARGUMENT]: without ARGUMENT, a call with no argument.
LineOutcome ExpectHostCall(ScriptContext& context, ScriptWords arguments) {
  const std::string& method = arguments[0].text;
  // No argument and an empty one stay distinct here: an empty optional equals only another empty
  // optional, so METHOD alone does not match a call that carried an argument.
  const std::optional<std::string> argument =
      arguments.size() == 2 ? std::optional<std::string>(arguments[1].text) : std::nullopt;
  const auto& calls = context.engine.desktopHost.Calls();
  const bool made = std::any_of(calls.begin(), calls.end(), [&](const DesktopHost::Call& call) {
    return call.method == method && call.argument == argument;
  });
  if (made) return LineOutcome::Passed();
  // Two calls, none matching, read as "got only 2, the last ...": the last is described only when
  // the list has one.
  return LineOutcome::Failed("expected a host call " + Described(method, argument) + ", got " +
                             (calls.empty() ? "none"
                                            : "only " + std::to_string(calls.size()) + ", the last " +
                                                  Described(calls.back().method, calls.back().argument)));
}

constexpr ScriptCommand kCommands[] = {
    {"expect host call", "METHOD [ARGUMENT]",
     "the desktop host was called with METHOD and ARGUMENT (without one: with no\n"
     "argument)",
     1, 2, ExpectHostCall},
};

}  // namespace

std::span<const ScriptCommand> HostCommands() { return kCommands; }

}  // namespace platform
