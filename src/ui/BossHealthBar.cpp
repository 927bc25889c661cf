/*
 * Redraws the bar each frame from the boss controller's state: the parts are switched through
 * Show, and the fill and the shield mark are touched just while there is a boss to read.
 */
#include "ui/BossHealthBar.h"

#include <algorithm>

#include "enemies/BossController.h"
#include "platform/gui/Image.h"
#include "platform/reflect/Bind.h"

void BossHealthBar::Bind() {
  using B = BossHealthBar;
  platform::BindComponent<B>("BossHealthBar")
      .Field("bosses", &B::bosses)
      .Field("fill", &B::fill)
      .Field("immuneMark", &B::immuneMark)
      .Field("parts", &B::parts)
      .Field("immuneColor", &B::immuneColor)
      .Field("attackColor", &B::attackColor);
}

void BossHealthBar::OnFrame() {
  const Boss* boss = bosses->currentBoss;
  Show(boss != nullptr);
  if (!boss) return;
  const bool attacking = bosses->BossAttacking();
  fill->color = attacking ? attackColor : immuneColor;
  // Without the cast, whole-number health would divide to 0 until the bar is full; 30 of 120 must
  // give 0.25.
  const float share = boss->totalHealth > 0 ? static_cast<float>(boss->currentHealth) / boss->totalHealth : 0;
  fill->fillAmount = std::clamp(share, 0.0f, 1.0f);
  immuneMark->SetActive(!attacking);
}

void BossHealthBar::Show(bool shown) {
  if (shown == shown_) return;
  shown_ = shown;
  for (const auto& part : parts)
    if (platform::SceneObject* object = part.Get()) object->SetActive(shown);
}
