/*
 * Collects shapes and text as indexed triangles and hands them to SDL in as few calls as it can.
 * Begin empties the lists, the drawing calls append to them, and Flush brings the atlas texture up
 * to date, scales the texture coordinates and submits. Plain shapes sample a white spot of the
 * atlas, so they share a call with glyphs. Text is decoded, laid out into lines and then fetched
 * glyph by glyph; measuring uses the same layout and overwrites the same scratch vectors.
 */
#include "platform/render/Painter.h"

#include <algorithm>
#include <cmath>
#include <glm/common.hpp>

#include "platform/base/Log.h"

namespace platform {

namespace {

// Clamped before scaling, so that the narrowing cast cannot wrap: 0.5 gives 127.5 and rounds to
// 128, 1.7 gives 255.
Uint8 Channel(float value) { return static_cast<Uint8>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255.0f)); }

SDL_Color ToSdl(const Color& color) { return {Channel(color.r), Channel(color.g), Channel(color.b), Channel(color.a)}; }

// Appends the code points of UTF-8 text; a broken sequence reads as U+FFFD.
void Decode(std::string_view text, std::vector<std::uint32_t>& out) {
  out.clear();
  for (size_t i = 0; i < text.size();) {
    const auto lead = static_cast<unsigned char>(text[i]);
    // The lead byte's high bits give the sequence length; 0 marks a byte that cannot start one.
    // For C3 A9 the length is 2, the lead leaves 3, and (3 << 6) | 0x29 is U+00E9.
    int length = lead < 0x80 ? 1 : (lead >> 5) == 6 ? 2 : (lead >> 4) == 14 ? 3 : (lead >> 3) == 30 ? 4 : 0;
    std::uint32_t code = length == 1 ? lead : length == 2 ? lead & 0x1f : length == 3 ? lead & 0x0f : lead & 0x07;
    bool broken = length == 0 || i + static_cast<size_t>(length) > text.size();
    for (int k = 1; !broken && k < length; ++k) {
      const auto next = static_cast<unsigned char>(text[i + static_cast<size_t>(k)]);
      if ((next >> 6) != 2) broken = true;
      code = (code << 6) | (next & 0x3f);
    }
    // Only one byte is skipped, so a valid character right after a broken one is still read. E2 82
    // at the end of the text yields two U+FFFD.
    if (broken) {
      out.push_back(0xfffd);
      ++i;
    } else {
      out.push_back(code);
      i += static_cast<size_t>(length);
    }
  }
}

// A code point whose metrics cannot be read takes no width.
int Advance(TTF_Font* font, std::uint32_t codePoint) {
  int minX = 0, maxX = 0, minY = 0, maxY = 0, advance = 0;
  return TTF_GlyphMetrics32(font, codePoint, &minX, &maxX, &minY, &maxY, &advance) == 0 ? advance : 0;
}

}  // namespace

Painter::~Painter() { SetTarget(nullptr); }

// The first caller makes the atlas, even if it only measures text.
GlyphAtlas& Painter::Atlas() {
  if (!atlas_) atlas_ = std::make_unique<GlyphAtlas>(firstAtlasSize_);
  return *atlas_;
}

// SDL textures belong to their renderer, so the old target must still exist when this is called.
// The next Upload makes a texture for the new one.
void Painter::SetTarget(SDL_Renderer* target) {
  if (target == target_) return;
  if (texture_) SDL_DestroyTexture(texture_);
  texture_ = nullptr;
  target_ = target;
}

void Painter::Begin(glm::vec2 screen) {
  screen_ = screen;
  stats_ = {};
  vertices_.clear();
  indices_.clear();
}

void Painter::End() { Flush(); }

void Painter::Upload() {
  SDL_Surface* surface = Atlas().Surface();
  if (!surface) return;
  // The atlas has changed size since the texture was made; dropping it here leads into the
  // creation branch below.
  if (texture_ && textureSize_ != surface->w) {
    SDL_DestroyTexture(texture_);
    texture_ = nullptr;
  }
  // A new texture gets the rows that hold glyphs; the rest is never sampled.
  SDL_Rect changed{0, 0, surface->w, Atlas().UsedRows()};
  if (!texture_) {
    texture_ = SDL_CreateTexture(target_, surface->format->format, SDL_TEXTUREACCESS_STATIC, surface->w, surface->h);
    if (!texture_) {
      Log::Error(std::string("drawing: cannot make the atlas texture: ") + SDL_GetError());
      return;
    }
    textureSize_ = surface->w;
    SDL_SetTextureBlendMode(texture_, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture_, SDL_ScaleModeLinear);
    // The whole used area is sent below, so the pending change is taken and dropped; otherwise the
    // next upload would send it again.
    Atlas().TakeChanged();
  } else {
    changed = Atlas().TakeChanged();
    if (changed.w == 0) return;
  }
  // Start of the changed rectangle in the surface: whole rows by pitch, then four bytes a pixel.
  const auto* pixels = static_cast<const Uint8*>(surface->pixels) + changed.y * surface->pitch + changed.x * 4;
  SDL_UpdateTexture(texture_, &changed, pixels, surface->pitch);
}

