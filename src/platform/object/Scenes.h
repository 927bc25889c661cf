#pragma once
// Scenes: loading a scene by name (assets/scenes/<Name>.json). A requested load happens at the end of the
// frame: the scene's objects go (those kept across scenes stay), then the new scene's objects enter.

#include <string>
#include <utility>
#include <string_view>

#include "platform/base/Current.h"

namespace platform {

class World;
class Resources;
class Templates;
class Clock;

class Scenes : public CurrentService<Scenes> {
 public:
  Scenes(World& world, const Resources& resources, Templates& templates, Clock& clock)
      : world_(world), resources_(resources), templates_(templates), clock_(clock) {}

  static void Load(std::string_view name) { Current().requested_ = name; }
  static const std::string& ActiveName() { return Current().active_; }
  bool LoadPending() const { return !requested_.empty(); }

  // The scene a load asked for, which the engine loads at the frame's end; the request is done with.
  std::string TakeRequest() { return std::exchange(requested_, {}); }
  // A broken or missing scene is logged with every error and leaves the current scene as it is.
  bool LoadNow(std::string_view name);

 private:
  World& world_;
  const Resources& resources_;
  Templates& templates_;
  Clock& clock_;
  std::string active_;
  std::string requested_;
};

}  // namespace platform
