#pragma once
// ClipPlayer: plays one clip on the objects under an animator. The targets of tracks and events are
// found once, at the start; then each frame moves time on, hands out the events passed over (once per
// pass of a loop, however many passes a long frame covers) and poses the targets. Nothing is allocated
// per frame. A clip whose time stands still (a one-key hold, a clip that ended) is sampled once: later
// poses put back the values sampled then, so that what others wrote meanwhile is still undone.

#include <glm/gtc/quaternion.hpp>
#include <glm/vec4.hpp>
#include <vector>

#include "platform/object/OperationCall.h"
#include "platform/object/Ref.h"
#include "platform/render/AnimationClip.h"

namespace platform {

class AnimationLibrary;
class Image;
class SceneObject;
class ShapeRenderer;

class ClipPlayer {
 public:
  // An event with the object it runs on, and for "Type.Operation" the call found there.
  struct BoundEvent {
    const ClipEvent* event;
    Ref<SceneObject> object;
    OperationCall call;

    // Nothing once the object or the receiver is gone.
    void Run() const;
  };

  // Starts `clip` from its beginning on the tree under `root`; the events at time 0 are due. Paths that
  // lead nowhere, or to an object without the component a track drives or an event calls, are reported
  // through `library`; those tracks and events are left out.
  void Start(const AnimationClip& clip, bool loop, SceneObject& root, AnimationLibrary& library);
  // Plays nothing.
  void Stop();

  void Advance(double delta);
  // A clip that plays once has reached its end.
  bool Ended() const;
  // The next event the last start or advance passed over, in time order; null once there are no more.
  const BoundEvent* NextDueEvent();
  // Puts every target where the clip has it now.
  void Pose();

 private:
  void BindTracks(SceneObject& root, AnimationLibrary& library);
  void BindEvents(SceneObject& root, AnimationLibrary& library);
  void Sample(float time);

  struct Target {
    const AnimationTrack* track;
    Ref<SceneObject> object;
    Ref<ShapeRenderer> renderer;
    Ref<Image> image;
    glm::vec4 value{0.0f};  // the track at `sampledAt_`
    glm::quat turn{1.0f, 0.0f, 0.0f, 0.0f};  // for a rotation track, `value` as the rotation written
  };

  const AnimationClip* clip_ = nullptr;
  bool looping_ = false;
  double time_ = 0;  // where the pose is: within [0, length) when looping, else at most the length
  // The span the last start or advance covered, from the start of its first pass: (from, to].
  double from_ = 0;
  double to_ = 0;
  // Where NextDueEvent goes on: that pass of the span, that event.
  size_t pass_ = 0;
  size_t nextEvent_ = 0;
  float sampledAt_ = -1.0f;  // the time the targets' values were sampled at; never a clip time at a start
  std::vector<Target> targets_;
  std::vector<BoundEvent> events_;  // in the clip's order, with empty objects for those left out
};

}  // namespace platform
