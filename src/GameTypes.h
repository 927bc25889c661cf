#pragma once

// Binds every type of the game and of the engine to the registry; once per process, idempotent.
void BindGameTypes();
