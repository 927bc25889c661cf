#pragma once
// Scenes: loading a scene by name (assets/scenes/<Name>.json). A requested load happens at the end of the
// frame: the scene's objects go (those kept across scenes stay), then the new scene's objects enter.
// A load may name an entry, a word the scene's components read as they start (which menu opens first,
// say); it belongs to the load, so a replay's start state holds it.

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

  struct Request {
    std::string name;
    std::string entry;  // empty: the scene's own start
  };

  static void Load(std::string_view name, std::string_view entry = {}) {
    Current().requested_ = {std::string(name), std::string(entry)};
  }
  static const std::string& ActiveName() { return Current().active_.name; }
  // The entry the active scene was loaded with; empty when none was named.
  static const std::string& Entry() { return Current().active_.entry; }
  bool LoadPending() const { return !requested_.name.empty(); }

  // The scene a load asked for, which the engine loads at the frame's end; the request is done with.
  Request TakeRequest() { return std::exchange(requested_, {}); }
  // A broken or missing scene is logged with every error and leaves the current scene as it is.
  bool LoadNow(const Request& request);

 private:
  World& world_;
  const Resources& resources_;
  Templates& templates_;
  Clock& clock_;
  Request active_;
  Request requested_;
};

}  // namespace platform
