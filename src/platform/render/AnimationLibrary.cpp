/*
 * Serves controllers and clips by name from two caches that share one look-up. The first request
 * reads the file, parses it, runs the matching loader and logs the errors the reader gathered;
 * later ones return the stored pointer. Entries are not removed, so the pointers stay valid as
 * long as the library.
 */
#include "platform/render/AnimationLibrary.h"

#include <nlohmann/json.hpp>

#include "platform/base/DataJson.h"
#include "platform/base/Log.h"
#include "platform/base/Resources.h"
#include "platform/render/AnimationClipLoader.h"
#include "platform/render/AnimationFileReader.h"
#include "platform/render/AnimatorControllerLoader.h"

namespace platform {

template <class Loaded, class Load>
const Loaded* AnimationLibrary::Find(std::map<std::string, std::unique_ptr<Loaded>, std::less<>>& loaded,
                                     std::string_view name, std::string_view folder, const char* kind,
                                     Load&& load) {
  // A stored null counts as found, which keeps a broken file from being read and logged again.
  if (const auto found = loaded.find(name); found != loaded.end()) return found->second.get();
  const std::string file = std::string(folder) + std::string(name) + ".json";
  std::unique_ptr<Loaded> result;
  std::string problem;
  // An empty `problem` after a failed read is reported as a missing file; otherwise its text is
  // logged.
  if (const auto text = resources_.ReadFile(file, DataFileLimit::kAnimation, problem); !text) {
    Log::Error(file + ": " + (problem.empty() ? std::string(kind) + " not found under " + resources_.Root().string() : problem));
  } else {
    AnimationFileReader reader(file);
    if (std::optional<nlohmann::json> json = ParseDataJson(*text, problem)) {
      // The JSON library throws on a mismatched access. Caught here, that becomes one more error,
      // and `result` stays null.
      try {
        result = load(reader, *json);
      } catch (const nlohmann::json::exception& error) {
        reader.Fail(std::string("not valid JSON: ") + error.what());
      }
    } else {
      reader.Fail(problem);
    }
    for (const std::string& error : reader.Errors()) Log::Error(error);
  }
  // Stored even when null, to remember the failure.
  return loaded.emplace(std::string(name), std::move(result)).first->second.get();
}

const AnimatorController* AnimationLibrary::Controller(std::string_view name) {
  return Find(controllers_, name, "animations/", "animator controller",
              [this](AnimationFileReader& reader, const nlohmann::json& json) {
                // Clips asked for during a controller's load go into the other map, so the look-up
                // in progress is not disturbed.
                return LoadAnimatorController(reader, json,
                                              [this](std::string_view clip) { return Clip(clip); });
              });
}

const AnimationClip* AnimationLibrary::Clip(std::string_view name) {
  return Find(clips_, name, "animations/clips/", "animation clip",
              LoadAnimationClip);
}

void AnimationLibrary::ReportOnce(std::string message) {
  // The insert succeeds only for a message not yet in the set.
  if (reported_.insert(message).second) Log::Error(message);
}

}  // namespace platform
