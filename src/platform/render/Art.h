#pragma once
// Art: vector pictures from assets/art/<name>.json, triangulated once when first asked for and kept.
//
// The format (a JSON object; every length in art units, which are world units for scene renderers):
//   "shapes": [ ... ]         drawn in order, later ones on top. Each shape is exactly one of
//     {"rect": [minX, minY, maxX, maxY]}
//     {"polygon": [[x, y], [x, y], ...]}            a simple outline of either winding
//     {"circle": [x, y], "radius": R, "inner": r}   "inner" (default 0) makes a ring; "segments" (default 40)
//   with its colour: "color": "#rrggbb[aa]", or a vertical "gradient": ["#bottom", "#top"] over the
//   shape's own height; a circle may add "edgeColor" (the rim, "color" being the centre or inner edge),
//   a polygon may give "colors" (one per point) instead.
//   "box": [minX, minY, maxX, maxY]   optional: the rectangle that an interface Image stretches over its
//                                     element (default: the bounds of the shapes)
// Anything else is an error naming the shape and the key, as scene files do.

#include <cstdint>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "platform/render/Geometry.h"

namespace platform {

class Resources;

struct ArtError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// The art cut into small cells, each with a noise value: a dissolve at threshold t leaves out the cells
// whose value is below t. Values are ranks spread evenly over [0, 1), so 0 keeps every cell and any
// threshold of 1 or more none.
struct DissolveCells {
  struct Cell {
    std::uint32_t firstVertex;  // a cell's triangles use only its own vertices
    std::uint32_t vertexCount;
    std::uint32_t firstIndex;
    std::uint32_t indexCount;
    float noise;
  };
  std::vector<ArtVertex> vertices;
  std::vector<std::uint32_t> indices;
  std::vector<Cell> cells;
};

struct ArtMesh {
  std::vector<ArtVertex> vertices;
  std::vector<std::uint32_t> indices;  // triangles
  glm::vec2 min{0.0f}, max{0.0f};      // of the geometry
  glm::vec2 boxMin{0.0f}, boxMax{0.0f};

  // Built on the first dissolve, then kept.
  const DissolveCells& Dissolve() const;

 private:
  mutable std::unique_ptr<DissolveCells> dissolve_;
};

// Throws ArtError with the reason.
ArtMesh ParseArt(std::string_view text);

class ArtLibrary {
 public:
  explicit ArtLibrary(const Resources& resources) : resources_(resources) {}
  ArtLibrary(const ArtLibrary&) = delete;
  ArtLibrary& operator=(const ArtLibrary&) = delete;

  // Null, with an error logged once per name, for art that is missing or broken.
  const ArtMesh* Find(std::string_view name);

 private:
  const Resources& resources_;
  std::map<std::string, std::unique_ptr<ArtMesh>, std::less<>> meshes_;
};

}  // namespace platform
