#pragma once
// AnimationLibrary: controllers (assets/animations/<Name>.json) and clips (assets/animations/clips/
// <Name>.json), each read once on first use and shared. A missing or broken file is logged once, the
// first time it is asked for, and stays missing.

#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>

#include "platform/render/AnimationClip.h"
#include "platform/render/AnimatorController.h"

namespace platform {

class Resources;

class AnimationLibrary {
 public:
  explicit AnimationLibrary(const Resources& resources) : resources_(resources) {}

  // Null when missing or broken.
  const AnimatorController* Controller(std::string_view name);
  const AnimationClip* Clip(std::string_view name);

  // Logs `message` as an error the first time it comes up: a problem an animator meets at every state
  // start (a missing path, an unknown state) is told once.
  void ReportOnce(std::string message);

 private:
  // The one of that name, read from <folder><name>.json on first use (a later look-up builds no string).
  template <class Loaded, class Load>
  const Loaded* Find(std::map<std::string, std::unique_ptr<Loaded>, std::less<>>& loaded,
                     std::string_view name, std::string_view folder, const char* kind, Load&& load);

  const Resources& resources_;
  std::map<std::string, std::unique_ptr<AnimatorController>, std::less<>> controllers_;  // null: broken
  std::map<std::string, std::unique_ptr<AnimationClip>, std::less<>> clips_;             // null: broken
  std::set<std::string, std::less<>> reported_;
};

}  // namespace platform
