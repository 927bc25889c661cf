/*
 * Turns the text lines of a view listing into things the bot can reason about, and looks them up
 * by id or tag. A line is cut into key=value fields one at a time, each step consuming the front
 * of the same string view. A line that breaks the format gives no thing at all rather than a
 * half-filled one.
 */
#include "bot/Sight.h"

#include <charconv>
#include <cstdlib>

// The pointer leads into `things`, so it holds only until that vector changes or goes away.
const SeenThing* Sight::Find(std::string_view id) const {
  for (const SeenThing& thing : things)
    if (thing.id == id) return &thing;
  return nullptr;
}

const SeenThing* Sight::FirstTagged(std::string_view tag) const {
  for (const SeenThing& thing : things)
    if (thing.tag == tag) return &thing;
  return nullptr;
}

namespace {

// The whole text must be the number: "12" gives 12, while "12x", an empty text or an overflowing
// count fails.
bool ParseCount(std::string_view text, size_t& count) {
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), count);
  return error == std::errc() && end == text.data() + text.size();
}

// The next "key=value" of the line (a quoted value with its escapes undone); false at the end.
bool NextField(std::string_view& rest, std::string& key, std::string& value) {
  while (rest.starts_with(' ')) rest.remove_prefix(1);
  if (rest.empty()) return false;
  const size_t equals = rest.find('=');
  // Leaves `rest` unconsumed, which is how the caller tells malformed text from the end of the
  // line.
  if (equals == std::string_view::npos) return false;
  key = rest.substr(0, equals);
  rest.remove_prefix(equals + 1);
  value.clear();
  if (!rest.starts_with('"')) {
    const size_t space = rest.find(' ');
    value = rest.substr(0, space);
    rest.remove_prefix(space == std::string_view::npos ? rest.size() : space);
    return true;
  }
  rest.remove_prefix(1);
  while (!rest.empty() && rest.front() != '"') {
    // Dropping the backslash takes the next character as it is, so an escaped quote does not end
    // the value.
    if (rest.front() == '\\' && rest.size() > 1) rest.remove_prefix(1);
    value += rest.front();
    rest.remove_prefix(1);
  }
  if (rest.empty()) return false;  // no closing quote
  rest.remove_prefix(1);
  return true;
}

bool ParseFloat(const std::string& text, float& number) {
  char* end = nullptr;
  number = std::strtof(text.c_str(), &end);
  return !text.empty() && end == text.c_str() + text.size();
}

}  // namespace

std::optional<size_t> ParseListHeader(std::string_view line) {
  for (const std::string_view word : {std::string_view("view "), std::string_view("find ")}) {
    if (!line.starts_with(word)) continue;
    line.remove_prefix(word.size());
    size_t count = 0;
    if (ParseCount(line.substr(0, line.find(' ')), count)) return count;
  }
  return std::nullopt;
}

std::optional<SeenThing> ParseObjectLine(std::string_view line) {
  constexpr std::string_view kStart = "object ";
  if (!line.starts_with(kStart)) return std::nullopt;
  line.remove_prefix(kStart.size());
  SeenThing thing;
  std::string key, value;
  int found = 0;
  while (NextField(line, key, value)) {
    float number = 0;
    if (key == "id") thing.id = value, found |= 1;
    else if (key == "name") thing.name = value, found |= 2;
    else if (key == "tag") thing.tag = value, found |= 4;
    else if (key == "health") thing.health = std::atoi(value.c_str());
    else if (!ParseFloat(value, number)) return std::nullopt;
    else if (key == "x") thing.centre.x = number, found |= 8;
    else if (key == "y") thing.centre.y = number, found |= 16;
    else if (key == "w") thing.size.x = number, found |= 32;
    else if (key == "h") thing.size.y = number, found |= 64;
  }
  // Each required field sets its own bit, and 1+2+4+8+16+32+64 = 127 means all seven came; a
  // repeated field cannot stand in for another. Health is optional and sets none.
  if (found != 127 || !line.empty()) return std::nullopt;
  return thing;
}
