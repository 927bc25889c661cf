#pragma once
// A fixture for interface tests: a canvas on a screen of its reference size, so that one reference pixel
// is one screen pixel, and elements placed by their bottom-left corner.

#include <gtest/gtest.h>

#include <glm/vec2.hpp>
#include <string>
#include <vector>

#include "platform/PlatformTypes.h"
#include "platform/gui/Canvas.h"
#include "platform/gui/LayoutRect.h"
#include "support/Probe.h"
#include "support/TestEngine.h"

namespace test {

class GuiTest : public ::testing::Test {
 protected:
  GuiTest() {
    platform::BindPlatformTypes();
    Probe::Bind();
    Events().clear();
  }

  platform::SceneObject& AddCanvas(const char* name) {
    platform::SceneObject& object = harness.World().CreateObject(name);
    object.AddComponent<platform::Canvas>();
    return object;
  }
  // Placed from the bottom-left corner of the parent's rectangle.
  platform::SceneObject& AddElement(const char* name, platform::SceneObject& parent, glm::vec2 corner,
                                    glm::vec2 size) {
    platform::SceneObject& object = harness.World().CreateObject(name, &parent);
    auto& layout = object.AddComponent<platform::LayoutRect>();
    layout.anchorMin = layout.anchorMax = layout.pivot = glm::vec2(0.0f);
    layout.anchoredPosition = corner;
    layout.size = size;
    return object;
  }
  void Pointer(platform::PointerEvent::Phase phase, glm::vec2 at, int pointer = 0) {
    harness.engine->input.QueuePointer({phase, pointer, at});
  }
  // A whole press in one frame.
  void Tap(glm::vec2 down, glm::vec2 up) {
    Pointer(platform::PointerEvent::Phase::Down, down);
    Pointer(platform::PointerEvent::Phase::Up, up);
    harness.Frames(1);
  }

  // What was recorded, without the probes' hooks (OnCreate, OnFrame, ...).
  static std::vector<std::string> EventsButHooks() {
    std::vector<std::string> events = Events();
    std::erase_if(events, [](const std::string& event) { return event.find(".On") != std::string::npos; });
    return events;
  }

  TestEngine harness;
};

}  // namespace test
