/*
 * Works out the whole pose from the time since the scene loaded, adding nothing to the frame
 * before, so the frame rate does not alter the motion. OnStart must come first: it stores the
 * positions and opacities that OnFrame offsets and scales.
 */
#include "ui/IntroMotion.h"

#include <algorithm>
#include <cmath>

#include "platform/gui/LayoutRect.h"
#include "platform/gui/Text.h"
#include "platform/reflect/Bind.h"
#include "platform/time/Clock.h"

namespace {

// Fast at first, settling at the end.
float EaseOut(float t) { return 1 - (1 - t) * (1 - t); }

}  // namespace

void IntroMotion::Bind() {
  using I = IntroMotion;
  platform::BindComponent<I>("IntroMotion")
      .Field("embers", &I::embers)
      .Field("emberSpeed", &I::emberSpeed)
      .Field("emberSpan", &I::emberSpan)
      .Field("title", &I::title)
      .Field("titleText", &I::titleText)
      .Field("tagline", &I::tagline)
      .Field("titleRise", &I::titleRise)
      .Field("titleSeconds", &I::titleSeconds)
      .Field("taglineDelay", &I::taglineDelay);
}

void IntroMotion::OnStart() {
  emberStarts_.clear();
  for (const auto& ember : embers) emberStarts_.push_back(ember->anchoredPosition);
  titleAt_ = title->anchoredPosition;
  titleAlpha_ = {titleText->color.a, titleText->shadowColor.a};
  taglineAlpha_ = {tagline->color.a, tagline->shadowColor.a};
  // Comes last because it reads the values stored above; it sets the opening pose at once, before
  // the texts can show at full opacity.
  OnFrame();
}

void IntroMotion::OnFrame() {
  const float t = platform::Clock::SinceSceneLoad();
  for (size_t i = 0; i < embers.size(); ++i) {
    // Smaller embers drift faster, as sparks do.
    const float pace = emberSpeed * (1.0f + 0.35f * static_cast<float>(i % 3));
    // At the defaults, ember 1 has a pace of 121.5, so after 10 s its 1215 pixels wrap to 15.
    const float risen = std::fmod(pace * t, emberSpan);
    const glm::vec2 start = emberStarts_[i];
    // Above half the span the ember moves down by a whole one: from -500, a rise of 1150 would
    // reach 650, past 600, so it is placed at -550.
    const float y = start.y + risen > emberSpan / 2 ? start.y + risen - emberSpan : start.y + risen;
    embers[i]->anchoredPosition = {start.x + 12.0f * std::sin(t * 1.7f + static_cast<float>(i)), y};
  }
  // Halfway through, at 0.45 s of 0.9, this is 0.75: the title has a quarter of its rise to go,
  // 22.5 of 90 pixels.
  const float shown = EaseOut(std::clamp(t / titleSeconds, 0.0f, 1.0f));
  title->anchoredPosition = titleAt_ - glm::vec2(0, titleRise * (1 - shown));
  Fade(*titleText, titleAlpha_, shown);
  // The tagline fades evenly, without the easing: by default nothing until 0.6 s and full at 1.5
  // s. The clamp keeps the opacity from going negative before the delay is over.
  Fade(*tagline, taglineAlpha_, std::clamp((t - taglineDelay) / titleSeconds, 0.0f, 1.0f));
}

void IntroMotion::Fade(platform::Text& text, glm::vec2 alpha, float shown) {
  text.color.a = alpha.x * shown;
  text.shadowColor.a = alpha.y * shown;
}