// Without a target the gathered geometry is dropped, so the lists cannot grow from call to call.
void Painter::Flush() {
  if (indices_.empty() || !target_) {
    vertices_.clear();
    indices_.clear();
    return;
  }
  // Comes before drawing, since the gathered vertices may refer to glyphs the texture does not
  // hold yet.
  Upload();
  const float atlasSize = static_cast<float>(Atlas().Size());
  // Scaled in place, which works once only; the lists are cleared below. At an atlas size of 512,
  // a coordinate of 64 becomes 0.125.
  for (SDL_Vertex& vertex : vertices_) {
    vertex.tex_coord.x /= atlasSize;
    vertex.tex_coord.y /= atlasSize;
  }
  if (SDL_RenderGeometry(target_, texture_, vertices_.data(), static_cast<int>(vertices_.size()), indices_.data(),
                         static_cast<int>(indices_.size())) == 0) {
    ++stats_.submissions;
    stats_.triangles += static_cast<int>(indices_.size() / 3);
    stats_.vertices += static_cast<int>(vertices_.size());
  }
  vertices_.clear();
  indices_.clear();
}

// Flips y with the height given to Begin: on a screen 720 high, y 100 becomes 620.
void Painter::Vertex(glm::vec2 screen, const Color& color, glm::vec2 uv) {
  vertices_.push_back({{screen.x, screen_.y - screen.y}, ToSdl(color), {uv.x, uv.y}});
}

void Painter::Triangles(std::span<const ArtVertex> vertices, std::span<const std::uint32_t> indices,
                        const Color& tint) {
  // The caller's indices count from its own first vertex; with 40 vertices gathered, 0, 1, 2
  // become 40, 41, 42.
  const int base = static_cast<int>(vertices_.size());
  const glm::vec2 white = GlyphAtlas::WhiteCentre();
  for (const ArtVertex& v : vertices) Vertex(v.position, v.color * tint, white);
  for (std::uint32_t index : indices) indices_.push_back(base + static_cast<int>(index));
}

