#pragma once
// The real gameplay scene with a run started and the character on the ground, for the avatar's tests.

#include "player/FixedJoystick.h"
#include "player/GunController.h"
#include "player/PlayerBodyDecorator.h"
#include "support/GameplayScene.h"

namespace test {

class PlayerSceneTest : public GameplayScene {
 protected:
  void SetUp() override {
    GameplayScene::SetUp();
    game->PlayerStart();
    harness.Frames(30);  // standing on the ground
  }
  void FindTheScene() override {
    GameplayScene::FindTheScene();
    gun = platform::Find("Gun")->GetComponent<GunController>();
    pose = platform::Find("Player")->GetComponent<PlayerBodyDecorator>();
    stick = platform::Find("Canvas/UIRoot/AimJoystick")->GetComponent<FixedJoystick>();
  }

  // A finger held on the stick at that offset from its centre, in screen pixels.
  void HoldStick(glm::vec2 offset) {
    stick->OnPointerDown({platform::PointerEvent::Phase::Down, 0, stick->background->ScreenRect().Centre() + offset});
  }
  void ReleaseStick() { stick->OnPointerUp({platform::PointerEvent::Phase::Up, 0, {0, 0}}); }

  GunController* gun = nullptr;
  PlayerBodyDecorator* pose = nullptr;
  FixedJoystick* stick = nullptr;
};

}  // namespace test
