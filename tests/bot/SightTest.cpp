// The bot reads the lines of `view` and `find` back into what it sees, and refuses what is not one.

#include <gtest/gtest.h>

#include "bot/Sight.h"

namespace {

TEST(SightTest, ObjectLinesReadBackWithQuotedNamesAndOptionalHealth) {
  const auto demon = ParseObjectLine(
      "object id=412:1 name=\"Demon(Clone)\" tag=Enemy x=3.250 y=-6.100 w=0.900 h=1.500 health=3");
  ASSERT_TRUE(demon);
  EXPECT_EQ(demon->id, "412:1");
  EXPECT_EQ(demon->name, "Demon(Clone)");
  EXPECT_EQ(demon->tag, "Enemy");
  EXPECT_FLOAT_EQ(demon->centre.x, 3.25f);
  // x and y give the centre, so the bottom is -6.1 - 1.5 / 2 = -6.85 and the right side 3.25 + 0.9
  // / 2 = 3.7.
  EXPECT_FLOAT_EQ(demon->Bottom(), -6.85f);
  EXPECT_FLOAT_EQ(demon->Right(), 3.7f);
  EXPECT_EQ(demon->health, 3);

  // The name holds spaces and escaped quotes, so neither a space nor an escaped quote may end it.
  const auto odd = ParseObjectLine("object id=1:2 name=\"say \\\"hi\\\" now\" tag=Untagged x=0 y=0 w=0 h=0");
  ASSERT_TRUE(odd);
  EXPECT_EQ(odd->name, "say \"hi\" now");
  // Health is optional: a line without it still parses, and -1 marks its absence.
  EXPECT_EQ(odd->health, -1);
}

TEST(SightTest, BrokenLinesAndHeadersAreRefused) {
  // Apart from the first, which is a list header, each line spoils an otherwise well-formed object
  // line in one place.
  const char* const broken[] = {
      "view 3 from (0, 0) to (1, 1)",
      "object id=1:1 name=\"A\" tag=Enemy x=1 y=2 w=3",              // no height
      "object id=1:1 name=\"A tag=Enemy x=1 y=2 w=3 h=4",            // unclosed quote
      "object id=1:1 name=\"A\" tag=Enemy x=one y=2 w=3 h=4",       // not a number
      "object id=1:1 name=\"A\" tag=Enemy x=1 y=2 w=3 h=4 trailing",
  };
  for (const char* line : broken) EXPECT_FALSE(ParseObjectLine(line)) << line;

  EXPECT_EQ(ParseListHeader("view 3 from (-10.667, -2.000) to (10.667, 10.000)"), 3u);
  // A count of 0 is a valid result, distinct from the empty one that refuses a line.
  EXPECT_EQ(ParseListHeader("view 0"), 0u);
  EXPECT_EQ(ParseListHeader("find 12"), 12u);
  EXPECT_FALSE(ParseListHeader("view many"));
  EXPECT_FALSE(ParseListHeader("Player position = (0, 1, 0)"));
}

}  // namespace
