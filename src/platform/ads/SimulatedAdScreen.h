#pragma once
// SimulatedAdScreen: the full-screen panel of the simulated network's shown ad, an interface of its
// own drawn over the game, kept across scenes until closed. It counts down kAdSeconds of real time;
// a rewarded video pays when the count ends. Its close control (or Close) ends the ad at any time.

#include <glm/vec2.hpp>

#include "platform/gui/Text.h"
#include "platform/object/Component.h"
#include "platform/object/Ref.h"

namespace platform {

class SceneObject;
class SimulatedAdNetwork;

class SimulatedAdScreen : public Component {
 public:
  static void Bind();
  // Builds the panel and enters it into the current world.
  static SceneObject& Open(SimulatedAdNetwork& network, bool rewarded, double realNow);

  void OnFrame() override;
  void Close();

 private:
  friend class SimulatedAdNetwork;
  void ShowSecondsLeft(int seconds);

  SimulatedAdNetwork* network_ = nullptr;
  bool rewarded_ = false;
  double openedAt_ = 0;
  int secondsShown_ = -1;
  Ref<Text> countdown_;
};

}  // namespace platform
