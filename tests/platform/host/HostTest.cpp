#include <gtest/gtest.h>

#include <string>
#include <vector>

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

// Headless, no device is attached: the host stands in for the vibrator and the gamepad, keeping the calls.
// Once a device is attached (a window's gamepads), a method is offered only while its device is there,
// and a call reaches it; a method no device answers is then not offered at all.
TEST_F(HostTest, DeviceMethodsAreOfferedWhileTheirDeviceIsThereOrStoodInForWithoutAny) {
  EXPECT_TRUE(platform::Host::Offers("Vibrate"));
  EXPECT_TRUE(platform::Host::Offers("Rumble"));
  EXPECT_FALSE(platform::Host::Offers("OpenStore"));
  platform::Host::CallStatic("Rumble", "0.5 80");
  ASSERT_EQ(desktop.Calls().size(), 1u);

  bool plugged = false;
  std::vector<std::string> felt;
  desktop.Attach("Rumble", {[&] { return plugged; }, [&](std::optional<std::string_view> argument) {
                              felt.emplace_back(argument.value_or(""));
                            }});
  EXPECT_FALSE(platform::Host::Offers("Rumble"));
  EXPECT_FALSE(platform::Host::Offers("Vibrate"));
  EXPECT_THROW(platform::Host::CallStatic("Rumble", "1 300"), platform::HostError);
  plugged = true;
  EXPECT_TRUE(platform::Host::Offers("Rumble"));
  platform::Host::CallStatic("Rumble", "1 300");
  EXPECT_EQ(felt, std::vector<std::string>{"1 300"});
  EXPECT_EQ(desktop.Calls().size(), 2u);
  desktop.Detach("Rumble");
  EXPECT_FALSE(platform::Host::Offers("Rumble"));
  EXPECT_EQ(desktop.OpenHandles(), 0u);
}

}  // namespace
