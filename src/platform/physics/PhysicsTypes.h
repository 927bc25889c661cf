#pragma once

namespace platform {

// Binds RigidBody, BoxCollider and EdgeCollider2D to the registry; once per process.
void BindPhysicsTypes();

}  // namespace platform
