#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "platform/base/NumberText.h"

namespace platform {
namespace {

// The web build reads and writes floats with the portable functions: they must agree with the standard
// library's wherever the native build has it.
TEST(NumberText, PortableShortestTextMatchesTheStandardOne) {
  const float values[] = {0.0f, -0.0f, 0.1f, 1.0f, -2.5f, 100.0f, 123.45f, 1e6f, 1.5e7f, 1e-5f, 0.0015f, 3.4e38f,
                          1.17549435e-38f, 16777216.0f, 0.3f, 20.0f, std::numeric_limits<float>::infinity()};
  for (float value : values) {
    SCOPED_TRACE(ShortestFloatText(value));
    EXPECT_EQ(portable::ShortestFloatText(value), ShortestFloatText(value));
  }
}

// Replays keep each frame's length as a double, which must read back exactly.
TEST(NumberText, PortableShortestDoubleTextMatchesTheStandardOneAndReadsBack) {
  const double values[] = {0.0, 1.0 / 60.0, 0.016667, 1.0 / 3.0, 0.1, 0.25, 1e-7, 123456.789, 5e-324, 1.7976931348623157e308};
  for (double value : values) {
    SCOPED_TRACE(ShortestDoubleText(value));
    EXPECT_EQ(portable::ShortestDoubleText(value), ShortestDoubleText(value));
    double back = -1;
    ASSERT_TRUE(ParseFloatText(ShortestDoubleText(value), back));
    EXPECT_EQ(back, value);
  }
  EXPECT_EQ(ShortestDoubleText(0.016667), "0.016667");
}

TEST(NumberText, PortableParsingAcceptsAndRefusesWhatTheStandardOneDoes) {
  const char* texts[] = {"0",  "12", "-3.5", "1e3", "1E-2", ".5", "5.", "",    " 1",   "+1",    "1 ",
                         "0x10", "1e", "abc", "--1", "1e400", "inf", "nan", "1.5f", "-", "3.4028235e38"};
  for (const char* text : texts) {
    SCOPED_TRACE(text);
    double standard = -1, portableValue = -1;
    const bool standardRead = ParseFloatText(text, standard);
    EXPECT_EQ(portable::ParseFloatText(text, portableValue), standardRead);
    if (standardRead && !std::isnan(standard)) {
      EXPECT_EQ(portableValue, standard);
    }
  }
}

}  // namespace
}  // namespace platform
