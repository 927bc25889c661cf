#pragma once
// Planar geometry for vector art: triangulating simple polygons and clipping convex pieces. Art is
// triangulated once when it loads; clipping cuts the dissolve cells and the fill of interface images.

#include <cstdint>
#include <glm/vec2.hpp>
#include <span>
#include <vector>

#include "platform/reflect/Color.h"

namespace platform {

struct ArtVertex {
  glm::vec2 position{0.0f};
  Color color;
};

// Index triples into `points` covering a simple polygon of either winding (ear clipping). Collinear and
// repeated points are fine; a polygon of no area gives no triangles.
std::vector<std::uint32_t> TriangulatePolygon(std::span<const glm::vec2> points);

// Keeps the part of the convex polygon `in` where dot(normal, p) <= limit, interpolating colours at the
// cut, into `out` (cleared first; empty when nothing is left).
void ClipConvex(std::span<const ArtVertex> in, glm::vec2 normal, float limit, std::vector<ArtVertex>& out);

// The colour at `p` inside triangle (a, b, c), blended by barycentric weights.
Color ColorAt(const ArtVertex& a, const ArtVertex& b, const ArtVertex& c, glm::vec2 p);

Color Lerp(const Color& from, const Color& to, float t);
Color operator*(const Color& a, const Color& b);

}  // namespace platform
