/*
 * Turns JSON descriptions of shapes into one triangle mesh per picture and, on request, cuts that
 * mesh into grid cells ranked by noise so that it can vanish piece by piece. The library looks a
 * name up, reads and parses its file the first time, and keeps the outcome, failures included.
 * Parsing appends each shape to the end of the same vertex and index lists, which gives the
 * drawing order. A mistake in a shape throws ArtError through the whole parse, and the library
 * logs it and stores null.
 */
#include "platform/render/Art.h"

#include <algorithm>
#include <cmath>
#include <glm/common.hpp>
#include <nlohmann/json.hpp>
#include <numeric>

#include "platform/base/DataJson.h"
#include "platform/base/Log.h"
#include "platform/base/Resources.h"

namespace platform {

namespace {

using nlohmann::json;

constexpr int kDefaultSegments = 40;
// The error text for "segments" spells this number out, so the two must change together.
constexpr int kMostSegments = 256;
// Cells along the longer side of the art when it dissolves.
constexpr int kDissolveCells = 28;

// Borrows its JSON: the document must outlive the reader and the pointers that Get returns.
struct ShapeReader {
  const json& shape;
  size_t index;

  // Throws instead of returning, so code after a check may rely on what was checked.
  [[noreturn]] void Fail(const std::string& reason) const {
    throw ArtError("shape " + std::to_string(index) + ": " + reason);
  }
  float Number(const json& value, const char* what) const {
    if (!value.is_number()) Fail(std::string(what) + ": expected a number, got " + Excerpt(value));
    return value.get<float>();
  }
  glm::vec2 Point(const json& value, const char* what) const {
    if (!value.is_array() || value.size() != 2) Fail(std::string(what) + ": expected [x, y], got " + Excerpt(value));
    return {Number(value[0], what), Number(value[1], what)};
  }
  Color ColorOf(const json& value, const char* what) const {
    Color color;
    if (!value.is_string() || !ParseColorText(value.get<std::string>(), color))
      Fail(std::string(what) + ": expected \"#rrggbb\" or \"#rrggbbaa\", got " + Excerpt(value));
    return color;
  }
  const json* Get(const char* key) const {
    auto found = shape.find(key);
    return found == shape.end() ? nullptr : &*found;
  }
};

// Ear clipping takes time that grows with the square of the points and more: art is drawn by hand, and a
// few hundred points are plenty for any outline.
constexpr size_t kMostPolygonPoints = 512;

// Puts triangles of `points` (already in the mesh's vertex list from `first` on) into the mesh.
void AddIndices(ArtMesh& mesh, std::uint32_t first, const std::vector<std::uint32_t>& local) {
  // `local` counts from the shape's own first vertex: after a single rectangle `first` is 4, so
  // {0, 1, 2} becomes 4, 5, 6.
  for (std::uint32_t index : local) mesh.indices.push_back(first + index);
}

// Recolours everything from `first` to the end of the mesh, so it must run before another shape is
// added. With heights from 2 to 6, a vertex at 3 gets t = 0.25. A shape without height takes the
// bottom colour, which also avoids dividing by zero.
void ApplyGradient(ArtMesh& mesh, std::uint32_t first, Color bottom, Color top) {
  float low = mesh.vertices[first].position.y, high = low;
  for (size_t i = first; i < mesh.vertices.size(); ++i) {
    low = std::min(low, mesh.vertices[i].position.y);
    high = std::max(high, mesh.vertices[i].position.y);
  }
  for (size_t i = first; i < mesh.vertices.size(); ++i) {
    const float t = high > low ? (mesh.vertices[i].position.y - low) / (high - low) : 0.0f;
    mesh.vertices[i].color = Lerp(bottom, top, t);
  }
}

// Checks keys and their combinations first, then adds vertices and triangles for the one kind
// present. A failure may leave part of the shape in `mesh`, but the exception also ends ParseArt,
// so that mesh is never handed out.
void ReadShape(ArtMesh& mesh, const ShapeReader& reader) {
  const json& shape = reader.shape;
  if (!shape.is_object()) reader.Fail("expected an object, got " + Excerpt(shape));
  static const char* const kKeys[] = {"rect", "polygon", "circle", "radius", "inner", "segments",
                                      "color", "gradient", "edgeColor", "colors"};
  for (const auto& item : shape.items()) {
    const std::string& key = item.key();
    if (std::find_if(std::begin(kKeys), std::end(kKeys), [&](const char* k) { return key == k; }) == std::end(kKeys))
      reader.Fail("unknown key \"" + key + "\"");
  }
  const int kinds = (reader.Get("rect") ? 1 : 0) + (reader.Get("polygon") ? 1 : 0) + (reader.Get("circle") ? 1 : 0);
  if (kinds != 1) reader.Fail("needs exactly one of \"rect\", \"polygon\", \"circle\"");

  const json* colorKey = reader.Get("color");
  const json* gradientKey = reader.Get("gradient");
  const json* colorsKey = reader.Get("colors");
  if ((colorKey ? 1 : 0) + (gradientKey ? 1 : 0) + (colorsKey ? 1 : 0) != 1)
    reader.Fail("needs exactly one of \"color\", \"gradient\", \"colors\"");
  if (colorsKey && !reader.Get("polygon")) reader.Fail("\"colors\" is for polygons");
  if (reader.Get("edgeColor") && !reader.Get("circle")) reader.Fail("\"edgeColor\" is for circles");
  for (const char* key : {"radius", "inner", "segments"})
    if (reader.Get(key) && !reader.Get("circle")) reader.Fail(std::string("\"") + key + "\" is for circles");
  // With "gradient" or "colors" this is only a placeholder: ApplyGradient overwrites it, or each
  // point brings its own colour.
  const Color color = colorKey ? reader.ColorOf(*colorKey, "color") : Color{};

  // Must be taken before the shape adds vertices, as its indices and its gradient both start here.
  const auto first = static_cast<std::uint32_t>(mesh.vertices.size());
  if (const json* rect = reader.Get("rect")) {
    if (!rect->is_array() || rect->size() != 4) reader.Fail("rect: expected [minX, minY, maxX, maxY]");
    const float x0 = reader.Number((*rect)[0], "rect"), y0 = reader.Number((*rect)[1], "rect");
    const float x1 = reader.Number((*rect)[2], "rect"), y1 = reader.Number((*rect)[3], "rect");
    if (x1 <= x0 || y1 <= y0) reader.Fail("rect: max must be above min");
    for (glm::vec2 p : {glm::vec2(x0, y0), glm::vec2(x1, y0), glm::vec2(x1, y1), glm::vec2(x0, y1)})
      mesh.vertices.push_back({p, color});
    // The corners run anticlockwise from the bottom left, and the two triangles share the diagonal
    // from corner 0 to corner 2.
    AddIndices(mesh, first, {0, 1, 2, 0, 2, 3});
  } else if (const json* polygon = reader.Get("polygon")) {
    if (!polygon->is_array() || polygon->size() < 3) reader.Fail("polygon: expected at least three [x, y] points");
    if (polygon->size() > kMostPolygonPoints)
      reader.Fail("polygon: " + std::to_string(polygon->size()) + " points, more than the " +
                  std::to_string(kMostPolygonPoints) + " a polygon may have");
    // Equal sizes let the loop below use one index for both lists.
    if (colorsKey && (!colorsKey->is_array() || colorsKey->size() != polygon->size()))
      reader.Fail("colors: expected one colour per point");
    std::vector<glm::vec2> points;
    for (size_t i = 0; i < polygon->size(); ++i) {
      points.push_back(reader.Point((*polygon)[i], "polygon"));
      mesh.vertices.push_back({points.back(), colorsKey ? reader.ColorOf((*colorsKey)[i], "colors") : color});
    }
    const std::vector<std::uint32_t> triangles = TriangulatePolygon(points);
    // No triangles means that the outline encloses nothing to draw, so it is refused rather than
    // kept as an invisible shape.
    if (triangles.empty()) reader.Fail("polygon: has no area");
    AddIndices(mesh, first, triangles);
  } else {
    const glm::vec2 centre = reader.Point(*reader.Get("circle"), "circle");
    const json* radiusKey = reader.Get("radius");
    if (!radiusKey) reader.Fail("circle: needs \"radius\"");
    const float radius = reader.Number(*radiusKey, "radius");
    const float inner = reader.Get("inner") ? reader.Number(*reader.Get("inner"), "inner") : 0.0f;
    // An inner radius equal to the outer one is refused too, since the ring would have no width.
    if (radius <= 0 || inner < 0 || inner >= radius) reader.Fail("circle: needs 0 <= inner < radius");
    int segments = kDefaultSegments;
    if (const json* s = reader.Get("segments")) {
      // The type is tested before the value is read as an int, so a fraction is refused rather
      // than cut down: 40 passes, 40.5 does not.
      if (!s->is_number_integer() || s->get<int>() < 3 || s->get<int>() > kMostSegments)
        reader.Fail("segments: expected an integer from 3 to 256");
      segments = s->get<int>();
    }
    const Color edge = reader.Get("edgeColor") ? reader.ColorOf(*reader.Get("edgeColor"), "edgeColor") : color;
    const auto n = static_cast<std::uint32_t>(segments);
    constexpr float kTurn = 6.28318530718f;
    // A ring stores its vertices in pairs, outer at 2i and inner at 2i + 1; a full disc stores
    // only the rim here. The index code below depends on this layout.
    for (std::uint32_t i = 0; i < n; ++i) {
      const float angle = kTurn * static_cast<float>(i) / static_cast<float>(n);
      const glm::vec2 direction(std::cos(angle), std::sin(angle));
      mesh.vertices.push_back({centre + direction * radius, edge});
      if (inner > 0) mesh.vertices.push_back({centre + direction * inner, color});
    }
    if (inner > 0) {
      for (std::uint32_t i = 0; i < n; ++i) {
        // The modulo closes the ring: with 40 segments, i = 39 has o0 = 78 and i0 = 79 and joins
        // them to o1 = 0 and i1 = 1. Two triangles fill each segment.
        const std::uint32_t o0 = 2 * i, i0 = 2 * i + 1, o1 = 2 * ((i + 1) % n), i1 = o1 + 1;
        AddIndices(mesh, first, {o0, o1, i1, o0, i1, i0});
      }
    } else {
      // The centre comes after the n rim vertices, so its local index is n. With 40 segments the
      // last triangle is {40, 39, 0}.
      mesh.vertices.push_back({centre, color});
      for (std::uint32_t i = 0; i < n; ++i) AddIndices(mesh, first, {n, i, (i + 1) % n});
    }
  }
  // Runs once the shape's vertices exist, and replaces the colours they were given, an "edgeColor"
  // included.
  if (gradientKey) {
    if (!gradientKey->is_array() || gradientKey->size() != 2) reader.Fail("gradient: expected [\"#bottom\", \"#top\"]");
    ApplyGradient(mesh, first, reader.ColorOf((*gradientKey)[0], "gradient"), reader.ColorOf((*gradientKey)[1], "gradient"));
  }
}

// Value noise in [0, 1) on a lattice, smoothly interpolated.
float Hash(int x, int y) {
  // Unsigned arithmetic wraps on overflow by definition, so negative coordinates work and the same
  // cell gives the same value each time.
  std::uint32_t h = static_cast<std::uint32_t>(x) * 374761393u + static_cast<std::uint32_t>(y) * 668265263u;
  h = (h ^ (h >> 13)) * 1274126177u;
  h ^= h >> 16;
  // Keeps 24 bits, which a float holds exactly. The largest result is 16777215 / 16777216, so 1 is
  // not reached.
  return static_cast<float>(h & 0xffffff) / 16777216.0f;
}

float ValueNoise(float x, float y) {
  // floor rounds down for negatives as well: -0.5 belongs to lattice cell -1 with fraction 0.5,
  // where a plain cast would give cell 0 and a negative fraction.
  const int ix = static_cast<int>(std::floor(x)), iy = static_cast<int>(std::floor(y));
  const float fx = x - static_cast<float>(ix), fy = y - static_cast<float>(iy);
  // Eases the fractions so that the slope is zero at both ends and no crease shows along lattice
  // lines: 0.25 becomes 0.15625, while 0, 0.5 and 1 stay as they are.
  const float sx = fx * fx * (3 - 2 * fx), sy = fy * fy * (3 - 2 * fy);
  const float top = Hash(ix, iy + 1) + (Hash(ix + 1, iy + 1) - Hash(ix, iy + 1)) * sx;
  const float bottom = Hash(ix, iy) + (Hash(ix + 1, iy) - Hash(ix, iy)) * sx;
  return bottom + (top - bottom) * sy;
}

// Works in three passes: clip every triangle against the grid cells it may touch, join the pieces
// cell by cell into one vertex and index list, then replace each cell's noise by its rank.
std::unique_ptr<DissolveCells> BuildDissolve(const ArtMesh& mesh) {
  auto result = std::make_unique<DissolveCells>();
  const glm::vec2 extent = mesh.max - mesh.min;
  const float side = std::max(extent.x, extent.y);
  // Art without extent gives no cells, and the division by `cell` below is avoided.
  if (side <= 0) return result;
  // Cells are square, sized by the longer side: art of 14 by 7 gets cells of 0.5, so 28 columns
  // and 14 rows. The lower limit of 1 keeps a row or column when the other side is zero.
  const float cell = side / kDissolveCells;
  const int columns = std::max(1, static_cast<int>(std::ceil(extent.x / cell)));
  const int rows = std::max(1, static_cast<int>(std::ceil(extent.y / cell)));

  // Each cell's pieces, in the art's drawing order.
  std::vector<std::vector<ArtVertex>> pieces(static_cast<size_t>(columns * rows));
  std::vector<std::vector<std::uint32_t>> pieceIndices(pieces.size());
  std::vector<ArtVertex> clipped, scratch;
  for (size_t t = 0; t + 2 < mesh.indices.size(); t += 3) {
    const ArtVertex triangle[3] = {mesh.vertices[mesh.indices[t]], mesh.vertices[mesh.indices[t + 1]],
                                   mesh.vertices[mesh.indices[t + 2]]};
    glm::vec2 low = triangle[0].position, high = low;
    for (const ArtVertex& v : triangle) {
      low = glm::min(low, v.position);
      high = glm::max(high, v.position);
    }
    // A vertex on the far edge divides to one past the last cell, such as 28 of 28 columns, and
    // the clamp brings it back to 27.
    const int c0 = std::clamp(static_cast<int>((low.x - mesh.min.x) / cell), 0, columns - 1);
    const int c1 = std::clamp(static_cast<int>((high.x - mesh.min.x) / cell), 0, columns - 1);
    const int r0 = std::clamp(static_cast<int>((low.y - mesh.min.y) / cell), 0, rows - 1);
    const int r1 = std::clamp(static_cast<int>((high.y - mesh.min.y) / cell), 0, rows - 1);
    for (int r = r0; r <= r1; ++r) {
      for (int c = c0; c <= c1; ++c) {
        const float x0 = mesh.min.x + static_cast<float>(c) * cell, y0 = mesh.min.y + static_cast<float>(r) * cell;
        // The outermost cells reach to the edge, so that rounding loses nothing.
        const float x1 = c == columns - 1 ? mesh.max.x + 1 : x0 + cell;
        const float y1 = r == rows - 1 ? mesh.max.y + 1 : y0 + cell;
        const float left = c == 0 ? mesh.min.x - 1 : x0, bottom = r == 0 ? mesh.min.y - 1 : y0;
        // Each call keeps one side of a line, in the order left, right, bottom, top; the left and
        // bottom limits are negated to match their negative normals. The two buffers alternate so
        // that a call never writes to the list it reads, and the result ends up in `scratch`.
        ClipConvex(triangle, {-1, 0}, -left, clipped);
        ClipConvex(clipped, {1, 0}, x1, scratch);
        ClipConvex(scratch, {0, -1}, -bottom, clipped);
        ClipConvex(clipped, {0, 1}, y1, scratch);
        // The cell range comes from the triangle's bounding box, so a slanted triangle can miss
        // some of these cells entirely.
        if (scratch.empty()) continue;
        const size_t at = static_cast<size_t>(r * columns + c);
        const auto base = static_cast<std::uint32_t>(pieces[at].size());
        for (const ArtVertex& v : scratch) pieces[at].push_back(v);
        // A triangle cut by straight lines stays convex, so a fan from its first vertex fills it:
        // five corners give (0, 1, 2), (0, 2, 3) and (0, 3, 4). Fewer than three corners add no
        // triangle.
        for (std::uint32_t i = 1; i + 1 < scratch.size(); ++i)
          pieceIndices[at].insert(pieceIndices[at].end(), {base, base + i, base + i + 1});
      }
    }
  }

  std::vector<float> raw;
  for (int r = 0; r < rows; ++r) {
    for (int c = 0; c < columns; ++c) {
      const size_t at = static_cast<size_t>(r * columns + c);
      // Cells without triangles are left out, so the ranks below are shared among cells that draw
      // something.
      if (pieceIndices[at].empty()) continue;
      // Both offsets must be read before the lists grow, as they mark where this cell's own range
      // starts.
      const auto base = static_cast<std::uint32_t>(result->vertices.size());
      const auto first = static_cast<std::uint32_t>(result->indices.size());
      result->vertices.insert(result->vertices.end(), pieces[at].begin(), pieces[at].end());
      for (std::uint32_t i : pieceIndices[at]) result->indices.push_back(base + i);
      result->cells.push_back({base, static_cast<std::uint32_t>(pieces[at].size()), first,
                               static_cast<std::uint32_t>(pieceIndices[at].size()), 0.0f});
      // Blobs a quarter of the art across, a finer octave, and a crumb of grain per cell.
      const float u = static_cast<float>(c) / 7.0f, v = static_cast<float>(r) / 7.0f;
      // Pushed together with the cell, so raw[i] belongs to cells[i]. The weights add up to 1,
      // which keeps the sum in the same range as the noise.
      raw.push_back(ValueNoise(u, v) * 0.6f + ValueNoise(u * 2.3f + 17.0f, v * 2.3f + 5.0f) * 0.28f +
                    Hash(c + 101, r + 37) * 0.12f);
    }
  }
  // Ranks, so that a threshold t leaves out the fraction t of the cells.
  std::vector<size_t> order(raw.size());
  std::iota(order.begin(), order.end(), size_t{0});
  // Sorts positions, not values, so that each rank can be written back to its cell. Ties keep grid
  // order, which makes the result repeatable.
  std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) { return raw[a] < raw[b]; });
  // Raw values 0.7, 0.2, 0.5 give the order 1, 2, 0, so the cells get 2/3, 0 and 1/3. A threshold
  // of 0.5 then drops the last two of them.
  for (size_t rank = 0; rank < order.size(); ++rank)
    result->cells[order[rank]].noise = static_cast<float>(rank) / static_cast<float>(order.size());
  return result;
}

}  // namespace

