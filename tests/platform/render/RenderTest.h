#pragma once
// A fresh engine over throw-away assets with a main camera, for drawing tests: art files, shapes,
// particle systems, and pictures drawn by SDL's software renderer.

#include <SDL.h>
#include <gtest/gtest.h>

#include <string>

#include "platform/PlatformTypes.h"
#include "platform/object/SceneObject.h"
#include "platform/render/Camera.h"
#include "platform/render/ShapeRenderer.h"
#include "support/TestEngine.h"

namespace test {

class RenderTest : public ::testing::Test {
 protected:
  RenderTest() {
    platform::BindPlatformTypes();
    // A 2 x 2 square of pure red, centred on its origin.
    harness.assets.Write("art/square.json", R"({"shapes": [{"rect": [-1, -1, 1, 1], "color": "#ff0000"}]})");
    harness.engine->input.SetScreenSize({200, 100});
    platform::SceneObject& object = harness.World().CreateObject("Camera");
    object.tag = "MainCamera";
    object.GetTransform().SetLocalPosition({0, 0, -10});
    camera = &object.AddComponent<platform::Camera>();
    camera->size = 5;  // 10 units tall, 20 wide on a 200 x 100 screen: 10 pixels a unit
    camera->background = {0, 0, 0, 1};
  }

  platform::ShapeRenderer& Square(const char* name, glm::vec3 position) {
    platform::SceneObject& object = harness.World().CreateObject(name);
    object.GetTransform().SetLocalPosition(position);
    auto& shape = object.AddComponent<platform::ShapeRenderer>();
    shape.art = "square";
    return shape;
  }

  void Frames(int count) { harness.Frames(count); }

  TestEngine harness;
  platform::Camera* camera = nullptr;
};

// A picture of the current frame drawn by the engine's renderer into a software target.
class Picture {
 public:
  Picture(platform::Engine& engine, int width, int height)
      : surface_(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888)) {
    platform::SetRenderHints();
    SDL_Renderer* software = SDL_CreateSoftwareRenderer(surface_);
    engine.renderer.SetTarget(software);
    engine.renderer.DrawFrame();
    SDL_RenderFlush(software);
    engine.renderer.SetTarget(nullptr);
    SDL_DestroyRenderer(software);
  }
  ~Picture() { SDL_FreeSurface(surface_); }
  Picture(const Picture&) = delete;
  Picture& operator=(const Picture&) = delete;

  // ARGB at column x, row y from the top.
  Uint32 At(int x, int y) const {
    return static_cast<const Uint32*>(surface_->pixels)[y * (surface_->pitch / 4) + x];
  }
  int Count(Uint32 argb) const {
    int count = 0;
    for (int y = 0; y < surface_->h; ++y)
      for (int x = 0; x < surface_->w; ++x) count += At(x, y) == argb ? 1 : 0;
    return count;
  }

 private:
  SDL_Surface* surface_;
};

}  // namespace test
