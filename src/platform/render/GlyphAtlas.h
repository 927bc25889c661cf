#pragma once
// GlyphAtlas: the one texture image every frame draws from. Glyphs of DejaVu Sans, rasterised by SDL_ttf
// once per face (pixel size, bold) and code point, are packed into shelves; a white patch in the corner
// serves every plain shape, so that shapes and text share one texture and batch together. The atlas
// starts small and doubles (keeping every glyph where it is) when a glyph finds no room, up to its
// largest size; full at that size it is cleared and refilled with what is asked for next (the caller
// draws what it has first). Only CPU memory: the renderer uploads the changed part to its texture.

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
  // Square sizes in pixels. The first is small, so that the atlas ends at the size of what is drawn
  // (the gameplay scene's menus: 1024); the largest is what every renderer the game runs on can hold as
  // one texture.
  static constexpr int kFirstSize = 256;
  static constexpr int kLargestSize = 2048;

  explicit GlyphAtlas(int firstSize = kFirstSize, int largestSize = kLargestSize);
  ~GlyphAtlas();
  GlyphAtlas(const GlyphAtlas&) = delete;
  GlyphAtlas& operator=(const GlyphAtlas&) = delete;

  SDL_Surface* Surface() const { return surface_; }
  // Width and height of the image; it changes only by growing.
  int Size() const { return surface_ ? surface_->w : 0; }
  // The rows from the top that hold glyphs (with their padding); below them the image is empty.
  int UsedRows() const;
  // The white patch's centre, in atlas pixels.
  static glm::vec2 WhiteCentre();
  // The part changed since the last call (w == 0: none); after a growth, every used row.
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
  // Rasterises the glyph if it is new, growing the atlas when it has no room. False when the atlas is
  // full at its largest size: Clear, then ask again.
  bool Find(const Face& face, std::uint32_t codePoint, Glyph& glyph);
  int Kerning(const Face& face, std::uint32_t previous, std::uint32_t codePoint) const;
  // Forgets every glyph; faces and the size stay.
  void Clear();
  // Glyphs rasterised since the atlas was made.
  long long Rasterised() const { return rasterised_; }

 private:
  // A place for an image of that size on the shelves, growing the atlas if needed; false when none.
  bool Place(int width, int height, SDL_Rect& place);
  bool Grow();
  void MarkChanged(const SDL_Rect& rect);

  int largestSize_;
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
