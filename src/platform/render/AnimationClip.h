#pragma once
// AnimationClip: keyframed tracks on the objects under an animator, and events at times that call an
// operation on the animator's object or one under it. Read from assets/animations/clips/<Name>.json (see
// AnimationClipLoader.h), shared by every animator that plays it.

#include <glm/vec4.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/reflect/Value.h"

namespace platform {

// What a track drives on its object. Every value is held as a vec4: position and scale in xyz, the
// rotation about z (degrees) in x, colours as rgba, the active flag as x (1 or 0).
enum class TrackProperty { Position, Rotation, Scale, RendererColor, ImageColor, Active };

std::string_view TrackPropertyName(TrackProperty property);
std::optional<TrackProperty> ParseTrackProperty(std::string_view name);

struct Keyframe {
  float time;
  glm::vec4 value;
};

struct AnimationTrack {
  std::string path;  // "" for the animator's object, "Hand/Tip" for a descendant by child names
  TrackProperty property;
  std::vector<Keyframe> keys;  // in time order, at least one

  // Linear between keys and held beyond the first and the last; the active flag steps at each key.
  glm::vec4 Sample(float time) const;
};

struct ClipEvent {
  float time;
  std::string path;     // as a track's path: "" for the animator's object
  std::string message;  // "Name": a named message to every component there; "Type.Name": that component's
  Value argument;       // none, or one plain value

  bool CallsOneComponent() const { return message.find('.') != std::string::npos; }
};

struct AnimationClip {
  std::string file;  // for errors: "animations/clips/Run.json"
  float length = 0;
  std::vector<AnimationTrack> tracks;
  std::vector<ClipEvent> events;  // in time order
};

}  // namespace platform
