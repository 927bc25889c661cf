/*
 * Checks polygon triangulation and the parsing of art JSON into a mesh. Triangulation is judged by
 * triangle count and summed area, not by which triangles come out, so another way of cutting the
 * outline still passes. The parser gets inline JSON and is judged by the mesh's bounds, counts and
 * colours, or by the error it throws.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/render/Art.h"
#include "platform/render/Geometry.h"

namespace {

// Absolute areas make winding irrelevant and keep overlaps from cancelling: a gap gives too small
// a sum, an overlap or a spill past the outline too large a one.
double Area(const std::vector<glm::vec2>& points, const std::vector<std::uint32_t>& triangles) {
  double area = 0;
  for (size_t t = 0; t + 2 < triangles.size(); t += 3) {
    const glm::vec2 a = points[triangles[t]], b = points[triangles[t + 1]], c = points[triangles[t + 2]];
    area += std::abs((b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x)) / 2;
  }
  return area;
}

TEST(Triangulation, CoversAConcaveOutlineOfEitherWinding) {
  std::vector<glm::vec2> star;
  for (int i = 0; i < 10; ++i) {
    const float angle = 6.2831853f * static_cast<float>(i) / 10;
    const float radius = i % 2 ? 0.4f : 1.0f;
    star.push_back({radius * std::cos(angle), radius * std::sin(angle)});
  }
  const auto triangles = platform::TriangulatePolygon(star);
  EXPECT_EQ(triangles.size(), 8u * 3);
  // Ten triangles around the centre, each with sides 1.0 and 0.4 and 36 degrees between them: 10 *
  // 0.1176, about 1.176.
  const double expected = 10 * 0.5 * 1.0 * 0.4 * std::sin(6.2831853 / 10);
  EXPECT_NEAR(Area(star, triangles), expected, 1e-4);
  std::reverse(star.begin(), star.end());
  EXPECT_NEAR(Area(star, platform::TriangulatePolygon(star)), expected, 1e-4);
}

TEST(Triangulation, NoAreaNoTriangles) {
  const std::vector<glm::vec2> line{{0, 0}, {1, 1}, {2, 2}};
  EXPECT_TRUE(platform::TriangulatePolygon(line).empty());
}

TEST(ArtFile, ReadsShapesColoursAndTheBox) {
  const platform::ArtMesh mesh = platform::ParseArt(R"({
    "box": [-2, -2, 2, 2],
    "shapes": [
      {"rect": [-1, -1, 1, 1], "gradient": ["#000000", "#ffffff"]},
      {"circle": [0, 0], "radius": 1, "inner": 0.5, "segments": 8, "color": "#ff000080"},
      {"polygon": [[0, 0], [1, 0], [0, 1]], "colors": ["#ff0000", "#00ff00", "#0000ff"]}]})");
  EXPECT_EQ(mesh.boxMin, glm::vec2(-2, -2));
  // The extent comes from the shapes, which reach 1, not from the box, which reaches 2.
  EXPECT_EQ(mesh.max, glm::vec2(1, 1));
  // rect 2 triangles, ring 16, triangle 1
  EXPECT_EQ(mesh.indices.size(), (2u + 16u + 1u) * 3);
  EXPECT_FLOAT_EQ(mesh.vertices[0].color.r, 0);  // the gradient's bottom
  EXPECT_FLOAT_EQ(mesh.vertices[2].color.r, 1);  // and top
  // The rect takes vertices 0 to 3, so 4 is the ring's first; its alpha byte 0x80 is 128.
  EXPECT_NEAR(mesh.vertices[4].color.a, 128.0f / 255, 1e-6);
}

TEST(ArtFile, BrokenArtNamesTheShapeAndTheKey) {
  try {
    platform::ParseArt(R"({"shapes": [{"rect": [0, 0, 1, 1], "color": "#fff"}, {"polygon": [[0, 0]], "color": "#ffffff"}]})");
    FAIL();
  } catch (const platform::ArtError& error) {
    EXPECT_STREQ(error.what(), "shape 0: color: expected \"#rrggbb\" or \"#rrggbbaa\", got \"#fff\"");
  }
  // A key the shape does not know is refused rather than ignored.
  EXPECT_THROW(platform::ParseArt(R"({"shapes": [{"rect": [0, 0, 1, 1], "color": "#ffffff", "size": 2}]})"),
               platform::ArtError);
  EXPECT_THROW(platform::ParseArt(R"({"shapes": []})"), platform::ArtError);
  EXPECT_THROW(platform::ParseArt("not json"), platform::ArtError);
}

}  // namespace
