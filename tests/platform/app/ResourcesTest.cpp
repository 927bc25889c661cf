#include "platform/base/Resources.h"

#include <gtest/gtest.h>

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
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    folder_ = pattern;
    fs::create_directories(Root());
    fs::create_directories(Outside());
  }
  void TearDown() override { fs::remove_all(folder_); }

  fs::path Root() const { return folder_ / "assets"; }
  fs::path Outside() const { return folder_ / "outside"; }

  static void Write(const fs::path& path, std::string_view bytes) {
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << bytes;
  }

  fs::path folder_;
  std::vector<std::string> errors_;
  Log::Subscription subscription_ =
      Log::Listen([this](std::string_view message, std::string_view, LogKind kind) {
        if (kind == LogKind::Error) errors_.emplace_back(message);
      });
};

TEST_F(ResourcesTest, ReadsTheBytesAsStored) {
  const std::string bytes("line\r\nnul\0end\n", 14);
  Write(Root() / "scenes" / "Intro.json", bytes);
  Write(Root() / "scenes" / "Empty.json", "");
  const Resources resources(Root());

  EXPECT_EQ(resources.PathOf("scenes/Intro.json"), Root() / "scenes" / "Intro.json");
  EXPECT_EQ(resources.ReadFile("scenes/Intro.json"), bytes);
  EXPECT_EQ(resources.ReadFile("scenes/Empty.json"), "");
  EXPECT_TRUE(errors_.empty());
}

TEST_F(ResourcesTest, MissingOrUnreadableFilesAreLeftToTheCallerToReport) {
  fs::create_directories(Root() / "scenes");
  const Resources resources(Root());
  EXPECT_EQ(resources.ReadFile("scenes/Missing.json"), std::nullopt);
  EXPECT_EQ(resources.ReadFile("scenes"), std::nullopt);
  EXPECT_TRUE(errors_.empty());
}

TEST_F(ResourcesTest, LoadTextReadsFromTheResourcesFolder) {
  Write(Root() / "resources" / "Languages" / "en-US.txt", "Run!");
  const Resources resources(Root());
  EXPECT_EQ(resources.LoadText("Languages/en-US"), "Run!");
  EXPECT_EQ(resources.LoadText("Languages/en-US.txt"), std::nullopt);
  EXPECT_TRUE(errors_.empty());

  // Both would be well-formed once the folder and extension are added.
  EXPECT_EQ(resources.LoadText(""), std::nullopt);
  EXPECT_EQ(resources.LoadText("Languages/"), std::nullopt);
  EXPECT_EQ(errors_.size(), 2u);
}

TEST_F(ResourcesTest, SymlinksMustStayInsideTheRoot) {
  Write(Outside() / "secret.txt", "secret");
  Write(Root() / "scenes" / "Intro.json", "intro");
  fs::create_directory_symlink(Outside(), Root() / "out");
  fs::create_symlink(Outside() / "secret.txt", Root() / "secret.txt");
  fs::create_symlink(Outside() / "not-yet.txt", Root() / "dangling.txt");
  fs::create_directory_symlink(Root() / "scenes", Root() / "levels");
  const Resources resources(Root());

  EXPECT_EQ(resources.ReadFile("levels/Intro.json"), "intro");
  EXPECT_TRUE(errors_.empty());
  for (const char* name : {"out/secret.txt", "secret.txt", "dangling.txt"}) {
    SCOPED_TRACE(name);
    errors_.clear();
    EXPECT_EQ(resources.ReadFile(name), std::nullopt);
    ASSERT_EQ(errors_.size(), 1u);
    EXPECT_NE(errors_[0].find(name), std::string::npos);
  }
}

class RefusedNameTest : public ResourcesTest, public ::testing::WithParamInterface<test::NamedText> {};

TEST_P(RefusedNameTest, IsRefusedWithAnError) {
  const Resources resources(Root());
  EXPECT_EQ(resources.PathOf(GetParam().text), std::nullopt);
  EXPECT_EQ(errors_.size(), 1u);
}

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
