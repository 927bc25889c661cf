#pragma once
// A ground enemy built into a segment: waits at home until it comes into view, then charges (kind 0
// rises, kind 1 walks left) for a limited distance; it goes back home and off when it leaves the view
// or is switched off. The ground controller kills it (GroundEnemies.cpp).

#include <vector>

#include <glm/vec3.hpp>

#include "platform/object/Component.h"
#include "platform/object/Ref.h"

class GroundEnemyController : public platform::Component {
 public:
  static void Bind();

  static constexpr int kRises = 0;
  static constexpr int kWalksLeft = 1;

  int type = kRises;
  bool move = false;
  float moveSpeed = 0.1f;
  float maxMoveRange = 4;
  glm::vec3 initailPosition{0.0f};  // home, relative to the segment
  std::vector<platform::Ref<platform::SceneObject>> legs;

  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnFrame() override;

  void Trigger_OnBecameVisible();
  void Trigger_OnBecameInvisible();
  // The legs are thrown off; nothing in the game calls it.
  void ExecuteDeath();

 private:
  void GoHome() const;
};
