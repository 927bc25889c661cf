#pragma once
// Project: the game-wide settings of assets/project.json.

#include <glm/vec2.hpp>
#include <string>

namespace platform {

class Resources;

struct Project {
  std::string firstScene = "Intro";
  double physicsStep = 0.02;
  glm::vec2 referenceScreen{1920.0f, 1080.0f};
  glm::vec2 gravity{0.0f, -9.81f};

  // Missing or broken settings are logged and keep their defaults.
  static Project Load(const Resources& resources);
};

}  // namespace platform
