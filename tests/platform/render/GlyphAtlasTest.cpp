// The glyph atlas starts small, grows keeping what it placed, tells only what changed, and text drawn
// through it looks the same whatever size it started at or grew to in mid-frame.

#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/render/GlyphAtlas.h"
#include "platform/render/Painter.h"
#include "platform/render/Renderer.h"

namespace {

using platform::GlyphAtlas;

// All are ASCII, so a char casts straight to its code point, and loops stop at the terminating
// zero. 'A' comes first: tests that place it by hand go on from kCodePoints + 1.
constexpr char kCodePoints[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";

bool SameRect(const SDL_Rect& a, const SDL_Rect& b) { return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h; }

// Copies the pixels out, so the result outlives any later change to the surface. Pitch counts
// bytes and may exceed the row's width, so rows are stepped as Uint8 before the cast to 32-bit
// pixels. The rect must lie within the image.
std::vector<std::uint32_t> PixelsOf(const SDL_Surface& image, const SDL_Rect& rect) {
  std::vector<std::uint32_t> pixels;
  for (int y = rect.y; y < rect.y + rect.h; ++y) {
    const auto* row = reinterpret_cast<const std::uint32_t*>(static_cast<const Uint8*>(image.pixels) + y * image.pitch);
    pixels.insert(pixels.end(), row + rect.x, row + rect.x + rect.w);
  }
  return pixels;
}

TEST(GlyphAtlasTest, GrowingKeepsEveryPlacedGlyphWhereItWasWithItsPixels) {
  GlyphAtlas atlas(64, 512);
  const GlyphAtlas::Face* found = atlas.FaceFor(24, false);
  ASSERT_NE(found, nullptr) << "the game's font is not installed";
  const GlyphAtlas::Face& face = *found;
  struct Placed {
    std::uint32_t codePoint;
    SDL_Rect rect;
    std::vector<std::uint32_t> pixels;
  };
  std::vector<Placed> placed;
  for (const char* c = kCodePoints; *c; ++c) {
    GlyphAtlas::Glyph glyph;
    ASSERT_TRUE(atlas.Find(face, static_cast<std::uint32_t>(*c), glyph)) << *c;
    // The surface is asked for anew at each use, since growth may happen in any Find; a pointer
    // kept across the loop could go stale.
    placed.push_back({static_cast<std::uint32_t>(*c), glyph.rect, PixelsOf(*atlas.Surface(), glyph.rect)});
  }
  ASSERT_GE(atlas.Size(), 256) << "62 glyphs of 24 pixels do not fit in 128 pixels square";
  EXPECT_LE(atlas.Size(), 512);
  // Read once all glyphs are placed, so the second round of Find calls below must leave it
  // unchanged.
  const long long rasterised = atlas.Rasterised();
  for (const Placed& before : placed) {
    GlyphAtlas::Glyph glyph;
    ASSERT_TRUE(atlas.Find(face, before.codePoint, glyph));
    EXPECT_TRUE(SameRect(glyph.rect, before.rect)) << static_cast<char>(before.codePoint);
    EXPECT_EQ(PixelsOf(*atlas.Surface(), glyph.rect), before.pixels) << static_cast<char>(before.codePoint);
  }
  EXPECT_EQ(atlas.Rasterised(), rasterised) << "a glyph placed before the growth was rasterised again";
  // The white patch every shape draws from is where it was too.
  const glm::vec2 white = GlyphAtlas::WhiteCentre();
  // The patch starts at the origin, so twice its centre is its size: a centre of (2, 2) would mean
  // 4 x 4 pixels.
  const SDL_Rect patch{0, 0, static_cast<int>(white.x * 2), static_cast<int>(white.y * 2)};
  for (std::uint32_t pixel : PixelsOf(*atlas.Surface(), patch)) EXPECT_EQ(pixel, 0xffffffffu);
}

TEST(GlyphAtlasTest, OnlyWhatChangedIsToldAndAGrowthTellsEveryUsedRow) {
  GlyphAtlas atlas(64, 256);
  const GlyphAtlas::Face* found = atlas.FaceFor(20, false);
  ASSERT_NE(found, nullptr) << "the game's font is not installed";
  const GlyphAtlas::Face& face = *found;
  const SDL_Rect fresh = atlas.TakeChanged();
  EXPECT_TRUE(SameRect(fresh, {0, 0, 64, atlas.UsedRows()}));
  EXPECT_LT(atlas.UsedRows(), 64) << "an empty atlas uses only the white patch's shelf";
  // Taking the changes also forgets them, so a second take with nothing in between is empty.
  EXPECT_EQ(atlas.TakeChanged().w, 0);

  GlyphAtlas::Glyph glyph;
  ASSERT_TRUE(atlas.Find(face, 'A', glyph));
  EXPECT_TRUE(SameRect(atlas.TakeChanged(), glyph.rect));
  ASSERT_TRUE(atlas.Find(face, 'A', glyph));
  EXPECT_EQ(atlas.TakeChanged().w, 0) << "a glyph found again changes nothing";

  // The loop stops right after the Find that raised the size, which leaves in glyph the one that
  // caused the growth; its rows are checked against UsedRows at the end.
  const char* c = kCodePoints + 1;
  while (atlas.Size() == 64 && *c) ASSERT_TRUE(atlas.Find(face, static_cast<std::uint32_t>(*c++), glyph));
  ASSERT_EQ(atlas.Size(), 128);
  const SDL_Rect grown = atlas.TakeChanged();
  EXPECT_TRUE(SameRect(grown, {0, 0, 128, atlas.UsedRows()}));
  EXPECT_LE(glyph.rect.y + glyph.rect.h, atlas.UsedRows());
}

TEST(GlyphAtlasTest, FullAtItsLargestSizeItAsksForAClearThenStartsAgainAtItsOrigin) {
  GlyphAtlas atlas(32, 64);
  const GlyphAtlas::Face* found = atlas.FaceFor(20, false);
  ASSERT_NE(found, nullptr) << "the game's font is not installed";
  const GlyphAtlas::Face& face = *found;
  GlyphAtlas::Glyph first, glyph;
  ASSERT_TRUE(atlas.Find(face, 'A', first));
  // Stops on the first glyph refused, and c stays on it, so the same glyph can be asked for again
  // after the clear.
  const char* c = kCodePoints + 1;
  while (*c && atlas.Find(face, static_cast<std::uint32_t>(*c), glyph)) ++c;
  ASSERT_NE(*c, '\0') << "every glyph fitted in 64 pixels square";
  EXPECT_EQ(atlas.Size(), 64);
  // The clear tells every row that held a glyph, so that the texture forgets them too.
  const int heldRows = atlas.UsedRows();
  // Drops what the glyphs changed, so the next take tells of the clear alone.
  atlas.TakeChanged();
  atlas.Clear();
  EXPECT_TRUE(SameRect(atlas.TakeChanged(), {0, 0, 64, heldRows}));
  const SDL_Rect belowThePatch{0, atlas.UsedRows(), 64, heldRows - atlas.UsedRows()};
  // The shift leaves only the top byte, the alpha; the colour bytes are not checked.
  for (std::uint32_t pixel : PixelsOf(*atlas.Surface(), belowThePatch)) ASSERT_EQ(pixel >> 24, 0u);
  ASSERT_TRUE(atlas.Find(face, static_cast<std::uint32_t>(*c), glyph));
  // Only the corner is compared: this is another glyph than 'A', so its width and height may
  // differ.
  EXPECT_EQ(glyph.rect.x, first.rect.x);
  EXPECT_EQ(glyph.rect.y, first.rect.y);
  EXPECT_EQ(atlas.Size(), 64) << "clearing keeps the size";
}

// What a painter draws into a software target of 320 x 240.
class Drawn {
 public:
  Drawn() : surface_(SDL_CreateRGBSurfaceWithFormat(0, 320, 240, 32, SDL_PIXELFORMAT_ARGB8888)) {
    renderer_ = SDL_CreateSoftwareRenderer(surface_);
  }
  ~Drawn() {
    // The renderer draws into the surface's memory, so it goes first.
    SDL_DestroyRenderer(renderer_);
    SDL_FreeSurface(surface_);
  }
  Drawn(const Drawn&) = delete;
  Drawn& operator=(const Drawn&) = delete;

  // A frame of shapes and text at several sizes, over a plain background.
  std::vector<std::uint32_t> Frame(platform::Painter& painter) {
    // The surface is shared by all frames of a test, so each starts from the same background;
    // otherwise leftovers would spoil the comparison.
    SDL_SetRenderDrawColor(renderer_, 20, 30, 40, 255);
    SDL_RenderClear(renderer_);
    painter.SetTarget(renderer_);
    painter.Begin({320, 240});
    painter.Quad({10, 10}, {60, 40}, {1, 0.5f, 0, 1});
    const platform::Painter::TextStyle small{14, false, {1, 1, 1, 1}, {0, 0, 0, 0.6f}, {1, -1}};
    const platform::Painter::TextStyle large{40, true, {1, 0.8f, 0.2f, 1}, {0, 0, 0, 0}, {0, 0}};
    painter.Text("The quick brown fox jumps over the lazy dog 0123456789", {0, 150}, {320, 240}, 1, small);
    // A shape between two texts: it draws from the atlas's white patch, so it need not break the
    // batch.
    painter.Quad({200, 10}, {300, 40}, {0, 0.5f, 1, 0.5f});
    painter.Text("EMBER LINE quartz", {0, 40}, {320, 150}, 0, large);
    painter.End();
    // SDL may queue draw commands; the flush puts them into the surface before its pixels are
    // read.
    SDL_RenderFlush(renderer_);
    // Overwritten by each Frame, so Submissions() tells of the latest one only.
    submissions_ = painter.Stats().submissions;
    painter.SetTarget(nullptr);
    return PixelsOf(*surface_, {0, 0, 320, 240});
  }
  int Submissions() const { return submissions_; }

 private:
  SDL_Surface* surface_;
  SDL_Renderer* renderer_ = nullptr;
  int submissions_ = 0;
};

TEST(GlyphAtlasTest, TextLooksTheSameWhetherTheAtlasGrewInMidFrameOrWasLargeFromTheStart) {
  // SDL reads some render hints only when a renderer or texture is created, so this comes before
  // Drawn.
  platform::SetRenderHints();
  Drawn drawn;
  platform::Painter large(GlyphAtlas::kLargestSize);
  const std::vector<std::uint32_t> fromLarge = drawn.Frame(large);
  ASSERT_EQ(large.Atlas().Size(), GlyphAtlas::kLargestSize);

  platform::Painter growing(64);
  // Growth changes what a texture fraction means: pixel 32 is 0.5 of a 64 atlas but 0.25 of a 128
  // one. Text queued earlier in the frame with stale fractions would show up as a difference here.
  const std::vector<std::uint32_t> whileGrowing = drawn.Frame(growing);
  EXPECT_GT(growing.Atlas().Size(), 64);
  EXPECT_EQ(drawn.Submissions(), 1) << "growing needs no submission of its own";
  EXPECT_TRUE(whileGrowing == fromLarge) << "text drawn while the atlas grew differs from the large atlas's";
  const std::vector<std::uint32_t> afterGrowing = drawn.Frame(growing);
  EXPECT_TRUE(afterGrowing == fromLarge) << "text drawn after the atlas grew differs from the large atlas's";

  // Something was drawn at all: the large text's colour is on the picture.
  const auto textPixels = std::count_if(fromLarge.begin(), fromLarge.end(), [](std::uint32_t pixel) {
    // Pixels are ARGB. The large text is about (255, 204, 51) and passes; white text fails on
    // blue, the orange quad on green (about 128), the background on red.
    return ((pixel >> 16) & 0xff) > 200 && ((pixel >> 8) & 0xff) > 150 && (pixel & 0xff) < 120;
  });
  EXPECT_GT(textPixels, 500);
}

}  // namespace
