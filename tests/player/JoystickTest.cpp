/*
 * Feeds pointer events to three kinds of on-screen stick and checks the input vector, the handle's
 * offset and the background's place and visibility. AddStick builds a canvas and a stick, Press
 * sends one event and runs one frame, and the assertions then read the stick's public state. The
 * input is the touch's offset from the background's centre divided by the radius of 100 pixels,
 * cut to length one beyond the rim.
 */
#include <glm/geometric.hpp>

#include "GameTypes.h"
#include "platform/gui/GuiTest.h"
#include "platform/object/SceneObject.h"
#include "player/FixedJoystick.h"
#include "player/FloatingJoystick.h"
#include "player/VariableJoystick.h"

namespace {

using Phase = platform::PointerEvent::Phase;

// A stick whose touch area is the lower-left 600 x 600 pixels, with a background of 200 pixels (radius
// 100) centred at (300, 300) and its handle, on a screen where a reference pixel is a screen pixel.
class JoystickTest : public test::GuiTest {
 protected:
  // The area carries the stick component. The background and handle are assigned before the frame
  // runs, so that frame already sees a complete stick.
  template <class T>
  T& AddStick() {
    BindGameTypes();
    platform::SceneObject& canvas = AddCanvas("Canvas");
    platform::SceneObject& area = AddElement("Stick", canvas, {0, 0}, {600, 600});
    platform::SceneObject& background = AddElement("Background", area, {200, 200}, {200, 200});
    platform::SceneObject& handle = harness.World().CreateObject("Handle", &background);
    auto& handleRect = handle.AddComponent<platform::LayoutRect>();
    handleRect.size = {80, 80};
    T& stick = area.AddComponent<T>();
    stick.background = background.GetComponent<platform::LayoutRect>();
    stick.handle = &handleRect;
    harness.Frames(1);
    return stick;
  }
  void Press(Phase phase, glm::vec2 at) {
    Pointer(phase, at);
    harness.Frames(1);
  }
  static glm::vec2 Centre(const Joystick& stick) { return stick.background->ScreenRect().Centre(); }
  static bool Near(glm::vec2 a, glm::vec2 b) { return glm::distance(a, b) < 1e-3f; }
};

TEST_F(JoystickTest, TheFixedStickGivesTheTouchAtOnceStopsAtTheRimAndReturnsToRestOnTheUp) {
  auto& stick = AddStick<FixedJoystick>();
  stick.handleLimit = 0.5f;
  EXPECT_FALSE(stick.joystickInteraction);

  Press(Phase::Down, {350, 300});  // a tap without movement: its input at once
  EXPECT_TRUE(stick.joystickInteraction);
  // The touch is 50 pixels right of the centre: the input is 50 / 100 = 0.5, and the handle moves
  // 0.5 * 100 * the limit 0.5 = 25 pixels.
  EXPECT_TRUE(Near(stick.inputVector, {0.5f, 0}));
  EXPECT_FLOAT_EQ(stick.Horizontal(), 0.5f);
  EXPECT_TRUE(Near(stick.handle->anchoredPosition, {25, 0}));

  Press(Phase::Drag, {300, 100});  // beyond the rim: unit length, the handle at the rim times the limit
  // The offset (0, -200) is twice the radius and is cut to (0, -1), so the handle sits 100 * 0.5 =
  // 50 pixels down.
  EXPECT_TRUE(Near(stick.inputVector, {0, -1}));
  EXPECT_FLOAT_EQ(stick.Vertical(), -1);
  EXPECT_TRUE(Near(stick.handle->anchoredPosition, {0, -50}));
  Press(Phase::Drag, {300 + 60, 300 + 80});  // exactly on the rim
  EXPECT_TRUE(Near(stick.inputVector, {0.6f, 0.8f}));

  Press(Phase::Up, {900, 900});
  EXPECT_FALSE(stick.joystickInteraction);
  EXPECT_EQ(stick.inputVector, glm::vec2(0));
  EXPECT_EQ(stick.handle->anchoredPosition, glm::vec2(0));
}

TEST_F(JoystickTest, TheFloatingStickAppearsUnderTheFingerAndNeverReportsATouch) {
  auto& stick = AddStick<FloatingJoystick>();
  EXPECT_FALSE(stick.background->GetObject().ActiveSelf());
  // Inside the touch area but outside the background's resting square of 200 to 400, so the
  // background has to move. It centres on the finger, which is why the down alone gives zero
  // input.
  Press(Phase::Down, {100, 450});
  EXPECT_TRUE(stick.background->GetObject().ActiveSelf());
  EXPECT_TRUE(Near(Centre(stick), {100, 450}));
  EXPECT_EQ(stick.inputVector, glm::vec2(0));
  Press(Phase::Drag, {150, 450});
  EXPECT_TRUE(Near(stick.inputVector, {0.5f, 0}));
  EXPECT_FALSE(stick.joystickInteraction);
  Press(Phase::Up, {150, 450});
  EXPECT_FALSE(stick.background->GetObject().ActiveSelf());
  EXPECT_EQ(stick.inputVector, glm::vec2(0));
  EXPECT_NE(stick.handle->anchoredPosition, glm::vec2(0));  // the handle is left where it was
}

TEST_F(JoystickTest, TheVariableStickSwitchesBetweenFixedAndFloatingWhileRunning) {
  auto& stick = AddStick<VariableJoystick>();
  stick.fixedScreenPosition = {400, 200};
  // The mode is a plain field, so the change needs a frame before the background shows it.
  stick.isFixed = false;
  harness.Frames(1);  // the switch to floating
  EXPECT_FALSE(stick.background->GetObject().ActiveSelf());
  Press(Phase::Down, {250, 250});
  EXPECT_TRUE(Near(Centre(stick), {250, 250}));
  Press(Phase::Up, {250, 250});
  EXPECT_FALSE(stick.background->GetObject().ActiveSelf());

  stick.isFixed = true;
  harness.Frames(1);
  EXPECT_TRUE(stick.background->GetObject().ActiveSelf());
  EXPECT_TRUE(Near(Centre(stick), {400, 200}));
  Press(Phase::Down, {100, 100});  // fixed: the down moves nothing
  EXPECT_TRUE(Near(Centre(stick), {400, 200}));
  // Measured from the fixed centre (400, 200), not from the down at (100, 100): (0, -50) / 100.
  Press(Phase::Drag, {400, 150});
  EXPECT_TRUE(Near(stick.inputVector, {0, -0.5f}));
  EXPECT_FALSE(stick.joystickInteraction);
  Press(Phase::Up, {400, 150});
  EXPECT_EQ(stick.inputVector, glm::vec2(0));
  EXPECT_EQ(stick.handle->anchoredPosition, glm::vec2(0));
}

}  // namespace
