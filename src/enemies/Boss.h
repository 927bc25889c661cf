#pragma once
// One entry of the boss list: the model in the scene, the two score thresholds, health and where it is
// in its run (waiting, stalking, attacking, defeated).

#include <glm/vec3.hpp>

#include "platform/object/Ref.h"
#include "platform/object/SceneObject.h"

struct Boss {
  platform::Ref<platform::SceneObject> model;
  int scoreTrigger_Stalk = 500;
  int scoreTrigger_Attack = 1000;
  int currentHealth = 0;
  int totalHealth = 1000;
  glm::vec3 initialPosition{0.0f};
  bool bossIsActive = false;
  bool bossIsDefeated = false;
  int phase = -1;  // -1 until it attacks, 1 from then on until a reset

  static void Bind();
};
