#pragma once
// Component: a behaviour on a scene object. The engine calls its hooks (all optional) in the order of the
// frame; see docs/ARCHITECTURE.md. Everything a component does later is a delayed call or a routine.

#include <cstdint>
#include <string_view>

#include "platform/object/PassList.h"
#include "platform/object/Tracked.h"

namespace platform {

class Component;
class SceneObject;
class Transform;
class ComponentType;
class Routine;
struct Contact;

// A component's `enabled` as data, scripts and code write it: it reads as a bool, and a write tells its
// component, whose live state follows at the world's next pass.
class EnabledFlag {
 public:
  explicit EnabledFlag(Component& owner) : owner_(owner) {}
  EnabledFlag(const EnabledFlag&) = delete;
  EnabledFlag& operator=(const EnabledFlag& other) { return *this = other.value_; }
  EnabledFlag& operator=(bool value);
  operator bool() const { return value_; }

 private:
  friend class Component;
  Component& owner_;
  bool value_ = true;
};

class Component : public Tracked {
 public:
  Component() = default;
  virtual ~Component() = default;

  // Writing it directly takes effect at the next pass (tick); SetEnabled at once.
  EnabledFlag enabled{*this};
  void SetEnabled(bool value);
  // Enabled, on an object active in a world, and created.
  bool IsLive() const { return live_; }

  SceneObject& GetObject() const { return *object_; }
  Transform& GetTransform() const;
  const ComponentType& Type() const { return *type_; }
  // Its place among the components that entered the world: the passes call them in this order.
  std::uint64_t CreationOrder() const { return creationOrder_; }

  // Routines end when they finish, are stopped, or their object is deactivated or destroyed.
  void StartRoutine(std::string_view routineName);
  void StartRoutine(Routine routine, std::string_view routineName = {});
  // Stops every running routine of that name.
  void StopRoutine(std::string_view routineName);
  void StopAllRoutines();
  // Calls the operation (taking no argument) on this component after `seconds` of game time.
  void CallLater(std::string_view operation, double seconds);

  virtual void OnCreate() {}
  virtual void OnEnable() {}
  virtual void OnDisable() {}
  virtual void OnStart() {}
  virtual void OnFrame() {}
  virtual void OnPhysicsTick() {}
  virtual void OnContact(const Contact&) {}
  virtual void OnTriggerEntered(const Contact&) {}
  virtual void OnBecameVisible() {}
  virtual void OnBecameInvisible() {}
  virtual void OnFocusChanged(bool /*focused*/) {}
  virtual void OnAppPaused(bool /*paused*/) {}
  virtual void OnQuit() {}
  // A scene is about to load, between frames: what outlives the load puts in the stored settings what a
  // fresh start of that scene would read there (a replay starts from the store as the load finds it).
  virtual void OnSceneLoading() {}
  virtual void OnDestroy() {}

  // A pooled copy's components come back rebuilt from their constructors, except those of a type
  // that declares this itself: it puts the state that is not a bound field back as its constructor
  // made it (calling its base's), keeping what it took from the heap; the bound fields are copied
  // again from the template.
  virtual void ResetForReuse() {}

 private:
  friend class SceneObject;
  friend class World;
  friend class CopyPool;
  friend class Scheduler;
  friend class EnabledFlag;

  // Brings the live state in line with the flags, calling OnEnable or OnDisable on a change. Called
  // whenever one of them changes; a write of `enabled` is caught at the world's next pass.
  void RefreshLive();
  void EnabledWritten();
  // The engine's own state back to a new component's, under a new identity (a pooled copy's reset).
  void ForgetWorld();
  void NoticeEnabledWritten() {
    if (enabled != liveSawEnabled_) RefreshLive();
  }

  SceneObject* object_ = nullptr;
  const ComponentType* type_ = nullptr;
  bool created_ = false;
  bool started_ = false;
  bool live_ = false;
  bool liveSawEnabled_ = true;  // `enabled` as the live state last saw it
  size_t worldIndex_ = 0;
  std::uint64_t creationOrder_ = 0;
  // In the world's lists of live components: not started yet, with an OnFrame, with an OnPhysicsTick.
  PassPlace startPlace_, framePlace_, physicsPlace_;
  bool enabledWriteQueued_ = false;
  int runningRoutines_ = 0;
};

}  // namespace platform
