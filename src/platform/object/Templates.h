#pragma once
// Templates: stored scene objects (assets/templates/<Name>.json), loaded on first use and kept. A template
// lives outside the world: no hooks run on it; copies of it enter the world.

#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/Current.h"
#include "platform/object/SceneObject.h"

namespace platform {

class Resources;

class Templates : public CurrentService<Templates> {
 public:
  explicit Templates(const Resources& resources) : resources_(resources) {}
  ~Templates();

  // A template may hold other templates, up to this many inside each other.
  static constexpr size_t kDeepestChain = 32;

  // Null (and logged once) when the template is missing or broken.
  SceneObject* Get(std::string_view name);

 private:
  const Resources& resources_;
  std::map<std::string, std::unique_ptr<SceneObject>, std::less<>> loaded_;
  std::set<std::string, std::less<>> failed_;
  // The templates being loaded, each inside the one before: to refuse a template that contains itself, and
  // chains so long that loading them would overflow the stack.
  std::vector<std::string> loading_;
};

}  // namespace platform
