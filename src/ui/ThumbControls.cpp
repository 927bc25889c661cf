#include "ui/ThumbControls.h"

#include <algorithm>

#include "platform/gui/LayoutFrame.h"
#include "platform/input/Input.h"
#include "platform/object/SceneObject.h"
#include "platform/render/Camera.h"
#include "platform/reflect/Bind.h"

namespace {

// Of the screen's width: the margin at each side and below, and the widest the stick grows.
constexpr float kMargin = 0.05f;
constexpr float kWidestStick = 0.44f;
// Reference pixels between a control and its label.
constexpr float kLabelGap = 8.0f;
// In landscape, reference pixels between JUMP and the screen's bottom, and between JUMP and the ground's
// line above it.
constexpr float kBelowGround = 16.0f;

}  // namespace

void ThumbControls::Bind() {
  platform::BindComponent<ThumbControls>("ThumbControls")
      .Field("stick", &ThumbControls::stick)
      .Field("stickBase", &ThumbControls::stickBase)
      .Field("stickHandle", &ThumbControls::stickHandle)
      .Field("stickLabel", &ThumbControls::stickLabel)
      .Field("jump", &ThumbControls::jump)
      .Field("jumpLabel", &ThumbControls::jumpLabel)
      .Field("groundLine", &ThumbControls::groundLine);
}

std::array<platform::LayoutRect*, ThumbControls::kParts> ThumbControls::Parts() const {
  return {stick.Get(), stickBase.Get(), stickHandle.Get(), stickLabel.Get(), jump.Get(), jumpLabel.Get()};
}

void ThumbControls::OnStart() {
  const auto parts = Parts();
  for (size_t i = 0; i < parts.size(); ++i) {
    const platform::LayoutRect& part = *parts[i];
    scene_[i] = {part.anchorMin, part.anchorMax, part.pivot, part.anchoredPosition, part.size};
  }
  Place();
}

// The camera may follow a new shape a frame after the screen: the ground's line is watched too.
void ThumbControls::OnFrame() {
  if (platform::Input::SurfaceSize() != placedFor_ || GroundLineHeight() != placedForLine_) Place();
}

float ThumbControls::GroundLineHeight() const {
  const platform::Camera* camera = platform::Camera::Main();
  if (!camera) return -1.0f;
  const float below = groundLine - camera->GetTransform().Position().y + camera->size;
  return platform::Input::WorldViewOrigin().y + below / (2 * camera->size) * platform::Input::WorldViewSize().y;
}

void ThumbControls::Place() {
  placedFor_ = platform::Input::SurfaceSize();
  placedForLine_ = GroundLineHeight();
  const glm::vec2 screen = platform::Input::ScreenSize();
  const std::array<Placement, kParts> placement = screen.x < screen.y ? PortraitPlacement() : LandscapePlacement();
  const auto parts = Parts();
  for (size_t i = 0; i < parts.size(); ++i) {
    platform::LayoutRect& part = *parts[i];
    part.size = placement[i].size;
    // The handle's position is the stick's to move.
    if (i == kStickHandle) continue;
    part.anchorMin = placement[i].anchorMin;
    part.anchorMax = placement[i].anchorMax;
    part.pivot = placement[i].pivot;
    part.anchoredPosition = placement[i].position;
  }
}

float ThumbControls::PageLineHeight() { return platform::Input::WorldViewOrigin().y * kPageLineShare; }

// In reference pixels, inside the region below the world's strip above the page's band at its bottom.
std::array<ThumbControls::Placement, ThumbControls::kParts> ThumbControls::PortraitPlacement() const {
  const glm::vec2 screen = platform::Input::ScreenSize();
  const float scale = platform::LayoutFrame::Of(stick->GetObject(), screen).scale;
  const float width = screen.x / scale;
  const float band = PageLineHeight() / scale;
  const float region = platform::Input::WorldViewOrigin().y / scale - band;
  const float margin = kMargin * width;
  const float label = scene_[kStickLabel].size.y;
  const float stickSize = std::max(std::min(kWidestStick * width, region - label - kLabelGap - 2 * margin),
                                   scene_[kStick].size.x * 0.5f);
  const float jumpSize = stickSize * scene_[kJump].size.x / scene_[kStick].size.x;
  const float handleSize = stickSize * scene_[kStickHandle].size.x / scene_[kStickBase].size.x;
  // Level in the region, the labels above: the thumbs meet them wherever the phone is held.
  const float bottom = band + std::max(margin, (region - label - kLabelGap - stickSize) * 0.5f);
  const float jumpBottom = bottom + (stickSize - jumpSize) / 2;
  std::array<Placement, kParts> placed = scene_;
  const auto place = [&](Part part, glm::vec2 position, glm::vec2 size) {
    placed[part].position = position;
    placed[part].size = size;
  };
  place(kStick, {margin, bottom}, glm::vec2(stickSize));
  place(kStickBase, scene_[kStickBase].position, glm::vec2(stickSize));
  place(kStickHandle, scene_[kStickHandle].position, glm::vec2(handleSize));
  place(kStickLabel, {margin, bottom + stickSize + kLabelGap}, {stickSize, label});
  place(kJump, {-margin, jumpBottom}, glm::vec2(jumpSize));
  place(kJumpLabel, {-margin, jumpBottom + jumpSize + kLabelGap}, {jumpSize, label});
  return placed;
}

// In reference pixels: JUMP as large as the band of ground below the line allows (never larger than the
// scene has it), its label level with it on its left. Without a camera, as the scene has them.
std::array<ThumbControls::Placement, ThumbControls::kParts> ThumbControls::LandscapePlacement() const {
  if (placedForLine_ < 0) return scene_;
  const float scale = platform::LayoutFrame::Of(jump->GetObject(), platform::Input::ScreenSize()).scale;
  const float line = placedForLine_ / scale;
  const float jumpSize = std::min(scene_[kJump].size.x, line - 2 * kBelowGround);
  const float right = scene_[kJump].position.x;
  std::array<Placement, kParts> placed = scene_;
  placed[kJump].position = {right, kBelowGround};
  placed[kJump].size = glm::vec2(jumpSize);
  const glm::vec2 label = scene_[kJumpLabel].size;
  placed[kJumpLabel].position = {right - jumpSize - kLabelGap, kBelowGround + (jumpSize - label.y) / 2};
  placed[kJumpLabel].size = label;
  return placed;
}
