/*
 * Converts track properties to and from their file names through one shared table, and samples a
 * track at a time. Sampling searches the sorted keys by halves, then holds, steps or blends
 * between the two neighbours.
 */
#include "platform/render/AnimationClip.h"

#include <algorithm>
#include <array>
#include <glm/common.hpp>
#include <utility>

namespace platform {

namespace {

constexpr std::array<std::pair<TrackProperty, std::string_view>, 6> kPropertyNames{{
    {TrackProperty::Position, "position"},
    {TrackProperty::Rotation, "rotation"},
    {TrackProperty::Scale, "scale"},
    {TrackProperty::RendererColor, "rendererColor"},
    {TrackProperty::ImageColor, "imageColor"},
    {TrackProperty::Active, "active"},
}};

}  // namespace

std::string_view TrackPropertyName(TrackProperty property) {
  for (const auto& [value, name] : kPropertyNames)
    if (value == property) return name;
  return "?";
}

std::optional<TrackProperty> ParseTrackProperty(std::string_view name) {
  for (const auto& [value, propertyName] : kPropertyNames)
    if (propertyName == name) return value;
  return std::nullopt;
}

glm::vec4 AnimationTrack::Sample(float time) const {
  // Finds the first key strictly later than `time`, so a key counts from its own time on. With
  // keys 0 -> 1 and 0.4 -> 3, time 0.1 is a quarter of the way and gives 1.5.
  const auto after = std::upper_bound(keys.begin(), keys.end(), time,
                                      [](float t, const Keyframe& key) { return t < key.time; });
  // Before the first key its value is held; this dereference relies on the track having a key.
  if (after == keys.begin()) return after->value;
  const Keyframe& before = *std::prev(after);
  if (after == keys.end() || property == TrackProperty::Active) return before.value;
  // before.time <= time < after->time, so the span is never zero.
  return glm::mix(before.value, after->value, (time - before.time) / (after->time - before.time));
}

}  // namespace platform
