#pragma once
// The intro's title card in motion: the embers rise (each at its own pace, wrapping back below the card),
// the title rises into place while it fades in, and the tagline fades in after it.

#include <vector>

#include <glm/vec2.hpp>

#include "platform/object/Component.h"
#include "platform/object/Ref.h"

namespace platform {
class LayoutRect;
class Text;
}  // namespace platform

class IntroMotion : public platform::Component {
 public:
  static void Bind();

  std::vector<platform::Ref<platform::LayoutRect>> embers;
  float emberSpeed = 90;      // reference pixels per second
  float emberSpan = 1200;     // how far an ember rises before it starts again below
  platform::Ref<platform::LayoutRect> title;
  platform::Ref<platform::Text> titleText;
  platform::Ref<platform::Text> tagline;
  float titleRise = 90;       // reference pixels the title comes up from
  float titleSeconds = 0.9f;  // the title's rise and fade
  float taglineDelay = 0.6f;

  void OnStart() override;
  void OnFrame() override;

 private:
  static void Fade(platform::Text& text, glm::vec2 alpha, float shown);

  std::vector<glm::vec2> emberStarts_;
  glm::vec2 titleAt_{0.0f};
  // The texts' own and their shadows' opacity, which the fades scale.
  glm::vec2 titleAlpha_{1.0f}, taglineAlpha_{1.0f};
};
