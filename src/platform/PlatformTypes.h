#pragma once

namespace platform {

// Binds the engine's own component types (physics, interface, ...) to the registry; once per process.
void BindPlatformTypes();

}  // namespace platform
