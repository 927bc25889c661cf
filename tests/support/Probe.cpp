/*
 * Gives engine tests a component that leaves a readable trail of what the engine does to it. Bind
 * registers the test types and Probe's fields, operations and routines under the names by which
 * the engine can reach them, so it has to run before a test relies on those names. Callbacks,
 * messages and routines then pass through Record into one process-wide list. Nothing here empties
 * that list, so entries from an earlier test stay until a caller clears them.
 */
#include "support/Probe.h"

#include <stdexcept>

#include "platform/object/SceneObject.h"
#include "platform/reflect/Bind.h"

namespace test {

// A function-local static is built on the first call, so it is ready whatever order other statics
// are initialised in. The reference lets a test clear the list as well as read it.
std::vector<std::string>& Events() {
  static std::vector<std::string> events;
  return events;
}

void Probe::Bind() {
  // The initialiser of a local static runs once per process, so each fixture may call Bind again
  // without registering anything twice.
  static const bool bound = [] {
    platform::BindEnum<Mood>("Mood", {{"Calm", Mood::Calm}, {"Angry", Mood::Angry}});
    platform::BindRecord<Reading>("Reading")
        .Field("label", &Reading::label)
        .Field("amount", &Reading::amount)
        .Field("source", &Reading::source);
    platform::BindRecord<Gust>("Gust").Field("strength", &Gust::strength);
    platform::BindRecord<Tally>("Tally").Field("count", &Tally::count);
    platform::BindComponent<Probe>("Probe")
        .Field("flag", &Probe::flag)
        .Field("count", &Probe::count)
        .Field("speed", &Probe::speed)
        .Field("label", &Probe::label)
        .Field("offset", &Probe::offset)
        .Field("tint", &Probe::tint)
        .Field("mood", &Probe::mood)
        .Field("reading", &Probe::reading)
        .Field("numbers", &Probe::numbers)
        .Field("readings", &Probe::readings)
        .Field("target", &Probe::target)
        .Field("partner", &Probe::partner)
        .Operation<&Probe::Ping>("Ping")
        // float before int: the closer fit must win, not the first bound
        .Operation<static_cast<void (Probe::*)(float)>(&Probe::Hit)>("Hit")
        .Operation<static_cast<void (Probe::*)(int)>(&Probe::Hit)>("Hit")
        .Operation<static_cast<void (Probe::*)(std::string)>(&Probe::Hit)>("Hit")
        .Operation<static_cast<void (Probe::*)(Reading)>(&Probe::Hit)>("Hit")
        .Operation<static_cast<void (Probe::*)(Gust)>(&Probe::Hit)>("Hit")
        .Operation<static_cast<void (Probe::*)(std::string_view)>(&Probe::Keep)>("Keep")
        .Operation<static_cast<void (Probe::*)(const Reading&)>(&Probe::Keep)>("Keep")
        .Operation<&Probe::SetMood>("SetMood")
        .Operation<&Probe::Scaled>("Scaled")
        .Operation<&Probe::UseTarget>("UseTarget")
        .Operation<&Probe::Later>("Later")
        .Routine("Ticker", &Probe::Ticker)
        .Routine("WaitBriefly", &Probe::WaitBriefly);
    return true;
  }();
  (void)bound;
}

// The name is read at each event: a Probe on an object named "A" adds "A.OnStart", and renaming
// the object changes only later entries.
void Probe::Record(const std::string& event) { Events().push_back(GetObject().name + "." + event); }

void Probe::OnFrame() {
  // Counted first, so whatever is recorded later in this call already carries the new number; the
  // first call is frame 1.
  ++frame;
  Record("OnFrame");
  if (startsTickerInFrame) {
    // Cleared before the start, so later frames do not start a second Ticker.
    startsTickerInFrame = false;
    StartRoutine("Ticker");
  }
  // Thrown last, so a failing frame is still counted and recorded, and a requested Ticker has been
  // started.
  if (frameThrows) throw std::runtime_error("probe failed on purpose");
}

// Has no end of its own: it records once before its first wait and once per resume. The frame
// number in the entry shows whether a resume came before or after that frame's OnFrame.
platform::Routine Probe::Ticker() {
  for (;;) {
    Record("tick@" + std::to_string(frame));
    co_await platform::NextFrame();
  }
}

platform::Routine Probe::WaitBriefly() {
  // Longer than two of TestEngine's default steps (2/60 s is about 0.033 s), so the wait has to
  // span several frames.
  co_await platform::WaitSeconds(0.05);
  Record("waited@" + std::to_string(frame));
}

}  // namespace test
