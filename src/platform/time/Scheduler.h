#pragma once
// Scheduler: delayed calls by operation name and the routines of components. Both run in the frame's
// fourth step: due delayed calls in the order they were made, then due routine steps in start order.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/object/Component.h"
#include "platform/base/Current.h"
#include "platform/object/Ref.h"
#include "platform/time/Routine.h"

namespace platform {
struct Operation;
}

namespace platform {

class Clock;

class Scheduler : public CurrentService<Scheduler> {
 public:
  explicit Scheduler(const Clock& clock);
  ~Scheduler();
  Scheduler(const Scheduler&) = delete;
  Scheduler& operator=(const Scheduler&) = delete;

  // The operation (of the target's type, taking no argument) is found by the caller; remembering it
  // rather than its name keeps a delayed call from allocating.
  void CallLater(Component& target, const Operation& operation, double seconds);
  // Runs the routine's first step now.
  void Start(Component& owner, Routine routine, std::string_view name);
  void Stop(Component& owner, std::string_view name);
  void StopAll(Component& owner);

  void RunDue();

  size_t PendingCalls() const { return calls_.size(); }
  size_t RunningRoutines() const { return routines_.size(); }

 private:
  struct DelayedCall {
    Ref<Component> target;
    const Operation* operation;
    double due;
  };
  struct Running {
    Ref<Component> owner;
    Component* ownerAddress;  // for matching while the owner is being destroyed
    Routine::Handle handle;
    std::string name;
    double dueTime = 0;
    std::uint64_t dueFrame = 0;
    bool finished = false;
  };

  // Runs one step; marks the routine finished when it ends or fails.
  void Step(Running& routine);
  void Finish(Running& routine);
  void RemoveFinished();

  const Clock& clock_;
  std::vector<DelayedCall> calls_;
  std::vector<Running> routines_;
  Routine::Handle stepping_;  // the routine whose step is running, if any
};

}  // namespace platform
