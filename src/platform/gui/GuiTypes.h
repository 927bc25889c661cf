#pragma once

namespace platform {

// Binds the interface's components, records and enums to the registry; once per process.
void BindGuiTypes();

}  // namespace platform
