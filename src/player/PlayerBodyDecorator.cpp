#include "player/PlayerBodyDecorator.h"

#include "platform/reflect/Bind.h"

void PlayerBodyDecorator::Bind() {
  platform::BindComponent<PlayerBodyDecorator>("PlayerBodyDecorator")
      .Field("bodyAnimator", &PlayerBodyDecorator::bodyAnimator)
      .Operation("DieAnimation", &PlayerBodyDecorator::DieAnimation)
      .Operation("ResetPose", &PlayerBodyDecorator::ResetPose);
}
