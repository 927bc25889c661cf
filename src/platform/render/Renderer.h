#pragma once
// Renderer: the engine's drawing backend. At frame step 6, after the visibility pass, it draws the frame
// into its target, an SDL renderer (the window's, or a software renderer over a picture): the main
// camera's background, then the world's visible drawables back to front (greater z first, then
// sortingOrder, then the order they became live), rigid bodies between their last two physics poses,
// then every canvas (roots in order, parents below children). Shapes and text share the glyph atlas's
// texture, so a frame is one SDL_RenderGeometry submission, plus one each time the atlas fills up.
// Without a target nothing is drawn and nothing is spent: headless runs draw only for a screenshot.

#include <filesystem>
#include <memory>
#include <string>

#include "platform/render/Painter.h"

struct SDL_Renderer;

namespace platform {

class World;
class RenderWorld;

// The SDL hints every renderer of the game is made with: batching on (explicitly), linear filtering.
void SetRenderHints();

class Renderer {
 public:
  Renderer(World& world, RenderWorld& renderWorld);
  ~Renderer();
  Renderer(const Renderer&) = delete;
  Renderer& operator=(const Renderer&) = delete;

  // Null: draw nothing. The caller keeps the SDL renderer alive while it is the target.
  void SetTarget(SDL_Renderer* target);
  SDL_Renderer* Target() const { return painter_.Target(); }
  bool HasTarget() const { return Target() != nullptr; }

  // Clears to the background and draws the frame as it stands; presenting is the caller's.
  void DrawFrame();
  // The figures of the last frame drawn.
  const DrawStats& LastFrame() const { return painter_.Stats(); }
  long long GlyphsRasterised() { return painter_.Atlas().Rasterised(); }

  // Draws the current state with SDL's software renderer at the screen size (Input::ScreenSize()) and
  // writes it as a PNG, making its folder if needed; false with the reason otherwise.
  bool WriteScreenshot(const std::filesystem::path& file, std::string& error);

 private:
  struct Buffers;
  void DrawWorld();

  World& world_;
  RenderWorld& renderWorld_;
  Painter painter_;
  std::unique_ptr<Buffers> buffers_;  // kept between frames
};

}  // namespace platform
