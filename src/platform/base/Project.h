#pragma once
// Project: the game-wide settings of assets/project.json.

#include <glm/vec2.hpp>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

class Resources;

// Which ad network a build talks to: none shown, the on-screen test placeholders (no network call), or
// the simulated network of platform/ads.
enum class AdMode { None, TestPlaceholders, Simulated };

// "none", "test" or "simulated"; false for another word.
bool ParseAdMode(std::string_view name, AdMode& mode);
// The mode the game is built with (EMBERLINE_AD_MODE; "none" unless asked for).
AdMode BuildAdMode();

// The ad settings of the build: the mode and the three identifiers the network is given.
struct AdSettings {
  AdMode mode = BuildAdMode();
  std::string appId;
  std::string interstitialUnitId;
  std::string videoUnitId;
};

struct Project {
  std::string firstScene = "Intro";
  double physicsStep = 0.02;
  glm::vec2 referenceScreen{1920.0f, 1080.0f};
  glm::vec2 gravity{0.0f, -9.81f};
  // Collision layers by name; a layer listed in layerCollisions touches only the layers listed with it.
  std::vector<std::string> layers{"Default"};
  std::map<std::string, std::vector<std::string>> layerCollisions;
  AdSettings ads;

  // Missing or broken settings are logged and keep their defaults.
  static Project Load(const Resources& resources);
};

}  // namespace platform
