#pragma once
// World: the loaded scene and the objects kept across scenes. It owns the root objects, keeps every
// component in creation order for the frame's passes, and carries out destruction at the end of a frame.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/object/Component.h"
#include "platform/base/Current.h"
#include "platform/object/SceneObject.h"
#include "platform/object/StableList.h"

namespace platform {

// What the world has done so far: benchmarks and tests of its cost count work with it.
struct WorldWork {
  size_t objectsEntered = 0;
  size_t objectsDestroyed = 0;
  // Entries of parents' child lists (and the roots) looked at to take destroyed objects out.
  size_t siblingsVisited = 0;
};

class World : public CurrentService<World> {
 public:
  World() = default;
  ~World();
  World(const World&) = delete;
  World& operator=(const World&) = delete;

  // A new empty object in the world, as the last child of `parent` or as a root.
  SceneObject& CreateObject(std::string name, SceneObject* parent = nullptr);
  // Enters detached trees (a loaded scene, a copy) into the world: first all of them join the graph,
  // then every component is created (OnCreate, then OnEnable when live) in tree order.
  void Enter(std::vector<std::unique_ptr<SceneObject>> roots, SceneObject* parent = nullptr);
  void Enter(std::unique_ptr<SceneObject> root, SceneObject* parent = nullptr);

  // Takes effect at the end of the frame.
  void Destroy(SceneObject& object);
  void KeepAcrossScenes(SceneObject& object);
  // Destroys, now, every root that is not kept across scenes.
  void DestroySceneObjects();
  // Destroys, now, everything (the engine's shutdown).
  void DestroyAll();

  // "Name", "Name/Child/[2]", or "/Root/Child" from a root only. The first step names the first
  // object of that name: roots first, then depth first. Inactive objects are found too.
  SceneObject* Find(std::string_view path) const;
  const std::vector<std::unique_ptr<SceneObject>>& Roots() const { return roots_; }

  // Frame passes, in creation order; components created during a pass wait for the next one. Each
  // visits only the live components it calls: OnStart, OnFrame (types that have one), OnPhysicsTick.
  void StartNewComponents();
  template <class Hook>
  void ForEachFrameTicker(Hook&& hook) { ForEachIn(frameTickers_, hook); }
  template <class Hook>
  void ForEachPhysicsTicker(Hook&& hook) { ForEachIn(physicsTickers_, hook); }
  // Every live component (notifications between frames).
  template <class Hook>
  void ForEachLiveComponent(Hook&& hook);
  void DestroyPending();

  size_t ComponentCount() const { return componentCount_; }
  const WorldWork& Work() const { return work_; }

 private:
  friend class SceneObject;
  friend class Component;

  void Register(Component& component);
  void CreateComponent(Component& component);
  // A component became live or stopped being live: it joins or leaves the passes.
  void LiveChanged(Component& component);
  // Its `enabled` was written: the live state follows at the next pass.
  void EnabledWritten(Component& component) { enabledWritten_.push_back(&component); }
  void CatchUpWrittenEnabled();
  template <class List, class Hook>
  void ForEachIn(List& list, Hook& hook);
  void ObjectActivityChanged(SceneObject& object);
  // The first step of entering: the tree joins the graph under `parent` (or as a root).
  SceneObject& Join(std::unique_ptr<SceneObject> root, SceneObject* parent);
  void CreateComponentsOf(SceneObject& root);
  // Destruction in two steps, so that however many objects go at once it stays linear: each retired
  // tree runs its hooks and leaves the passes; then every child list that lost members is compacted
  // once, which frees the trees (or hands those taken from a pool back to it).
  void Retire(SceneObject& object);
  void FreeRetired();
  void CompactComponents();

  std::vector<std::unique_ptr<SceneObject>> roots_;
  StableList<Component, &Component::worldIndex_> components_;  // creation order
  // Live components not started yet; those of inactive objects wait outside it until they are live.
  PassList<Component, &Component::startPlace_> unstarted_;
  PassList<Component, &Component::framePlace_> frameTickers_;
  PassList<Component, &Component::physicsPlace_> physicsTickers_;
  std::vector<Ref<Component>> enabledWritten_;
  std::uint64_t componentsCreated_ = 0;
  std::vector<Ref<SceneObject>> pendingDestroy_;
  std::vector<Ref<SceneObject>> parentsOfRetired_;
  bool rootsRetired_ = false;
  size_t componentCount_ = 0;
  WorldWork work_;
};

template <class List, class Hook>
void World::ForEachIn(List& list, Hook& hook) {
  CatchUpWrittenEnabled();
  list.Tidy();
  // Those that join during the pass are after `count`; those that leave leave a hole.
  const size_t count = list.Size();
  for (size_t i = 0; i < count; ++i)
    if (Component* component = list[i]) hook(*component);
}

template <class Hook>
void World::ForEachLiveComponent(Hook&& hook) {
  CatchUpWrittenEnabled();
  const size_t count = components_.Size();
  for (size_t i = 0; i < count; ++i) {
    Component* component = components_[i];
    if (component && component->IsLive()) hook(*component);
  }
}

// The game's view of the current world.
SceneObject* Find(std::string_view path);
void Destroy(SceneObject& object);
void Destroy(const Ref<SceneObject>& object);  // nothing for a missing object

}  // namespace platform
