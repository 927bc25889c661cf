#pragma once
// GlyphAtlas: the one texture image every frame draws from. Glyphs of DejaVu Sans, rasterised by SDL_ttf
// once per face (pixel size, bold) and code point, are packed into shelves; a white patch in the corner
// serves every plain shape, so that shapes and text share one texture and batch together. When the
// atlas is full it is cleared and refilled with what is asked for next (the caller draws what it has
// first). Only CPU memory: the renderer uploads the changed part to its texture.

#include <SDL.h>
#include <SDL_ttf.h>

#include <cstdint>
#include <glm/vec2.hpp>
#include <map>
#include <string>
#include <unordered_map>

namespace platform {

class GlyphAtlas {
 public:
  static constexpr int kSize = 2048;

  GlyphAtlas();
  ~GlyphAtlas();
  GlyphAtlas(const GlyphAtlas&) = delete;
  GlyphAtlas& operator=(const GlyphAtlas&) = delete;

  SDL_Surface* Surface() const { return surface_; }
  // The texture coordinate of the white patch's centre.
  glm::vec2 WhiteUv() const;
  // The part changed since the last call (w == 0: none).
  SDL_Rect TakeChanged();

  struct Face {
    int id;
    TTF_Font* font;
    int height;    // of a rasterised glyph
    int lineSkip;  // from one line to the next
  };
  // Null when the font file is missing or unreadable (an error is logged once).
  const Face* FaceFor(int pixelSize, bool bold);

  struct Glyph {
    SDL_Rect rect;  // in the atlas; w == 0 for a glyph with no pixels (a space)
    int offsetX;    // of the rasterised image from the pen position
    int advance;
  };
  // Rasterises the glyph if it is new. False when the atlas has no room left for it: Clear, then ask again.
  bool Find(const Face& face, std::uint32_t codePoint, Glyph& glyph);
  int Kerning(const Face& face, std::uint32_t previous, std::uint32_t codePoint) const;
  // Forgets every glyph; faces stay.
  void Clear();
  // Glyphs rasterised since the atlas was made.
  long long Rasterised() const { return rasterised_; }

 private:
  void MarkChanged(const SDL_Rect& rect);

  SDL_Surface* surface_ = nullptr;
  bool ttfStarted_ = false;
  bool fontMissingLogged_ = false;
  std::map<std::pair<int, bool>, Face> faces_;
  std::unordered_map<std::uint64_t, Glyph> glyphs_;
  int shelfX_ = 0, shelfY_ = 0, shelfHeight_ = 0;
  SDL_Rect changed_{0, 0, 0, 0};
  long long rasterised_ = 0;
};

}  // namespace platform
