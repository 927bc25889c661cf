/*
 * Lets a script steer the simulated ad network and check what the game asked of it. Each row of
 * the table at the end ties a command's words to a handler, which reads its arguments, acts on the
 * network through the context's engine, and returns an outcome or throws ScriptError with the
 * reason. The mode can change only while the clock stands at frame 0, so that line has to come
 * before those that run frames. The expectation changes nothing: it looks up one figure by name
 * and passes it on to be compared.
 */
#include <array>
#include <utility>

#include "platform/app/Engine.h"
#include "platform/script/ScriptCommands.h"
#include "platform/script/ScriptError.h"

namespace platform {

namespace {

// Only the two exact words count; "On" or "1" throws instead of passing for off.
bool OnOrOff(const ScriptWord& word) {
  if (word.text == "on") return true;
  if (word.text == "off") return false;
  throw ScriptError("expected on or off, got " + word.text);
}

SimulatedAdNetwork& Network(ScriptContext& context) { return context.engine.ads.Simulated(); }

LineOutcome Mode(ScriptContext& context, ScriptWords arguments) {
  if (context.engine.clock.Frame() > 0)
    throw ScriptError("the ad mode is chosen before the first frame, when the game's ad service starts");
  // Has no value until ParseAdMode succeeds; the throw on failure keeps it from being read unset.
  AdMode mode;
  if (!ParseAdMode(arguments[0].text, mode))
    throw ScriptError("unknown ad mode " + arguments[0].text + " (none, test, simulated)");
  context.engine.ads.SetMode(mode);
  return LineOutcome::Done();
}

LineOutcome Fill(ScriptContext& context, ScriptWords arguments) {
  Network(context).SetFill(OnOrOff(arguments[0]));
  return LineOutcome::Done();
}

LineOutcome FailNext(ScriptContext& context, ScriptWords) {
  Network(context).FailNextLoad();
  return LineOutcome::Done();
}

LineOutcome Close(ScriptContext& context, ScriptWords) {
  if (!Network(context).CloseAdOnScreen()) throw ScriptError("no simulated ad is on screen");
  return LineOutcome::Done();
}

// What the game asked of the simulated network, by the name scripts use.
Value Asked(const SimulatedAdNetwork& network, std::string_view what) {
  const SimulatedAdNetwork::Asked& asked = network.WhatWasAsked();
  if (what == "appId") return Value(asked.appId);
  if (what == "consent") return Value(asked.consent);
  if (what == "onScreen") return Value(network.AdOnScreen());
  if (what == "interstitialsLive") return Value(network.LiveInterstitials());
  // Cast to int because comparisons know numbers only as int or float.
  if (what == "videoHandlers") return Value(static_cast<int>(network.VideoHandlers()));
  // The plain int counters are reached through member pointers: "videoLoads" matches the fifth row
  // and reads asked.videoLoads. A new counter needs a row here and its name in the help text
  // below.
  constexpr std::array<std::pair<std::string_view, int SimulatedAdNetwork::Asked::*>, 6> kCounts{{
      {"interstitialsCreated", &SimulatedAdNetwork::Asked::interstitialsCreated},
      {"interstitialsDestroyed", &SimulatedAdNetwork::Asked::interstitialsDestroyed},
      {"interstitialLoads", &SimulatedAdNetwork::Asked::interstitialLoads},
      {"interstitialShows", &SimulatedAdNetwork::Asked::interstitialShows},
      {"videoLoads", &SimulatedAdNetwork::Asked::videoLoads},
      {"videoShows", &SimulatedAdNetwork::Asked::videoShows},
  }};
  for (const auto& [name, count] : kCounts)
    if (what == name) return Value(asked.*count);
  throw ScriptError("expect ads knows no " + std::string(what) + " (see --help-script)");
}

LineOutcome ExpectAds(ScriptContext& context, ScriptWords arguments) {
  // The figure is looked up first, so an unknown name is reported before a bad operator or value.
  const Value actual = Asked(Network(context), arguments[0].text);
  return Expectation(actual, ParseComparison(arguments[1].text), context.Literal(arguments[2]));
}

// The two numbers are the fewest and most arguments. Handlers index their arguments without
// checking, so a row must demand as many words as its handler reads.
constexpr ScriptCommand kCommands[] = {
    {"ads mode", "none|test|simulated",
     "before the first frame: the ads of this run (no ads, the game's test\n"
     "placeholders, or the simulated network) instead of project.json's",
     1, 1, Mode},
    {"ads fill", "on|off", "without fill every load of the simulated network fails", 1, 1, Fill},
    {"ads fail next", "", "the simulated network's next load fails", 0, 0, FailNext},
    {"ads close", "", "closes the simulated ad on screen, as its close control does", 0, 0, Close},
    {"expect ads", "WHAT OP VALUE",
     "compares what the game asked of the simulated network: appId, consent,\n"
     "onScreen, interstitialsLive, interstitialsCreated, interstitialsDestroyed,\n"
     "interstitialLoads, interstitialShows, videoLoads, videoShows, videoHandlers",
     3, 3, ExpectAds},
};

}  // namespace

std::span<const ScriptCommand> AdCommands() { return kCommands; }

}  // namespace platform
