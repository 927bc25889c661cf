#pragma once
// Where the game's data is at run time, so that an installed copy runs with no checkout and two builds
// in different folders are the same program: the --assets folder when given, else EMBERLINE_DATA when
// set, else ../share/emberline beside the program (an installed tree), else the checkout of the build
// tree the program lies in (its CMakeCache.txt beside it), else the page's packed files (web). No
// builder's folder is compiled in: a program copied out of its build tree finds only the first ones.

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace platform {

struct DataSearch {
  std::filesystem::path given;         // --assets; empty when not given
  std::optional<std::string> variable;  // EMBERLINE_DATA, when set
  std::filesystem::path executable;    // the running program; empty in a page
  std::filesystem::path packed;        // the page's packed data folder; empty natively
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
