/*
 * Checks how names of game files are turned into paths under one root folder and read from there.
 * Each test gets a temporary tree with the root and a sibling folder outside it, and lays out its
 * files before asking for them by name. Trouble is reported in two ways: a refused name is logged,
 * and the fixture gathers those errors, while an unfit file is described in the caller's string. A
 * file that is merely missing gives neither.
 */
#include "platform/base/Resources.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "platform/base/Log.h"
#include "support/CaseName.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

class ResourcesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (fs::temp_directory_path() / "emberline-resources-XXXXXX").string();
    // mkdtemp writes the real name over the six X's in place, so it needs a writable string. On
    // failure the test stops with folder_ still empty, which leaves TearDown nothing to remove.
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    folder_ = pattern;
    fs::create_directories(Root());
    fs::create_directories(Outside());
  }
  // Links are removed without being followed, so /dev/zero and the targets of other links are not
  // touched through them.
  void TearDown() override { fs::remove_all(folder_); }

  fs::path Root() const { return folder_ / "assets"; }
  fs::path Outside() const { return folder_ / "outside"; }

  static void Write(const fs::path& path, std::string_view bytes) {
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << bytes;
  }

  fs::path folder_;
  std::vector<std::string> errors_;
  // Declared after errors_, which the listener fills: members are destroyed in reverse, so the
  // list outlives the subscription.
  Log::Subscription subscription_ =
      Log::Listen([this](std::string_view message, std::string_view, LogKind kind) {
        if (kind == LogKind::Error) errors_.emplace_back(message);
      });
};

// Drops the problem text and gives a limit of 1048576 bytes, far above what these tests store. No
// value may mean missing or refused, so the tests look at errors_ to tell which.
std::optional<std::string> Read(const Resources& resources, std::string_view name) {
  std::string problem;
  return resources.ReadFile(name, 1 << 20, problem);
}

std::optional<std::string> Text(const Resources& resources, std::string_view name) {
  std::string problem;
  return resources.LoadText(name, 1 << 20, problem);
}

TEST_F(ResourcesTest, ReadsTheBytesAsStored) {
  // The length is given because the text holds a zero byte, where a plain construction would stop:
  // 4 + 2 + 3 + 1 + 3 + 1 = 14.
  const std::string bytes("line\r\nnul\0end\n", 14);
  Write(Root() / "scenes" / "Intro.json", bytes);
  Write(Root() / "scenes" / "Empty.json", "");
  const Resources resources(Root());

  EXPECT_EQ(resources.PathOf("scenes/Intro.json"), Root() / "scenes" / "Intro.json");
  EXPECT_EQ(Read(resources, "scenes/Intro.json"), bytes);
  EXPECT_EQ(Read(resources, "scenes/Empty.json"), "");
  EXPECT_TRUE(errors_.empty());
}

TEST_F(ResourcesTest, AMissingFileIsLeftToTheCallerToReport) {
  const Resources resources(Root());
  // Starts with text in it to show that ReadFile empties the string even when it has nothing to
  // report.
  std::string problem = "stale";
  EXPECT_EQ(resources.ReadFile("scenes/Missing.json", 100, problem), std::nullopt);
  EXPECT_EQ(problem, "");
  EXPECT_TRUE(errors_.empty());
}

// A pipe would block the game for ever, a device or a huge file would be read without end.
TEST_F(ResourcesTest, OnlyARegularFileWithinTheLimitIsRead) {
  fs::create_directories(Root() / "scenes" / "Folder.json");
  ASSERT_EQ(::mkfifo((Root() / "scenes" / "Pipe.json").c_str(), 0644), 0);
  fs::create_symlink("/dev/zero", Root() / "scenes" / "Zero.json");
  // The limit is inclusive: of 100 allowed bytes, 101 are refused and exactly 100 are read.
  Write(Root() / "scenes" / "Large.json", std::string(101, 'x'));
  Write(Root() / "scenes" / "Full.json", std::string(100, 'x'));
  const Resources resources(Root());
  const struct {
    const char* name;
    const char* problem;  // empty: read
  } cases[] = {
      {"scenes/Folder.json", "Folder.json' is not a regular file"},
      {"scenes/Pipe.json", "Pipe.json' is not a regular file"},
      {"scenes/Large.json", "Large.json' is larger than 100 bytes"},
      {"scenes/Full.json", ""},
  };
  for (const auto& [name, expected] : cases) {
    SCOPED_TRACE(name);
    std::string problem;
    const std::optional<std::string> bytes = resources.ReadFile(name, 100, problem);
    EXPECT_EQ(bytes.has_value(), *expected == '\0');
    EXPECT_NE(problem.find(expected), std::string::npos) << problem;
  }
  std::string problem;
  EXPECT_EQ(resources.ReadFile("scenes/Zero.json", 100, problem), std::nullopt);
  // The files in the table log nothing, so the single error belongs to the link.
  EXPECT_EQ(errors_.size(), 1u) << "a link out of the assets is refused by name";
}

