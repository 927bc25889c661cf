#pragma once
// Animators: the live animators of the world, advanced once a frame after routines, and the animation
// data they share.

#include <vector>

#include "platform/base/Current.h"
#include "platform/object/StableList.h"
#include "platform/render/AnimationLibrary.h"
#include "platform/render/Animator.h"

namespace platform {

class Resources;

class Animators : public CurrentService<Animators> {
 public:
  explicit Animators(const Resources& resources) : library_(resources) {}

  AnimationLibrary& Library() { return library_; }

  // Every live animator moves on by `delta` seconds, in the order they came to life, each guarded;
  // those that come to life meanwhile wait for the next step.
  void AdvanceAll(float delta);

 private:
  friend class Animator;
  void Add(Animator& animator);
  void Remove(Animator& animator);

  AnimationLibrary library_;
  StableList<Animator, &Animator::slot_> live_;
};

}  // namespace platform
