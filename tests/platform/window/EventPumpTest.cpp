// The window's events as the game hears them, fed as SDL events without a display: losing the focus,
// minimising and going to the background each tell the game once per change, whichever comes first.

#include <SDL.h>
#include <gtest/gtest.h>
#include <stdlib.h>

#include <ostream>
#include <vector>

#include "../script/ScriptFixture.h"
#include "platform/window/EventPump.h"
#include "platform/window/Window.h"
#include "support/CaseName.h"

namespace script_test {
namespace {

SDL_Event WindowEvent(SDL_WindowEventID id) {
  SDL_Event event{};
  event.type = SDL_WINDOWEVENT;
  event.window.event = id;
  return event;
}

SDL_Event AppEvent(SDL_EventType type) {
  SDL_Event event{};
  event.type = type;
  return event;
}

struct EventsCase {
  const char* name;
  std::vector<SDL_Event> events;
  bool focused;
  bool paused;
  int focusChanges;
  int pauseChanges;
};
// Failures name the case, not its bytes.
void PrintTo(const EventsCase& tested, std::ostream* out) { *out << tested.name; }

// SDL's dummy video driver: the events are handled, and no window is made.
platform::WindowOptions WithoutADisplay() {
  ::setenv("SDL_VIDEODRIVER", "dummy", 1);
  return {};
}

class EventPumpTest : public ScriptFixture, public ::testing::WithParamInterface<EventsCase> {
 protected:
  ~EventPumpTest() override { ::unsetenv("SDL_VIDEODRIVER"); }

  ScriptProbe& probe_ = AddProbe("Probe");
  platform::Window window_{WithoutADisplay()};
  platform::EventPump pump_{engine_, window_};
};

const EventsCase kEventsCases[] = {
    {"FocusLost", {WindowEvent(SDL_WINDOWEVENT_FOCUS_LOST)}, false, false, 1, 0},
    {"MinimisedWithoutAFocusEvent", {WindowEvent(SDL_WINDOWEVENT_MINIMIZED)}, false, true, 1, 1},
    {"MinimisedAfterLosingFocus",
     {WindowEvent(SDL_WINDOWEVENT_FOCUS_LOST), WindowEvent(SDL_WINDOWEVENT_MINIMIZED)},
     false,
     true,
     1,
     1},
    {"RestoredAndFocusedAgain",
     {WindowEvent(SDL_WINDOWEVENT_MINIMIZED), WindowEvent(SDL_WINDOWEVENT_RESTORED),
      WindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED)},
     true,
     false,
     2,
     2},
    {"SentToTheBackground",
     {AppEvent(SDL_APP_WILLENTERBACKGROUND), AppEvent(SDL_APP_DIDENTERBACKGROUND)},
     true,
     true,
     0,
     1},
    {"BackInTheForeground",
     {AppEvent(SDL_APP_DIDENTERBACKGROUND), AppEvent(SDL_APP_DIDENTERFOREGROUND)},
     true,
     false,
     0,
     2},
    {"Resized", {WindowEvent(SDL_WINDOWEVENT_SIZE_CHANGED)}, true, false, 0, 0},
};

TEST_P(EventPumpTest, TheGameHearsEachChangeOfFocusAndPauseOnce) {
  engine_.RunFrame(1.0 / 60);
  for (const SDL_Event& event : GetParam().events) EXPECT_TRUE(pump_.Handle(event));
  EXPECT_EQ(probe_.focused, GetParam().focused);
  EXPECT_EQ(probe_.paused, GetParam().paused);
  EXPECT_EQ(probe_.focusChanges, GetParam().focusChanges);
  EXPECT_EQ(probe_.pauseChanges, GetParam().pauseChanges);
}

INSTANTIATE_TEST_SUITE_P(Events, EventPumpTest, ::testing::ValuesIn(kEventsCases), test::CaseName());

}  // namespace
}  // namespace script_test
