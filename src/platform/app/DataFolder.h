#pragma once
// Where the game's data is at run time, so that an installed copy runs with no checkout and two builds
// in different folders are the same program: the --assets folder when given, else EMBERLINE_DATA when
// set, else ../share/emberline beside the program (an installed tree), else the checkout a build tree
// was made from (its CMakeCache.txt beside the program), else the folder compiled in.

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace platform {

struct DataSearch {
  std::filesystem::path given;         // --assets; empty when not given
  std::optional<std::string> variable;  // EMBERLINE_DATA, when set
  std::filesystem::path executable;    // the running program
  std::filesystem::path compiledIn;
};

struct DataPlace {
  std::string source;  // what named it: "--assets", "EMBERLINE_DATA", "the installed tree"...
  std::filesystem::path folder;
};

// The places to look, in order. A folder the player named (--assets, EMBERLINE_DATA) is the only one.
std::vector<DataPlace> DataPlaces(const DataSearch& search);

// The first place holding the data (its project.json); otherwise empty, with `error` naming every place
// looked at.
std::optional<std::filesystem::path> FindDataFolder(const DataSearch& search, std::string& error);

// The running program's path (argv[0] where the system cannot tell).
std::filesystem::path RunningExecutable(const char* argv0);

}  // namespace platform
