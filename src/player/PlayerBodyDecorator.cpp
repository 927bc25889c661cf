/*
 * Turns the aim stick into a pose and runs the death dissolve. The physics tick writes the aim
 * into gunVector, derives both hands from it and hands the visible side's tips to the gun.
 * joystickAimed stays set after the first touch until ResetPose, and both the gun and the held
 * items depend on it. DieAnimation starts a timer that the frame tick advances; ResetPose stops it
 * and restores the sprites.
 */
#include "player/PlayerBodyDecorator.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/quaternion.hpp>

#include "core/GameController.h"
#include "platform/object/SceneObject.h"
#include "platform/object/Transform.h"
#include "platform/reflect/Bind.h"
#include "platform/render/ShapeRenderer.h"
#include "platform/time/Clock.h"
#include "player/GunController.h"
#include "player/Joystick.h"

namespace {

constexpr float kHandTurnDegrees = 78.52f;
constexpr float kDissolved = 1.01f;
constexpr const char* kThreshold = "_Threshold";

// The turn about z that takes the world's up axis onto `direction` (none for a zero direction).
glm::quat UpAlong(glm::vec2 direction) {
  // For (1, 0) this is atan2(-1, 0), a turn of -90 degrees, which takes up onto right.
  return glm::angleAxis(std::atan2(-direction.x, direction.y), glm::vec3(0, 0, 1));
}

glm::quat TurnAboutZ(float degrees) { return glm::angleAxis(glm::radians(degrees), glm::vec3(0, 0, 1)); }

void SetThresholdOn(const platform::SceneObject& sprite, float value) {
  sprite.RequireComponent<platform::ShapeRenderer>().SetFloat(kThreshold, value);
}

}  // namespace

void PlayerBodyDecorator::Bind() {
  using P = PlayerBodyDecorator;
  platform::BindComponent<P>("PlayerBodyDecorator")
      .Field("backHand", &P::backHand)
      .Field("forwardHand", &P::forwardHand)
      .Field("backHead", &P::backHead)
      .Field("forwardHead", &P::forwardHead)
      .Field("joystick", &P::joystick)
      .Field("gunVector", &P::gunVector)
      .Field("bodyAnimator", &P::bodyAnimator)
      .Field("joystickAimed", &P::joystickAimed)
      .Field("dieTime", &P::dieTime)
      .Field("game", &P::game)
      .Field("runningdust", &P::runningdust)
      .Field("gun", &P::gun)
      .Operation<&P::DieAnimation>("DieAnimation")
      .Operation<&P::ResetPose>("ResetPose");
}

void PlayerBodyDecorator::OnPhysicsTick() {
  const GameController& controller = *game;
  if (controller.paused || controller.playerState == PlayerState::Dead) return;
  const Joystick& stick = *joystick;
  // Without a touch gunVector keeps its last rotation, so the gun goes on shooting along the last
  // aim.
  if (stick.joystickInteraction) {
    joystickAimed = true;
    gunVector->GetTransform().SetRotation(UpAlong(stick.inputVector));
    TurnHands();
  }
  // An x of 0, as in a stick not yet moved, counts as forward.
  const bool forward = stick.inputVector.x >= 0;
  Face(forward);
  const platform::SceneObject& hand = forward ? *forwardHand : *backHand;
  GunController& shooter = *gun;
  shooter.gunTip = &hand.Child(1);
  shooter.gunTipShotgun1 = &hand.Child(2);
  shooter.gunTipShotgun2 = &hand.Child(3);
}

void PlayerBodyDecorator::TurnHands() const {
  const glm::quat aim = gunVector->GetTransform().Rotation();
  // Both turns are about z, so the angles add: aiming right at -90 degrees puts the forward hand
  // at -11.48 and the back hand at -168.52.
  forwardHand->GetTransform().SetRotation(aim * TurnAboutZ(kHandTurnDegrees));
  backHand->GetTransform().SetRotation(aim * TurnAboutZ(-kHandTurnDegrees));
}

void PlayerBodyDecorator::Face(bool forward) const {
  forwardHand->SetActive(forward);
  forwardHead->SetActive(forward);
  backHand->SetActive(!forward);
  backHead->SetActive(!forward);
}

void PlayerBodyDecorator::OnFrame() {
  if (isDying) Dissolve();
  ShowRunningDust();
  ShowHeldItems();
}

void PlayerBodyDecorator::Dissolve() {
  dieTimeSoFar += platform::Clock::FrameDelta();
  // With dieTime 2, half a second gives 0.25 and a threshold of 0.2525. The clamp holds the last
  // step at the full value.
  const float fraction = std::clamp(dieTimeSoFar / dieTime, 0.0f, 1.0f);
  SetThreshold(kDissolved * fraction);
  // Tested after the threshold is written, so the frame that passes dieTime still leaves the
  // sprites fully dissolved.
  if (dieTimeSoFar > dieTime) isDying = false;
}

// Body, back hand, forward hand, back head, forward head.
void PlayerBodyDecorator::SetThreshold(float value) const {
  SetThresholdOn(bodyAnimator->GetObject().Child(0), value);
  SetThresholdOn(*backHand, value);
  SetThresholdOn(*forwardHand, value);
  SetThresholdOn(*backHead, value);
  SetThresholdOn(*forwardHead, value);
}

void PlayerBodyDecorator::ShowRunningDust() const {
  const bool running = game->playerState == PlayerState::Running;
  platform::SceneObject& dust = *runningdust;
  if (running != dust.ActiveInHierarchy()) dust.SetActive(running);
}

// Both items change together, and only when both agree; one out of step is left as it is.
void PlayerBodyDecorator::ShowHeldItems() const {
  // Death hides the items although joystickAimed stays set until ResetPose.
  const bool aiming = joystickAimed && game->playerState != PlayerState::Dead;
  platform::SceneObject& forwardItem = forwardHand->Child(0);
  platform::SceneObject& backItem = backHand->Child(0);
  if (forwardItem.ActiveSelf() != backItem.ActiveSelf() || forwardItem.ActiveSelf() == aiming) return;
  forwardItem.SetActive(aiming);
  backItem.SetActive(aiming);
}

void PlayerBodyDecorator::DieAnimation() {
  isDying = true;
  dieTimeSoFar = 0;
}

void PlayerBodyDecorator::ResetPose() {
  joystickAimed = false;
  // gunVector must turn before TurnHands, which reads its rotation.
  gunVector->GetTransform().SetRotation(UpAlong({1, 0}));
  TurnHands();
  Face(true);
  bodyAnimator->Play("Idle");
  SetThreshold(0);
  dieTimeSoFar = 0;
  // Left set, this would make the next frame dissolve the sprites again. The gun's tips are not
  // touched here; the next physics tick that is neither paused nor dead sets them.
  isDying = false;
}
