/*
 * Checks that VisibleTrigger passes both visibility events to its listed objects in list order,
 * leaving out a null entry, an inactive object and one whose parent is inactive. The receivers all
 * append to one shared list, so a single comparison proves who was reached and in what order.
 */
#include <gtest/gtest.h>

#include "GameTypes.h"
#include "platform/reflect/Bind.h"
#include "support/TestEngine.h"
#include "world/VisibleTrigger.h"

namespace {

// Outlives a single test, so it has to be emptied before the calls being checked.
std::vector<std::string> heard;

class RelayReceiver : public platform::Component {
 public:
  static void Bind() {
    // The static's initializer runs once, so calling Bind again does not register the type twice.
    static const bool bound = [] {
      platform::BindComponent<RelayReceiver>("RelayReceiver")
          .Operation<&RelayReceiver::Visible>("Trigger_OnBecameVisible")
          .Operation<&RelayReceiver::Invisible>("Trigger_OnBecameInvisible");
      return true;
    }();
    (void)bound;
  }
  void Visible() { heard.push_back(GetObject().name + " visible"); }
  void Invisible() { heard.push_back(GetObject().name + " invisible"); }
};

TEST(VisibleTriggerTest, RelaysInOrderToActiveReceiversOnly) {
  BindGameTypes();
  RelayReceiver::Bind();
  test::TestEngine harness;
  platform::World& world = harness.World();
  auto& trigger = world.CreateObject("Eye").AddComponent<VisibleTrigger>();
  platform::SceneObject& parent = world.CreateObject("Parent");
  platform::SceneObject* receivers[] = {&world.CreateObject("First"), &world.CreateObject("Hidden"),
                                        &world.CreateObject("UnderHidden", &parent), &world.CreateObject("Last")};
  for (platform::SceneObject* receiver : receivers) {
    receiver->AddComponent<RelayReceiver>();
    trigger.objectsToNotify.push_back(receiver);
  }
  trigger.objectsToNotify.push_back(nullptr);
  receivers[1]->SetActive(false);
  // UnderHidden is never switched off itself; only its parent's state keeps it out.
  parent.SetActive(false);

  heard.clear();
  trigger.OnBecameVisible();
  trigger.OnBecameInvisible();
  EXPECT_EQ(heard, (std::vector<std::string>{"First visible", "Last visible", "First invisible", "Last invisible"}));
}

}  // namespace
