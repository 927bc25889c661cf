#pragma once
// RenderWorld: what the world draws with, headless too: the live cameras and drawables, the art library,
// the frame's particle step (frame step 5) and visibility pass (frame step 6, before drawing).
//
// Visibility: a drawable is visible while it is live, has bounds, and its bounds overlap the main
// camera's view rectangle with a depth between the camera's clip planes. When that changes the live
// components of its object get OnBecameVisible or OnBecameInvisible, once per change, after the whole
// pass (so that what they do cannot disturb it). A drawable that stops being live while visible reports
// OnBecameInvisible at the next pass, if its object is still there. Without a main camera nothing is
// visible. A drawable that says it is empty and is out of view is not asked.

#include <vector>

#include "platform/base/Current.h"
#include "platform/object/Ref.h"
#include "platform/object/StableList.h"
#include "platform/render/Art.h"
#include "platform/render/Drawable.h"

namespace platform {

class Camera;
class ParticleSystem;
class Resources;
class SceneObject;

class RenderWorld : public CurrentService<RenderWorld> {
 public:
  explicit RenderWorld(const Resources& resources) : art_(resources) {}
  RenderWorld(const RenderWorld&) = delete;
  RenderWorld& operator=(const RenderWorld&) = delete;

  ArtLibrary& Art() { return art_; }
  Camera* MainCamera() const;

  // Frame step 5: every live particle system advances by the frame's delta.
  void AdvanceParticles(float delta);
  // Frame step 6, before drawing.
  void UpdateVisibility();

  // Live drawables, in the order they became live; null where one left since the last visibility pass.
  const StableList<Drawable, &Drawable::renderIndex_>& Drawables() const { return drawables_; }

  void Enlist(Camera& camera);
  void Delist(Camera& camera);
  void Enlist(Drawable& drawable);
  void Delist(Drawable& drawable);

 private:
  struct Change {
    Ref<SceneObject> object;
    bool visible;
  };

  ArtLibrary art_;
  std::vector<Camera*> cameras_;
  StableList<Drawable, &Drawable::renderIndex_> drawables_;
  std::vector<ParticleSystem*> particleSystems_;
  std::vector<Change> changes_;  // reused from frame to frame
};

}  // namespace platform
