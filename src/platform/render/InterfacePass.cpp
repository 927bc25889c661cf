/*
 * Turns the live canvases of a world into painter calls by walking each canvas's object tree depth
 * first. Each object's frame is worked out from its parent's, its image and then its text are
 * drawn, and its children follow, so later calls land on top. The painter, art library and screen
 * size sit in members during the walk, so the drawing methods work only inside Draw.
 */
#include "platform/render/InterfacePass.h"

#include <algorithm>
#include <cmath>

#include "platform/gui/Button.h"
#include "platform/gui/Canvas.h"
#include "platform/gui/Image.h"
#include "platform/gui/LayoutFrame.h"
#include "platform/gui/PointerRouter.h"
#include "platform/gui/Text.h"
#include "platform/object/World.h"
#include "platform/render/Art.h"
#include "platform/render/Painter.h"

namespace platform {

namespace {

// The numbers are those Painter::Text takes for horizontal alignment.
int AlignmentOf(TextAlignment alignment) {
  switch (alignment) {
    case TextAlignment::Left: return 0;
    case TextAlignment::Center: return 1;
    case TextAlignment::Right: return 2;
  }
  // Reached only by a value outside the three enumerators, which then aligns left.
  return 0;
}

// The first state that applies wins: disabled, held, focused, normal. A button both held and
// focused therefore shows pressedColor. Without a live button the factor is a default Color.
Color TintOf(const SceneObject& object) {
  const auto* button = object.GetComponent<Button>();
  if (!button || !button->IsLive()) return {};
  if (!button->interactable) return button->disabledColor;
  const bool held = PointerRouter::HasCurrent() && PointerRouter::Current().IsHolding(*button);
  if (held) return button->pressedColor;
  return button->focused ? button->focusedColor : button->normalColor;
}

// A focused button is drawn this much larger about its centre.
constexpr float kFocusedGrowth = 0.06f;

// A focused 200 by 50 rect at (100, 100) gets dx 6 and dy 1.5, giving 212 by 53 at (94, 98.5).
// Only the image uses the result; text and children keep the ungrown frame.
ScreenRect Grown(const SceneObject& object, const ScreenRect& rect) {
  const auto* button = object.GetComponent<Button>();
  if (!button || !button->IsLive() || !button->focused) return rect;
  const float dx = rect.width * kFocusedGrowth / 2, dy = rect.height * kFocusedGrowth / 2;
  return {rect.x - dx, rect.y - dy, rect.width + 2 * dx, rect.height + 2 * dy};
}

}  // namespace

void InterfacePass::Draw(const World& world, Painter& painter, ArtLibrary& art, glm::vec2 screen) {
  painter_ = &painter;
  art_ = &art;
  screen_ = screen;
  const LayoutFrame whole = LayoutFrame::Screen(screen);
  for (const auto& root : world.Roots()) {
    const auto* canvas = root->GetComponent<Canvas>();
    if (canvas && canvas->IsLive()) Element(*root, whole);
  }
  painter_ = nullptr;
  art_ = nullptr;
}

// An inactive object hides its whole subtree, while one without a rect of its own draws nothing
// yet still passes its frame on to its children.
void InterfacePass::Element(const SceneObject& object, const LayoutFrame& outer) {
  if (!object.ActiveSelf()) return;
  const LayoutFrame frame = outer.Inside(object, screen_);
  if (frame.ownRect) {
    const auto* image = object.GetComponent<Image>();
    if (image && image->IsLive()) DrawImage(object, *image, Grown(object, frame.rect));
    const auto* text = object.GetComponent<Text>();
    if (text && text->IsLive()) DrawText(*text, frame);
  }
  for (size_t i = 0; i < object.ChildCount(); ++i) Element(object.Child(i), frame);
}

void InterfacePass::DrawImage(const SceneObject& object, const Image& image, const ScreenRect& rect) {
  const Color color = image.color * TintOf(object);
  const float fill = std::clamp(image.fillAmount, 0.0f, 1.0f);
  if (color.a <= 0.0f || fill <= 0.0f || rect.width <= 0 || rect.height <= 0) return;
  // Only the right edge follows the fill: x 100, width 200 and fill 0.25 put max.x at 150.
  const glm::vec2 min(rect.x, rect.y), max(rect.x + rect.width * fill, rect.y + rect.height);
  if (image.art.empty()) {
    painter_->Quad(min, max, color);
    return;
  }
  const ArtMesh* mesh = image.Mesh(*art_);
  if (!mesh) return;
  const glm::vec2 box = mesh->boxMax - mesh->boxMin;
  // Scaled by the full width, not the filled one, so a partial fill cuts the picture instead of
  // squeezing it.
  const glm::vec2 scale(rect.width / box.x, rect.height / box.y);
  vertices_.clear();
  for (const ArtVertex& v : mesh->vertices) vertices_.push_back({min + (v.position - mesh->boxMin) * scale, v.color});
  if (fill >= 1.0f) {
    painter_->Triangles(vertices_, mesh->indices, color);
    return;
  }
  // A partly filled picture: each triangle cut at the fill's edge.
  piece_.clear();
  indices_.clear();
  for (size_t t = 0; t + 2 < mesh->indices.size(); t += 3) {
    const ArtVertex triangle[3] = {vertices_[mesh->indices[t]], vertices_[mesh->indices[t + 1]],
                                   vertices_[mesh->indices[t + 2]]};
    ClipConvex(triangle, {1.0f, 0.0f}, max.x, clipped_);
    const auto base = static_cast<std::uint32_t>(piece_.size());
    piece_.insert(piece_.end(), clipped_.begin(), clipped_.end());
    // A cut triangle comes back with up to four corners, joined as a fan from the first: base 8
    // with four corners gives (8, 9, 10) and (8, 10, 11). An empty piece adds nothing.
    for (std::uint32_t i = 1; i + 1 < clipped_.size(); ++i) indices_.insert(indices_.end(), {base, base + i, base + i + 1});
  }
  painter_->Triangles(piece_, indices_, color);
}

// Font size and shadow offset are both converted through the frame, so they scale together; the
// button tint does not reach text.
void InterfacePass::DrawText(const Text& text, const LayoutFrame& frame) {
  Painter::TextStyle style;
  style.pixelSize = frame.TextPixels(text.fontSize);
  style.bold = text.bold;
  style.color = text.color;
  style.shadow = text.shadowColor;
  style.shadowOffset = text.shadowOffset * frame.scale;
  const ScreenRect& rect = frame.rect;
  painter_->Text(text.text, {rect.x, rect.y}, {rect.x + rect.width, rect.y + rect.height},
                 AlignmentOf(text.alignment), style);
}

}  // namespace platform
