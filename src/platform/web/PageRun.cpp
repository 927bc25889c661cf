// The game in a web page: the page's frame loop runs the window's frames, and the page (web/shell.html)
// calls in when it is hidden or seen again, and for its tests' reads (a property, the layout). Built for the web only, in place
// of the native window run.

#include <emscripten.h>
#include <emscripten/html5.h>

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

#include "platform/app/Engine.h"
#include "platform/gui/LayoutFrame.h"
#include "platform/host/DesktopHost.h"
#include "platform/object/World.h"
#include "platform/reflect/PropertyError.h"
#include "platform/reflect/PropertyPath.h"
#include "platform/web/PageLayout.h"
#include "platform/window/WindowLoop.h"
#include "platform/window/WindowRun.h"

// The page's vibration interface, named functions of the page's script.
EM_JS(int, PageCanVibrate, (), { return typeof navigator != 'undefined' && typeof navigator.vibrate == 'function' ? 1 : 0; });
EM_JS(void, PageVibrate, (int milliseconds), { navigator.vibrate(milliseconds); });
EM_JS(void, PageShowTurnLine, (const char* text), {
  const line = document.getElementById('turn');
  if (line) line.textContent = UTF8ToString(text);
});

namespace platform {

namespace {

WindowLoop* pageLoop = nullptr;  // the page's one loop, for the page's own events

// For the page's tests: what a scenario script's `get SELECTOR PROPERTY` reads (the same property paths),
// or where an interface element's centre is on the whole screen ("centre": x y in pixels from the
// top-left); as text, or why it cannot be read.
std::string ReadOf(World& world, std::string_view selector, std::string_view property) {
  SceneObject* object = world.Find(selector);
  if (!object) return "error: no object matches " + std::string(selector);
  if (property == "centre") {
    const std::optional<ScreenRect> rect = ScreenRectOf(*object);
    if (!rect) return "error: " + object->Path() + " is not an interface element";
    const glm::vec2 centre = rect->Centre() + Input::PlayAreaOrigin();
    return std::to_string(centre.x) + " " + std::to_string(Input::SurfaceSize().y - centre.y);
  }
  try {
    return FindProperty(*object, property).Get().ToString();
  } catch (const PropertyError& error) {
    return "error: " + object->Path() + ": " + error.what();
  }
}

// The browser's vibration interface answers the host's "Vibrate" (milliseconds), where there is one:
// most phones' browsers have it, desktop browsers mostly not, and then nothing is offered.
void AttachVibration(DesktopHost& host) {
  host.Attach("Vibrate", {[] { return PageCanVibrate() != 0; },
                          [](std::optional<std::string_view> argument) {
                            const int milliseconds = std::atoi(std::string(argument.value_or("0")).c_str());
                            PageVibrate(std::clamp(milliseconds, 0, 2000));
                          }});
}

// The page's line about turning the phone (web/shell.html) in the player's language, as the game tells it.
void AttachTurnLine(DesktopHost& host) {
  host.Attach("ShowTurnLine", {[] { return true; }, [](std::optional<std::string_view> argument) {
                                 PageShowTurnLine(std::string(argument.value_or("")).c_str());
                               }});
}

}  // namespace

// Called by the page from its visibilitychange, pagehide, freeze and blur events, between two frames.
extern "C" EMSCRIPTEN_KEEPALIVE void emberline_page_left() {
  if (pageLoop) pageLoop->FocusLost();
}

extern "C" EMSCRIPTEN_KEEPALIVE void emberline_page_back() {
  if (pageLoop) pageLoop->FocusGained();
}

extern "C" EMSCRIPTEN_KEEPALIVE const char* emberline_page_read(const char* selector, const char* property) {
  static std::string text;
  text = pageLoop ? ReadOf(pageLoop->GetEngine().world, selector, property) : "error: the game is not running";
  return text.c_str();
}

extern "C" EMSCRIPTEN_KEEPALIVE const char* emberline_page_layout() {
  static std::string text;
  text = pageLoop ? PageLayout(pageLoop->GetEngine().world) : "[]";
  return text.c_str();
}

bool DisplayAvailable() {
  // A page has its canvas; the same program under node (scripts, tests) has none.
  return EM_ASM_INT(return typeof document != 'undefined') != 0;
}

int RunInWindow(const EngineStart& start, const WindowOptions& options) {
  // The page's loop outlives this call: the loop and its engine stay for the life of the page.
  std::unique_ptr<Engine> engine = start();
  if (!engine) return 1;
  auto* loop = new WindowLoop(std::move(engine), options);
  if (!loop->Open()) return 1;
  // SDL hears the page's beforeunload as a quit, but a page that is left may come back (Back, from the
  // browser's cache of pages): leaving pauses and saves, it never ends the game.
  emscripten_set_beforeunload_callback(nullptr, nullptr);
  AttachVibration(loop->GetEngine().desktopHost);
  AttachTurnLine(loop->GetEngine().desktopHost);
  pageLoop = loop;
  emscripten_set_main_loop_arg(
      [](void* state) {
        auto* running = static_cast<WindowLoop*>(state);
        if (running->Step()) return;
        emscripten_cancel_main_loop();
        pageLoop = nullptr;
        running->Finish();
        EM_ASM(if (Module.onGameEnded) Module.onGameEnded(););
      },
      loop, 0, 1);
  return 0;
}

}  // namespace platform
