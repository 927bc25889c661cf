#include "ui/CameraShake.h"

#include <algorithm>
#include <cmath>

#include "platform/object/SceneObject.h"
#include "platform/object/Transform.h"
#include "platform/reflect/Bind.h"
#include "platform/time/Clock.h"
#include "ui/PlayerOptions.h"

namespace {
// Two unrelated rates, so that the wobble never settles into a line.
constexpr float kRateX = 47, kRateY = 61;
}  // namespace

void CameraShake::Bind() {
  platform::BindComponent<CameraShake>("CameraShake")
      .Field("strength", &CameraShake::strength)
      .Field("seconds", &CameraShake::seconds)
      .Operation<&CameraShake::Shake>("Shake");
}

void CameraShake::OnStart() { rest_ = GetTransform().LocalPosition(); }

void CameraShake::Shake(float share) {
  // A player who turned shaking off sees the blow in the world alone.
  if (PlayerOptions::Instance && !PlayerOptions::Instance->screenShake) return;
  const float wanted = strength * std::clamp(share, 0.0f, 1.0f);
  const float now = left_ > 0 && seconds > 0 ? amplitude_ * left_ / seconds : 0;
  if (wanted < now) return;
  amplitude_ = wanted;
  left_ = seconds;
}

void CameraShake::OnFrame() {
  if (left_ <= 0) return;
  // Stopping at 0 makes the last offset 0, which puts the camera back exactly on rest_.
  left_ = std::max(0.0f, left_ - platform::Clock::FrameDelta());
  const float reach = seconds > 0 ? amplitude_ * left_ / seconds : 0;
  const float t = platform::Clock::SinceSceneLoad();
  GetTransform().SetLocalPosition(rest_ + glm::vec3(reach * std::sin(t * kRateX), reach * std::sin(t * kRateY + 1.3f), 0));
}
