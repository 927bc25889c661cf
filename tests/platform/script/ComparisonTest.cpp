/*
 * Builds values of the kinds a script can name (numbers, vectors, enums, strings, booleans, object
 * references and null) and pins what each pairing yields. An operator word goes through
 * ParseComparison, and its result goes with both values into Compare, which answers Holds, Fails
 * or Incomparable. The second test covers parsing alone: the tolerance after "~" and the words
 * that must throw.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/script/Comparison.h"
#include "platform/script/ScriptError.h"
#include "platform/object/World.h"
#include "platform/reflect/Types.h"

namespace platform {
namespace {

using ::testing::HasSubstr;
using ::testing::ThrowsMessage;

TEST(ComparisonTest, OpsCompareValuesByKind) {
  // The enum value below keeps this type's address, so the type has to outlive each comparison
  // that uses it.
  const EnumType mood("Mood", {{"Calm", 0}, {"Angry", 1}});
  const Value calm = EnumValue{&mood, 0};
  World world;
  const Value player = Ref<SceneObject>(&world.CreateObject("Player"));
  const Value enemy = Ref<SceneObject>(&world.CreateObject("Enemy"));
  // This is a reference without an object, not an empty Value; one row requires that the two still
  // compare equal.
  const Value nothing = Ref<SceneObject>();

  // Incomparable is kept apart from Fails, so an unsuitable pairing is not taken for an unequal
  // one. With the default tolerance 1.0004 is 0.0004 from 1 and holds, while 1.002 is 0.002 away
  // and fails. Vectors need each axis within tolerance, so 2.1 against 2 fails although the other
  // axis matches.
  const struct {
    const char* name;
    Value actual;
    const char* op;
    Value expected;
    Verdict verdict;
  } cases[] = {
      {"int equals float", 3, "==", 3.0f, Verdict::Holds},
      {"int differs", 3, "!=", 4, Verdict::Holds},
      {"int below float", 3, "<", 3.5f, Verdict::Holds},
      {"float not above", 2.5f, ">", 2.5f, Verdict::Fails},
      {"at least", 2.5f, ">=", 2.5f, Verdict::Holds},
      {"at most", 3, "<=", 2, Verdict::Fails},
      {"near within 0.001", 1.0004f, "~", 1, Verdict::Holds},
      {"near outside 0.001", 1.002f, "~", 1, Verdict::Fails},
      {"near within given", 1.4f, "~0.5", 1, Verdict::Holds},
      {"near outside given", 1.6f, "~0.5", 1, Verdict::Fails},
      {"vectors near", glm::vec3(1, 2, 3), "~", glm::vec3(1, 2, 3.0005f), Verdict::Holds},
      {"vectors near but one axis", glm::vec2(1, 2), "~", glm::vec2(1, 2.1f), Verdict::Fails},
      {"vectors equal", glm::vec3(1, 2, 3), "==", glm::vec3(1, 2, 3), Verdict::Holds},
      {"vector sizes differ", glm::vec2(1, 2), "==", glm::vec3(1, 2, 0), Verdict::Incomparable},
      {"enum with its name", calm, "==", Symbol{"Calm"}, Verdict::Holds},
      {"enum with another name", calm, "==", Symbol{"Angry"}, Verdict::Fails},
      {"enum with a string", calm, "!=", "Angry", Verdict::Holds},
      {"enum with its number", 0, "==", calm, Verdict::Holds},
      {"enums are not ordered", calm, "<", 1, Verdict::Incomparable},
      {"string with bare word", "Player", "==", Symbol{"Player"}, Verdict::Holds},
      {"strings are not ordered", "a", "<", "b", Verdict::Incomparable},
      {"bools", true, "!=", false, Verdict::Holds},
      {"bool is no number", true, "==", 1, Verdict::Incomparable},
      {"text is no number", "1", "==", 1, Verdict::Incomparable},
      {"missing reference is null", nothing, "==", Value(), Verdict::Holds},
      {"reference is not null", player, "!=", Value(), Verdict::Holds},
      {"same object", player, "==", player, Verdict::Holds},
      {"other object", player, "==", enemy, Verdict::Fails},
  };
  for (const auto& [name, actual, op, expected, verdict] : cases) {
    SCOPED_TRACE(name);
    EXPECT_EQ(Compare(actual, ParseComparison(op), expected), verdict);
  }
}

TEST(ComparisonTest, OnlyTheListedOpsAndTolerancesAreAccepted) {
  // The exact match with a double literal means the default tolerance must not pass through float,
  // where 0.001 rounds to another value.
  EXPECT_EQ(ParseComparison("~").tolerance, 0.001);
  EXPECT_EQ(ParseComparison("~0.25").tolerance, 0.25);
  EXPECT_EQ(ParseComparison("<=").op, Comparison::Op::LessOrEqual);
  // A tolerance must be a number and not negative, and near misses of real operators are refused
  // rather than read as the closest one.
  for (const char* word : {"=", "=~", "~-1", "~abc", "<>", "eq"}) {
    SCOPED_TRACE(word);
    EXPECT_THAT([&] { ParseComparison(word); }, ThrowsMessage<ScriptError>(HasSubstr("is no comparison")));
  }
}

}  // namespace
}  // namespace platform
