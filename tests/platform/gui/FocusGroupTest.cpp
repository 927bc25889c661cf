#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GuiTest.h"
#include "platform/gui/Button.h"
#include "platform/gui/FocusGroup.h"
#include "platform/object/World.h"

namespace {

using test::Events;

// A panel of three buttons that record their clicks; the keys reach it only through HandleKeys, as the
// owner of the panels decides which one is on top.
class FocusGroupTest : public test::GuiTest {
 protected:
  FocusGroupTest() : panel(AddElement("Panel", AddCanvas("Canvas"), {0, 0}, {300, 300})) {
    target = &harness.World().CreateObject("Target").AddComponent<test::Probe>();
    for (const char* name : {"Run", "Shop", "Quit"}) {
      auto& button = AddElement(name, panel, {0, 0}, {100, 100}).AddComponent<platform::Button>();
      button.onClick = {{&target->GetObject(), "Probe.Hit", std::string(name)}};
      buttons.push_back(&button);
    }
    panel.SetActive(false);
    group = &panel.AddComponent<platform::FocusGroup>();
    for (auto* button : buttons) group->buttons.push_back(button);
  }
  void Open() {
    panel.SetActive(true);
    harness.Frames(1);
  }
  // A key pressed in the next frame, read by the group.
  void Press(platform::Key key) {
    harness.engine->input.QueueKeyDown(key);
    harness.engine->input.QueueKeyUp(key);
    harness.Frames(1);
    group->HandleKeys();
  }
  std::vector<bool> Focus() const {
    std::vector<bool> focus;
    for (auto* button : buttons) focus.push_back(button->focused);
    return focus;
  }

  platform::SceneObject& panel;
  test::Probe* target = nullptr;
  std::vector<platform::Button*> buttons;
  platform::FocusGroup* group = nullptr;
};

TEST_F(FocusGroupTest, TheFocusStartsOnTheFirstAndTheArrowsTabAndThePadMoveItAroundTheList) {
  group->first = 1;
  Open();
  EXPECT_EQ(Focus(), (std::vector<bool>{false, true, false}));
  Press(platform::Key::Down);
  EXPECT_EQ(Focus(), (std::vector<bool>{false, false, true}));
  Press(platform::Key::Tab);
  EXPECT_EQ(Focus(), (std::vector<bool>{true, false, false})) << "wraps around";
  Press(platform::Key::PadUp);
  EXPECT_EQ(Focus(), (std::vector<bool>{false, false, true}));
  Press(platform::Key::Left);
  EXPECT_EQ(Focus(), (std::vector<bool>{false, true, false}));
  panel.SetActive(false);
  EXPECT_EQ(Focus(), (std::vector<bool>{false, false, false})) << "a closed panel shows no focus";
}

TEST_F(FocusGroupTest, HiddenAndDisabledButtonsAreSkippedAndAHiddenFocusMovesOn) {
  Open();
  buttons[1]->interactable = false;
  Press(platform::Key::Right);
  EXPECT_EQ(Focus(), (std::vector<bool>{false, false, true}));
  buttons[2]->GetObject().SetActive(false);
  Press(platform::Key::Escape);  // no back button: nothing but the move off the hidden one
  EXPECT_EQ(Focus(), (std::vector<bool>{true, false, false}));
  EXPECT_TRUE(EventsButHooks().empty());
}

TEST_F(FocusGroupTest, ReturnOrAPressesTheFocusedButtonEscapeOrBTheBackOneButNotInTheFrameItOpened) {
  group->back = 2;
  // The key that opens the panel, in the frame it opens.
  harness.engine->input.QueueKeyDown(platform::Key::Return);
  harness.engine->input.QueueKeyUp(platform::Key::Return);
  harness.Frames(1);
  panel.SetActive(true);
  group->HandleKeys();
  EXPECT_TRUE(EventsButHooks().empty());
  Press(platform::Key::Return);
  Press(platform::Key::PadA);
  Press(platform::Key::PadB);
  Press(platform::Key::Space);  // Space is the jump key only
  EXPECT_EQ(EventsButHooks(), (std::vector<std::string>{"Target.Hit(string Run)", "Target.Hit(string Run)",
                                                        "Target.Hit(string Quit)"}));
}

}  // namespace
