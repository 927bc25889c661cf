/*
 * Keeps two lists, delayed operation calls and started routines, and works through both against
 * the clock each time RunDue is called. Start takes the coroutine handle out of its Routine, so
 * from then on this code must destroy it. Step resumes a routine and turns what it waits for into
 * a due frame and time. Finish only marks an entry, and RemoveFinished erases the marked ones at
 * the end of RunDue, so indexes hold while callbacks add work.
 */
#include "platform/time/Scheduler.h"

#include <algorithm>

#include "platform/object/Guarded.h"
#include "platform/object/SceneObject.h"
#include "platform/reflect/ComponentType.h"
#include "platform/time/Clock.h"

namespace platform {

namespace {
constexpr double kTolerance = 1e-9;
// Room made at the start, so that a run's first minute asks the heap for nothing here: a message shown
// again each frame of a two-second warning queues a delayed call a frame.
constexpr size_t kRoomForDelayedCalls = 256;
constexpr size_t kRoomForRoutines = 64;

std::string Describe(const Component& component, std::string_view what) {
  return component.Type().Name() + "." + std::string(what) + " on " + component.GetObject().Path();
}
}  // namespace

Scheduler::Scheduler(const Clock& clock) : clock_(clock) {
  calls_.reserve(kRoomForDelayedCalls);
  routines_.reserve(kRoomForRoutines);
}

Scheduler::~Scheduler() {
  for (auto& routine : routines_)
    if (routine.handle) routine.handle.destroy();
}

void Scheduler::CallLater(Component& target, const Operation& operation, double seconds) {
  // A negative delay counts as zero: at game time 12.5, a delay of -3 is due at 12.5.
  calls_.push_back({&target, &operation, clock_.GameTime() + std::max(0.0, seconds)});
}

void Scheduler::Start(Component& owner, Routine routine, std::string_view name) {
  routines_.push_back({&owner, &owner, routine.Release(), std::string(name)});
  // Counted before the first step, because a routine that ends in that step is already counted off
  // by Finish.
  ++owner.runningRoutines_;
  // Step by index: the step may start other routines and grow the list.
  const size_t index = routines_.size() - 1;
  Step(routines_[index]);
}

void Scheduler::Step(Running& routine) {
  Routine::Handle handle = routine.handle;
  Component* owner = routine.owner.Get();
  stepping_ = handle;
  handle.promise().wait = Routine::promise_type::Wait::None;
  handle.resume();
  stepping_ = {};

  // `routine` may have moved while the step ran; find it again by its handle.
  auto it = std::find_if(routines_.begin(), routines_.end(), [&](const Running& r) { return r.handle == handle; });
  Running& current = *it;
  auto& promise = handle.promise();
  // Tested before done(), since a routine that threw also stands at its final suspend and would
  // end unlogged.
  if (promise.error) {
    try {
      std::rethrow_exception(promise.error);
    } catch (const std::exception& error) {
      LogCallbackException(error, Describe(*owner, "routine " + current.name));
    } catch (...) {
      LogUnknownCallbackException(Describe(*owner, "routine " + current.name));
    }
    Finish(current);
  } else if (handle.done() || current.finished) {
    Finish(current);
  } else if (promise.wait == Routine::promise_type::Wait::NextFrame) {
    current.dueFrame = clock_.Frame() + 1;
    // Zero leaves only the frame number to wait for.
    current.dueTime = 0;
  } else {
    current.dueFrame = clock_.Frame() + 1;  // never twice in one frame
    // At frame 100 and time 5.0, a wait of 2 gives frame 101 and time 7.0; a wait of 0 resumes in
    // the next frame.
    current.dueTime = clock_.GameTime() + promise.seconds;
  }
}

void Scheduler::Finish(Running& routine) {
  if (routine.handle && routine.handle != stepping_) {
    routine.handle.destroy();
    routine.handle = {};
  }
  // May be called twice for one routine: Stop from inside its own step marks it, and Step then
  // calls again to destroy the handle. The flag keeps the owner's count from dropping twice.
  if (!routine.finished) {
    routine.finished = true;
    --routine.ownerAddress->runningRoutines_;
  }
}

void Scheduler::Stop(Component& owner, std::string_view name) {
  for (auto& routine : routines_)
    if (routine.ownerAddress == &owner && routine.name == name && !routine.finished) Finish(routine);
}

void Scheduler::StopAll(Component& owner) {
  for (auto& routine : routines_)
    if (routine.ownerAddress == &owner && !routine.finished) Finish(routine);
}

void Scheduler::RunDue() {
  // Ten frames of 0.1 add up to slightly less than 1.0; the tolerance lets a one-second wait end
  // on the tenth.
  const double now = clock_.GameTime() + kTolerance;

  // Calls made by these calls wait for a later frame.
  const size_t callCount = calls_.size();
  for (size_t i = 0; i < callCount; ++i) {
    if (calls_[i].due > now) continue;
    // Moved out first: the operation may call CallLater, which can reallocate calls_.
    DelayedCall call = std::move(calls_[i]);
    calls_[i].due = -1;  // done
    Component* target = call.target.Get();
    if (!target) continue;
    RunGuarded([&] { call.operation->invoke(*target, {}); },
               [&] { return Describe(*target, call.operation->name); });
  }
  std::erase_if(calls_, [](const DelayedCall& c) { return c.due < 0; });

  const size_t routineCount = routines_.size();
  for (size_t i = 0; i < routineCount; ++i) {
    Running& routine = routines_[i];
    if (routine.finished || routine.dueFrame > clock_.Frame() || routine.dueTime > now) continue;
    if (!routine.owner) {
      Finish(routine);
      continue;
    }
    Step(routine);
  }
  RemoveFinished();
}

// Erasing an entry does not free its coroutine, as a handle owns nothing, so handles still set are
// destroyed first.
void Scheduler::RemoveFinished() {
  for (auto& routine : routines_) {
    if (routine.finished && routine.handle) {
      routine.handle.destroy();
      routine.handle = {};
    }
  }
  std::erase_if(routines_, [](const Running& r) { return r.finished; });
}

}  // namespace platform
