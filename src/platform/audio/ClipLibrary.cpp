/*
 * Reads the recipes once in the constructor and turns each into a clip on its first Find, serving
 * later calls from clips_. The constructor leaves its outcome in state_, which Find uses to word
 * the reason when a name has no recipe.
 */
#include "platform/audio/ClipLibrary.h"

#include "platform/base/Log.h"
#include "platform/base/Resources.h"
#include "platform/audio/Synthesizer.h"

namespace platform {

ClipLibrary::ClipLibrary(const Resources& resources, Samples samples) : samples_(samples) {
  std::string error;
  const auto text = resources.ReadFile(kFileName, DataFileLimit::kSounds, error);
  if (!text) {
    // No text and no error leaves the state at Missing, which is not logged: a game may have no
    // sounds.
    if (error.empty()) return;
    state_ = FileState::Broken;
    Log::Error(std::string(kFileName) + ": " + error + "; the game goes on without sound");
    return;
  }
  if (!ReadClipRecipes(*text, recipes_, error)) {
    state_ = FileState::Broken;
    Log::Error(std::string(kFileName) + ": " + error + "; the game goes on without sound");
    return;
  }
  state_ = FileState::Read;
}

const AudioClip* ClipLibrary::Find(std::string_view name, std::string& why) {
  if (const auto clip = clips_.find(name); clip != clips_.end()) return clip->second.get();
  const auto recipe = recipes_.find(name);
  if (recipe == recipes_.end()) {
    switch (state_) {
      case FileState::Missing:
        why = "no clip \"" + std::string(name) + "\": there is no " + std::string(kFileName);
        break;
      case FileState::Read:
        why = std::string(kFileName) + " has no clip \"" + std::string(name) + "\"";
        break;
      case FileState::Broken:
        why.clear();  // told once, when the file was read
        break;
    }
    return nullptr;
  }
  std::vector<float> samples = samples_ == Samples::Made ? Synthesize(recipe->second) : std::vector<float>{};
  // The length comes from the recipe and not from the samples, so a clip without samples still
  // reports its real duration.
  auto clip = std::make_unique<AudioClip>(std::string(name), SampleCount(recipe->second), std::move(samples));
  // Entries are never removed, so the returned pointer stays valid as long as the library lives.
  return clips_.emplace(std::string(name), std::move(clip)).first->second.get();
}

}  // namespace platform
