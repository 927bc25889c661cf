#pragma once
// Screenshots, from a script ("screenshot FILE") or --screenshot FILE: the frame as it stands, drawn by
// SDL's software renderer at the run's screen size into a PNG, laid out as a window of that size shows it.
// A relative FILE is taken from the current folder (CTest runs scenarios in the build tree, so pictures
// never land in the sources); missing folders are made.

#include <filesystem>
#include <string>

namespace platform {

class Engine;

// False, with the reason, when the picture could not be made or written.
bool WriteScreenshot(Engine& engine, const std::filesystem::path& file, std::string& error);

}  // namespace platform
