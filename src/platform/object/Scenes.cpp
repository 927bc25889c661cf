/*
 * Builds the whole new scene as detached trees before touching the world, so each failure is
 * logged and returns false with the current scene intact. Only once reading has succeeded are the
 * old objects destroyed and the new trees entered.
 */
#include "platform/object/Scenes.h"

#include <nlohmann/json.hpp>

#include "platform/base/DataJson.h"
#include "platform/base/Log.h"
#include "platform/base/Resources.h"
#include "platform/base/Trace.h"
#include "platform/object/ObjectFileReader.h"
#include "platform/object/World.h"
#include "platform/time/Clock.h"

namespace platform {

bool Scenes::LoadNow(const Request& request) {
  const std::string& name = request.name;
  const std::string file = "scenes/" + std::string(name) + ".json";
  std::string problem;
  const auto text = resources_.ReadFile(file, DataFileLimit::kScene, problem);
  if (!text) {
    // An empty problem with no text is reported as a missing file; otherwise the reader's own
    // message is logged.
    Log::Error(file + ": " + (problem.empty() ? "scene not found under " + resources_.Root().string() : problem));
    return false;
  }
  std::optional<nlohmann::json> json = ParseDataJson(*text, problem);
  if (!json) {
    Log::Error(file + ": " + problem);
    return false;
  }
  // Owns the trees until Enter takes them, so an early return frees whatever was partly built.
  std::vector<std::unique_ptr<SceneObject>> roots;
  try {
    if (!json->is_object() || !json->contains("objects")) {
      Log::Error(file + ": a scene file is an object with an \"objects\" list");
      return false;
    }
    ObjectFileReader reader(file, templates_, &world_);
    if (!reader.ReadObjects((*json)["objects"], roots)) {
      for (const auto& error : reader.Errors()) Log::Error(error);
      Log::Error(file + ": scene not loaded; the current scene stays");
      return false;
    }
  } catch (const nlohmann::json::exception& error) {
    Log::Error(file + ": not valid JSON: " + error.what());
    return false;
  }

  Trace::Write([&] { return "load scene " + name + (request.entry.empty() ? "" : " at " + request.entry); });
  world_.DestroySceneObjects();
  // Set between destroying and entering: hooks of departing objects still see the old name and
  // entry, while OnCreate, run inside Enter, sees the new.
  active_ = request;
  clock_.SceneLoaded();
  world_.Enter(std::move(roots));
  return true;
}

}  // namespace platform
