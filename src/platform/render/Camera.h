#pragma once
// Camera: an orthographic view of the world along +z from its object's position (its rotation is not
// used). `size` is half the visible height in world units; the width follows the screen's aspect.
// Screen points are pixels with the origin at the bottom-left, as pointer events are; their z is the
// distance in front of the camera.

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "platform/object/Component.h"
#include "platform/physics/Bounds.h"
#include "platform/reflect/Color.h"

namespace platform {

struct ViewRect {
  glm::vec2 min{0.0f};
  glm::vec2 max{0.0f};
};

// What a camera sees: its view rectangle and the depths between its clip planes.
struct ViewVolume {
  ViewRect rect;
  float nearDepth = 0.0f;
  float farDepth = 0.0f;
  bool Overlaps(const Bounds& bounds) const {
    return bounds.max.x >= rect.min.x && bounds.min.x <= rect.max.x && bounds.max.y >= rect.min.y &&
           bounds.min.y <= rect.max.y && bounds.max.z >= nearDepth && bounds.min.z <= farDepth;
  }
};

class Camera : public Component {
 public:
  float size = 5.0f;
  float nearClip = 0.3f;
  float farClip = 1000.0f;
  Color background{0.043f, 0.027f, 0.078f, 1.0f};

  // The live camera on an object tagged "MainCamera"; without one the first live camera; null when none.
  static Camera* Main();

  glm::vec3 ScreenToWorld(glm::vec3 screen) const;
  glm::vec3 WorldToScreen(glm::vec3 world) const;
  // Of the screen drawn to (Input::ScreenSize()).
  int PixelWidth() const;
  int PixelHeight() const;
  float Aspect() const;
  // The world rectangle seen, and the depths between the clip planes.
  ViewRect View() const;
  float NearDepth() const;
  float FarDepth() const;
  ViewVolume Volume() const { return {View(), NearDepth(), FarDepth()}; }
  // Whether world bounds overlap the view rectangle, between the clip planes.
  bool Sees(const Bounds& bounds) const { return Volume().Overlaps(bounds); }

  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace platform
