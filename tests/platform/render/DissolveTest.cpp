/*
 * Checks the dissolve effect twice over: by counting pixels of a red square drawn at several
 * thresholds, and by examining the cells an art mesh is cut into. Each drawing test sets the
 * threshold, runs a frame and then takes a Picture. The cell ranks start at 0 and stay below 1, so
 * a threshold of 1.01 lies above them all.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "RenderTest.h"
#include "platform/render/Art.h"

namespace {

using test::Picture;
using test::RenderTest;

// ARGB, the format of Picture's surface. Count compares whole pixels, so a blended or tinted pixel
// counts as neither colour.
constexpr Uint32 kRed = 0xffff0000u;
constexpr Uint32 kBlack = 0xff000000u;

// The 2 x 2 square at the centre of a 200 x 100 screen at 10 pixels a unit covers 20 x 20 pixels.
constexpr int kSquarePixels = 20 * 20;

TEST_F(RenderTest, ADissolveAtZeroDrawsEveryPixelOfTheShape) {
  platform::ShapeRenderer& shape = Square("Square", {0, 0, 0});
  shape.SetFloat("_Threshold", 0);
  Frames(1);
  Picture picture(*harness.engine, 200, 100);
  EXPECT_EQ(picture.Count(kRed), kSquarePixels);
  EXPECT_EQ(picture.Count(kBlack), 200 * 100 - kSquarePixels);
}

TEST_F(RenderTest, ADissolveAt101DrawsNothing) {
  platform::ShapeRenderer& shape = Square("Square", {0, 0, 0});
  shape.SetFloat("_Threshold", 1.01f);
  Frames(1);
  Picture picture(*harness.engine, 200, 100);
  EXPECT_EQ(picture.Count(kBlack), 200 * 100);
}

TEST_F(RenderTest, HalfwayTheShapeBreaksUpRatherThanFades) {
  platform::ShapeRenderer& shape = Square("Square", {0, 0, 0});
  shape.SetFloat("_Threshold", 0.5f);
  Frames(1);
  Picture picture(*harness.engine, 200, 100);
  const int whole = picture.Count(kRed);
  // Black pixels beyond the 19600 of background are those the square has lost.
  const int gone = picture.Count(kBlack) - (200 * 100 - kSquarePixels);
  // Some of it is still there at full strength, some is gone entirely; the rest is the burning edge.
  EXPECT_GT(whole, kSquarePixels / 5);
  EXPECT_GT(gone, kSquarePixels / 5);
  EXPECT_GT(whole + gone, kSquarePixels / 2);
}

TEST(DissolveCells, RanksSpreadOverZeroToOneAndCoverTheArt) {
  const platform::ArtMesh mesh =
      platform::ParseArt(R"({"shapes": [{"polygon": [[0, 0], [4, 0], [4, 3], [2, 1], [0, 3]], "color": "#ffffff"}]})");
  const platform::DissolveCells& cells = mesh.Dissolve();
  ASSERT_FALSE(cells.cells.empty());
  // Each starts at the opposite end of the range, so the first cell replaces both.
  float lowest = 1, highest = 0;
  double area = 0;
  for (const auto& cell : cells.cells) {
    lowest = std::min(lowest, cell.noise);
    highest = std::max(highest, cell.noise);
    // Cells share one index list: each owns indexCount entries from firstIndex on, three to a
    // triangle, which point into the shared vertices.
    for (std::uint32_t k = 0; k < cell.indexCount; k += 3) {
      const glm::vec2 a = cells.vertices[cells.indices[cell.firstIndex + k]].position;
      const glm::vec2 b = cells.vertices[cells.indices[cell.firstIndex + k + 1]].position;
      const glm::vec2 c = cells.vertices[cells.indices[cell.firstIndex + k + 2]].position;
      area += std::abs((b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x)) / 2;
    }
  }
  EXPECT_EQ(lowest, 0.0f);
  EXPECT_LT(highest, 1.0f);
  // The outline's area: 4 x 3 less the notch of 4 x 2 / 2.
  EXPECT_NEAR(area, 12 - 4, 1e-3);
}

}  // namespace
