#include "platform/object/Templates.h"

#include <nlohmann/json.hpp>

#include "platform/base/Log.h"
#include "platform/base/Resources.h"
#include "platform/object/ObjectFileReader.h"

namespace platform {

Templates::~Templates() = default;

SceneObject* Templates::Get(std::string_view name) {
  if (auto found = loaded_.find(name); found != loaded_.end()) return found->second.get();
  if (failed_.contains(name)) return nullptr;
  const std::string file = "templates/" + std::string(name) + ".json";
  if (loading_.contains(name)) {
    Log::Error(file + ": the template contains itself");
    return nullptr;
  }

  std::vector<std::unique_ptr<SceneObject>> roots;
  loading_.emplace(name);
  const auto text = resources_.ReadFile(file);
  if (!text) {
    Log::Error(file + ": template not found under " + resources_.Root().string());
  } else {
    try {
      ObjectFileReader reader(file, *this, nullptr);
      if (!reader.ReadObjects(nlohmann::json::array({nlohmann::json::parse(*text)}), roots))
        for (const auto& error : reader.Errors()) Log::Error(error);
    } catch (const nlohmann::json::exception& error) {
      Log::Error(file + ": not valid JSON: " + error.what());
    }
  }
  loading_.erase(loading_.find(name));

  if (roots.empty()) {
    failed_.emplace(name);
    return nullptr;
  }
  return loaded_.emplace(std::string(name), std::move(roots.front())).first->second.get();
}

}  // namespace platform
