#pragma once
// The run's on-screen controls as the player's options want them: mirrored for a left hand (the aim
// stick right, JUMP left), scaled small or large, and faded to the chosen opacity. It works on top of
// whatever placed the controls (the scene's data, a layout for the screen's shape): a rectangle or a
// colour found other than this component last wrote it is taken as the new given one.

#include <glm/vec2.hpp>
#include <vector>

#include "platform/gui/Image.h"
#include "platform/gui/LayoutRect.h"
#include "platform/gui/Text.h"
#include "platform/object/Component.h"
#include "platform/object/Ref.h"
#include "platform/reflect/Color.h"

class ControlLayout : public platform::Component {
 public:
  static void Bind();

  // The controls and their labels; everything below each one is scaled and faded with it.
  std::vector<platform::Ref<platform::SceneObject>> controls;

  void OnStart() override;
  void OnFrame() override;

 private:
  struct Wanted {
    bool mirrored = false;
    float scale = 1.0f;
    float opacity = 1.0f;
    bool operator==(const Wanted&) const = default;
  };
  struct Place {
    glm::vec2 anchorMin{0.0f}, anchorMax{0.0f}, pivot{0.0f}, anchoredPosition{0.0f}, size{0.0f};
    bool operator==(const Place&) const = default;
  };
  // One element: a control itself is placed, mirrored and scaled; an element below it (whose position
  // its owner may move, as the stick's handle) only scaled.
  struct Part {
    platform::Ref<platform::LayoutRect> rect;
    platform::Ref<platform::Image> image;
    platform::Ref<platform::Text> text;
    bool control = false;
    Place given, written;
    platform::Color givenColor, writtenColor;
  };

  void Collect(platform::SceneObject& object, bool control);
  static Wanted FromOptions();
  static platform::Color* ColorOf(Part& part);
  static Place PlaceOf(const platform::LayoutRect& rect, bool control);
  static Place Placed(const Place& given, bool control, const Wanted& wanted);
  // Takes what another wrote as given; true when anything was.
  bool TakeOutsideChanges(Part& part);
  void Write(Part& part);

  std::vector<Part> parts_;
  Wanted applied_;
};