void Painter::Quad(glm::vec2 min, glm::vec2 max, const Color& color) {
  const int base = static_cast<int>(vertices_.size());
  const glm::vec2 white = GlyphAtlas::WhiteCentre();
  Vertex(min, color, white);
  Vertex({max.x, min.y}, color, white);
  Vertex(max, color, white);
  Vertex({min.x, max.y}, color, white);
  indices_.insert(indices_.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
}

bool Painter::GlyphFor(const GlyphAtlas::Face& face, std::uint32_t codePoint, GlyphAtlas::Glyph& glyph) {
  if (Atlas().Find(face, codePoint, glyph)) return true;
  // Full: what is gathered goes out with the atlas as it is, then the atlas starts again.
  Flush();
  Atlas().Clear();
  return Atlas().Find(face, codePoint, glyph);
}

// Words wrap at the box's width; a word longer than the box overflows it. Reads codePoints_.
void Painter::LayOutLines(const GlyphAtlas::Face& face, int width) {
  // Each line is a range of placed_, with pen positions counted from that line's start. Spaces
  // move the pen but are not placed.
  placed_.clear();
  lines_.clear();
  const int space = Advance(face.font, ' ');
  size_t lineFirst = 0;
  int pen = 0;
  std::uint32_t previous = 0;
  auto endLine = [&] {
    lines_.push_back({lineFirst, placed_.size() - lineFirst, pen});
    lineFirst = placed_.size();
    pen = 0;
    previous = 0;
  };
  // Runs one step past the end so that the last line is closed like the others. There is thus at
  // least one line, and "a\n" makes two, the second empty.
  for (size_t i = 0; i <= codePoints_.size();) {
    if (i == codePoints_.size() || codePoints_[i] == '\n') {
      endLine();
      ++i;
      continue;
    }
    if (codePoints_[i] == ' ') {
      ++i;
      // Spaces at the start of a line are dropped.
      if (placed_.size() > lineFirst || pen > 0) {
        pen += space + Atlas().Kerning(face, previous, ' ');
        previous = ' ';
      }
      continue;
    }
    size_t end = i;
    int wordWidth = 0;
    std::uint32_t inWord = 0;
    while (end < codePoints_.size() && codePoints_[end] != ' ' && codePoints_[end] != '\n') {
      wordWidth += Atlas().Kerning(face, inWord, codePoints_[end]) + Advance(face.font, codePoints_[end]);
      inWord = codePoints_[end++];
    }
    // The first word of a line stays however wide it is, or it would wrap forever. At width 100
    // with the pen at 70, a word of 30 still fits and one of 40 starts a new line.
    if (placed_.size() > lineFirst && pen + wordWidth > width) {
      endLine();
    }
    for (; i < end; ++i) {
      pen += Atlas().Kerning(face, previous, codePoints_[i]);
      placed_.push_back({codePoints_[i], pen});
      pen += Advance(face.font, codePoints_[i]);
      previous = codePoints_[i];
    }
  }
  // A trailing space leaves no width.
  for (Line& line : lines_)
    if (line.count > 0) {
      const Placed& last = placed_[line.first + line.count - 1];
      line.width = last.x + Advance(face.font, last.codePoint);
    }

}

Painter::TextExtent Painter::MeasureText(std::string_view text, float width, int pixelSize, bool bold) {
  const GlyphAtlas::Face* face = text.empty() || pixelSize <= 0 ? nullptr : Atlas().FaceFor(pixelSize, bold);
  if (!face) return {};
  Decode(text, codePoints_);
  LayOutLines(*face, static_cast<int>(width));
  TextExtent extent;
  extent.lines = static_cast<int>(lines_.size());
  for (const Line& line : lines_) extent.widest = std::max(extent.widest, line.width);
  // One line step between neighbours plus one font height: three lines with a skip of 20 and a
  // height of 18 take 58. The subtraction cannot wrap, since layout yields at least one line.
  extent.height = static_cast<float>(face->lineSkip) * static_cast<float>(lines_.size() - 1) + static_cast<float>(face->height);
  return extent;
}

void Painter::Text(std::string_view text, glm::vec2 min, glm::vec2 max, int alignment, const TextStyle& style) {
  if (text.empty() || style.pixelSize <= 0 || (style.color.a <= 0 && style.shadow.a <= 0)) return;
  const GlyphAtlas::Face* face = Atlas().FaceFor(style.pixelSize, style.bold);
  if (!face) return;
  Decode(text, codePoints_);

  LayOutLines(*face, static_cast<int>(max.x - min.x));

  const float blockHeight = static_cast<float>(face->lineSkip) * static_cast<float>(lines_.size() - 1) +
                            static_cast<float>(face->height);
  // Rounded to a whole pixel, as the texture is filtered linearly and fractions would blur the
  // glyphs. A block 58 high in a box from 100 to 200 has its top at 179.
  const float blockTop = std::round((min.y + max.y) * 0.5f + blockHeight * 0.5f);
  // The whole shadow is drawn before the text, so that no glyph's shadow covers its neighbour.
  for (int pass = style.shadow.a > 0 ? 0 : 1; pass < 2; ++pass) {
    const Color& color = pass == 0 ? style.shadow : style.color;
    if (color.a <= 0) continue;
    const glm::vec2 offset = pass == 0 ? glm::round(style.shadowOffset) : glm::vec2(0.0f);
    for (size_t l = 0; l < lines_.size(); ++l) {
      const Line& line = lines_[l];
      const float lineWidth = static_cast<float>(line.width);
      float left = alignment == 1 ? (min.x + max.x - lineWidth) * 0.5f : alignment == 2 ? max.x - lineWidth : min.x;
      left = std::round(left);
      const float top = blockTop - static_cast<float>(face->lineSkip) * static_cast<float>(l);
      for (size_t k = line.first; k < line.first + line.count; ++k) {
        GlyphAtlas::Glyph glyph;
        // A glyph without pixels or room is left out; the others keep their places, which layout
        // has already fixed.
        if (!GlyphFor(*face, placed_[k].codePoint, glyph) || glyph.rect.w == 0) continue;
        const float x = left + static_cast<float>(placed_[k].x + glyph.offsetX) + offset.x;
        const float y = top + offset.y;
        const glm::vec2 uv0(static_cast<float>(glyph.rect.x), static_cast<float>(glyph.rect.y));
        const glm::vec2 uv1(static_cast<float>(glyph.rect.x + glyph.rect.w), static_cast<float>(glyph.rect.y + glyph.rect.h));
        const float w = static_cast<float>(glyph.rect.w), h = static_cast<float>(glyph.rect.h);
        // Read after GlyphFor, which may have flushed and emptied the list; an earlier base would
        // point past its end.
        const int base = static_cast<int>(vertices_.size());
        // Atlas rows run downwards while y runs upwards here, so the bottom corners take the
        // larger v.
        Vertex({x, y - h}, color, {uv0.x, uv1.y});
        Vertex({x + w, y - h}, color, {uv1.x, uv1.y});
        Vertex({x + w, y}, color, {uv1.x, uv0.y});
        Vertex({x, y}, color, {uv0.x, uv0.y});
        indices_.insert(indices_.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
      }
    }
  }
}

}  // namespace platform
