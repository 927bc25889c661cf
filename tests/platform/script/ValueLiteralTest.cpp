/*
 * Checks how script words become typed values or plain numbers, and how malformed words are
 * refused. The fixture parses against a World of its own, which the @ selectors search for
 * objects. Two tables drive most cases: one compares kind and printed form, the other looks for
 * the reason in the ScriptError's message. The number checks need no world and stand outside the
 * fixture.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/script/ScriptError.h"
#include "platform/script/ValueLiteral.h"
#include "platform/object/World.h"

namespace platform {
namespace {

using ::testing::HasSubstr;
using ::testing::ThrowsMessage;

// The second field says whether the word was quoted. Unquoted 12 is an Int, while {"12", true}
// stays a String.
ScriptWord Bare(std::string text) { return {std::move(text), false}; }

class ValueLiteralTest : public ::testing::Test {
 protected:
  Value Parse(const ScriptWord& word) const { return ParseValueLiteral(word, world_); }

  World world_;
};

TEST_F(ValueLiteralTest, WordsBecomeValuesOfTheKindTheyAreWrittenAs) {
  // Kind and text are checked apart because printing can hide the kind: 2.0 prints as 2 but must
  // remain a Float.
  const struct {
    ScriptWord word;
    Value::Kind kind;
    const char* printed;
  } cases[] = {
      {Bare("12"), Value::Kind::Int, "12"},
      {Bare("-3"), Value::Kind::Int, "-3"},
      {Bare("0.5"), Value::Kind::Float, "0.5"},
      {Bare("-.25"), Value::Kind::Float, "-0.25"},
      {Bare("1e3"), Value::Kind::Float, "1000"},
      {Bare("2.0"), Value::Kind::Float, "2"},
      {Bare("true"), Value::Kind::Bool, "true"},
      {Bare("false"), Value::Kind::Bool, "false"},
      {Bare("null"), Value::Kind::None, "null"},
      {Bare("Running"), Value::Kind::Symbol, "Running"},
      {Bare("nan"), Value::Kind::Symbol, "nan"},
      {{"12", true}, Value::Kind::String, "\"12\""},
      {{"true", true}, Value::Kind::String, "\"true\""},
      {Bare("(1, 2)"), Value::Kind::Vec2, "(1, 2)"},
      {Bare("(1,2.5,-3)"), Value::Kind::Vec3, "(1, 2.5, -3)"},
      {Bare("( 0 , 5 , 0 )"), Value::Kind::Vec3, "(0, 5, 0)"},
  };
  for (const auto& [word, kind, printed] : cases) {
    SCOPED_TRACE(word.text);
    const Value value = Parse(word);
    EXPECT_EQ(value.GetKind(), kind);
    EXPECT_EQ(value.ToString(), printed);
  }
}

TEST_F(ValueLiteralTest, AtSelectorRefersToThatObject) {
  SceneObject& player = world_.CreateObject("Player");
  SceneObject& hand = world_.CreateObject("Hand", &player);
  const Value value = Parse(Bare("@Player/Hand"));
  // Must stop the test on failure, since the next line dereferences the result.
  ASSERT_TRUE(value.TryGet<Ref<SceneObject>>());
  EXPECT_EQ(value.TryGet<Ref<SceneObject>>()->Get(), &hand);
}

TEST_F(ValueLiteralTest, MalformedLiteralsAreRefusedWithTheReason) {
  // 3000000000 is well formed but above 2147483647, the largest 32-bit int. The gap in (1, , 3) is
  // refused rather than skipped, which would leave a vector of two.
  const struct {
    const char* text;
    const char* reason;
  } cases[] = {
      {"12abc", "\"12abc\" is not a number"},
      {"3000000000", "\"3000000000\" is too large for an integer"},
      {"(1)", "\"(1)\" is not a vector of 2 or 3 numbers"},
      {"(1, 2, 3, 4)", "is not a vector of 2 or 3 numbers"},
      {"(a, b)", "is not a vector of 2 or 3 numbers"},
      {"(1, , 3)", "is not a vector of 2 or 3 numbers"},
      {"@Nobody", "no object matches Nobody"},
  };
  for (const auto& [text, reason] : cases) {
    SCOPED_TRACE(text);
    EXPECT_THAT([&] { Parse(Bare(text)); }, ThrowsMessage<ScriptError>(HasSubstr(reason)));
  }
}

TEST(ScriptNumbersTest, CommandNumbersAreCheckedForFormAndRange) {
  EXPECT_EQ(ParseWholeNumber(Bare("42"), 0, 100), 42);
  EXPECT_THAT([] { ParseWholeNumber(Bare("4.5"), 0, 100); },
              ThrowsMessage<ScriptError>(HasSubstr("\"4.5\" is not a whole number")));
  // -1 is a proper whole number, so it fails on range, with another message than 4.5 gets.
  EXPECT_THAT([] { ParseWholeNumber(Bare("-1"), 0, 100); },
              ThrowsMessage<ScriptError>(HasSubstr("-1 is not between 0 and 100")));
  EXPECT_DOUBLE_EQ(ParseNumber(Bare("2.5")), 2.5);
  EXPECT_DOUBLE_EQ(ParseNumber(Bare("3")), 3.0);
  // The C library's strtod would accept inf, so a plain conversion is not enough here.
  EXPECT_THAT([] { ParseNumber(Bare("inf")); },
              ThrowsMessage<ScriptError>(HasSubstr("\"inf\" is not a number")));
}

}  // namespace
}  // namespace platform
