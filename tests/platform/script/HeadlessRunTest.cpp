/*
 * Runs the headless entry point on script paths that cannot be read and requires exit code 1, a
 * message on the error stream and no pass count on the output.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

#include "platform/app/CommandLine.h"
#include "platform/script/HeadlessRun.h"

namespace platform {
namespace {

// A wrong path in CI must not pass as an empty script.
TEST(HeadlessRunTest, AScriptThatIsAFolderIsAnErrorAndNotAnEmptyPass) {
  const auto folder = std::filesystem::temp_directory_path();
  // The folder exists, so a mere existence check would let it through; the second path does not
  // exist at all.
  for (const auto& script : {folder, folder / "no-such-script.scn"}) {
    SCOPED_TRACE(script);
    CommandLineOptions options;
    options.headless = true;
    options.script = script;
    std::istringstream in;
    std::ostringstream out, err;
    EXPECT_EQ(RunHeadless(options, in, out, err), 1);
    EXPECT_NE(err.str().find("cannot read the script"), std::string::npos) << err.str();
    EXPECT_EQ(out.str().find("passed"), std::string::npos) << out.str();
  }
}

}  // namespace
}  // namespace platform
