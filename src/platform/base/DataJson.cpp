#include "platform/base/DataJson.h"

namespace platform {

namespace {

constexpr size_t kLongestExcerpt = 60;

// The byte where the text first nests deeper than the limit, outside strings; npos when it never does.
size_t TooDeepAt(std::string_view text) {
  int depth = 0;
  bool inString = false;
  for (size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (inString) {
      if (c == '\\') ++i;
      else if (c == '"') inString = false;
    } else if (c == '"') {
      inString = true;
    } else if (c == '[' || c == '{') {
      if (++depth > kDeepestDataJson) return i;
    } else if (c == ']' || c == '}') {
      --depth;
    }
  }
  return std::string_view::npos;
}

}  // namespace

std::optional<nlohmann::json> ParseDataJson(std::string_view text, std::string& error) {
  if (const size_t at = TooDeepAt(text); at != std::string_view::npos) {
    error = "nests deeper than " + std::to_string(kDeepestDataJson) + " levels at byte " + std::to_string(at);
    return std::nullopt;
  }
  try {
    return nlohmann::json::parse(text);
  } catch (const nlohmann::json::exception& problem) {  // not only syntax: a number too large for a double too
    error = std::string("not valid JSON: ") + problem.what();
    return std::nullopt;
  }
}

std::string Excerpt(const nlohmann::json& value) {
  std::string text = value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
  if (text.size() <= kLongestExcerpt) return text;
  // Cut between characters, not inside one.
  size_t end = kLongestExcerpt;
  while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
  text.resize(end);
  return text + "...";
}

}  // namespace platform
