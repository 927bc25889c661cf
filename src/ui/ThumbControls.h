#pragma once
// Where the aim stick and JUMP sit: the one place that says so. In landscape, where the scene puts them,
// but JUMP below the ground's line in the band of ground under it, its label beside it: the line's right
// end, where gaps and walkers come in, stays in view.
// On a portrait screen the region below the world's strip is theirs: both are sized from it and set
// under the thumbs (the stick under the left, JUMP under the right, level with each other), each label
// above its control, and the region's bottom band is left to the page's line about turning the phone
// and its full-screen control.
// Placed again whenever the screen changes shape, mid-run too. The scene anchors the stick and its
// label at the bottom-left, JUMP and its label at the bottom-right, each pivot at that corner.

#include <array>
#include <glm/vec2.hpp>

#include "platform/gui/LayoutRect.h"
#include "platform/object/Component.h"
#include "platform/object/Ref.h"

class ThumbControls : public platform::Component {
 public:
  static void Bind();

  platform::Ref<platform::LayoutRect> stick;
  platform::Ref<platform::LayoutRect> stickBase;    // the stick's background: its width is the stick's reach
  platform::Ref<platform::LayoutRect> stickHandle;
  platform::Ref<platform::LayoutRect> stickLabel;
  platform::Ref<platform::LayoutRect> jump;
  platform::Ref<platform::LayoutRect> jumpLabel;
  float groundLine = 0.0f;  // the world's height of the ground's top line, which JUMP keeps below in landscape

  // In portrait: the share of the screen below the world's strip, at the bottom, that is the page's (its
  // style, web/shell.html, places its line and its full-screen control there).
  static constexpr float kPageLineShare = 0.16f;
  // That band's height in screen pixels, on the current screen.
  static float PageLineHeight();

  void OnStart() override;
  void OnFrame() override;

 private:
  // Whole, anchors too, so that whatever works on top of this (the player's options' ControlLayout) is
  // handed a placement of one piece.
  struct Placement {
    glm::vec2 anchorMin, anchorMax, pivot, position, size;
  };
  enum Part { kStick, kStickBase, kStickHandle, kStickLabel, kJump, kJumpLabel, kParts };

  std::array<platform::LayoutRect*, kParts> Parts() const;
  std::array<Placement, kParts> PortraitPlacement() const;
  std::array<Placement, kParts> LandscapePlacement() const;
  void Place();
  // The ground's line in screen pixels from the play area's bottom, from the camera's height of world
  // over the world's view as it is now (its own pixels may still be the last shape's); -1 without a camera.
  float GroundLineHeight() const;

  std::array<Placement, kParts> scene_{};  // the landscape placement, as the scene has it
  glm::vec2 placedFor_{0.0f};              // the screen the controls were last placed for
  float placedForLine_ = -1.0f;            // and the ground's line then
};