const DissolveCells& ArtMesh::Dissolve() const {
  // Not rebuilt afterwards: the cells show the mesh as it was at the first call, so vertices and
  // indices must be final by then.
  if (!dissolve_) dissolve_ = BuildDissolve(*this);
  return *dissolve_;
}

ArtMesh ParseArt(std::string_view text) {
  std::string error;
  std::optional<json> parsed = ParseDataJson(text, error);
  if (!parsed) throw ArtError(error);
  const json& document = *parsed;
  if (!document.is_object()) throw ArtError("expected an object with \"shapes\"");
  for (const auto& [key, value] : document.items())
    if (key != "shapes" && key != "box") throw ArtError("unknown key \"" + key + "\"");
  auto shapes = document.find("shapes");
  // Refusing an empty list matters for the bounds below, which start from the first vertex; each
  // shape read without an error adds at least three.
  if (shapes == document.end() || !shapes->is_array() || shapes->empty())
    throw ArtError("\"shapes\": expected a list of shapes");

  ArtMesh mesh;
  for (size_t i = 0; i < shapes->size(); ++i) ReadShape(mesh, ShapeReader{(*shapes)[i], i});
  mesh.min = mesh.max = mesh.vertices.front().position;
  for (const ArtVertex& v : mesh.vertices) {
    mesh.min = glm::min(mesh.min, v.position);
    mesh.max = glm::max(mesh.max, v.position);
  }
  // The box starts as the bounds of the shapes, and a "box" in the file replaces it without moving
  // or clipping the geometry.
  mesh.boxMin = mesh.min;
  mesh.boxMax = mesh.max;
  if (auto box = document.find("box"); box != document.end()) {
    if (!box->is_array() || box->size() != 4 || !std::all_of(box->begin(), box->end(), [](const json& j) { return j.is_number(); }))
      throw ArtError("\"box\": expected [minX, minY, maxX, maxY]");
    mesh.boxMin = {(*box)[0].get<float>(), (*box)[1].get<float>()};
    mesh.boxMax = {(*box)[2].get<float>(), (*box)[3].get<float>()};
    if (mesh.boxMax.x <= mesh.boxMin.x || mesh.boxMax.y <= mesh.boxMin.y) throw ArtError("\"box\": max must be above min");
  }
  return mesh;
}

const ArtMesh* ArtLibrary::Find(std::string_view name) {
  // A stored null counts as found, so art that failed is neither read nor logged again by this
  // library.
  if (auto found = meshes_.find(name); found != meshes_.end()) return found->second.get();
  std::unique_ptr<ArtMesh> mesh;
  const std::string file = "art/" + std::string(name) + ".json";
  if (name.empty()) {
    Log::Error("art: a renderer names no art");
  } else if (std::string problem; std::optional<std::string> text = resources_.ReadFile(file, DataFileLimit::kArt, problem)) {
    // When parsing throws, the assignment does not happen and `mesh` stays null, which is then
    // stored as the outcome.
    try {
      mesh = std::make_unique<ArtMesh>(ParseArt(*text));
    } catch (const ArtError& error) {
      Log::Error("art " + file + ": " + error.what());
    }
  } else {
    Log::Error("art " + std::string(name) + ": no file " + file + " under the assets");
  }
  // The map owns each mesh through a pointer, so the address returned stays valid as more art is
  // added, for as long as the library lives.
  return meshes_.emplace(std::string(name), std::move(mesh)).first->second.get();
}

}  // namespace platform
