/*
 * Runs frames for script commands and resolves the objects and values their words name. RunFrames
 * and RunSeconds both go through RunFrame, so the watcher, when there is one, is told of each
 * frame after it has run. Both test for a quit before each frame.
 */
#include "platform/script/ScriptContext.h"

#include "platform/app/Engine.h"
#include "platform/app/SteppedFrame.h"
#include "platform/script/ScriptError.h"
#include "platform/script/ValueLiteral.h"

namespace platform {

void ScriptContext::RunFrame() const {
  RunSteppedFrame(engine, frameDelta);
  if (watcher) watcher->FrameRan(engine);
}

void ScriptContext::RunFrames(long long count) const {
  for (long long i = 0; i < count && !engine.QuitRequested(); ++i) RunFrame();
}

void ScriptContext::RunSeconds(double seconds) const {
  // Game time is a sum of frame deltas; the tolerance keeps rounding from adding a frame.
  constexpr double kTolerance = 1e-9;
  const double start = engine.clock.GameTime();
  double standingStill = 0;
  while (engine.clock.GameTime() - start < seconds - kTolerance && !engine.QuitRequested()) {
    const double before = engine.clock.GameTime();
    RunFrame();
    // Frames that do not advance game time add up, and one that does starts the sum again. Asked
    // for 1 second at a delta of 0.25 with time stopped, the fourth frame brings it to 1 and the
    // line fails.
    standingStill = engine.clock.GameTime() > before ? 0 : standingStill + frameDelta;
    if (standingStill >= seconds - kTolerance)
      throw ScriptError("game time stood still for " + FormatFloat(static_cast<float>(standingStill)) +
                        " seconds (a time scale of 0?)");
  }
}

SceneObject& ScriptContext::Object(const ScriptWord& selector) const {
  SceneObject* object = engine.world.Find(selector.text);
  if (!object) throw ScriptError("no object matches " + selector.text);
  return *object;
}

Value ScriptContext::Literal(const ScriptWord& word) const { return ParseValueLiteral(word, engine.world); }

}  // namespace platform
