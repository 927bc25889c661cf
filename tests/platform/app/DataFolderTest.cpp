#include <gtest/gtest.h>

#include "platform/app/DataFolder.h"
#include "support/TestEngine.h"

namespace platform {
namespace {

// A scratch tree with an installed copy (prefix/), a build tree (build/) of a checkout (checkout/), and a
// folder without data (empty/). Its root holds a project.json of its own: a folder the player names.
class DataFolderTest : public ::testing::Test {
 protected:
  DataFolderTest() {
    tree.Write("prefix/share/emberline/project.json", "{}");
    tree.Write("checkout/assets/project.json", "{}");
    // This cache entry is what leads from the build tree to its checkout, so it must hold the real
    // path of this run's scratch tree.
    tree.Write("build/CMakeCache.txt", "CMAKE_BUILD_TYPE:STRING=Release\nemberline_SOURCE_DIR:STATIC=" +
                                           (tree.Root() / "checkout").string() + "\n");
    // Makes the folder exist while it still lacks project.json.
    tree.Write("empty/README", "");
  }
  std::filesystem::path At(const std::string& name) const { return tree.Root() / name; }

  test::TestAssets tree;
};

TEST_F(DataFolderTest, TheFirstPlaceHoldingDataWins) {
  const struct {
    const char* what;
    DataSearch search;
    std::string found;
  } cases[] = {
      {"--assets before all", {At(""), "prefix/share/emberline", At("prefix/bin/emberline"), At("checkout/assets")}, ""},
      {"EMBERLINE_DATA next", {{}, At("checkout/assets").string(), At("prefix/bin/emberline"), At("empty")}, "checkout/assets"},
      {"an empty EMBERLINE_DATA counts as unset", {{}, "", At("prefix/bin/emberline"), At("empty")}, "prefix/share/emberline"},
      {"the installed tree beside the program", {{}, std::nullopt, At("prefix/bin/emberline"), At("checkout/assets")},
       "prefix/share/emberline"},
      {"a build tree's checkout", {{}, std::nullopt, At("build/emberline"), At("empty")}, "checkout/assets"},
      {"a page's packed files", {{}, std::nullopt, {}, At("checkout/assets")}, "checkout/assets"},
  };
  for (const auto& [what, search, found] : cases) {
    SCOPED_TRACE(what);
    std::string error;
    const auto folder = FindDataFolder(search, error);
    ASSERT_TRUE(folder) << error;
    EXPECT_TRUE(std::filesystem::equivalent(*folder, At(found)));
  }
}

// A program outside an installed tree and a build tree finds nothing: no checkout is compiled in, so
// two builds in two folders are the same program.
TEST_F(DataFolderTest, WithoutDataTheErrorNamesEveryPlaceLooked) {
  const struct {
    const char* what;
    DataSearch search;
    std::string places;
  } cases[] = {
      {"a program copied out of its build tree", {{}, std::nullopt, At("empty/bin/emberline"), {}},
       At("empty/share/emberline").string() + " (the installed tree)"},
      {"a page without its packed files", {{}, std::nullopt, {}, At("gone")},
       At("gone").string() + " (the page's packed files)"},
  };
  for (const auto& [what, search, places] : cases) {
    SCOPED_TRACE(what);
    std::string error;
    EXPECT_FALSE(FindDataFolder(search, error));
    EXPECT_EQ(error, "cannot find the game's data (a folder holding project.json); looked in:\n  " + places);
  }
}

// A folder the player names is the only one looked at: data found elsewhere would hide the mistake.
TEST_F(DataFolderTest, ANamedFolderWithoutDataIsAnError) {
  const struct {
    DataSearch search;
    std::string named;
  } cases[] = {
      {{At("empty"), std::nullopt, At("prefix/bin/emberline"), At("checkout/assets")}, " (--assets)"},
      {{{}, At("empty").string(), At("prefix/bin/emberline"), At("checkout/assets")}, " (EMBERLINE_DATA)"},
  };
  for (const auto& [search, named] : cases) {
    SCOPED_TRACE(named);
    std::string error;
    EXPECT_FALSE(FindDataFolder(search, error));
    // Nothing may stand between "looked in:" and the named folder or after it, though the two
    // later places do hold data.
    EXPECT_TRUE(error.ends_with("looked in:\n  " + At("empty").string() + named)) << error;
  }
}

}  // namespace
}  // namespace platform
