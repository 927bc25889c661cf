#pragma once
// ClipLibrary: the clips of the game's sounds.json by name. The file is read when the library is made (a
// broken one is logged once and gives no clips); a clip is synthesised the first time it is asked for,
// which happens while a scene loads, and kept for the rest of the run. A library for a run where nothing
// is heard makes clips that know only their length.

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "platform/audio/AudioClip.h"
#include "platform/audio/SoundFile.h"

namespace platform {

class Resources;

class ClipLibrary {
 public:
  static constexpr std::string_view kFileName = "sounds.json";

  enum class Samples { Made, Skipped };

  ClipLibrary(const Resources& resources, Samples samples);

  // Null when there is no such clip, with the reason in `why` (empty when sounds.json was already
  // reported broken).
  const AudioClip* Find(std::string_view name, std::string& why);

 private:
  enum class FileState { Missing, Broken, Read };

  Samples samples_;
  FileState state_ = FileState::Missing;
  ClipRecipes recipes_;
  std::map<std::string, std::unique_ptr<AudioClip>, std::less<>> clips_;
};

}  // namespace platform
