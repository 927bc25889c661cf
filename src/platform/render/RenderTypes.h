#pragma once

namespace platform {

// Binds the drawing components and records (Camera, ShapeRenderer, Material, ParticleSystem) to the
// registry; once per process.
void BindRenderTypes();

}  // namespace platform
