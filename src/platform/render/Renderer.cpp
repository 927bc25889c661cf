/*
 * Turns the world's current state into SDL triangles, for the window or for a PNG. DrawFrame
 * clears the target, confines it to the play area, fills the view with the camera's colour, has
 * DrawWorld sort and paint the drawables, then lays the interface on top. Geometry is gathered by
 * painter_ between Begin and End, while fills, viewport and clip go straight to SDL, so a clip
 * change needs a Flush first. WriteScreenshot runs the same DrawFrame with a software renderer
 * swapped in as target. Positions here count up from the bottom-left, SDL rectangles down from the
 * top-left.
 */
#include "platform/render/Renderer.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <system_error>
#include <vector>

#include "platform/input/Input.h"
#include "platform/object/World.h"
#include "platform/physics/RigidBody.h"
#include "platform/render/Art.h"
#include "platform/render/Camera.h"
#include "platform/render/InterfacePass.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/RenderWorld.h"
#include "platform/render/ShapeRenderer.h"
#include "platform/time/Clock.h"

namespace platform {

namespace {

constexpr float kDegrees = 0.0174532925f;
// Cells whose noise lies this far above a dissolve's threshold glow as the burning edge.
constexpr float kEmberBand = 0.08f;
const Color kEmberHot{1.0f, 0.92f, 0.55f, 1.0f};
const Color kEmberCool{0.95f, 0.3f, 0.05f, 1.0f};

const ArtVertex kDiamond[] = {{{0.0f, 0.5f}, {}}, {{0.5f, 0.0f}, {}}, {{0.0f, -0.5f}, {}}, {{-0.5f, 0.0f}, {}}};
const std::uint32_t kDiamondIndices[] = {0, 1, 2, 0, 2, 3};

// World points to screen pixels (origin bottom-left) for one camera and screen.
struct View {
  glm::vec2 centre{0.0f};
  glm::vec2 middle{0.0f};  // where the camera's centre is on the screen, in pixels
  float pixelsPerUnit = 1.0f;
  glm::vec2 ToScreen(glm::vec2 world) const { return (world - centre) * pixelsPerUnit + middle; }
};

// A plane transform: columns x, y and the offset.
struct Affine {
  glm::vec2 x{1.0f, 0.0f}, y{0.0f, 1.0f}, offset{0.0f};
  glm::vec2 operator()(glm::vec2 p) const { return x * p.x + y * p.y + offset; }
};

// glm matrices are indexed column first, so m[3] is the translation; z is dropped, since depth
// only decides the drawing order.
Affine PlaneOf(const glm::mat4& m) { return {{m[0][0], m[0][1]}, {m[1][0], m[1][1]}, {m[3][0], m[3][1]}}; }

// The nearest live rigid body at or above the object carries it; drawing follows that body's smoothing.
glm::mat4 CorrectionFor(const SceneObject& object, float alpha) {
  // A body that is not live does not end the search: the walk goes on to the parents, and without
  // a live body the correction is the identity.
  for (const SceneObject* at = &object; at; at = at->Parent())
    if (const auto* body = at->GetComponent<RigidBody>(); body && body->IsLive()) return body->DrawCorrection(alpha);
  return glm::mat4(1.0f);
}

}  // namespace

struct Renderer::Buffers {
  struct Queued {
    float depth;
    int order;
    // Position in the drawables list. std::sort is not stable, so without this last key equal
    // drawables could swap places between frames.
    size_t index;
    const Drawable* drawable;
  };
  std::vector<Queued> queue;
  // Scratch storage, kept between frames so that drawing allocates nothing once warm.
  std::vector<ArtVertex> vertices;
  std::vector<std::uint32_t> indices;
  InterfacePass interface;
};

void SetRenderHints() {
  SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
}

Renderer::Renderer(World& world, RenderWorld& renderWorld)
    : world_(world), renderWorld_(renderWorld), buffers_(std::make_unique<Buffers>()) {}

// Defined here because the unique_ptr can only delete Buffers where the type is complete.
Renderer::~Renderer() = default;

void Renderer::SetTarget(SDL_Renderer* target) { painter_.SetTarget(target); }

void Renderer::DrawFrame() {
  SDL_Renderer* target = painter_.Target();
  if (!target) return;
  const glm::vec2 screen = Input::ScreenSize();
  // Bars around the play area, then everything inside it in its own pixels.
  SDL_RenderSetViewport(target, nullptr);
  SDL_RenderSetClipRect(target, nullptr);
  SDL_SetRenderDrawColor(target, 0, 0, 0, 255);
  SDL_RenderClear(target);
  const glm::vec2 origin = Input::PlayAreaOrigin();
  // Flips y from bottom-up to SDL's top-down: on a surface 1080 high, a play area 900 high with
  // its origin at 100 starts 1080 - 100 - 900 = 80 pixels from the top.
  const SDL_Rect area{static_cast<int>(origin.x),
                      static_cast<int>(Input::SurfaceSize().y - origin.y - screen.y),
                      static_cast<int>(screen.x), static_cast<int>(screen.y)};
  SDL_RenderSetViewport(target, &area);
  // SDL takes the clip rectangle relative to the viewport, hence the corner at 0, 0 and not at the
  // area's own.
  const SDL_Rect inside{0, 0, area.w, area.h};
  SDL_RenderSetClipRect(target, &inside);
  painter_.Begin(screen);
  const Camera* camera = renderWorld_.MainCamera();
  // Without a main camera the view is filled black and DrawWorld returns at once, but the
  // interface is still drawn.
  const Color background = camera ? camera->background : Color{0, 0, 0, 1};
  // Clamped before scaling, so that a colour outside 0 to 1 cannot wrap around in a byte; 0.5
  // gives 128.
  auto channel = [](float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); };
  SDL_SetRenderDrawColor(target, channel(background.r), channel(background.g), channel(background.b), 255);
  // The world's view: the whole area, or a strip of it in portrait, where the world is clipped to it.
  const glm::vec2 viewOrigin = Input::WorldViewOrigin(), viewSize = Input::WorldViewSize();
  const SDL_Rect view{static_cast<int>(viewOrigin.x), static_cast<int>(screen.y - viewOrigin.y - viewSize.y),
                      static_cast<int>(viewSize.x), static_cast<int>(viewSize.y)};
  const bool strip = view.w != inside.w || view.h != inside.h;
  SDL_RenderFillRect(target, &view);
  if (strip) SDL_RenderSetClipRect(target, &view);
  DrawWorld();
  if (strip) {
    // The world's gathered triangles must reach SDL while the strip is still the clip; submitted
    // later, they would spill over the rest of the play area.
    painter_.Flush();
    SDL_RenderSetClipRect(target, &inside);
  }
  buffers_->interface.Draw(world_, painter_, renderWorld_.Art(), screen);
  painter_.End();
  SDL_RenderSetClipRect(target, nullptr);
  SDL_RenderSetViewport(target, nullptr);
}

