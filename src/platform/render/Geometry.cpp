/*
 * Cuts polygons into triangles, clips convex pieces against a line and blends vertex colours.
 * Triangulation and ColorAt both rest on the signed area from Cross, whose sign tells the winding
 * and whose ratios give blend weights. Triangulation returns indices into the caller's points,
 * while clipping makes new vertices with colours interpolated at the cut.
 */
#include "platform/render/Geometry.h"

#include <algorithm>
#include <cmath>

namespace platform {

namespace {

// Twice the signed area of (a, b, c): positive when counter-clockwise, zero when collinear. (0,0),
// (1,0), (0,1) gives 1.
float Cross(glm::vec2 a, glm::vec2 b, glm::vec2 c) { return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x); }

// Inside or on the edge of the counter-clockwise triangle (a, b, c).
bool InTriangle(glm::vec2 p, glm::vec2 a, glm::vec2 b, glm::vec2 c) {
  return Cross(a, b, p) >= 0 && Cross(b, c, p) >= 0 && Cross(c, a, p) >= 0;
}

}  // namespace

std::vector<std::uint32_t> TriangulatePolygon(std::span<const glm::vec2> points) {
  std::vector<std::uint32_t> triangles;
  // The ring of points still to cut, without repeats of the point before.
  std::vector<std::uint32_t> ring;
  for (std::uint32_t i = 0; i < points.size(); ++i)
    if (ring.empty() || points[ring.back()] != points[i]) ring.push_back(i);
  while (ring.size() > 1 && points[ring.front()] == points[ring.back()]) ring.pop_back();
  if (ring.size() < 3) return triangles;

  // Twice the signed area by the shoelace sum, in double to limit rounding; only its sign and zero
  // are used.
  double area = 0;
  for (size_t i = 0; i < ring.size(); ++i) {
    const glm::vec2 a = points[ring[i]], b = points[ring[(i + 1) % ring.size()]];
    area += static_cast<double>(a.x) * b.y - static_cast<double>(b.x) * a.y;
  }
  if (area == 0) return triangles;
  // Work counter-clockwise.
  if (area < 0) std::reverse(ring.begin(), ring.end());

  triangles.reserve((ring.size() - 2) * 3);
  // Each round removes one point and starts again from the front, or leaves through the fan below.
  // A convex square gives one ear here and its last triangle after the loop: six indices.
  while (ring.size() > 3) {
    const size_t n = ring.size();
    bool cut = false;
    for (size_t i = 0; i < n && !cut; ++i) {
      const std::uint32_t ip = ring[(i + n - 1) % n], ic = ring[i], in = ring[(i + 1) % n];
      const glm::vec2 p = points[ip], c = points[ic], q = points[in];
      const float turn = Cross(p, c, q);
      if (turn == 0) {  // a point on a straight edge adds nothing
        ring.erase(ring.begin() + static_cast<std::ptrdiff_t>(i));
        cut = true;
        break;
      }
      if (turn < 0) continue;  // reflex
      bool empty = true;
      for (size_t k = 0; k < n && empty; ++k) {
        const std::uint32_t other = ring[k];
        if (other == ip || other == ic || other == in) continue;
        const glm::vec2 o = points[other];
        // Another ring point at the same position as a corner, as where an outline touches itself,
        // must not block the ear.
        if (o == p || o == c || o == q) continue;
        if (InTriangle(o, p, c, q)) empty = false;
      }
      if (!empty) continue;
      triangles.insert(triangles.end(), {ip, ic, in});
      ring.erase(ring.begin() + static_cast<std::ptrdiff_t>(i));
      cut = true;
    }
    if (!cut) {
      // A self-touching outline has no ear left: fan out the rest rather than lose it.
      for (size_t i = 1; i + 1 < ring.size(); ++i) triangles.insert(triangles.end(), {ring[0], ring[i], ring[i + 1]});
      return triangles;
    }
  }
  // The loop stops at three points without testing them, and they may lie on one line.
  if (Cross(points[ring[0]], points[ring[1]], points[ring[2]]) != 0)
    triangles.insert(triangles.end(), {ring[0], ring[1], ring[2]});
  return triangles;
}

Color Lerp(const Color& from, const Color& to, float t) {
  return {from.r + (to.r - from.r) * t, from.g + (to.g - from.g) * t, from.b + (to.b - from.b) * t,
          from.a + (to.a - from.a) * t};
}

Color operator*(const Color& a, const Color& b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

// `out` must not be the storage behind `in`, since it is cleared before `in` is read.
void ClipConvex(std::span<const ArtVertex> in, glm::vec2 normal, float limit, std::vector<ArtVertex>& out) {
  out.clear();
  const size_t n = in.size();
  for (size_t i = 0; i < n; ++i) {
    const ArtVertex& a = in[i];
    const ArtVertex& b = in[(i + 1) % n];
    const float da = normal.x * a.position.x + normal.y * a.position.y - limit;
    const float db = normal.x * b.position.x + normal.y * b.position.y - limit;
    if (da <= 0) out.push_back(a);
    // Strict signs on both sides: a corner exactly on the line is already kept above and would
    // otherwise be added twice.
    if ((da < 0 && db > 0) || (da > 0 && db < 0)) {
      // Distances -1 and 3 give t = 0.25, a quarter of the way from a to b; opposite signs keep
      // the divisor from being zero.
      const float t = da / (da - db);
      out.push_back({a.position + (b.position - a.position) * t, Lerp(a.color, b.color, t)});
    }
  }
  if (out.size() < 3) out.clear();
}

Color ColorAt(const ArtVertex& a, const ArtVertex& b, const ArtVertex& c, glm::vec2 p) {
  const float whole = Cross(a.position, b.position, c.position);
  // A triangle without area has no weights to divide out, so the first corner's colour stands for
  // all.
  if (whole == 0) return a.color;
  const float wa = Cross(b.position, c.position, p) / whole;
  const float wb = Cross(c.position, a.position, p) / whole;
  const float wc = 1.0f - wa - wb;
  return {a.color.r * wa + b.color.r * wb + c.color.r * wc, a.color.g * wa + b.color.g * wb + c.color.g * wc,
          a.color.b * wa + b.color.b * wb + c.color.b * wc, a.color.a * wa + b.color.a * wb + c.color.a * wc};
}

}  // namespace platform
