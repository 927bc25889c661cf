#pragma once
// Templates: stored scene objects (assets/templates/<Name>.json), loaded on first use and kept. A template
// lives outside the world: no hooks run on it; copies of it enter the world.

#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>

#include "platform/base/Current.h"
#include "platform/object/SceneObject.h"

namespace platform {

class Resources;

class Templates : public CurrentService<Templates> {
 public:
  explicit Templates(const Resources& resources) : resources_(resources) {}
  ~Templates();

  // Null (and logged once) when the template is missing or broken.
  SceneObject* Get(std::string_view name);

 private:
  const Resources& resources_;
  std::map<std::string, std::unique_ptr<SceneObject>, std::less<>> loaded_;
  std::set<std::string, std::less<>> failed_;
  std::set<std::string, std::less<>> loading_;  // to refuse templates that contain themselves
};

}  // namespace platform