void Renderer::DrawWorld() {
  const Camera* camera = renderWorld_.MainCamera();
  // A size of zero would divide by zero in the scale below.
  if (!camera || camera->size <= 0) return;
  const glm::vec2 viewSize = Input::WorldViewSize();
  View view;
  view.centre = glm::vec2(camera->GetTransform().Position());
  view.middle = Input::WorldViewOrigin() + viewSize * 0.5f;
  // The camera's size is half the view's height in world units: at size 6, a view 1200 pixels high
  // gives 100 pixels per unit.
  view.pixelsPerUnit = viewSize.y / (2.0f * camera->size);

  using Queued = Buffers::Queued;
  std::vector<Queued>& queue = buffers_->queue;
  queue.clear();
  const auto& drawables = renderWorld_.Drawables();
  const ViewVolume seen = camera->Volume();
  for (size_t i = 0; i < drawables.Size(); ++i) {
    const Drawable* drawable = drawables[i];
    Bounds bounds;
    // Skips the gaps that departed drawables leave in the list, drawables without bounds, and
    // those outside the camera's volume.
    if (!drawable || !drawable->WorldBounds(bounds) || !seen.Overlaps(bounds)) continue;
    queue.push_back({drawable->GetTransform().Position().z, drawable->SortingOrder(), i, drawable});
  }
  std::sort(queue.begin(), queue.end(), [](const Queued& a, const Queued& b) {
    if (a.depth != b.depth) return a.depth > b.depth;
    if (a.order != b.order) return a.order < b.order;
    return a.index < b.index;
  });

  // With steps of 0.02 s and 0.005 s left over this is 0.25. The clock's tolerance can leave the
  // remainder a hair below zero, which the clamp takes out.
  const float alpha = static_cast<float>(std::clamp(Clock::Current().PhysicsStepFraction(), 0.0, 1.0));
  Buffers& scratch = *buffers_;
  for (const Queued& item : queue) {
    if (const auto* shape = dynamic_cast<const ShapeRenderer*>(item.drawable)) {
      const ArtMesh* mesh = shape->Mesh();
      if (!mesh) continue;
      const float threshold = shape->material.GetFloat("_Threshold");
      if (threshold >= 1.0f) continue;
      // The correction multiplies from the left, so it moves the finished world pose, children of
      // the body included.
      Affine place = PlaneOf(CorrectionFor(shape->GetObject(), alpha) * shape->GetTransform().LocalToWorld());
      // Negating an axis while keeping the offset mirrors the art about its own origin: a vertex
      // at x 0.3 lands where one at -0.3 would.
      if (shape->flipX) place.x = -place.x;
      if (shape->flipY) place.y = -place.y;
      scratch.vertices.clear();
      if (threshold <= 0.0f) {
        // Vertices are copied one for one in the mesh's order, so the mesh's own indices still
        // fit.
        for (const ArtVertex& v : mesh->vertices) scratch.vertices.push_back({view.ToScreen(place(v.position)), v.color});
        painter_.Triangles(scratch.vertices, mesh->indices, shape->material.color);
        continue;
      }
      // Dissolving: cells below the threshold are gone, those just above burn.
      const DissolveCells& cells = mesh->Dissolve();
      // The burning band grows in with the threshold, so a dissolve does not start with a sudden
      // glow: at 0.025 it is 0.04 wide, from 0.05 on the full 0.08.
      const float band = kEmberBand * std::min(1.0f, threshold / 0.05f);
      scratch.indices.clear();
      for (const DissolveCells::Cell& cell : cells.cells) {
        if (cell.noise < threshold) continue;
        const bool burning = cell.noise < threshold + band;
        // Hot at the threshold, cooler further above it: with threshold 0.5 and band 0.08, noise
        // 0.54 is halfway between the two colours. The vertex keeps its own alpha.
        const Color ember = Lerp(kEmberHot, kEmberCool, band > 0 ? (cell.noise - threshold) / band : 0.0f);
        const auto base = static_cast<std::uint32_t>(scratch.vertices.size());
        for (std::uint32_t k = 0; k < cell.vertexCount; ++k) {
          const ArtVertex& v = cells.vertices[cell.firstVertex + k];
          Color color = v.color;
          if (burning) color = {ember.r, ember.g, ember.b, v.color.a};
          scratch.vertices.push_back({view.ToScreen(place(v.position)), color});
        }
        // Cell indices count from the start of all the cells' vertices, but skipped cells leave no
        // vertices in the scratch list. Index 42 in a cell that starts at 40 becomes 14 when the
        // cell is copied to base 12.
        for (std::uint32_t k = 0; k < cell.indexCount; ++k)
          scratch.indices.push_back(cells.indices[cell.firstIndex + k] - cell.firstVertex + base);
      }
      painter_.Triangles(scratch.vertices, scratch.indices, shape->material.color);
    } else if (const auto* system = dynamic_cast<const ParticleSystem*>(item.drawable)) {
      const ArtMesh* mesh = system->Mesh(renderWorld_.Art());
      // Art that is named but not found draws nothing; the diamond stands in only when no art is
      // named.
      if (!system->art.empty() && !mesh) continue;
      std::span<const ArtVertex> shapeVertices = mesh ? std::span<const ArtVertex>(mesh->vertices) : kDiamond;
      std::span<const std::uint32_t> shapeIndices =
          mesh ? std::span<const std::uint32_t>(mesh->indices) : std::span<const std::uint32_t>(kDiamondIndices);
      const ParticleSystem::Particle* particles = system->Particles();
      for (int p = 0; p < system->ParticleCount(); ++p) {
        const ParticleSystem::Particle& particle = particles[p];
        const float life = std::clamp(particle.age / particle.lifetime, 0.0f, 1.0f);
        // Runs from the x factor at birth to the y factor at the end: size 2 with factors 1 and 0
        // is 1.5 after a quarter of the life.
        const float size =
            particle.size * (system->sizeOverLife.x + (system->sizeOverLife.y - system->sizeOverLife.x) * life);
        if (size <= 0.0f) continue;
        const Color color = Lerp(system->startColor, system->endColor, life);
        if (color.a <= 0.0f) continue;
        const float angle = particle.rotation * kDegrees;
        const glm::vec2 across(std::cos(angle) * size, std::sin(angle) * size);
        // The second axis is the first turned by 90 degrees and equally long, so the art is turned
        // and scaled without shear. No body correction applies to particles.
        const Affine place{across, {-across.y, across.x}, particle.position};
        scratch.vertices.clear();
        for (const ArtVertex& v : shapeVertices)
          scratch.vertices.push_back({view.ToScreen(place(v.position)), mesh ? v.color : Color{}});
        painter_.Triangles(scratch.vertices, shapeIndices, color);
      }
    }
  }
}

