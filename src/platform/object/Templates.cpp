/*
 * Loads a template the first time its name is asked for and answers later calls from memory,
 * whether that load succeeded or failed. Reading a template may ask for the templates inside it,
 * so Get can be entered again through the reader; the stack of names in loading_ stops cycles and
 * overlong chains. Loaded trees stay owned here, and callers get a plain pointer.
 */
#include "platform/object/Templates.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "platform/base/DataJson.h"
#include "platform/base/Log.h"
#include "platform/base/Resources.h"
#include "platform/object/ObjectFileReader.h"

namespace platform {

Templates::~Templates() = default;

SceneObject* Templates::Get(std::string_view name) {
  if (auto found = loaded_.find(name); found != loaded_.end()) return found->second.get();
  if (failed_.contains(name)) return nullptr;
  const std::string file = "templates/" + std::string(name) + ".json";
  // If A holds B and B holds A, loading_ is A, B when A is asked for again, and that inner call
  // gets null.
  if (std::find(loading_.begin(), loading_.end(), name) != loading_.end()) {
    Log::Error(file + ": the template contains itself");
    return nullptr;
  }
  // With 32 names on the stack, a 33rd is refused.
  if (loading_.size() >= kDeepestChain) {
    Log::Error(file + ": templates nest deeper than " + std::to_string(kDeepestChain) + ", from " + loading_.front() +
               " to " + std::string(name));
    return nullptr;
  }

  std::vector<std::unique_ptr<SceneObject>> roots;
  loading_.emplace_back(name);
  std::string problem;
  if (const auto text = resources_.ReadFile(file, DataFileLimit::kTemplate, problem); !text) {
    Log::Error(file + ": " + (problem.empty() ? "template not found under " + resources_.Root().string() : problem));
  } else if (std::optional<nlohmann::json> json = ParseDataJson(*text, problem); !json) {
    Log::Error(file + ": " + problem);
  } else {
    try {
      ObjectFileReader reader(file, *this, nullptr);
      if (!reader.ReadObjects(nlohmann::json::array({std::move(*json)}), roots))
        for (const auto& error : reader.Errors()) Log::Error(error);
    } catch (const nlohmann::json::exception& error) {
      Log::Error(file + ": not valid JSON: " + error.what());
    }
  }
  loading_.pop_back();

  if (roots.empty()) {
    failed_.emplace(name);
    return nullptr;
  }
  return loaded_.emplace(std::string(name), std::move(roots.front())).first->second.get();
}

}  // namespace platform
