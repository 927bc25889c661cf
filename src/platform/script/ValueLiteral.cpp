/*
 * Turns single words of a script into typed values, and throws ScriptError when a word does not
 * fit. ParseValueLiteral chooses the type from the word's form, while the other parsers serve
 * callers that already know what they expect. ParseNumberText does the conversion; the limits on
 * range and finiteness are added here. No state is kept between calls.
 */
#include "platform/script/ValueLiteral.h"

#include <climits>
#include <cmath>

#include "platform/base/NumberText.h"
#include "platform/script/ScriptError.h"
#include "platform/object/World.h"

namespace platform {

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Numbers start with a digit, or a sign or point before one: "-1", ".5", "-.5".
bool LooksLikeNumber(std::string_view text) {
  // Only the start is examined: "-x" is no number and ends up a Symbol, while "1x" goes to
  // ParseNumberLiteral, which judges the rest.
  size_t at = 0;
  if (at < text.size() && text[at] == '-') ++at;
  if (at < text.size() && text[at] == '.') ++at;
  return at < text.size() && IsDigit(text[at]);
}

// An int for an integer literal, a float for one with a point or an exponent.
Value ParseNumberLiteral(std::string_view text) {
  const auto refused = [text](const char* why) { return ScriptError("\"" + std::string(text) + "\" " + why); };
  long long whole;
  // The integer reading is tried first, so that 12 does not become a float. 3000000000 is refused,
  // not turned into a float.
  if (ParseNumberText(text, whole)) {
    if (whole < INT_MIN || whole > INT_MAX) throw refused("is too large for an integer");
    return static_cast<int>(whole);
  }
  float real;
  if (!ParseNumberText(text, real) || !std::isfinite(real)) throw refused("is not a number");
  return real;
}

std::string_view TrimSpaces(std::string_view text) {
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
  return text;
}

// "(1, 2)" or "(1, 2.5, -3)"
Value ParseVector(std::string_view text) {
  const ScriptError notVector("\"" + std::string(text) + "\" is not a vector of 2 or 3 numbers");
  if (!text.ends_with(')')) throw notVector;
  // The caller has seen the '(' and the line above the ')', so there are at least two characters
  // and the subtraction cannot wrap.
  std::string_view rest = text.substr(1, text.size() - 2);
  float axes[3];
  size_t count = 0;
  while (true) {
    const size_t comma = rest.find(',');
    const std::string_view part = TrimSpaces(rest.substr(0, comma));
    // The count is tested before axes is written, so a fourth part throws instead of overrunning
    // the array. An empty part, as in "()" or "(1,,2)", fails the number test.
    if (count == 3 || !LooksLikeNumber(part)) throw notVector;
    ParseNumberLiteral(part).AsNumber(axes[count++]);
    if (comma == std::string_view::npos) break;
    rest.remove_prefix(comma + 1);
  }
  if (count == 2) return glm::vec2(axes[0], axes[1]);
  if (count == 3) return glm::vec3(axes[0], axes[1], axes[2]);
  throw notVector;
}

}  // namespace

Value ParseValueLiteral(const ScriptWord& word, const World& world) {
  const std::string& text = word.text;
  // Must come first: a quoted "true", "12" or "@door" stays text.
  if (word.quoted) return text;
  if (text == "true") return true;
  if (text == "false") return false;
  if (text == "null") return {};
  if (text.starts_with('(')) return ParseVector(text);
  if (LooksLikeNumber(text)) return ParseNumberLiteral(text);
  if (text.starts_with('@')) {
    SceneObject* object = world.Find(std::string_view(text).substr(1));
    if (!object) throw ScriptError("no object matches " + text.substr(1));
    return Ref<SceneObject>(object);
  }
  // Whatever matched nothing above lands here, so "True" is a Symbol, not a bool or an error.
  return Symbol{text};
}

long long ParseWholeNumber(const ScriptWord& word, long long min, long long max) {
  long long number;
  if (!ParseNumberText(std::string_view(word.text), number))
    throw ScriptError("\"" + word.text + "\" is not a whole number");
  // Both ends are allowed.
  if (number < min || number > max)
    throw ScriptError(word.text + " is not between " + std::to_string(min) + " and " + std::to_string(max));
  return number;
}

double ParseNumber(const ScriptWord& word) {
  double number;
  if (!ParseNumberText(std::string_view(word.text), number) || !std::isfinite(number))
    throw ScriptError("\"" + word.text + "\" is not a number");
  return number;
}

glm::vec2 ParseScreenSize(const ScriptWord& word) {
  const std::string& text = word.text;
  const size_t x = text.find('x');
  if (x == std::string::npos) throw ScriptError("expected WIDTHxHEIGHT, got " + text);
  // "1280x720" is split into "1280" and "720", each read as an unquoted word, so a bad half is
  // named alone in the error. Fractions are accepted.
  const double width = ParseNumber({text.substr(0, x), false}), height = ParseNumber({text.substr(x + 1), false});
  if (width < 1 || height < 1 || width > 4096 || height > 4096)
    throw ScriptError("each side of the screen goes from 1 to 4096 pixels, got " + text);
  return {static_cast<float>(width), static_cast<float>(height)};
}

}  // namespace platform
