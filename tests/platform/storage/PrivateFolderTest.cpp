/*
 * Checks that a PrivateFolder has owner-only access, goes with its contents when the object is
 * destroyed, and gives a problem text in place of a path when it cannot be made.
 */
#include "platform/storage/PrivateFolder.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>

namespace platform {
namespace {

namespace fs = std::filesystem;

TEST(PrivateFolderTest, IsOnlyThisUsersAndGoesWithEverythingInIt) {
  // Declared outside the inner scope, so the path can still be checked once the folder object is
  // gone.
  fs::path made;
  fs::path outside = fs::temp_directory_path() / "private-folder-test-outside";
  std::ofstream(outside) << "kept";
  {
    const PrivateFolder folder("test");
    made = folder.Path();
    ASSERT_FALSE(made.empty()) << folder.Problem();
    struct stat info {};
    ASSERT_EQ(::stat(made.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0700u);
    EXPECT_NE(made.filename().string().find("emberline-test-"), std::string::npos);
    std::ofstream(made / "save.json") << "{}";
    fs::create_symlink(outside, made / "link");
  }
  EXPECT_FALSE(fs::exists(made));
  EXPECT_TRUE(fs::exists(outside)) << "a link inside is removed, not what it points at";
  fs::remove(outside);
}

TEST(PrivateFolderTest, NamesTheProblemWhenNoFolderCanBeMade) {
  const char* old = std::getenv("TMPDIR");
  // Copied, because the setenv below may invalidate the pointer getenv returned.
  const std::string kept = old ? old : "";
  ::setenv("TMPDIR", "/proc", 1);
  const PrivateFolder folder("test");
  if (old) ::setenv("TMPDIR", kept.c_str(), 1); else ::unsetenv("TMPDIR");
  EXPECT_TRUE(folder.Path().empty());
  EXPECT_NE(folder.Problem().find("/proc"), std::string::npos) << folder.Problem();
}

}  // namespace
}  // namespace platform
