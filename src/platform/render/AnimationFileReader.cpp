/*
 * Tracks the place being read as a growing path and puts it, after the file name, in front of each
 * error. Entering a field or index remembers the path's old length and leaving cuts back to it, so
 * each enter needs its own Leave.
 */
#include "platform/render/AnimationFileReader.h"

#include "platform/base/DataJson.h"

namespace platform {

const nlohmann::json* AnimationFileReader::ListMember(const nlohmann::json& json, const char* name) {
  // Static, so the pointer returned for an absent member stays valid after the call.
  static const nlohmann::json empty = nlohmann::json::array();
  const auto found = json.find(name);
  if (found == json.end()) return &empty;
  if (found->is_array()) return &*found;
  EnterField(name);
  Fail("expected a list, got " + Excerpt(*found));
  Leave();
  return nullptr;
}

bool AnimationFileReader::ExpectObject(const nlohmann::json& json) {
  if (json.is_object()) return true;
  Fail("expected an object, got " + Excerpt(json));
  return false;
}

void AnimationFileReader::Fail(std::string message) {
  errors_.push_back(file_ + ": " + (where_.empty() ? "" : where_ + ": ") + message);
}

void AnimationFileReader::EnterField(std::string_view name) {
  marks_.push_back(where_.size());
  if (!where_.empty()) where_ += ".";
  where_ += name;
}

void AnimationFileReader::EnterIndex(size_t index) {
  // From "tracks", entering index 1 stores 6 and gives "tracks[1]"; Leave resizes to 6 again.
  marks_.push_back(where_.size());
  where_ += "[" + std::to_string(index) + "]";
}

void AnimationFileReader::Leave() {
  where_.resize(marks_.back());
  marks_.pop_back();
}

}  // namespace platform
