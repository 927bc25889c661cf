#include "platform/reflect/MessageName.h"

#include <functional>
#include <unordered_set>

namespace platform {

namespace {

struct TextHash {
  using is_transparent = void;
  size_t operator()(std::string_view text) const { return std::hash<std::string_view>{}(text); }
};

}  // namespace

MessageName::MessageName(std::string_view text) {
  // A node set: the kept strings never move.
  static std::unordered_set<std::string, TextHash, std::equal_to<>> names;
  auto found = names.find(text);
  if (found == names.end()) found = names.emplace(text).first;
  text_ = &*found;
}

}  // namespace platform
