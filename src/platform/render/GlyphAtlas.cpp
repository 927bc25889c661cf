/*
 * Packs rasterised glyphs into one growing surface and tracks which rectangle of it has changed.
 * FaceFor opens and caches a font, and Find takes that face and returns a cached glyph or
 * rasterises it, asking Place for room, which calls Grow when the shelves are full. Each write to
 * the surface widens changed_, which TakeChanged hands over and resets. When Find returns false
 * for lack of room, Clear restarts the shelves but keeps the faces, so Face pointers stay good
 * while rectangles from earlier Glyphs do not.
 */
#include "platform/render/GlyphAtlas.h"

#include <algorithm>

#include "platform/base/Log.h"
#include "platform/render/FontFile.h"

namespace platform {

namespace {

constexpr int kWhitePatch = 8;  // pixels square, at the atlas's origin
constexpr int kPadding = 2;     // between glyphs, so that filtering never reaches a neighbour
// White, so that the edge of a glyph filtered with its surroundings stays white.
constexpr Uint32 kTransparent = 0x00ffffffu;

SDL_Surface* EmptyImage(int size) {
  SDL_Surface* image = SDL_CreateRGBSurfaceWithFormat(0, size, size, 32, SDL_PIXELFORMAT_ARGB8888);
  if (image) SDL_FillRect(image, nullptr, kTransparent);
  return image;
}

}  // namespace

// largestSize_ is declared before surface_ and so is set first, which the clamp depends on. Both
// sizes are at least 10, room for the white patch and its padding.
GlyphAtlas::GlyphAtlas(int firstSize, int largestSize)
    : largestSize_(std::max(largestSize, kWhitePatch + kPadding)),
      surface_(EmptyImage(std::clamp(firstSize, kWhitePatch + kPadding, largestSize_))) {
  Clear();
}

GlyphAtlas::~GlyphAtlas() {
  // Fonts must be closed before TTF_Quit shuts the library down.
  for (auto& [key, face] : faces_)
    if (face.font) TTF_CloseFont(face.font);
  if (ttfStarted_) TTF_Quit();
  if (surface_) SDL_FreeSurface(surface_);
}

int GlyphAtlas::UsedRows() const { return std::min(Size(), shelfY_ + shelfHeight_ + kPadding); }

glm::vec2 GlyphAtlas::WhiteCentre() {
  constexpr float centre = static_cast<float>(kWhitePatch) * 0.5f;
  return {centre, centre};
}

void GlyphAtlas::MarkChanged(const SDL_Rect& rect) {
  // Zero width marks "nothing changed"; a union with that empty rectangle is avoided by taking the
  // new one as it is.
  if (changed_.w == 0) {
    changed_ = rect;
    return;
  }
  SDL_Rect both;
  SDL_UnionRect(&changed_, &rect, &both);
  changed_ = both;
}

SDL_Rect GlyphAtlas::TakeChanged() {
  const SDL_Rect taken = changed_;
  changed_ = {0, 0, 0, 0};
  return taken;
}

void GlyphAtlas::Clear() {
  glyphs_.clear();
  if (!surface_) return;
  // Only the used rows held glyphs; the texture's copy of them is cleared with them.
  const SDL_Rect used{0, 0, Size(), UsedRows()};
  SDL_FillRect(surface_, &used, kTransparent);
  const SDL_Rect white{0, 0, kWhitePatch, kWhitePatch};
  SDL_FillRect(surface_, &white, 0xffffffffu);
  // Glyphs start beside the white patch, at x = 10, on a first shelf that is already as high as
  // the patch.
  shelfX_ = kWhitePatch + kPadding;
  shelfY_ = 0;
  shelfHeight_ = kWhitePatch;
  // The larger of the old and new row counts: the constructor's call has 2 rows before and 10
  // after, while a full atlas has many before.
  MarkChanged({0, 0, Size(), std::max(used.h, UsedRows())});
}

bool GlyphAtlas::Grow() {
  const int size = Size();
  if (size >= largestSize_) return false;
  SDL_Surface* larger = EmptyImage(std::min(size * 2, largestSize_));
  if (!larger) return false;
  SDL_Rect used{0, 0, size, UsedRows()};
  // Without blending, the copy takes colour and alpha exactly as they are.
  SDL_SetSurfaceBlendMode(surface_, SDL_BLENDMODE_NONE);
  SDL_BlitSurface(surface_, &used, larger, &used);
  SDL_FreeSurface(surface_);
  surface_ = larger;
  MarkChanged({0, 0, Size(), UsedRows()});
  return true;
}

bool GlyphAtlas::Place(int width, int height, SDL_Rect& place) {
  for (;;) {
    const int size = Size();
    const int nextShelfY = shelfY_ + shelfHeight_ + kPadding;
    // A new shelf opens only if the image is too wide for the rest of this one and fits on the
    // next. At size 256 with shelfX_ 240 and shelf height 20, a width of 30 needs 272, so the next
    // shelf starts 22 rows lower.
    if (shelfX_ + width + kPadding > size && width + kPadding <= size && nextShelfY + height + kPadding <= size) {
      shelfX_ = 0;
      shelfY_ = nextShelfY;
      shelfHeight_ = 0;
    }
    if (shelfX_ + width + kPadding <= size && shelfY_ + height + kPadding <= size) {
      place = {shelfX_, shelfY_, width, height};
      shelfX_ += width + kPadding;
      shelfHeight_ = std::max(shelfHeight_, height);
      return true;
    }
    // Growing widens the shelf in use and adds room below it.
    if (!Grow()) return false;
  }
}

const GlyphAtlas::Face* GlyphAtlas::FaceFor(int pixelSize, bool bold) {
  pixelSize = std::clamp(pixelSize, 1, 1024);
  const auto key = std::make_pair(pixelSize, bold);
  // A face that failed to open is cached with a null font, so later calls neither search nor open
  // again.
  if (auto found = faces_.find(key); found != faces_.end()) return found->second.font ? &found->second : nullptr;
  Face face{static_cast<int>(faces_.size()) + 1, nullptr, 0, 0};
  if (!ttfStarted_) ttfStarted_ = TTF_Init() == 0;
  std::string searched;
  const auto file = FindFontFile(bold, searched);
  if (!file) {
    if (!fontMissingLogged_)
      Log::Error("text: the font DejaVu Sans (DejaVuSans.ttf) is not installed; looked in " + searched +
                 ". Install Debian's fonts-dejavu-core (scripts/install-deps does) or set EMBERLINE_FONT_DIR");
    fontMissingLogged_ = true;
  } else if (ttfStarted_ && (face.font = TTF_OpenFont(file->c_str(), pixelSize))) {
    // The regular file stands in for a missing bold one, so SDL_ttf thickens it.
    if (bold && file->filename() != "DejaVuSans-Bold.ttf") TTF_SetFontStyle(face.font, TTF_STYLE_BOLD);
    face.height = TTF_FontHeight(face.font);
    face.lineSkip = TTF_FontLineSkip(face.font);
  } else if (!fontMissingLogged_) {
    Log::Error("text: cannot open " + file->string() + ": " + TTF_GetError());
    fontMissingLogged_ = true;
  }
  // Map nodes do not move, so the returned pointer survives later insertions.
  auto& stored = faces_.emplace(key, face).first->second;
  return stored.font ? &stored : nullptr;
}

bool GlyphAtlas::Find(const Face& face, std::uint32_t codePoint, Glyph& glyph) {
  // The face id fills the upper 32 bits, so the same code point in two faces gets two entries.
  const std::uint64_t key = (static_cast<std::uint64_t>(face.id) << 32) | codePoint;
  if (auto found = glyphs_.find(key); found != glyphs_.end()) {
    glyph = found->second;
    return true;
  }
  int minX = 0, maxX = 0, minY = 0, maxY = 0, advance = 0;
  if (TTF_GlyphMetrics32(face.font, codePoint, &minX, &maxX, &minY, &maxY, &advance) != 0) advance = 0;
  // A glyph reaching left of the pen, say minX = -2, is drawn from -2; a positive minX gives 0.
  glyph = {{0, 0, 0, 0}, std::min(0, minX), advance};
  SDL_Surface* image = nullptr;
  if (maxX > minX && codePoint != ' ') {
    image = TTF_RenderGlyph32_Blended(face.font, codePoint, SDL_Color{255, 255, 255, 255});
    ++rasterised_;
  }
  // An image too large for even the largest atlas is kept as a glyph without pixels; returning
  // false would have the caller clear and ask again without end.
  if (image && (image->w + kPadding > largestSize_ || image->h + kPadding > largestSize_)) {
    SDL_FreeSurface(image);
    image = nullptr;
  }
  if (image) {
    SDL_Rect place;
    if (!surface_ || !Place(image->w, image->h, place)) {
      SDL_FreeSurface(image);
      // The glyph is not cached and will be rasterised again after Clear, so this attempt is not
      // counted.
      --rasterised_;
      return false;
    }
    glyph.rect = place;
    SDL_SetSurfaceBlendMode(image, SDL_BLENDMODE_NONE);
    SDL_BlitSurface(image, nullptr, surface_, &place);
    // The blit may rewrite `place` with the clipped area, so the stored rectangle is used.
    MarkChanged(glyph.rect);
    SDL_FreeSurface(image);
  }
  glyphs_.emplace(key, glyph);
  return true;
}

int GlyphAtlas::Kerning(const Face& face, std::uint32_t previous, std::uint32_t codePoint) const {
  return previous ? TTF_GetFontKerningSizeGlyphs32(face.font, previous, codePoint) : 0;
}

}  // namespace platform
