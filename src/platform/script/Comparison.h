#pragma once
// The OP of an expectation: == != < <= > >= compare; ~ is equal within 0.001 and ~T within T.
// Numbers compare as numbers (int with float too); ~ also takes vectors, axis by axis; == and != also take
// bools, strings and bare words, enums (against their names or numbers), vectors, colours and references
// (to objects or components, against null or @SELECTOR); ordering takes numbers only.

#include <string>
#include <string_view>

#include "platform/reflect/Value.h"

namespace platform {

struct Comparison {
  enum class Op { Equal, NotEqual, Less, LessOrEqual, Greater, GreaterOrEqual, Near };
  Op op = Op::Equal;
  double tolerance = 0.001;  // for Near
  std::string text;          // as written
};

// Throws ScriptError when the word is no OP.
Comparison ParseComparison(std::string_view word);

enum class Verdict { Holds, Fails, Incomparable };
Verdict Compare(const Value& actual, const Comparison& comparison, const Value& expected);

}  // namespace platform
