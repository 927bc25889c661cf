/*
 * Builds a clip from parsed JSON, working down from the clip to its tracks, keys and events. Each
 * helper records problems in the shared reader and drops only the piece that failed, so one load
 * can report several errors. Keys and events are sorted once read, because the default length and
 * later sampling depend on time order. The clip is handed out only if the reader holds no error at
 * the end.
 */
#include "platform/render/AnimationClipLoader.h"

#include <algorithm>

#include "platform/base/DataJson.h"
#include "platform/reflect/Color.h"
#include "platform/render/AnimationFileReader.h"

namespace platform {

namespace {

bool ReadKeyTime(AnimationFileReader& reader, const nlohmann::json& json, float& time) {
  if (!reader.Read(json, time)) return false;
  if (time >= 0) return true;
  reader.Fail("a key's time cannot be negative");
  return false;
}

// Packs each kind of value into the common vec4, filling unused components with 0. The property
// chooses the type read, so the same JSON can fit one track and fail in another.
bool ReadKeyValue(AnimationFileReader& reader, TrackProperty property, const nlohmann::json& json,
                  glm::vec4& out) {
  switch (property) {
    case TrackProperty::Position:
    case TrackProperty::Scale: {
      glm::vec3 vector{0.0f};
      if (!reader.Read(json, vector)) return false;
      out = glm::vec4(vector, 0.0f);
      return true;
    }
    case TrackProperty::Rotation: {
      float degrees = 0;
      if (!reader.Read(json, degrees)) return false;
      out = glm::vec4(degrees, 0.0f, 0.0f, 0.0f);
      return true;
    }
    case TrackProperty::RendererColor:
    case TrackProperty::ImageColor: {
      Color color;
      if (!reader.Read(json, color)) return false;
      out = glm::vec4(color.r, color.g, color.b, color.a);
      return true;
    }
    case TrackProperty::Active: {
      bool active = false;
      if (!reader.Read(json, active)) return false;
      out = glm::vec4(active ? 1.0f : 0.0f, 0.0f, 0.0f, 0.0f);
      return true;
    }
  }
  return false;
}

void ReadKey(AnimationFileReader& reader, TrackProperty property, const nlohmann::json& json,
             AnimationTrack& track) {
  // The size check comes first because json[0] and json[1] are read below without further tests.
  if (!json.is_array() || json.size() != 2) return reader.Fail("expected [time, value], got " + Excerpt(json));
  Keyframe key{0.0f, glm::vec4(0.0f)};
  // The && stops at a bad time, so such a key reports one error and its value is not looked at.
  if (ReadKeyTime(reader, json[0], key.time) && ReadKeyValue(reader, property, json[1], key.value))
    track.keys.push_back(key);
}

bool ReadProperty(AnimationFileReader& reader, const nlohmann::json& json, TrackProperty& property) {
  std::string name;
  if (!reader.ReadMember(json, "property", name, true)) return false;
  if (const auto parsed = ParseTrackProperty(name)) {
    property = *parsed;
    return true;
  }
  // ReadMember has already left the field, so it is entered again to make the error name
  // "property".
  reader.EnterField("property");
  reader.Fail("unknown property \"" + name +
              "\" (position, rotation, scale, rendererColor, imageColor, active)");
  reader.Leave();
  return false;
}

void ReadTrack(AnimationFileReader& reader, const nlohmann::json& json, AnimationClip& clip) {
  if (!reader.ExpectObject(json)) return;
  AnimationTrack track{"", TrackProperty::Position, {}};
  // The property must be known before the keys, since it decides how their values are read.
  if (!reader.ReadMember(json, "path", track.path, true) || !ReadProperty(reader, json, track.property))
    return;
  reader.ReadListMember(json, "keys",
                        [&](const nlohmann::json& key) { ReadKey(reader, track.property, key, track); });
  // Reached with no keys when the list is absent, empty, not a list, or had every key rejected;
  // the last two add this error to the earlier ones.
  if (track.keys.empty()) return reader.Fail("a track needs at least one key");
  // The stable sort keeps keys of equal time in file order. Two keys at 0.4 therefore make a jump:
  // the track blends towards the first and takes the second's value from 0.4 on.
  std::stable_sort(track.keys.begin(), track.keys.end(),
                   [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
  clip.tracks.push_back(std::move(track));
}

void ReadEvent(AnimationFileReader& reader, const nlohmann::json& json, AnimationClip& clip) {
  if (!reader.ExpectObject(json)) return;
  ClipEvent event{0.0f, "", "", {}};
  // An absent path stays "" and an absent argument stays none, as both are optional; the first
  // failing member ends the event.
  if (!reader.ReadMember(json, "time", event.time, true) || !reader.ReadMember(json, "path", event.path, false) ||
      !reader.ReadMember(json, "message", event.message, true) ||
      !reader.ReadMember(json, "argument", event.argument, false))
    return;
  if (event.time < 0) return reader.Fail("an event's time cannot be negative");
  if (event.message.empty()) return reader.Fail("an event needs a message");
  clip.events.push_back(std::move(event));
}

// Looks at the last key and last event only, so it must run after both have been sorted. A clip
// with neither gives 0.
float LastTime(const AnimationClip& clip) {
  float last = 0;
  for (const AnimationTrack& track : clip.tracks)
    if (!track.keys.empty()) last = std::max(last, track.keys.back().time);
  if (!clip.events.empty()) last = std::max(last, clip.events.back().time);
  return last;
}

}  // namespace

std::unique_ptr<AnimationClip> LoadAnimationClip(AnimationFileReader& reader, const nlohmann::json& json) {
  if (!reader.ExpectObject(json)) return nullptr;
  auto clip = std::make_unique<AnimationClip>();
  clip->file = reader.File();
  reader.ReadListMember(json, "tracks",
                        [&](const nlohmann::json& track) { ReadTrack(reader, track, *clip); });
  reader.ReadListMember(json, "events",
                        [&](const nlohmann::json& event) { ReadEvent(reader, event, *clip); });
  // Events of equal time keep their file order.
  std::stable_sort(clip->events.begin(), clip->events.end(),
                   [](const ClipEvent& a, const ClipEvent& b) { return a.time < b.time; });
  const float last = LastTime(*clip);
  // Set before the optional read, so an absent "length" keeps this default and passes the check.
  // With a last key at 0.8, a written length of 0.5 fails and 1.0 leaves 0.2 after it.
  clip->length = last;
  if (reader.ReadMember(json, "length", clip->length, false) && clip->length < last)
    reader.Fail("length " + FormatFloat(clip->length) + " ends before the last key or event, at " +
                FormatFloat(last));
  if (reader.Failed()) return nullptr;
  return clip;
}

}  // namespace platform
