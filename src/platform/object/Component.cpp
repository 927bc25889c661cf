/*
 * Keeps a component's live state in step with its enabled flag and its object, and passes routines
 * and delayed calls to the scheduler. A write through EnabledFlag, from data or code, only
 * notifies the world, while SetEnabled goes straight to RefreshLive. RefreshLive works out live_
 * and, on a change, tells the world and then runs OnEnable or OnDisable under a guard. ForgetWorld
 * resets the flags without running either hook.
 */
#include "platform/object/Component.h"

#include <nlohmann/json.hpp>

#include "platform/base/Log.h"
#include "platform/object/Guarded.h"
#include "platform/object/SceneObject.h"
#include "platform/object/World.h"
#include "platform/reflect/ComponentType.h"
#include "platform/reflect/Types.h"
#include "platform/time/Routine.h"
#include "platform/time/Scheduler.h"

namespace platform {

namespace {

// Reads and writes as a bool, each write through the flag so that its component hears of it.
class EnabledFlagDesc final : public TypeDesc {
 public:
  EnabledFlagDesc() : TypeDesc("bool", TypeKind::Bool) {}
  Value Get(const void* data) const override { return Value(static_cast<bool>(Flag(data))); }
  int Match(const Value& value) const override { return BoolType().Match(value); }
  bool Set(void* data, const Value& value) const override {
    bool written = false;
    if (!BoolType().Set(&written, value)) return false;
    Flag(data) = written;
    return true;
  }
  void Copy(void* destination, const void* source, const RefRemap&) const override {
    Flag(destination) = static_cast<bool>(Flag(source));
  }
  void Read(void* data, const nlohmann::json& json, DataReader& reader) const override {
    // Starts from the current value, which stays if BoolType leaves it unwritten.
    bool read = Flag(data);
    BoolType().Read(&read, json, reader);
    Flag(data) = read;
  }

 private:
  static EnabledFlag& Flag(const void* data) { return *static_cast<EnabledFlag*>(const_cast<void*>(data)); }
};

}  // namespace

const TypeDesc& EnabledFlagType() {
  static const EnabledFlagDesc type;
  return type;
}

EnabledFlag& EnabledFlag::operator=(bool value) {
  value_ = value;
  owner_.EnabledWritten();
  return *this;
}

void Component::ForgetWorld() {
  RenewIdentity();
  // Written past operator=, which would report it through EnabledWritten.
  enabled.value_ = true;
  created_ = started_ = live_ = enabledWriteQueued_ = false;
  liveSawEnabled_ = true;
  worldIndex_ = 0;
  creationOrder_ = 0;
}

Transform& Component::GetTransform() const { return object_->GetTransform(); }

void Component::SetEnabled(bool value) {
  enabled.value_ = value;
  RefreshLive();
}

void Component::EnabledWritten() {
  // One queued notice covers several writes, and a value equal to what the live state last saw
  // needs none.
  if (enabledWriteQueued_ || !created_ || enabled == liveSawEnabled_) return;
  if (World* world = object_->GetWorld()) {
    enabledWriteQueued_ = true;
    world->EnabledWritten(*this);
  }
}

void Component::RefreshLive() {
  // Recorded even when live_ stays the same, as on an inactive object, so that the write does not
  // count as unseen later.
  liveSawEnabled_ = enabled;
  const bool live = created_ && enabled && object_->GetWorld() && object_->ActiveInHierarchy() &&
                    !object_->IsBeingDestroyed();
  if (live == live_) return;
  // Set before the world and the hook are told, so a hook that changes enabled again is compared
  // with the new state.
  live_ = live;
  if (World* world = object_->GetWorld()) world->LiveChanged(*this);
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
  // Only the object counts here: a disabled component on an active object can still start
  // routines.
  if (!object_->GetWorld() || !object_->ActiveInHierarchy()) {
    Log::Error("cannot start routine " + std::string(routineName) + " on inactive " + object_->Path());
    return;
  }
  Scheduler::Current().Start(*this, std::move(routine), routineName);
}

void Component::StopRoutine(std::string_view routineName) {
  // With none running, the scheduler is not reached.
  if (runningRoutines_ > 0) Scheduler::Current().Stop(*this, routineName);
}

void Component::StopAllRoutines() {
  if (runningRoutines_ > 0) Scheduler::Current().StopAll(*this);
}

void Component::CallLater(std::string_view operation, double seconds) {
  // Looked up now, so a wrong name is logged at the call and not after the delay.
  const Operation* found = type_->FindOperation(operation, {});
  if (!found) {
    Log::Error("no operation " + std::string(operation) + "() on " + type_->Name() + " of " + object_->Path());
    return;
  }
  Scheduler::Current().CallLater(*this, *found, seconds);
}

}  // namespace platform
