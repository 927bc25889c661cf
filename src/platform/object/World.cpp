/*
 * Owns the root objects and takes components through their life, from OnCreate and OnStart to
 * OnDestroy. Entering objects are first linked and given their world, then their components are
 * created; liveness decides which start and tick lists a component sits in. Destruction has two
 * phases: Retire marks a tree and runs OnDestroy while it is still linked, and FreeRetired later
 * takes it out of its owner's list. Objects therefore outlast the hooks that run on them, and
 * whoever calls Retire must follow with FreeRetired and CompactComponents.
 */
#include "platform/object/World.h"

#include <algorithm>
#include <charconv>

#include "platform/object/CopyPool.h"
#include "platform/object/Guarded.h"
#include "platform/reflect/ComponentType.h"

namespace platform {

namespace {

template <class Visit>
void ForEachInTree(SceneObject& root, Visit&& visit) {
  // Parents come before their children; the activity updates rely on it, as each object reads its
  // parent's fresh flag.
  visit(root);
  for (size_t i = 0; i < root.ChildCount(); ++i) ForEachInTree(root.Child(i), visit);
}

const SceneObject* FindDepthFirst(const SceneObject& object, std::string_view name) {
  if (object.name == name) return &object;
  for (size_t i = 0; i < object.ChildCount(); ++i)
    if (const SceneObject* found = FindDepthFirst(object.Child(i), name)) return found;
  return nullptr;
}

// "[3]" names the fourth child.
bool ParseChildIndex(std::string_view step, size_t& index) {
  if (step.size() < 3 || step.front() != '[' || step.back() != ']') return false;
  auto digits = step.substr(1, step.size() - 2);
  auto result = std::from_chars(digits.data(), digits.data() + digits.size(), index);
  // Both tests matter: "[3x]" stops early at the x, and a number too large for size_t sets an
  // error. Either way the caller then takes the step as a plain name.
  return result.ec == std::errc() && result.ptr == digits.data() + digits.size();
}

}  // namespace

World::~World() { DestroyAll(); }

void World::DestroyAll() {
  // OnDestroy may make new objects; they go too.
  while (!roots_.empty()) {
    // Last root first. Roots added by a hook land past the index and wait for the next round of
    // the outer loop.
    for (size_t i = roots_.size(); i-- > 0;)
      if (!roots_[i]->destroying_) Retire(*roots_[i]);
    FreeRetired();
  }
  CompactComponents();
}

SceneObject& World::CreateObject(std::string name, SceneObject* parent) {
  std::vector<std::unique_ptr<SceneObject>> tree;
  tree.push_back(std::make_unique<SceneObject>(std::move(name)));
  SceneObject& created = *tree.back();
  Enter(std::move(tree), parent);
  return created;
}

void World::Enter(std::vector<std::unique_ptr<SceneObject>> roots, SceneObject* parent) {
  std::vector<SceneObject*> entered;
  for (auto& root : roots) entered.push_back(&Join(std::move(root), parent));
  // Only now that every object can be found do their components come to life.
  for (SceneObject* root : entered) CreateComponentsOf(*root);
}

void World::Enter(std::unique_ptr<SceneObject> root, SceneObject* parent) {
  CreateComponentsOf(Join(std::move(root), parent));
}

SceneObject& World::Join(std::unique_ptr<SceneObject> root, SceneObject* parent) {
  SceneObject& object = *root;
  if (parent)
    parent->AdoptChild(std::move(root));
  else
    roots_.push_back(std::move(root));
  ForEachInTree(object, [this](SceneObject& o) {
    ++work_.objectsEntered;
    o.world_ = this;
    o.activeInHierarchy_ = o.activeSelf_ && (!o.parent_ || o.parent_->activeInHierarchy_);
  });
  return object;
}

void World::CreateComponentsOf(SceneObject& root) {
  ForEachInTree(root, [this](SceneObject& o) {
    for (const auto& component : o.components_) CreateComponent(*component);
  });
}

void World::CreateComponent(Component& component) {
  components_.Add(component);
  component.creationOrder_ = ++componentsCreated_;
  ++componentCount_;
  component.created_ = true;
  RunGuarded([&] { component.OnCreate(); },
             [&] { return component.Type().Name() + ".OnCreate on " + component.GetObject().Path(); });
  component.RefreshLive();
}

void World::LiveChanged(Component& component) {
  if (!component.IsLive()) {
    unstarted_.Leave(component);
    frameTickers_.Leave(component);
    physicsTickers_.Leave(component);
    return;
  }
  // A component switched off and on again has started_ set, so it returns to the tick lists
  // without a second OnStart.
  if (!component.started_) unstarted_.Join(component);
  if (component.Type().TicksFrames()) frameTickers_.Join(component);
  if (component.Type().TicksPhysics()) physicsTickers_.Join(component);
}

void World::CatchUpWrittenEnabled() {
  // Index loop: an OnEnable or OnDisable may write more.
  for (size_t i = 0; i < enabledWritten_.size(); ++i) {
    if (Component* component = enabledWritten_[i].Get()) {
      // Cleared before the notice, so that a write made by the hook can queue the component again;
      // the loop then reaches that entry too.
      component->enabledWriteQueued_ = false;
      component->NoticeEnabledWritten();
    }
  }
  enabledWritten_.clear();
}

void World::ObjectActivityChanged(SceneObject& object) {
  ForEachInTree(object, [](SceneObject& o) {
    const bool active = o.activeSelf_ && (!o.parent_ || o.parent_->activeInHierarchy_);
    // Say a parent is switched off: a child that was active turns inactive here, while one with
    // its own flag off was inactive already and hears nothing.
    if (active == o.activeInHierarchy_) return;
    o.activeInHierarchy_ = active;
    for (const auto& component : o.components_) {
      component->RefreshLive();
      if (!active) component->StopAllRoutines();
    }
  });
}

// Only queues the object; DestroyPending does the work. A second entry for the same object has no
// effect, since it is found already marked.
void World::Destroy(SceneObject& object) { pendingDestroy_.push_back(&object); }

void World::KeepAcrossScenes(SceneObject& object) {
  // DestroySceneObjects looks at this flag on roots alone, so keeping a child keeps its whole
  // tree.
  SceneObject* root = &object;
  while (root->parent_) root = root->parent_;
  root->keptAcrossScenes_ = true;
}

void World::DestroySceneObjects() {
  // Collected first, because OnDestroy may add roots and reallocate roots_ mid-loop. Roots added
  // that way are not in the list and stay in the world.
  std::vector<Ref<SceneObject>> doomed;
  for (const auto& root : roots_)
    if (!root->keptAcrossScenes_) doomed.push_back(root.get());
  for (const auto& object : doomed)
    if (object && !object->destroying_) Retire(*object);
  FreeRetired();
  CompactComponents();
}

void World::DestroyPending() {
  // Index loop: OnDestroy may destroy more.
  for (size_t i = 0; i < pendingDestroy_.size(); ++i) {
    SceneObject* object = pendingDestroy_[i].Get();
    if (object && !object->destroying_) Retire(*object);
  }
  pendingDestroy_.clear();
  FreeRetired();
  CompactComponents();
}

void World::Retire(SceneObject& object) {
  ForEachInTree(object, [this](SceneObject& o) {
    // The whole tree is marked before the first OnDestroy, so from then on SetParent leaves these
    // objects where they are.
    o.destroying_ = true;
    ++work_.objectsDestroyed;
  });
  if (SceneObject* parent = object.parent_) {
    // The flag lets a parent be listed once however many of its children go, so its list is
    // compacted in a single pass.
    if (!parent->childrenRetired_) parentsOfRetired_.push_back(parent);
    parent->childrenRetired_ = true;
  } else {
    rootsRetired_ = true;
  }
  ForEachInTree(object, [this](SceneObject& o) {
    for (const auto& component : o.components_) {
      if (!component->created_) continue;
      component->RefreshLive();
      RunGuarded([&] { component->OnDestroy(); },
                 [&] { return component->Type().Name() + ".OnDestroy on " + o.Path(); });
      component->StopAllRoutines();
      components_.Remove(*component);
      --componentCount_;
    }
  });
}

void World::FreeRetired() {
  // In order, keeping the others' order: a tree taken from a pool that still exists goes back to it,
  // any other is freed.
  auto compact = [this](std::vector<std::unique_ptr<SceneObject>>& siblings) {
    work_.siblingsVisited += siblings.size();
    size_t kept = 0;
    for (auto& sibling : siblings) {
      // With A, B and C where B is going, A stays at 0, C moves to 1 and the list shrinks to two.
      if (!sibling->destroying_) {
        if (&siblings[kept] != &sibling) siblings[kept] = std::move(sibling);
        ++kept;
      } else if (CopyPool* pool = sibling->pool_.Get()) {
        pool->HandBack(std::move(sibling));
      } else {
        sibling.reset();
      }
    }
    siblings.resize(kept);
  };
  // A parent may itself have gone with an earlier list; its Ref is empty then.
  for (size_t i = 0; i < parentsOfRetired_.size(); ++i) {
    if (SceneObject* parent = parentsOfRetired_[i].Get()) {
      parent->childrenRetired_ = false;
      compact(parent->children_);
    }
  }
  parentsOfRetired_.clear();
  if (rootsRetired_) {
    rootsRetired_ = false;
    compact(roots_);
  }
}

void World::CompactComponents() {
  components_.Compact();
}

void World::StartNewComponents() {
  // Components that become live during these OnStart calls start next frame.
  auto start = [this](Component& component) {
    // Taken off the list and marked before the hook runs: if OnStart switches the component off
    // and on, LiveChanged finds started_ set and does not queue it again.
    unstarted_.Leave(component);
    component.started_ = true;
    RunGuarded([&] { component.OnStart(); },
               [&] { return component.Type().Name() + ".OnStart on " + component.GetObject().Path(); });
  };
  ForEachIn(unstarted_, start);
}

SceneObject* World::Find(std::string_view path) const {
  const bool fromRoot = !path.empty() && path.front() == '/';
  if (fromRoot) path.remove_prefix(1);
  const size_t firstEnd = path.find('/');
  const std::string_view first = path.substr(0, firstEnd);
  if (first.empty()) return nullptr;

  const SceneObject* current = nullptr;
  for (const auto& root : roots_) {
    // The first root of that name is final: if it lacks the rest of the path, the answer is null
    // even when a later root of the same name has it.
    if (root->name == first) {
      current = root.get();
      break;
    }
  }
  // Without a leading slash the first name may lie anywhere, but a root of that name wins.
  if (!current && !fromRoot) {
    for (const auto& root : roots_)
      if ((current = FindDepthFirst(*root, first))) break;
  }

  std::string_view rest = firstEnd == std::string_view::npos ? std::string_view() : path.substr(firstEnd + 1);
  // "/A/[1]/C" goes from root A to its second child, then to that child's first child named C. A
  // trailing slash adds no step.
  while (current && !rest.empty()) {
    const size_t end = rest.find('/');
    const std::string_view step = rest.substr(0, end);
    rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
    size_t index;
    if (ParseChildIndex(step, index))
      current = index < current->ChildCount() ? &current->Child(index) : nullptr;
    else
      current = current->FindChild(step);
  }
  return const_cast<SceneObject*>(current);
}

SceneObject* Find(std::string_view path) { return World::Current().Find(path); }

void Destroy(SceneObject& object) { World::Current().Destroy(object); }

void Destroy(const Ref<SceneObject>& object) {
  if (SceneObject* target = object.Get()) World::Current().Destroy(*target);
}

}  // namespace platform
