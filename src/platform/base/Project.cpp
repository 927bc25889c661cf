/*
 * Loads the project's settings from project.json over the defaults of a fresh Project. Keys left
 * out keep their defaults, but a missing file, bad JSON or a bad value is logged and gives the
 * defaults for everything. Errors found while reading values, in Load or in ReadAdSettings, are
 * thrown and end in the one catch in Load, so no caller sees an exception from them.
 */
#include "platform/base/Project.h"

#include <cmath>
#include <utility>
#include <nlohmann/json.hpp>

#include "platform/base/BuildSettings.h"
#include "platform/base/DataJson.h"
#include "platform/base/Log.h"
#include "platform/base/Resources.h"

namespace platform {

namespace {

// "ads": {"mode": "none" | "test" | "simulated", "appId", "interstitialUnitId", "videoUnitId"}; without a
// mode the build's holds.
AdSettings ReadAdSettings(const nlohmann::json& json, AdSettings ads) {
  if (json.contains("mode")) {
    const std::string mode = json.at("mode").get<std::string>();
    if (!ParseAdMode(mode, ads.mode))
      throw std::invalid_argument("ads.mode must be \"none\", \"test\" or \"simulated\", not \"" + mode + "\"");
  }
  // An absent key keeps the value passed in; one that is not a string throws, and the whole file
  // is then dropped.
  ads.appId = json.value("appId", ads.appId);
  ads.interstitialUnitId = json.value("interstitialUnitId", ads.interstitialUnitId);
  ads.videoUnitId = json.value("videoUnitId", ads.videoUnitId);
  return ads;
}

}  // namespace

bool ParseAdMode(std::string_view name, AdMode& mode) {
  constexpr std::pair<std::string_view, AdMode> kModes[] = {
      {"none", AdMode::None}, {"test", AdMode::TestPlaceholders}, {"simulated", AdMode::Simulated}};
  for (const auto& [modeName, value] : kModes) {
    if (name != modeName) continue;
    mode = value;
    return true;
  }
  return false;
}

AdMode BuildAdMode() {
  AdMode mode = AdMode::None;
  // ParseAdMode leaves `mode` alone when it does not know the name, so an unknown build setting
  // means None.
  ParseAdMode(BuildSettings::kAdMode, mode);
  return mode;
}

Project Project::Load(const Resources& resources) {
  Project project;
  std::string problem;
  const auto text = resources.ReadFile("project.json", DataFileLimit::kProject, problem);
  if (!text) {
    // An empty `problem` stands for a file that is not there; otherwise it says why the reading
    // failed.
    Log::Error("project.json: " + (problem.empty() ? "missing under " + resources.Root().string() : problem) +
               "; using the defaults");
    return project;
  }
  const std::optional<nlohmann::json> parsed = ParseDataJson(*text, problem);
  if (!parsed) {
    Log::Error("project.json: " + problem + "; using the defaults");
    return project;
  }
  try {
    const nlohmann::json& json = *parsed;
    // value() also throws when the document is not an object, so a file holding just a list ends
    // in the catch below.
    project.firstScene = json.value("firstScene", project.firstScene);
    project.physicsStep = json.value("physicsStep", project.physicsStep);
    if (json.contains("referenceScreen")) {
      // at() throws when an element is missing, so [1080] is an error and not a half-filled size;
      // elements after the second are ignored.
      const auto& screen = json.at("referenceScreen");
      project.referenceScreen = {screen.at(0).get<float>(), screen.at(1).get<float>()};
    }
    if (json.contains("gravity")) {
      const auto& gravity = json.at("gravity");
      project.gravity = {gravity.at(0).get<float>(), gravity.at(1).get<float>()};
    }
    project.layers = json.value("layers", project.layers);
    project.layerCollisions = json.value("layerCollisions", project.layerCollisions);
    if (json.contains("ads")) project.ads = ReadAdSettings(json.at("ads"), project.ads);
    // Written as a negation so that NaN fails along with zero and negative steps; isfinite refuses
    // infinity.
    if (!(project.physicsStep > 0) || !std::isfinite(project.physicsStep))
      throw std::invalid_argument("physicsStep must be a positive number");
  } catch (const std::exception& error) {
    Log::Error(std::string("project.json: ") + error.what() + "; using the defaults");
    // A new Project, because `project` may already hold some values from the file.
    return Project{};
  }
  return project;
}

}  // namespace platform
