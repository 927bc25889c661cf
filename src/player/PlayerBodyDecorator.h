#pragma once
// The pose of the character drawn from separate sprites: every physics step the hands turn with the
// aim stick, the hand and head of the aim's side show and the gun is told which tips to shoot from;
// every frame the held items show once the player has aimed, the dust shows while running, and after a
// death the five sprites burn away over `dieTime`, paused or not.

#include "platform/object/Component.h"
#include "platform/object/Ref.h"
#include "platform/render/Animator.h"

class GameController;
class GunController;
class Joystick;

class PlayerBodyDecorator : public platform::Component {
 public:
  static void Bind();

  // Each hand: child 0 the held item, children 1, 2, 3 the gun tip and the two multishot tips.
  platform::Ref<platform::SceneObject> backHand;  // shown while aiming to the left
  platform::Ref<platform::SceneObject> forwardHand;
  platform::Ref<platform::SceneObject> backHead;
  platform::Ref<platform::SceneObject> forwardHead;
  platform::Ref<Joystick> joystick;
  platform::Ref<platform::SceneObject> gunVector;  // its up axis points along the aim
  platform::Ref<platform::Animator> bodyAnimator;  // child 0 of its object carries the body's sprite
  bool joystickAimed = false;
  float dieTime = 2.0f;
  platform::Ref<GameController> game;
  platform::Ref<platform::SceneObject> runningdust;
  platform::Ref<GunController> gun;

  void OnPhysicsTick() override;
  void OnFrame() override;

  void DieAnimation();
  void ResetPose();

 private:
  // The hands follow gunVector, each turned towards its own side.
  void TurnHands() const;
  void Face(bool forward) const;
  void SetThreshold(float value) const;
  void Dissolve();
  void ShowRunningDust() const;
  void ShowHeldItems() const;

  float dieTimeSoFar = 0;
  bool isDying = false;
};
