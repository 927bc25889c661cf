#pragma once
// The stored settings as text: one JSON object of ints, floats and strings. Reading is forgiving of
// damage inside a value (a number beyond the double range, text that is not UTF-8, anything the store
// cannot hold): that member alone is left out and named, so one bad value never costs the others.

#include <map>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace platform {

using StoredValue = std::variant<int, float, std::string>;
using StoredValues = std::map<std::string, StoredValue, std::less<>>;

struct SettingsText {
  StoredValues values;
  std::vector<std::string> badValues;  // "key 'Volume' is a number beyond the double range"
};

// False, with `why`, when the text is not an object of members at all.
bool ParseSettingsText(std::string_view text, SettingsText& parsed, std::string& why);

// The text a save writes; reading it back gives the same values.
std::string SettingsTextOf(const StoredValues& values);
// What one member adds to that text, at most: the store refuses a value that would make its file too large.
std::size_t StoredBytesOf(std::string_view key, const StoredValue& value);

}  // namespace platform
