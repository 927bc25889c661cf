/*
 * Runs the script lines that move the game through time and from scene to scene, and those that
 * check or picture where it stands. Handlers work through the ScriptContext, whose engine, frame
 * length and frame loop they share, and throw ScriptError when a word or a step fails. Launch and
 * Resume both replace the running engine and then load a scene; Resume sets the clock and the
 * random generator between those two steps. The table at the end ties each command's words to its
 * handler.
 */
#include <cstdint>
#include <limits>

#include "platform/app/CommandLine.h"
#include "platform/app/Engine.h"
#include "platform/script/Screenshot.h"
#include "platform/script/ScriptCommands.h"
#include "platform/script/ScriptError.h"
#include "platform/script/ValueLiteral.h"

namespace platform {

namespace {

// Lets a handler read an optional trailing word: when it was left out, the result is an empty
// view. The view points into the argument's own text, so it must not outlive the arguments.
std::string_view EntryWord(ScriptWords arguments, size_t at) {
  return arguments.size() > at ? std::string_view(arguments[at].text) : std::string_view();
}

// As the game loads it, at the entry named, if any; one frame then starts the new scene's components.
LineOutcome Load(ScriptContext& context, ScriptWords arguments) {
  const std::string& name = arguments[0].text;
  if (!context.engine.LoadSceneNow(name, EntryWord(arguments, 1)))
    throw ScriptError("scene " + name + " did not load (see the log)");
  // Launch and Resume load their scene without this frame, so after them the clock still stands
  // where they put it.
  context.RunFrames(1);
  return LineOutcome::Done();
}

LineOutcome Frames(ScriptContext& context, ScriptWords arguments) {
  context.RunFrames(ParseWholeNumber(arguments[0], 0, std::numeric_limits<int>::max()));
  return LineOutcome::Done();
}

LineOutcome Seconds(ScriptContext& context, ScriptWords arguments) {
  const double seconds = ParseNumber(arguments[0]);
  if (seconds < 0) throw ScriptError("seconds cannot go back");
  context.RunSeconds(seconds);
  return LineOutcome::Done();
}

LineOutcome Delta(ScriptContext& context, ScriptWords arguments) {
  const double delta = ParseNumber(arguments[0]);
  // Written as "not inside the range" so that NaN, for which both comparisons are false, is
  // refused too.
  if (!(delta >= kShortestHeadlessFrame && delta <= kLongestHeadlessFrame))
    throw ScriptError("a frame lasts " + std::string(kHeadlessFrameRange) + " seconds, not " + arguments[0].text);
  // Kept in the context, not in the engine, so it lasts until the next such line.
  context.frameDelta = delta;
  return LineOutcome::Done();
}

LineOutcome Seed(ScriptContext& context, ScriptWords arguments) {
  // The range given to the parser makes the cast lossless: a larger number is refused there, not
  // wrapped round.
  context.engine.random.Seed(static_cast<std::uint32_t>(
      ParseWholeNumber(arguments[0], 0, std::numeric_limits<std::uint32_t>::max())));
  return LineOutcome::Done();
}

// Replaces the running engine with a new one through the context's callback, which is empty where
// a run offers no relaunch. That is checked first, so a refusal leaves the running game as it was.
void Relaunch(ScriptContext& context, std::uint32_t seed, glm::vec2 screen) {
  if (!context.relaunch) throw ScriptError("this run cannot launch the game afresh");
  // The new engine starts from the settings in the store, so the old one's must be written before
  // it is replaced.
  context.engine.settings.Save();
  // The callback is expected to build the new engine in the old one's place, so context.engine
  // then means the new one. Pointers into the old engine's parts must not be kept across this
  // call.
  context.relaunch(seed, screen);
}

void LoadLaunchedScene(ScriptContext& context, const std::string& scene, std::string_view entry = {}) {
  if (!context.engine.LoadSceneNow(scene, entry)) throw ScriptError("scene " + scene + " did not load (see the log)");
}

// SEED WxH SCENE: a fresh game, as a launch starts.
LineOutcome Launch(ScriptContext& context, ScriptWords arguments) {
  // Seed and screen size are both parsed before Relaunch runs, so a bad word throws while the old
  // game is still there.
  const auto seed = static_cast<std::uint32_t>(
      ParseWholeNumber(arguments[0], 0, std::numeric_limits<std::uint32_t>::max()));
  Relaunch(context, seed, ParseScreenSize(arguments[1]));
  LoadLaunchedScene(context, arguments[2].text);
  return LineOutcome::Done();
}

// SCENE WxH FRAME GAMETIME REALTIME ACCUMULATED TIMESCALE SEED DRAWS [ENTRY]: a fresh game whose clock and
// random generator stand where a session's stood when SCENE began to load (at ENTRY), as a replay starts.
LineOutcome Resume(ScriptContext& context, ScriptWords arguments) {
  // Everything but the scene and entry is parsed into locals or arguments before the relaunch. For
  // example, `resume Intro 1280x720 600 10 10 0.01 1 7 42` gives frame 600, 10 seconds of game and
  // real time, 0.01 seconds of physics time not yet stepped, time scale 1, and a generator 42
  // draws after seed 7.
  Clock::Standing clock;
  // The lower bound of 0 keeps a negative number from turning into a huge unsigned frame.
  clock.frame = static_cast<std::uint64_t>(ParseWholeNumber(arguments[2], 0, std::numeric_limits<long long>::max()));
  clock.gameTime = ParseNumber(arguments[3]);
  clock.realTime = ParseNumber(arguments[4]);
  clock.physicsAccumulated = ParseNumber(arguments[5]);
  clock.timeScale = ParseNumber(arguments[6]);
  const Random::Standing random{
      static_cast<std::uint32_t>(ParseWholeNumber(arguments[7], 0, std::numeric_limits<std::uint32_t>::max())),
      static_cast<std::uint64_t>(ParseWholeNumber(arguments[8], 0, std::numeric_limits<long long>::max()))};
  Relaunch(context, random.seed, ParseScreenSize(arguments[1]));
  // Generator and clock are set after Relaunch, because they belong to the new engine, and before
  // the load, so that whatever reads them while the scene loads finds the session's values.
  context.engine.random.StandAt(random);
  context.engine.clock.StandAt(clock);
  LoadLaunchedScene(context, arguments[0].text, EntryWord(arguments, 9));
  return LineOutcome::Done();
}

LineOutcome ExpectFrame(ScriptContext& context, ScriptWords arguments) {
  // Cast to int because comparisons take int and float but no 64-bit count.
  return Expectation(static_cast<int>(context.engine.clock.Frame()), ParseComparison(arguments[0].text),
                     context.Literal(arguments[1]));
}

// Only a replay watched in a window tells the frames apart; a headless run goes on.
LineOutcome WatchFromHere(ScriptContext& context, ScriptWords) {
  // The watcher is null unless a replay is being shown, and the line then does nothing.
  if (context.watcher) context.watcher->ShowFromHere(context.engine);
  return LineOutcome::Done();
}

LineOutcome ExpectScene(ScriptContext&, ScriptWords arguments) {
  // The name is passed on as written, not through Literal, so it is compared as text whatever it
  // looks like.
  return Expectation(Scenes::ActiveName(), ParseComparison(arguments[0].text), arguments[1].text);
}

LineOutcome Screenshot(ScriptContext& context, ScriptWords arguments) {
  std::string error;
  if (!WriteScreenshot(context.engine, arguments[0].text, error)) throw ScriptError(error);
  // Reported only once the picture is written; a failure has already thrown with its reason.
  context.out << "wrote " << arguments[0].text << '\n';
  return LineOutcome::Done();
}

// A handler that takes an optional word has a higher second number: `resume` needs nine words, and
// a tenth is the entry. Handlers rely on the first number when they index their arguments.
constexpr ScriptCommand kCommands[] = {
    {"load", "NAME [ENTRY]",
     "load scene NAME (as the game does), at the entry ENTRY its components read as they\n"
     "start (the gameplay scene: the menu that opens first), and run until they have started",
     1, 2, Load},
    {"frames", "N", "run N frames", 1, 1, Frames},
    {"seconds", "S", "run frames until at least S more seconds of game time have passed", 1, 1, Seconds},
    {"delta", "S",
     "each following frame lasts S seconds (as --dt; above 0, at most 1); one longer than 1/30 s\n"
     "runs in steps of at most 1/30 s, its input read once and drawn once",
     1, 1, Delta},
    {"seed", "N", "reseed the game's random generator", 1, 1, Seed},
    {"launch", "SEED WxH SCENE",
     "the game starts afresh, as a launch with --seed SEED on a W by H screen in scene\n"
     "SCENE: a new engine finds the settings stored so far (replays start so)",
     3, 3, Launch},
    {"resume", "SCENE WxH FRAME GAMETIME REALTIME ACCUMULATED TIMESCALE SEED DRAWS [ENTRY]",
     "the game starts afresh on a W by H screen, finding the settings stored so far, its clock at\n"
     "frame FRAME (game time, real time, physics time not yet stepped, time scale) and its random\n"
     "generator DRAWS draws after seed SEED, and loads SCENE at ENTRY (replays start so)",
     9, 10, Resume},
    {"expect frame", "OP N", "compares the number of frames run since the launch", 2, 2, ExpectFrame},
    {"watch from here", "",
     "marks where a replay's run starts: watching it in a window (--replay) runs what\n"
     "comes before at full speed, unseen",
     0, 0, WatchFromHere},
    {"expect scene", "== NAME", "the active scene is NAME", 2, 2, ExpectScene},
    {"screenshot", "FILE",
     "a PNG of the current frame at the run's screen size, as a window of that size\n"
     "shows it (a relative FILE is under the current folder; folders are made)",
     1, 1, Screenshot},
};

}  // namespace

// The span refers to a table that lives as long as the program, so callers may keep it.
std::span<const ScriptCommand> FrameCommands() { return kCommands; }

}  // namespace platform
