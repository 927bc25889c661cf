#pragma once
// InterfacePass: the renderer's second pass, after the world. It draws every live canvas in screen pixels
// (roots in order, parents below children: the order the pointer router treats as bottom to top), with
// images tinted by their button's state and cut to their fill, and texts in their frame's scale.

#include <cstdint>
#include <glm/vec2.hpp>
#include <vector>

#include "platform/render/Geometry.h"

namespace platform {

class ArtLibrary;
class Image;
class Painter;
class SceneObject;
class Text;
class World;
struct LayoutFrame;
struct ScreenRect;

class InterfacePass {
 public:
  void Draw(const World& world, Painter& painter, ArtLibrary& art, glm::vec2 screen);

 private:
  void Element(const SceneObject& object, const LayoutFrame& outer);
  void DrawImage(const SceneObject& object, const Image& image, const ScreenRect& rect);
  void DrawText(const Text& text, const LayoutFrame& frame);

  // Set for the length of one Draw.
  Painter* painter_ = nullptr;
  ArtLibrary* art_ = nullptr;
  glm::vec2 screen_{0.0f};
  // Scratch storage, kept between frames so that drawing allocates nothing once warm.
  std::vector<ArtVertex> vertices_, clipped_, piece_;
  std::vector<std::uint32_t> indices_;
};

}  // namespace platform
