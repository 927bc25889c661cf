/*
 * Checks what a button does with its list of actions when it is clicked by message, by a direct
 * call or by a tap. The fixture joins a button to a probe: the actions call the probe's
 * operations, which add lines to the shared Events list, while a log listener collects the
 * complaints about actions that can't run. The last test builds the same pair from a scene file
 * and goes through the input queue.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GuiTest.h"
#include "platform/base/Log.h"
#include "platform/gui/Button.h"
#include "platform/gui/Image.h"
#include "platform/gui/LayoutFrame.h"
#include "platform/gui/Text.h"
#include "platform/object/World.h"

namespace {

using platform::ButtonAction;
using test::Events;

class ButtonTest : public test::GuiTest {
 protected:
  ButtonTest()
      : button(AddElement("Play", AddCanvas("Canvas"), {0, 0}, {100, 100}).AddComponent<platform::Button>()),
        target(harness.World().CreateObject("Target").AddComponent<test::Probe>()),
        traces_(platform::Log::Listen(
            [this](std::string_view message, std::string_view trace, platform::LogKind) {
              logged.push_back(std::string(message) + " | " + std::string(trace));
            })) {
    // Drops what was recorded while the objects were built, so that a test can compare the whole
    // list.
    Events().clear();
  }
  // An action without an argument carries an empty Value, which is how Probe.Ping is matched.
  ButtonAction On(const char* operation, platform::Value argument = {}) {
    return {&target.GetObject(), operation, std::move(argument)};
  }

  platform::Button& button;
  test::Probe& target;
  std::vector<std::string> logged;  // message | trace

 private:
  // Declared after logged, which its callback writes to: members are destroyed in reverse order,
  // so the vector outlives the subscription.
  platform::Log::Subscription traces_;
};

TEST_F(ButtonTest, AClickCallsTheActionsInOrderWithTheirArgument) {
  // Hit appears twice with different types: the argument's type selects the int or the string
  // form.
  button.onClick = {On("Probe.Ping"), On("Probe.Hit", 3), On("Probe.Hit", "gem")};
  button.GetObject().SendNamedMessage("Click");  // as scripts call it
  EXPECT_EQ(Events(),
            (std::vector<std::string>{"Target.Ping()", "Target.Hit(int 3)", "Target.Hit(string gem)"}));
  EXPECT_TRUE(logged.empty());
}

struct BrokenCase {
  ButtonAction action;
  const char* logged;
};

TEST_F(ButtonTest, ABrokenActionIsLoggedNamingTheButtonAndTheNextActionStillRuns) {
  // The broken action stands first in onClick, hence the index 0 in the expected messages.
  const BrokenCase cases[] = {
      {{nullptr, "Probe.Ping", {}}, "button /Canvas/Play: onClick[0] Probe.Ping: the target is missing"},
      {On("Ping"), "onClick[0] Ping: the operation is not written as Type.Operation"},
      {On("Nothing.Ping"), "no component type is named Nothing"},
      {On("Button.Click"), "/Target has no Button"},
      {On("Probe.Hit", true), "Probe has no operation Hit taking true"},
      {On("Probe.Ping", 2), "Probe has no operation Ping taking 2"},
      {On("Probe.UseTarget"), "MissingReference:"},  // its target is empty
  };
  for (const auto& c : cases) {
    // The second action is sound; its Hit(int 1) shows that the failure before it did not end the
    // click.
    button.onClick = {c.action, On("Probe.Hit", 1)};
    Events().clear();
    logged.clear();
    button.Click();
    // Stops here unless there is exactly one message, as logged[0] is read next.
    ASSERT_EQ(logged.size(), 1u) << c.logged;
    EXPECT_NE(logged[0].find(c.logged), std::string::npos) << logged[0];
    EXPECT_NE(logged[0].find("/Canvas/Play"), std::string::npos) << logged[0];
    EXPECT_EQ(Events(), std::vector<std::string>{"Target.Hit(int 1)"}) << c.logged;
  }
}

using ButtonFileTest = test::GuiTest;

TEST_F(ButtonFileTest, AButtonFromASceneFileClicksWhenTappedAtItsCentre) {
  harness.assets.Write("scenes/Menu.json", R"({"objects": [
    {"name": "Target", "components": [{"type": "Probe"}]},
    {"name": "Canvas", "components": [{"type": "Canvas", "referenceResolution": [960, 540]}], "children": [
      {"name": "Play", "components": [
        {"type": "LayoutRect", "anchorMin": [1, 0], "anchorMax": [1, 0], "pivot": [1, 0],
         "anchoredPosition": [-20, 20], "size": [200, 100]},
        {"type": "Image", "color": "#ffaa00", "fillAmount": 0.5, "art": "JumpIcon"},
        {"type": "Text", "text": "Play", "alignment": "Center"},
        {"type": "Button", "onClick": [
          {"target": "/Target", "operation": "Probe.Hit", "argument": "gem"},
          {"target": "/Target", "operation": "Probe.Ping", "argument": null}]}]}]}
  ]})");
  ASSERT_TRUE(harness.engine->LoadSceneNow("Menu"));
  const platform::SceneObject& play = *platform::Find("Canvas/Play");
  EXPECT_EQ(play.GetComponent<platform::Text>()->alignment, platform::TextAlignment::Center);
  EXPECT_EQ(play.GetComponent<platform::Image>()->fillAmount, 0.5f);
  const auto rect = platform::ScreenRectOf(play);
  ASSERT_TRUE(rect);
  // The canvas scale is 2. The right edge lies at 960 - 20 = 940 and the left at 940 - 200 = 740,
  // so x is 1480; the bottom is 20 * 2 = 40.
  EXPECT_EQ(*rect, (platform::ScreenRect{1480, 40, 400, 200}));  // twice the reference screen
  Events().clear();
  Tap(rect->Centre(), rect->Centre());
  // The tap runs a frame, in which the probe may record hooks too, so they are filtered out.
  EXPECT_EQ(EventsButHooks(), (std::vector<std::string>{"Target.Hit(string gem)", "Target.Ping()"}));
}

}  // namespace