TEST_F(ResourcesTest, LoadTextReadsFromTheResourcesFolder) {
  Write(Root() / "resources" / "Languages" / "en-US.txt", "Run!");
  const Resources resources(Root());
  EXPECT_EQ(Text(resources, "Languages/en-US"), "Run!");
  // The extension is added to whatever is asked for, so this looks for en-US.txt.txt, which is
  // missing and therefore not logged.
  EXPECT_EQ(Text(resources, "Languages/en-US.txt"), std::nullopt);
  EXPECT_TRUE(errors_.empty());

  // Both would be well-formed once the folder and extension are added.
  EXPECT_EQ(Text(resources, ""), std::nullopt);
  EXPECT_EQ(Text(resources, "Languages/"), std::nullopt);
  EXPECT_EQ(errors_.size(), 2u);
}

TEST_F(ResourcesTest, SymlinksMustStayInsideTheRoot) {
  Write(Outside() / "secret.txt", "secret");
  Write(Root() / "scenes" / "Intro.json", "intro");
  fs::create_directory_symlink(Outside(), Root() / "out");
  fs::create_symlink(Outside() / "secret.txt", Root() / "secret.txt");
  // The target does not exist, yet the link is refused with an error and not treated as a missing
  // file, because it leads outside.
  fs::create_symlink(Outside() / "not-yet.txt", Root() / "dangling.txt");
  // A link is no fault in itself: this one stays under the root and is followed.
  fs::create_directory_symlink(Root() / "scenes", Root() / "levels");
  const Resources resources(Root());

  EXPECT_EQ(Read(resources, "levels/Intro.json"), "intro");
  EXPECT_TRUE(errors_.empty());
  for (const char* name : {"out/secret.txt", "secret.txt", "dangling.txt"}) {
    SCOPED_TRACE(name);
    errors_.clear();
    EXPECT_EQ(Read(resources, name), std::nullopt);
    ASSERT_EQ(errors_.size(), 1u);
    EXPECT_NE(errors_[0].find(name), std::string::npos);
  }
}

class RefusedNameTest : public ResourcesTest, public ::testing::WithParamInterface<test::NamedText> {};

TEST_P(RefusedNameTest, IsRefusedWithAnError) {
  const Resources resources(Root());
  // No such files are created: the name alone decides, before anything is read.
  EXPECT_EQ(resources.PathOf(GetParam().text), std::nullopt);
  EXPECT_EQ(errors_.size(), 1u);
}

// Refused are an absolute path, steps that are empty, "." or "..", a backslash and control
// characters, 0x7f being the delete character. The zero byte needs the explicit length 3, or the
// name would be just "a".
INSTANTIATE_TEST_SUITE_P(Names, RefusedNameTest,
                         ::testing::Values(test::NamedText{"UpFirst", "../x"},
                                           test::NamedText{"Absolute", "/etc/passwd"},
                                           test::NamedText{"UpInside", "a/../b"}, test::NamedText{"EmptyStep", "a//b"},
                                           test::NamedText{"Backslash", "a\\b"}, test::NamedText{"Empty", ""},
                                           test::NamedText{"DotFirst", "./a"}, test::NamedText{"SlashLast", "a/"},
                                           test::NamedText{"DotLast", "a/."},
                                           test::NamedText{"ZeroByte", std::string("a\0b", 3)},
                                           test::NamedText{"LineFeed", "a\nb"}, test::NamedText{"Delete", "a\x7f"}),
                         test::CaseName());

}  // namespace
}  // namespace platform
