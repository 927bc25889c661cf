#include "platform/render/RenderWorld.h"

#include <algorithm>

#include "platform/object/Guarded.h"
#include "platform/object/SceneObject.h"
#include "platform/reflect/ComponentType.h"
#include "platform/render/Camera.h"
#include "platform/render/Drawable.h"
#include "platform/render/ParticleSystem.h"

namespace platform {

namespace {

void Tell(SceneObject& object, bool visible) {
  // Components only join an object (at the end of its list) until it goes, so those there now are the
  // first `count`; components the hooks add are not told.
  const Ref<SceneObject> alive(&object);
  const size_t count = object.Components().size();
  for (size_t i = 0; i < count && alive; ++i) {
    Component* component = object.Components()[i].get();
    if (!component->IsLive()) continue;
    const char* hook = visible ? "OnBecameVisible" : "OnBecameInvisible";
    RunGuarded([&] { visible ? component->OnBecameVisible() : component->OnBecameInvisible(); },
               [&] { return component->Type().Name() + "." + hook + " on " + object.Path(); });
  }
}

}  // namespace

Camera* RenderWorld::MainCamera() const {
  for (Camera* camera : cameras_)
    if (camera->GetObject().tag == "MainCamera") return camera;
  return cameras_.empty() ? nullptr : cameras_.front();
}

void RenderWorld::AdvanceParticles(float delta) {
  // A system's Play may not enlist others during the step, but index anyway.
  for (size_t i = 0; i < particleSystems_.size(); ++i) particleSystems_[i]->Advance(delta);
}

void RenderWorld::UpdateVisibility() {
  const Camera* camera = MainCamera();
  const ViewVolume seen = camera ? camera->Volume() : ViewVolume{};
  drawables_.Compact();
  for (size_t i = 0; i < drawables_.Size(); ++i) {
    Drawable* drawable = drawables_[i];
    if (drawable->empty_ && !drawable->visible_) continue;  // a resting particle system, say
    Bounds bounds;
    const bool visible = camera && drawable->WorldBounds(bounds) && seen.Overlaps(bounds);
    if (visible == drawable->visible_) continue;
    drawable->visible_ = visible;
    changes_.push_back({&drawable->GetObject(), visible});
  }
  if (changes_.empty()) return;
  // Taken out first: what the hooks do may come back here (a scene load, a copy that draws).
  std::vector<Change> changes;
  changes.swap(changes_);
  for (const Change& change : changes)
    if (SceneObject* object = change.object.Get()) Tell(*object, change.visible);
  changes.clear();
  if (changes_.empty()) changes_.swap(changes);  // keep the storage
}

void RenderWorld::Enlist(Camera& camera) { cameras_.push_back(&camera); }

void RenderWorld::Delist(Camera& camera) { std::erase(cameras_, &camera); }

void RenderWorld::Enlist(Drawable& drawable) {
  drawable.visible_ = false;
  drawables_.Add(drawable);
  if (auto* system = dynamic_cast<ParticleSystem*>(&drawable)) particleSystems_.push_back(system);
}

void RenderWorld::Delist(Drawable& drawable) {
  drawables_.Remove(drawable);  // the order of the rest holds: it is the drawing order among equals
  if (auto* system = dynamic_cast<ParticleSystem*>(&drawable)) std::erase(particleSystems_, system);
  if (drawable.visible_) {
    drawable.visible_ = false;
    changes_.push_back({&drawable.GetObject(), false});
  }
}

}  // namespace platform
