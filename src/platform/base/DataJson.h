#pragma once
// JSON from the game's data files, read with the limits every loader shares: a nesting limit checked
// before anything recursive walks the value (reading, printing, freeing it), and error messages that
// quote a short excerpt of a value instead of the whole of it.

#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

// Deep enough for a scene's 100 levels of objects (each takes two: the object and its "children").
constexpr int kDeepestDataJson = 256;

// Nothing, with `error` ("not valid JSON: ..." or "nests deeper than 256 levels at byte N"), when the
// text is not JSON or nests too deeply.
std::optional<nlohmann::json> ParseDataJson(std::string_view text, std::string& error);

// At most 60 characters of the value as JSON, with "..." when it is cut.
std::string Excerpt(const nlohmann::json& value);

}  // namespace platform
