#pragma once
// Painter: gathers the frame's triangles and text into one vertex list over the glyph atlas's texture
// and submits it with SDL_RenderGeometry when it must: at the end of the frame, or before the atlas is
// cleared to make room. Positions are screen pixels with the origin at the bottom-left (as everywhere in
// the engine); the painter turns them into SDL's top-left pixels. Texture coordinates are gathered in
// atlas pixels and scaled to the atlas's size at submission, so that the atlas may grow in mid-frame
// without drawing what came before it first.

#include <SDL.h>

#include <cstdint>
#include <memory>
#include <glm/vec2.hpp>
#include <span>
#include <string_view>
#include <vector>

#include "platform/reflect/Color.h"
#include "platform/render/GlyphAtlas.h"
#include "platform/render/Geometry.h"

namespace platform {

struct DrawStats {
  int submissions = 0;  // SDL_RenderGeometry calls
  int triangles = 0;
  int vertices = 0;
};

class Painter {
 public:
  // The atlas starts at `firstAtlasSize` pixels square and grows as text asks for room.
  explicit Painter(int firstAtlasSize = GlyphAtlas::kFirstSize) : firstAtlasSize_(firstAtlasSize) {}
  ~Painter();
  Painter(const Painter&) = delete;
  Painter& operator=(const Painter&) = delete;

  // Null: nothing to draw into. The atlas texture goes with the old target.
  void SetTarget(SDL_Renderer* target);
  SDL_Renderer* Target() const { return target_; }

  // Starts a frame over a screen of that many pixels.
  void Begin(glm::vec2 screen);
  // Submits what is gathered; the frame's figures are then in Stats().
  void End();
  const DrawStats& Stats() const { return stats_; }
  // Submits what is gathered so far (before the target's clip changes).
  void Flush();

  // Plain triangles: `positions` already in screen pixels, one colour each (tinted by `tint`).
  void Triangles(std::span<const ArtVertex> vertices, std::span<const std::uint32_t> indices, const Color& tint);
  void Quad(glm::vec2 min, glm::vec2 max, const Color& color);

  struct TextStyle {
    int pixelSize;
    bool bold;
    Color color;
    Color shadow;          // alpha 0: none
    glm::vec2 shadowOffset;  // pixels
  };
  // Lines of text centred vertically in the box; words wrap at its width; horizontal alignment
  // 0 left, 1 centre, 2 right.
  void Text(std::string_view text, glm::vec2 min, glm::vec2 max, int alignment, const TextStyle& style);

  struct TextExtent {
    int lines = 0;
    int widest = 0;       // pixels
    float height = 0.0f;  // of the block of lines, which Text centres in its box
  };
  // How Text lays out `text` in a box `width` pixels wide; nothing for empty text or a missing font.
  TextExtent MeasureText(std::string_view text, float width, int pixelSize, bool bold);

  GlyphAtlas& Atlas();

 private:
  void LayOutLines(const GlyphAtlas::Face& face, int width);
  void Vertex(glm::vec2 screen, const Color& color, glm::vec2 uv);
  bool GlyphFor(const GlyphAtlas::Face& face, std::uint32_t codePoint, GlyphAtlas::Glyph& glyph);
  void Upload();

  SDL_Renderer* target_ = nullptr;
  SDL_Texture* texture_ = nullptr;
  int textureSize_ = 0;  // pixels square; the atlas grown past it needs a new texture
  int firstAtlasSize_;
  std::unique_ptr<GlyphAtlas> atlas_;  // made at the first frame drawn: headless runs never start fonts
  glm::vec2 screen_{1.0f};
  std::vector<SDL_Vertex> vertices_;
  std::vector<int> indices_;
  DrawStats stats_;

  // Scratch storage of text layout, kept between frames.
  struct Placed {
    std::uint32_t codePoint;
    int x;  // pen position from the line's start
  };
  std::vector<std::uint32_t> codePoints_;
  std::vector<Placed> placed_;
  struct Line {
    size_t first, count;
    int width;
  };
  std::vector<Line> lines_;
};

}  // namespace platform
