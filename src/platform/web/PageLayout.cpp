/*
 * Reports the interface as JSON by walking the object tree under each live canvas. Each object's
 * frame is worked out from its parent's, and those that show something or take touch become
 * entries. Layout counts y upward within the play area, and Box turns every rectangle into
 * whole-surface pixels counted down from the top.
 */
#include "platform/web/PageLayout.h"

#include <nlohmann/json.hpp>

#include "platform/gui/Canvas.h"
#include "platform/gui/Image.h"
#include "platform/gui/LayoutFrame.h"
#include "platform/gui/PointerRouter.h"
#include "platform/gui/Text.h"
#include "platform/input/Input.h"
#include "platform/object/World.h"
#include "platform/render/Camera.h"
#include "platform/render/Painter.h"

namespace platform {

namespace {

// Good for one read: Read moves the gathered list out, so PageLayout makes a temporary reader for
// each call.
class LayoutReader {
 public:
  nlohmann::json Read(const World& world) {
    const glm::vec2 screen = Input::ScreenSize();
    for (const auto& root : world.Roots()) {
      // Only a canvas on a root object itself starts a walk; one deeper in the tree is reached
      // just as a child.
      const auto* canvas = root->GetComponent<Canvas>();
      if (canvas && canvas->IsLive()) Element(*root, LayoutFrame::Screen(screen), screen);
    }
    return std::move(elements_);
  }

 private:
  // As drawing goes: an inactive element hides what is under it.
  void Element(const SceneObject& object, const LayoutFrame& outer, glm::vec2 screen) {
    if (!object.ActiveSelf()) return;
    const LayoutFrame frame = outer.Inside(object, screen);
    // An object without a rectangle of its own gets no entry, yet its children are still visited.
    if (frame.ownRect) Describe(object, frame);
    for (size_t i = 0; i < object.ChildCount(); ++i) Element(object.Child(i), frame, screen);
  }

  void Describe(const SceneObject& object, const LayoutFrame& frame) {
    const auto* text = object.GetComponent<Text>();
    const bool shownText = text && text->IsLive() && !text->text.empty() && text->color.a > 0;
    const auto* image = object.GetComponent<Image>();
    const bool shownImage = image && image->IsLive() && image->color.a > 0;
    const bool touch = PointerRouter::TakerOn(object) != nullptr;
    // An invisible element that takes touch is still listed, while a fully transparent one that
    // takes none is left out.
    if (!shownText && !shownImage && !touch) return;
    nlohmann::json element = Box(frame.rect);
    element["path"] = object.Path();
    element["touch"] = touch;
    if (shownText) {
      const int pixels = frame.TextPixels(text->fontSize);
      const Painter::TextExtent extent = painter_.MeasureText(text->text, frame.rect.width, pixels, text->bold);
      const float width = static_cast<float>(extent.widest);
      // With x 100, width 200 and a widest line of 80, the box starts at 100 for left, 220 for
      // right and 160 for any other alignment.
      const float left = text->alignment == TextAlignment::Left    ? frame.rect.x
                         : text->alignment == TextAlignment::Right ? frame.rect.x + frame.rect.width - width
                                                                   : frame.rect.x + (frame.rect.width - width) / 2;
      // Centred vertically whatever the alignment; text taller than its rectangle sticks out
      // equally above and below.
      const float bottom = frame.rect.y + (frame.rect.height - extent.height) / 2;
      element["fontPixels"] = pixels;
      element["drawn"] = Box({left, bottom, width, extent.height});
    }
    elements_.push_back(std::move(element));
  }

  // In the whole screen's pixels from its top-left, as the page measures.
 public:
  static nlohmann::json Box(const ScreenRect& rect) {
    const glm::vec2 origin = Input::PlayAreaOrigin();
    // On a surface 800 high with the play area at 100, a rectangle at y 50 and 40 high has its top
    // at 800 - 190 = 610.
    const float top = Input::SurfaceSize().y - (origin.y + rect.y + rect.height);
    return {{"x", origin.x + rect.x}, {"y", top}, {"width", rect.width}, {"height", rect.height}};
  }


 private:
  Painter painter_;
  nlohmann::json elements_ = nlohmann::json::array();
};

}  // namespace

namespace {

// The world's view on the screen, and the world's heights at its top and bottom edges (the main camera's).
nlohmann::json WorldView() {
  const glm::vec2 origin = Input::WorldViewOrigin(), size = Input::WorldViewSize();
  nlohmann::json view = LayoutReader::Box({origin.x, origin.y, size.x, size.y});
  // Without a main camera the two heights are left out of the object.
  if (const Camera* camera = Camera::Main()) {
    view["top"] = camera->ScreenToWorld({0.0f, static_cast<float>(camera->PixelHeight()), camera->nearClip}).y;
    view["bottom"] = camera->ScreenToWorld({0.0f, 0.0f, camera->nearClip}).y;
  }
  return view;
}

}  // namespace

std::string PageLayout(const World& world) {
  const glm::vec2 screen = Input::SurfaceSize();
  // Pairs that begin with a string become an object's keys; the screen's pair begins with a
  // number, so it stays an array.
  return nlohmann::json{{"screen", {screen.x, screen.y}}, {"world", WorldView()}, {"elements", LayoutReader().Read(world)}}
      .dump();
}

}  // namespace platform
