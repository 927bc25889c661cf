/*
 * Checks that StickPointer turns held keys, or a push vector, into a pointer resting on its own
 * element. Thumb sits on that element and keeps the last state it was sent. A test changes the
 * keys or the push, runs a frame and compares the thumb's offset from the centre, where length 1
 * is the rim.
 */
#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "GuiTest.h"
#include "platform/gui/PointerHandler.h"
#include "platform/gui/StickPointer.h"
#include "platform/reflect/Bind.h"

namespace {

using platform::Key;
using platform::PointerEvent;

// Keeps where the pointer rests, relative to the element's centre, and whether it is down.
class Thumb : public platform::Component, public platform::PointerHandler {
 public:
  bool down = false;
  glm::vec2 at{0.0f};
  // Tells one long hold from a release and a second press, which down alone can't show.
  int downs = 0;

  void OnPointerDown(const PointerEvent& event) override {
    down = true;
    ++downs;
    at = event.position;
  }
  void OnPointerDrag(const PointerEvent& event) override { at = event.position; }
  void OnPointerUp(const PointerEvent&) override { down = false; }
};

class StickPointerTest : public test::GuiTest {
 protected:
  void SetUp() override {
    static const bool bound = [] {
      platform::BindComponent<Thumb>("TestThumb");
      return true;
    }();
    (void)bound;
    platform::SceneObject& canvas = AddCanvas("Canvas");
    // The corner at 100 and the size of 200 put the centre at (200, 200) and the rim 100 pixels
    // away; Offset relies on these numbers.
    platform::SceneObject& element = AddElement("Stick", canvas, {100, 100}, {200, 200});
    thumb = &element.AddComponent<Thumb>();
    stick = &element.AddComponent<platform::StickPointer>();
    harness.Frames(1);
  }
  // All the changes reach the stick in a single frame, so keys passed together act as one
  // direction.
  void Keys(std::initializer_list<Key> down, std::initializer_list<Key> up = {}) {
    for (Key key : down) harness.engine->input.QueueKeyDown(key);
    for (Key key : up) harness.engine->input.QueueKeyUp(key);
    harness.Frames(1);
  }
  // Where the thumb rests, as a fraction of half the element's width from its centre.
  glm::vec2 Offset() const { return (thumb->at - glm::vec2(200, 200)) / 100.0f; }

  Thumb* thumb = nullptr;
  platform::StickPointer* stick = nullptr;
};

TEST_F(StickPointerTest, TheArrowKeysAndWasdHoldTheRimInEightDirections) {
  struct Case {
    std::initializer_list<Key> keys;
    glm::vec2 offset;
  };
  // A diagonal has length 1 as well: 0.5 + 0.5 under the root, about 0.707 on each axis. Opposite
  // keys cancel out, so Left, Right and Up together give plain Up.
  const float d = std::sqrt(0.5f);
  const Case cases[] = {
      {{Key::Right}, {1, 0}},         {{Key::A}, {-1, 0}},          {{Key::Up}, {0, 1}},
      {{Key::S}, {0, -1}},            {{Key::Up, Key::D}, {d, d}},  {{Key::Left, Key::Down}, {-d, -d}},
      {{Key::W, Key::Left}, {-d, d}}, {{Key::Left, Key::Right, Key::Up}, {0, 1}},
  };
  for (const Case& c : cases) {
    Keys(c.keys);
    EXPECT_TRUE(thumb->down);
    EXPECT_NEAR(glm::distance(Offset(), c.offset), 0, 1e-4) << Offset().x << " " << Offset().y;
    Keys({}, c.keys);
    EXPECT_FALSE(thumb->down);
  }
}

TEST_F(StickPointerTest, OneHoldLastsWhileAnyKeyIsHeldAndMovesAsTheKeysChange) {
  Keys({Key::Left});
  Keys({Key::Up});
  // Up stays held, so the thumb moves from the diagonal to the top without being released; downs
  // remains 1.
  Keys({}, {Key::Left});
  EXPECT_EQ(thumb->downs, 1);
  EXPECT_NEAR(glm::distance(Offset(), glm::vec2(0, 1)), 0, 1e-4);
  Keys({}, {Key::Up});
  EXPECT_FALSE(thumb->down);
}

TEST_F(StickPointerTest, PushHoldsItWhereItSaysTheKeysWinAndSwitchingOffLetsGo) {
  stick->push = {0.3f, -0.4f};
  harness.Frames(1);
  EXPECT_TRUE(thumb->down);
  EXPECT_NEAR(glm::distance(Offset(), glm::vec2(0.3f, -0.4f)), 0, 1e-4);
  stick->push = {3, 4};  // longer than 1: the rim
  harness.Frames(1);
  // The push of (3, 4) has length 5 and is cut to (3/5, 4/5).
  EXPECT_NEAR(glm::distance(Offset(), glm::vec2(0.6f, 0.8f)), 0, 1e-4);
  Keys({Key::Left});
  EXPECT_NEAR(glm::distance(Offset(), glm::vec2(-1, 0)), 0, 1e-4);
  // The release comes at once, without another frame.
  stick->SetEnabled(false);
  EXPECT_FALSE(thumb->down);
}

TEST_F(StickPointerTest, AnElementSwitchedOffAndOnWhileTheKeysStayHeldIsPressedAgain) {
  Keys({Key::Right});
  thumb->SetEnabled(false);
  harness.Frames(1);
  // Cleared by hand, so that only a new down can set it again.
  thumb->down = false;
  thumb->SetEnabled(true);
  harness.Frames(1);
  EXPECT_TRUE(thumb->down);
  EXPECT_EQ(thumb->downs, 2);
}

TEST_F(StickPointerTest, WithArrowKeysOffTheKeysHoldNothing) {
  stick->arrowKeys = false;
  Keys({Key::Left});
  EXPECT_FALSE(thumb->down);
}

}  // namespace
