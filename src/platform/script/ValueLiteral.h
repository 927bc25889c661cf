#pragma once
// VALUE literals of scripts: 12 (an int), 0.5 or 1e3 (a float), true, false, "text", a bare word such as
// Running (a Symbol, for enums), (x, y) and (x, y, z) (vectors), null, and @SELECTOR (that object).

#include <glm/vec2.hpp>

#include "platform/script/ScriptLines.h"
#include "platform/reflect/Value.h"

namespace platform {

class World;

// Throws ScriptError for a malformed number or vector, or an @SELECTOR that finds no object.
Value ParseValueLiteral(const ScriptWord& word, const World& world);

// Numbers where a command takes one; both throw ScriptError when the word is no such number.
long long ParseWholeNumber(const ScriptWord& word, long long min, long long max);
double ParseNumber(const ScriptWord& word);
// WIDTHxHEIGHT, each side from 1 to 4096 pixels.
glm::vec2 ParseScreenSize(const ScriptWord& word);

}  // namespace platform
