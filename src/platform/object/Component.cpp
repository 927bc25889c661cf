#include "platform/object/Component.h"

#include "platform/base/Log.h"
#include "platform/object/Guarded.h"
#include "platform/object/SceneObject.h"
#include "platform/reflect/ComponentType.h"
#include "platform/time/Routine.h"
#include "platform/time/Scheduler.h"

namespace platform {

Transform& Component::GetTransform() const { return object_->GetTransform(); }

void Component::SetEnabled(bool value) {
  enabled = value;
  RefreshLive();
}

void Component::RefreshLive() {
  liveSawEnabled_ = enabled;
  const bool live = created_ && enabled && object_->GetWorld() && object_->ActiveInHierarchy() &&
                    !object_->IsBeingDestroyed();
  if (live == live_) return;
  live_ = live;
  auto where = [this] { return type_->Name() + (live_ ? ".OnEnable on " : ".OnDisable on ") + object_->Path(); };
  if (live)
    RunGuarded([this] { OnEnable(); }, where);
  else
    RunGuarded([this] { OnDisable(); }, where);
}

void Component::StartRoutine(std::string_view routineName) {
  const auto* factory = type_->FindRoutine(routineName);
  if (!factory) {
    Log::Error("no routine " + std::string(routineName) + " on " + type_->Name() + " of " + object_->Path());
    return;
  }
  StartRoutine((*factory)(*this), routineName);
}

void Component::StartRoutine(Routine routine, std::string_view routineName) {
  if (!object_->GetWorld() || !object_->ActiveInHierarchy()) {
    Log::Error("cannot start routine " + std::string(routineName) + " on inactive " + object_->Path());
    return;
  }
  Scheduler::Current().Start(*this, std::move(routine), routineName);
}

void Component::StopRoutine(std::string_view routineName) {
  if (runningRoutines_ > 0) Scheduler::Current().Stop(*this, routineName);
}

void Component::StopAllRoutines() {
  if (runningRoutines_ > 0) Scheduler::Current().StopAll(*this);
}

void Component::CallLater(std::string_view operation, double seconds) {
  const Operation* found = type_->FindOperation(operation, {});
  if (!found) {
    Log::Error("no operation " + std::string(operation) + "() on " + type_->Name() + " of " + object_->Path());
    return;
  }
  Scheduler::Current().CallLater(*this, *found, seconds);
}

}  // namespace platform
