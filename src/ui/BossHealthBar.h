#pragma once
// The health bar of the boss in play, at the top of the HUD: hidden while no boss is in play, full and
// cold with a shield mark while the boss stalks and cannot be hurt, and in the attack colour, emptying
// with every hit, once it attacks.

#include <vector>

#include "platform/object/Component.h"
#include "platform/object/Ref.h"
#include "platform/reflect/Color.h"

class BossController;
namespace platform {
class Image;
}

class BossHealthBar : public platform::Component {
 public:
  static void Bind();

  platform::Ref<BossController> bosses;
  platform::Ref<platform::Image> fill;
  platform::Ref<platform::SceneObject> immuneMark;
  std::vector<platform::Ref<platform::SceneObject>> parts;  // shown while a boss is in play
  platform::Color immuneColor{0.55f, 0.62f, 0.75f, 1.0f};
  platform::Color attackColor{0.91f, 0.16f, 0.24f, 1.0f};

  void OnFrame() override;

 private:
  void Show(bool shown);
  bool shown_ = true;  // as the scene has it until the first frame
};
