/*
 * Checks which element takes a pointer that goes down, and who gets its later drags and up. Events
 * are queued on the input and delivered when a frame runs, except in the last test, which calls
 * the router itself. Grabbers write what they receive into the Events list shared with the probes,
 * so one comparison shows the receiver, the order and the position, and also that nobody else was
 * told. Buttons are placed among them to show when a press counts as a click.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GuiTest.h"
#include "platform/gui/Button.h"
#include "platform/gui/PointerHandler.h"
#include "platform/gui/PointerRouter.h"
#include "platform/reflect/Bind.h"

namespace {

using platform::PointerEvent;
using Phase = platform::PointerEvent::Phase;
using test::Events;

// Records "<object>.Down(x y)" and the like among the probes' events.
class Grabber : public platform::Component, public platform::PointerHandler {
 public:
  // Switched off as soon as this element is pressed, while later events of the frame are still
  // waiting; null hides nothing.
  platform::SceneObject* hidesOnDown = nullptr;

  void OnPointerDown(const PointerEvent& event) override {
    Record("Down", event);
    if (hidesOnDown) hidesOnDown->SetActive(false);
  }
  void OnPointerDrag(const PointerEvent& event) override { Record("Drag", event); }
  // A cancelled up gets a name of its own, so that tests can tell a lost pointer from a finished
  // press.
  void OnPointerUp(const PointerEvent& event) override { Record(event.cancelled ? "Cancel" : "Up", event); }

 private:
  // Positions are cut to whole pixels, so tests should use whole coordinates.
  void Record(const char* what, const PointerEvent& event) {
    Events().push_back(GetObject().name + "." + what + "(" +
                       std::to_string(static_cast<int>(event.position.x)) + " " +
                       std::to_string(static_cast<int>(event.position.y)) + ")");
  }
};

class PointerRouterTest : public test::GuiTest {
 protected:
  PointerRouterTest() {
    // The fixture is constructed anew for each test, but a static local is initialised once per
    // process, so the type is bound only once.
    static const bool bound = [] {
      platform::BindComponent<Grabber>("TestGrabber");
      return true;
    }();
    (void)bound;
  }
  platform::SceneObject& AddGrabber(const char* name, platform::SceneObject& parent, glm::vec2 corner,
                                    glm::vec2 size) {
    platform::SceneObject& object = AddElement(name, parent, corner, size);
    object.AddComponent<Grabber>();
    return object;
  }
  // Gives the event a frame of its own, whereas Tap puts the down and the up into the same one.
  void Press(Phase phase, glm::vec2 at, int pointer = 0) {
    Pointer(phase, at, pointer);
    harness.Frames(1);
  }
};

struct DownCase {
  glm::vec2 at;
  const char* taker;  // empty: nothing takes it
};

TEST_F(PointerRouterTest, TheTopmostElementUnderTheDownTakesItAndCoveredOnesDoNot) {
  platform::SceneObject& back = AddCanvas("Back");
  platform::SceneObject& a = AddGrabber("A", back, {0, 0}, {400, 400});
  AddGrabber("C", a, {100, 100}, {200, 200});  // above its parent, below A's later sibling
  AddGrabber("B", back, {250, 250}, {400, 400});
  AddElement("Label", back, {0, 0}, {1000, 1000});  // covers all, takes nothing
  AddGrabber("D", AddCanvas("Front"), {600, 600}, {200, 200});

  // At (275, 275) A, C, B and Label overlap: B wins, since A's later sibling lies above A's child
  // C too. At (620, 620) B reaches up to 650, but D on the second canvas covers it. The last point
  // is outside them all.
  const DownCase cases[] = {
      {{50, 50}, "A"}, {{150, 150}, "C"}, {{275, 275}, "B"}, {{620, 620}, "D"}, {{1500, 900}, ""}};
  for (const auto& c : cases) {
    Events().clear();
    Tap(c.at, c.at);
    const std::string point = "(" + std::to_string(int(c.at.x)) + " " + std::to_string(int(c.at.y)) + ")";
    // The inner parentheses build a std::string first; without them two character pointers would
    // be added, which does not compile.
    const std::vector<std::string> expected =
        *c.taker ? std::vector<std::string>{c.taker + (".Down" + point), c.taker + (".Up" + point)}
                 : std::vector<std::string>{};
    EXPECT_EQ(Events(), expected) << point;
  }
}

TEST_F(PointerRouterTest, DragsAndTheUpGoToTheElementThatTookTheDownWhereverTheyLand) {
  platform::SceneObject& canvas = AddCanvas("Canvas");
  AddGrabber("Stick", canvas, {0, 0}, {100, 100});
  AddGrabber("Other", canvas, {500, 0}, {100, 100});
  Press(Phase::Down, {50, 50});
  // This point is inside Other, which still records nothing: position matters only for the down.
  Press(Phase::Drag, {550, 50});
  Press(Phase::Up, {550, 60});
  Press(Phase::Drag, {50, 50});  // no longer held
  EXPECT_EQ(Events(),
            (std::vector<std::string>{"Stick.Down(50 50)", "Stick.Drag(550 50)", "Stick.Up(550 60)"}));
}

TEST_F(PointerRouterTest, TwoPointersAreHeldByTwoElementsAtOnce) {
  platform::SceneObject& canvas = AddCanvas("Canvas");
  AddGrabber("Stick", canvas, {0, 0}, {400, 400});
  AddGrabber("Jump", canvas, {1500, 0}, {400, 400});
  Pointer(Phase::Down, {100, 100}, 1);
  Pointer(Phase::Down, {1600, 100}, 2);
  // Pointer 1 is now over Jump, which pointer 2 holds. Each pointer keeps its own holder, so the
  // drag still goes to Stick.
  Pointer(Phase::Drag, {1700, 100}, 1);
  harness.Frames(1);
  Pointer(Phase::Up, {1600, 100}, 2);
  Pointer(Phase::Up, {1700, 100}, 1);
  harness.Frames(1);
  EXPECT_EQ(Events(),
            (std::vector<std::string>{"Stick.Down(100 100)", "Jump.Down(1600 100)", "Stick.Drag(1700 100)",
                                      "Jump.Up(1600 100)", "Stick.Up(1700 100)"}));
}

struct ClickCase {
  const char* what;
  bool interactable;
  glm::vec2 up;
  std::vector<std::string> events;
};

TEST_F(PointerRouterTest, AClickNeedsTheDownAndTheUpOnTheSameInteractableButton) {
  // The down is at (150, 150) in every case, inside the button. Under also covers both outside
  // points, yet it gets no up there, because the button holds the pointer. Once the button is not
  // interactable, Under takes the whole press.
  const ClickCase cases[] = {
      {"up on the button", true, {150, 150}, {"Target.Ping()"}},
      {"up off the button", true, {900, 900}, {}},
      {"up on the element below", true, {50, 50}, {}},
      {"not interactable: below takes it", false, {150, 150}, {"Under.Down(150 150)", "Under.Up(150 150)"}},
  };
  platform::SceneObject& canvas = AddCanvas("Canvas");
  AddGrabber("Under", canvas, {0, 0}, {1000, 1000});
  auto& button = AddElement("Play", canvas, {100, 100}, {200, 100}).AddComponent<platform::Button>();
  auto& target = harness.World().CreateObject("Target").AddComponent<test::Probe>();
  button.onClick = {{&target.GetObject(), "Probe.Ping", {}}};
  for (const auto& c : cases) {
    button.interactable = c.interactable;
    Events().clear();
    Tap({150, 150}, c.up);
    // The probe's hooks are left out, as Tap runs a frame.
    EXPECT_EQ(EventsButHooks(), c.events) << c.what;
  }
}

TEST_F(PointerRouterTest, InactiveElementsAndThoseUnderInactiveParentsTakeNothing) {
  platform::SceneObject& canvas = AddCanvas("Canvas");
  AddGrabber("Under", canvas, {0, 0}, {400, 400});
  platform::SceneObject& panel = harness.World().CreateObject("Panel", &canvas);
  AddGrabber("Over", panel, {0, 0}, {400, 400});
  platform::SceneObject& hidden = AddGrabber("Hidden", canvas, {0, 0}, {400, 400});
  hidden.SetActive(false);
  panel.SetActive(false);
  // Over and Hidden both cover this point and come after Under, but the one is under an inactive
  // parent and the other is inactive itself.
  Tap({50, 50}, {50, 50});
  panel.SetActive(true);
  // Another point than before, so that the two taps can be told apart in the list.
  Tap({60, 60}, {60, 60});
  EXPECT_EQ(Events(), (std::vector<std::string>{"Under.Down(50 50)", "Under.Up(50 50)", "Over.Down(60 60)",
                                                "Over.Up(60 60)"}));
}

TEST_F(PointerRouterTest, AnElementDeactivatedWhileHoldingAPointerGetsNothingMore) {
  platform::SceneObject& canvas = AddCanvas("Canvas");
  platform::SceneObject& stick = AddGrabber("Stick", canvas, {0, 0}, {400, 400});
  AddGrabber("Jump", canvas, {1500, 0}, {400, 400}).GetComponent<Grabber>()->hidesOnDown = &stick;

  // Switched off and on again between frames.
  Press(Phase::Down, {50, 50}, 1);
  // The hold has to end here for good: switching Stick on again does not give the pointer back,
  // though the drag and the up land on it. No cancelled up is sent either.
  stick.SetActive(false);
  harness.Frames(1);
  stick.SetActive(true);
  Press(Phase::Drag, {60, 60}, 1);
  Press(Phase::Up, {60, 60}, 1);

  // Switched off by an earlier event of the same frame.
  Press(Phase::Down, {40, 40}, 1);
  // Queued ahead of the drag, so Jump's handler hides Stick before the drag of the same frame is
  // routed.
  Pointer(Phase::Down, {1600, 100}, 2);
  Pointer(Phase::Drag, {70, 70}, 1);
  harness.Frames(1);
  EXPECT_EQ(Events(),
            (std::vector<std::string>{"Stick.Down(50 50)", "Stick.Down(40 40)", "Jump.Down(1600 100)"}));
}

TEST_F(PointerRouterTest, APointerThatGoesDownAgainFirstLetsGoWhereItWasAndCancelledUpsClickNothing) {
  platform::SceneObject& canvas = AddCanvas("Canvas");
  AddGrabber("Stick", canvas, {0, 0}, {400, 400});
  auto& button = AddElement("Jump", canvas, {1500, 0}, {400, 400}).AddComponent<platform::Button>();
  auto& target = harness.World().CreateObject("Target").AddComponent<test::Probe>();
  button.onClick = {{&target.GetObject(), "Probe.Ping", {}}};

  Press(Phase::Down, {50, 50});
  Press(Phase::Drag, {80, 90});
  // Stick is let go with a cancelled up at the pointer's last known place, (80, 90), not at the
  // new one.
  Press(Phase::Down, {1600, 100});  // the same pointer, reported down again elsewhere
  // The last value marks the up as cancelled. It lands on the button that took the down, and still
  // there is no Ping.
  harness.engine->input.QueuePointer({Phase::Up, 0, {1600, 100}, true});
  harness.Frames(1);
  EXPECT_EQ(EventsButHooks(), (std::vector<std::string>{"Stick.Down(50 50)", "Stick.Drag(80 90)", "Stick.Cancel(80 90)"}));
}

TEST_F(PointerRouterTest, PressOnHoldsAnElementWhereverThePointerIsAndItsDragsAndUpFollow) {
  platform::SceneObject& canvas = AddCanvas("Canvas");
  platform::SceneObject& stick = AddGrabber("Stick", canvas, {0, 0}, {400, 400});
  AddGrabber("Cover", canvas, {0, 0}, {400, 400});
  platform::PointerRouter& router = harness.engine->pointerRouter;
  const glm::vec2 screen = harness.engine->input.ScreenSize();
  // Stick is covered by Cover and the position is off the screen, so a search by position would
  // not find it.
  router.PressOn(stick, {Phase::Down, -5, {2000, 2000}});
  // Route acts at once, with no queue and no frame, and finds Stick by the pointer's number.
  router.Route({Phase::Drag, -5, {10, 20}}, screen);
  router.Route({Phase::Up, -5, {10, 20}}, screen);
  stick.SetActive(false);
  router.PressOn(stick, {Phase::Down, -5, {10, 20}});  // hidden: nothing
  EXPECT_EQ(Events(), (std::vector<std::string>{"Stick.Down(2000 2000)", "Stick.Drag(10 20)", "Stick.Up(10 20)"}));
}

}  // namespace
