/*
 * Turns the caller's hints about where the data may lie into an ordered list of folders, then
 * takes the first that holds the project file. DataPlaces builds the list without testing those
 * folders; FindDataFolder tests them in turn and walks the list again for the error text if none
 * fits. The installed and checkout places are both derived from the executable's path, which
 * RunningExecutable can supply.
 */
#include "platform/app/DataFolder.h"

#include <fstream>

namespace platform {

namespace {

constexpr const char* kProjectFile = "project.json";

bool HoldsData(const std::filesystem::path& folder) {
  std::error_code error;
  // With the error overload, a folder that cannot be looked at counts as holding nothing instead
  // of throwing.
  return std::filesystem::is_regular_file(folder / kProjectFile, error);
}

// A build tree keeps CMake's cache beside the program; it names the checkout the build came from.
std::optional<std::filesystem::path> CheckoutOfBuildTree(const std::filesystem::path& programFolder) {
  // Without a cache file the stream starts out failed, so the loop ends at once and the result is
  // empty. An entry ending in =/src/game gives /src/game.
  std::ifstream cache(programFolder / "CMakeCache.txt");
  constexpr std::string_view kSourceEntry = "emberline_SOURCE_DIR:STATIC=";
  for (std::string line; std::getline(cache, line);)
    if (line.starts_with(kSourceEntry)) return std::filesystem::path(line.substr(kSourceEntry.size()));
  return std::nullopt;
}

}  // namespace

std::vector<DataPlace> DataPlaces(const DataSearch& search) {
  if (!search.given.empty()) return {{"--assets", search.given}};
  if (search.variable && !search.variable->empty()) return {{"EMBERLINE_DATA", *search.variable}};
  std::vector<DataPlace> places;
  const std::filesystem::path programFolder = search.executable.parent_path();
  if (!search.executable.empty()) {
    // /opt/bin/emberline gives /opt/share/emberline; the ".." is folded in the text alone, without
    // following links.
    places.push_back({"the installed tree", (programFolder / ".." / "share" / "emberline").lexically_normal()});
    if (auto checkout = CheckoutOfBuildTree(programFolder)) places.push_back({"the build's checkout", *checkout / "assets"});
  }
  if (!search.packed.empty()) places.push_back({"the page's packed files", search.packed});
  return places;
}

std::optional<std::filesystem::path> FindDataFolder(const DataSearch& search, std::string& error) {
  const std::vector<DataPlace> places = DataPlaces(search);
  for (const DataPlace& place : places)
    if (HoldsData(place.folder)) return place.folder;
  error = std::string("cannot find the game's data (a folder holding ") + kProjectFile + "); looked in:";
  for (const DataPlace& place : places) error += "\n  " + place.folder.string() + " (" + place.source + ")";
  return std::nullopt;
}

std::filesystem::path RunningExecutable(const char* argv0) {
#if defined(__EMSCRIPTEN__)
  // A page's program has no folder of its own (and under node, /proc/self/exe is node's).
  (void)argv0;
  return {};
#else
  std::error_code error;
  std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
  if (!error) return self;
  self = std::filesystem::absolute(argv0 ? argv0 : "", error);
  return error ? std::filesystem::path() : self;
#endif
}

}  // namespace platform
