#include <gtest/gtest.h>

#include "platform/time/Clock.h"

namespace {

// The check runs in every build, tests included, and names the service asked for.
TEST(CurrentServiceDeathTest, AServiceAskedForOutsideAnEngineEndsTheProcessNamingIt) {
  ASSERT_FALSE(platform::Clock::HasCurrent());
  EXPECT_DEATH(platform::Clock::Current(), "platform::Clock::Current\\(\\) was called while no engine is running");
}

}  // namespace
