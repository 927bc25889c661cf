#pragma once
// AnimationFileReader: reads the values of one animation file through the registry's types (so that
// vectors and colours read as they do in scenes) and keeps the place being read, so that every error
// names the file and where in it: "animations/clips/Run.json: tracks[1].keys[0]: expected a number".

#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "platform/reflect/TypeDesc.h"
#include "platform/reflect/Types.h"

namespace platform {

class AnimationFileReader final : public DataReader {
 public:
  explicit AnimationFileReader(std::string file) : file_(std::move(file)) {}

  const std::string& File() const { return file_; }
  bool Failed() const { return !errors_.empty(); }
  const std::vector<std::string>& Errors() const { return errors_; }

  // Reads `json` as a T; false (with an error) when it does not fit.
  template <class T>
  bool Read(const nlohmann::json& json, T& out) {
    const size_t before = errors_.size();
    TypeOf<T>().Read(&out, json, *this);
    return errors_.size() == before;
  }
  // The member `name` of the object `json`; an absent one is an error only when `required`.
  template <class T>
  bool ReadMember(const nlohmann::json& json, const char* name, T& out, bool required) {
    const auto found = json.find(name);
    if (found == json.end()) {
      if (required) Fail(std::string("missing \"") + name + "\"");
      return !required;
    }
    EnterField(name);
    const bool read = Read(*found, out);
    Leave();
    return read;
  }
  // Calls `readOne` on each element of the list member `name` of `json` (absent: an empty list).
  template <class ReadOne>
  void ReadListMember(const nlohmann::json& json, const char* name, ReadOne&& readOne) {
    const nlohmann::json* list = ListMember(json, name);
    if (!list) return;
    EnterField(name);
    for (size_t i = 0; i < list->size(); ++i) {
      EnterIndex(i);
      readOne((*list)[i]);
      Leave();
    }
    Leave();
  }
  // An error unless `json` is an object.
  bool ExpectObject(const nlohmann::json& json);

  void DeferReference(const TypeDesc&, void*, std::string) override { Fail("references have no place here"); }
  void Fail(std::string message) override;
  void EnterField(std::string_view name) override;
  void EnterIndex(size_t index) override;
  void Leave() override;

 private:
  // Null (with an error) when the member is there but no list.
  const nlohmann::json* ListMember(const nlohmann::json& json, const char* name);

  std::string file_;
  std::string where_;
  std::vector<size_t> marks_;
  std::vector<std::string> errors_;
};

}  // namespace platform
