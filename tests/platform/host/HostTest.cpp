/*
 * Checks calls by method name through Host, using a desktop host that keeps a list of the calls
 * and counts open handles.
 */
#include <gtest/gtest.h>

#include "platform/host/DesktopHost.h"
#include "platform/host/Host.h"

namespace {

class HostTest : public ::testing::Test {
 protected:
  // The order matters: host refers to desktop, and scope to host, so each must be built before the
  // next and outlive it.
  platform::DesktopHost desktop;
  platform::Host host{desktop};
  platform::Host::Scope scope{host};
};

TEST_F(HostTest, AKnownMethodIsCalledWithItsArgumentOrWithNoneAndEveryHandleIsReleased) {
  platform::Host::CallStatic("SendAnalyticEvent", "PASS_1K;1");
  platform::Host::CallStatic("SendAnalyticEvent", std::nullopt);
  ASSERT_EQ(desktop.Calls().size(), 2u);
  EXPECT_EQ(desktop.Calls()[0].method, "SendAnalyticEvent");
  EXPECT_EQ(desktop.Calls()[0].argument, "PASS_1K;1");
  EXPECT_EQ(desktop.Calls()[1].argument, std::nullopt);
  EXPECT_EQ(desktop.OpenHandles(), 0u);
}

TEST_F(HostTest, AnUnknownMethodReachesTheCallerAsAnErrorNamingItAfterTheHandlesAreReleased) {
  try {
    platform::Host::CallStatic("OpenStore", "x");
    FAIL() << "no error";
  } catch (const platform::HostError& error) {
    EXPECT_NE(std::string(error.what()).find("\"OpenStore\""), std::string::npos) << error.what();
  }
  // Checked after the error was caught, so the failing path must release its handles too.
  EXPECT_EQ(desktop.OpenHandles(), 0u);
  EXPECT_TRUE(desktop.Calls().empty());
}

}  // namespace
