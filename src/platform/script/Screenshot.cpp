/*
 * Refuses an empty file name with a reason, and leaves the drawing and writing to the engine's
 * renderer.
 */
#include "platform/script/Screenshot.h"

#include "platform/app/Engine.h"

namespace platform {

bool WriteScreenshot(Engine& engine, const std::filesystem::path& file, std::string& error) {
  if (file.empty()) {
    error = "a screenshot needs a file name";
    return false;
  }
  return engine.renderer.WriteScreenshot(file, error);
}

}  // namespace platform