bool Renderer::WriteScreenshot(const std::filesystem::path& file, std::string& error) {
  const glm::vec2 screen = Input::SurfaceSize();
  const int width = static_cast<int>(std::lround(screen.x)), height = static_cast<int>(std::lround(screen.y));
  if (width <= 0 || height <= 0) {
    error = "the screen has no pixels";
    return false;
  }
  SDL_Surface* picture = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!picture) {
    error = std::string("cannot make a picture: ") + SDL_GetError();
    return false;
  }
  SetRenderHints();
  SDL_Renderer* software = SDL_CreateSoftwareRenderer(picture);
  if (!software) {
    error = std::string("cannot make a software renderer: ") + SDL_GetError();
    SDL_FreeSurface(picture);
    return false;
  }
  SDL_Renderer* previous = painter_.Target();
  SetTarget(software);
  DrawFrame();
  // With batching on, SDL may still hold the drawing commands; they must be carried out before the
  // picture is read.
  SDL_RenderFlush(software);
  // The former target goes back before the software renderer is destroyed, so the painter is not
  // left with a dead one.
  SetTarget(previous);
  SDL_DestroyRenderer(software);

  bool written = false;
  std::error_code made;
  if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), made);
  if (made) {
    error = "cannot make the folder " + file.parent_path().string() + ": " + made.message();
  } else if (IMG_SavePNG(picture, file.c_str()) != 0) {
    error = "cannot write " + file.string() + ": " + IMG_GetError();
  } else {
    written = true;
  }
  // Freed only now because the software renderer drew into it and the PNG was read from it.
  SDL_FreeSurface(picture);
  return written;
}

}  // namespace platform
