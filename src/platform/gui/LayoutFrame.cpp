#include "platform/gui/LayoutFrame.h"

#include <cmath>

#include "platform/gui/Canvas.h"
#include "platform/gui/LayoutRect.h"
#include "platform/input/Input.h"
#include "platform/object/SceneObject.h"

namespace platform {

namespace {

// No element is wider than the screen: on a portrait screen, narrower than the landscape layout's widest
// lines, one that would be is narrowed to the screen less a margin at each side, so that a text wraps
// short of the edges instead of running off them. Narrowed about its pivot: a centred element stays
// centred.
ScreenRect NoWiderThan(ScreenRect rect, float screenWidth, float pivot) {
  if (rect.width <= screenWidth) return rect;
  const float width = screenWidth * 0.96f;
  rect.x += (rect.width - width) * pivot;
  rect.width = width;
  return rect;
}

}  // namespace

LayoutFrame LayoutFrame::Screen(glm::vec2 screen) { return {{0.0f, 0.0f, screen.x, screen.y}, 1.0f, false}; }

int LayoutFrame::TextPixels(int fontSize) const {
  return static_cast<int>(std::lround(static_cast<float>(fontSize) * scale * textScale));
}

LayoutFrame LayoutFrame::Of(const SceneObject& object, glm::vec2 screen) {
  const SceneObject* parent = object.Parent();
  const LayoutFrame outer = parent ? Of(*parent, screen) : Screen(screen);
  return outer.Inside(object, screen);
}

LayoutFrame LayoutFrame::Inside(const SceneObject& object, glm::vec2 screen) const {
  if (const auto* canvas = object.GetComponent<Canvas>())
    // A canvas inside another (a panel with a scale of its own) keeps the outer one's text size too.
    return {Screen(screen).rect, canvas->ScaleFactorFor(screen), true, canvas->textScale * textScale};
  if (const auto* layout = object.GetComponent<LayoutRect>())
    return {NoWiderThan(layout->PlaceIn(rect, scale), screen.x, layout->pivot.x), scale, true, textScale};
  return {rect, scale, false, textScale};
}

std::optional<ScreenRect> ScreenRectOf(const SceneObject& object) {
  const LayoutFrame frame = LayoutFrame::Of(object, Input::ScreenSize());
  if (!frame.ownRect) return std::nullopt;
  return frame.rect;
}

}  // namespace platform
