/*
 * Checks how LanguageManager turns language files into the texts on screen, and what it does when
 * a file or a stored language name is unusable. The fixture writes a small scene and two language
 * files into a throw-away folder; each test may replace a file or setting, then loads the scene
 * and reads back the words, element texts, log and settings. Files and settings must be in place
 * before Load, because translation happens while the scene loads. The last test instead runs the
 * game's own scenes against its shipped languages.
 */
#include <gtest/gtest.h>

#include <string>

#include "GameTypes.h"
#include "platform/base/BuildSettings.h"
#include "platform/storage/StoredSettings.h"
#include "platform/gui/Text.h"
#include "platform/object/World.h"
#include "support/TestEngine.h"
#include "ui/LanguageManager.h"

namespace {

// A canvas with a shown and a hidden "#" label, a plain label, and a name with "#" in the middle.
constexpr const char* kScene = R"({"objects": [{"name": "Canvas",
    "components": [{"type": "Canvas"}, {"type": "LanguageManager"}],
    "children": [
      {"name": "#title", "components": [{"type": "LayoutRect"}, {"type": "Text", "text": "?"}]},
      {"name": "Plain", "components": [{"type": "LayoutRect"}, {"type": "Text", "text": "kept"}]},
      {"name": "Menu", "active": false, "components": [{"type": "LayoutRect"}], "children": [
        {"name": "#menu_Label", "components": [{"type": "LayoutRect"}, {"type": "Text", "text": "?"}]}]},
      {"name": "Score#Label", "components": [{"type": "LayoutRect"}, {"type": "Text", "text": "?"}]},
      {"name": "#unknown", "components": [{"type": "LayoutRect"}, {"type": "Text", "text": "?"}]}]}]})";

// Neither language has a line for "#unknown", so that element in the scene shows what happens to a
// key without a word.
constexpr const char* kEnglish = "#title:EMBER\n#menu_Label:MENU\nScore#Label:SCORE\n";
constexpr const char* kGerman = "#title:GLUT\n#menu_Label:MENÜ\nScore#Label:PUNKTE\n";

// Owns the engine, its throw-away assets and a log capture. The log is declared after the engine,
// so it starts listening once the engine exists and is destroyed before it. Lines from the
// engine's construction are therefore not in it.
class LanguageManagerTest : public ::testing::Test {
 protected:
  LanguageManagerTest() {
    BindGameTypes();
    harness.assets.Write("scenes/Menu.json", kScene);
    harness.assets.Write("resources/Languages/en-US.txt", kEnglish);
    harness.assets.Write("resources/Languages/de-DE.txt", kGerman);
  }
  // A failed ASSERT returns from this helper only; the test that called it goes on with its next
  // line.
  void Load(const char* scene = "Menu") { ASSERT_TRUE(harness.engine->LoadSceneNow(scene)); }
  // Looked up on every call, because loading a scene again replaces the canvas and a kept
  // reference would dangle.
  LanguageManager& Languages() { return platform::Find("Canvas")->RequireComponent<LanguageManager>(); }
  std::string TextOf(const char* path) {
    return platform::Find(path)->RequireComponent<platform::Text>().text;
  }
  platform::StoredSettings& Settings() { return harness.engine->settings; }

  test::TestEngine harness;
  test::LogCapture log;
};

TEST_F(LanguageManagerTest, LinesSplitAtLineFeedsAndTheFirstLineOfAKeyGivesTheTextUpToTheNextColon) {
  harness.assets.Write("resources/Languages/en-US.txt",
                       "#crlf:windows\r\n#two:first:second\n#dup:one\n#dup:two\n#bare\n#empty:\n\n#last:end");
  Load();
  // Counts every line, the empty one, the one without a colon and the repeated "#dup" included;
  // "#last" counts without a closing line feed.
  EXPECT_EQ(Languages().words.size(), 8u);
  // Only the line feed splits, so "windows" keeps its carriage return. "#two" stops at its second
  // colon, and a key without a word comes back as itself. The last pair looks up a word's text,
  // which must not match as a key.
  const std::pair<const char*, const char*> cases[] = {
      {"#crlf", "windows\r"}, {"#two", "first"},        {"#dup", "one"},  {"#bare", "#bare"},
      {"#empty", ""},         {"#missing", "#missing"}, {"#last", "end"}, {"windows", "windows"},
  };
  for (const auto& [key, word] : cases) EXPECT_EQ(Languages().GetWordForKey(key), word) << key;
}

TEST_F(LanguageManagerTest, EveryElementNamedWithAHashIsTranslatedHiddenOnesToo) {
  Load();
  EXPECT_EQ(TextOf("Canvas/#title"), "EMBER");
  EXPECT_EQ(TextOf("Canvas/Menu/#menu_Label"), "MENU");
  // The hash may stand anywhere in the name, not just at its start.
  EXPECT_EQ(TextOf("Canvas/Score#Label"), "SCORE");
  EXPECT_EQ(TextOf("Canvas/#unknown"), "#unknown");
  EXPECT_EQ(TextOf("Canvas/Plain"), "kept");
  // A key without a word is not reported: "#unknown" was met during this load and the log is still
  // empty.
  EXPECT_TRUE(log.lines.empty());
}

TEST_F(LanguageManagerTest, APlainObjectBelowTheCanvasStopsTheTranslationThereWithAnError) {
  std::string scene = kScene;
  // Placed between "#title" and "Menu", so one label comes before the faulty object and one after
  // it. Flash has no components, hence no LayoutRect.
  scene.insert(scene.find(R"({"name": "Menu")"), R"({"name": "Flash"}, )");
  harness.assets.Write("scenes/Broken.json", scene);
  Load("Broken");
  EXPECT_TRUE(log.Contains("/Canvas/Flash is not an interface element")) << testing::PrintToString(log.lines);
  EXPECT_EQ(TextOf("Canvas/#title"), "EMBER");
  // Still the scene's own text, because the walk ended at Flash before it reached Menu.
  EXPECT_EQ(TextOf("Canvas/Menu/#menu_Label"), "?");
}

TEST_F(LanguageManagerTest, SetLanguageTranslatesStoresAndSavesTheChoice) {
  Load();
  Languages().SetLanguage("de-DE");
  EXPECT_EQ(TextOf("Canvas/#title"), "GLUT");
  EXPECT_EQ(TextOf("Canvas/Menu/#menu_Label"), "MENÜ");
  // A second StoredSettings on the same file sees only what was written to disk, so this proves
  // the save and not just the value in memory.
  EXPECT_EQ(platform::StoredSettings(Settings().File()).GetString("LanguageLocal"), "de-DE");

  // The next scene starts in the stored language.
  Load();
  EXPECT_EQ(Languages().language, "de-DE");
  EXPECT_EQ(TextOf("Canvas/#title"), "GLUT");
}

// A missing file still changes `language` and drops the old words, unlike a damaged file, which
// leaves both as they were.
TEST_F(LanguageManagerTest, ALanguageWithoutAFileEmptiesTheWordsAndIsNotStored) {
  Load();
  Languages().SetLanguage("fr-FR");
  EXPECT_TRUE(log.Contains("error: /Canvas: no language file \"Languages/fr-FR\""));
  EXPECT_EQ(Languages().language, "fr-FR");
  EXPECT_TRUE(Languages().words.empty());
  EXPECT_EQ(Languages().GetWordForKey("#title"), "#title");
  // Translating again with no words would have shown "#title" here, so this also proves that the
  // elements were not touched.
  EXPECT_EQ(TextOf("Canvas/#title"), "EMBER");  // the interface keeps its texts
  EXPECT_FALSE(Settings().HasKey("LanguageLocal"));
}

TEST_F(LanguageManagerTest, AnEmptyOversizedOrBinaryFileIsRefusedByNameAndTheCurrentLanguageStays) {
  const std::string path = (harness.assets.Root() / "resources/Languages/de-DE.txt").string();
  // The second case passes its length, 16, because the text holds zero bytes and would otherwise
  // end at the first. The last is 2 << 20 = 2,097,152 bytes, twice the limit.
  const std::pair<std::string, std::string> cases[] = {
      {"", "is empty"},
      {std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16), "is not UTF-8 text"},
      {"#title:GLUT\n#menu_Label:\xff\xfe\n", "is not UTF-8 text"},
      // Refused before it is read.
      {std::string(2 << 20, '#'), "is refused: '" + path + "' is larger than 1 MB"},
  };
  for (const auto& [file, problem] : cases) {
    SCOPED_TRACE(problem);
    harness.assets.Write("resources/Languages/de-DE.txt", file);
    Load();
    // Taken after the load, when the English words are in place, to show that the refused file
    // neither replaced nor added any.
    const size_t words = Languages().words.size();
    // Leaves only the lines that SetLanguage itself writes for the check below.
    log.lines.clear();
    Languages().SetLanguage("de-DE");
    EXPECT_TRUE(log.Contains(std::string("error: /Canvas: the language file \"Languages/de-DE\" ") + problem +
                             "; keeping \"en-US\""))
        << testing::PrintToString(log.lines);
    EXPECT_EQ(Languages().language, "en-US");
    EXPECT_EQ(Languages().words.size(), words);
    EXPECT_EQ(TextOf("Canvas/#title"), "EMBER");
    // Also keeps the cases apart: a stored "de-DE" would make the next round's Load start from the
    // damaged file.
    EXPECT_FALSE(Settings().HasKey("LanguageLocal"));
  }
}

// A culture name becomes part of a resource path: only letters, digits and hyphens pass.
TEST_F(LanguageManagerTest, AStoredNameThatIsNoCultureIsRefusedAndTheDefaultKept) {
  // Stored directly, past SetLanguage, as a hand-edited settings file could hold them. "de-DE\n"
  // shows that the whole name is checked, not just a valid beginning.
  for (const char* refused : {"../de-DE", "de/DE", "de-DE\n", "", "de DE", "de_DE", "..", "/etc/passwd"}) {
    Settings().SetString("LanguageLocal", refused);
    log.lines.clear();
    Load();
    EXPECT_TRUE(log.Contains("is not a culture name")) << '"' << refused << '"';
    EXPECT_EQ(Languages().language, "en-US") << refused;
    EXPECT_EQ(TextOf("Canvas/#title"), "EMBER") << refused;
  }
  // A number under the same key is a different fault with its own message, but it ends in the same
  // default.
  Settings().SetInt("LanguageLocal", 7);
  log.lines.clear();
  Load();
  EXPECT_TRUE(log.Contains("holds no text")) << testing::PrintToString(log.lines);
  EXPECT_EQ(Languages().language, "en-US");
}

TEST_F(LanguageManagerTest, ARefusedNameChangesNothing) {
  Load();
  // Starts from a language other than the default, so a fall back to "en-US" would show up in the
  // checks below.
  Languages().SetLanguage("de-DE");
  Languages().SetLanguage("../en-US");
  // Called directly because it takes a name too: the refusal must hold here and not only in
  // SetLanguage.
  Languages().LoadWords("en-US/../x");
  EXPECT_EQ(Languages().language, "de-DE");
  EXPECT_EQ(TextOf("Canvas/#title"), "GLUT");
  EXPECT_EQ(Settings().GetString("LanguageLocal"), "de-DE");
}

TEST(GameLanguagesTest, EveryHashElementOfEverySceneHasAWordInEveryLanguage) {
  BindGameTypes();
  for (const char* scene : {"Intro", "MainMenu", "Gameplay"}) {
    for (const char* culture : {"en-US", "de-DE"}) {
      // A new engine with its own empty settings for each pair, so neither words nor a stored
      // language carry over from the previous one.
      test::TestEngine harness{platform::BuildSettings::kDefaultAssetRoot};
      ASSERT_TRUE(harness.engine->LoadSceneNow(scene));
      auto& languages = platform::Find("Canvas")->RequireComponent<LanguageManager>();
      languages.LoadWords(culture);
      int keys = 0;
      // A lambda cannot name itself, so it receives itself as `self` to descend into the children.
      // Hidden objects are visited too, as nothing here tests for activity.
      const auto check = [&](const platform::SceneObject& object, auto& self) -> void {
        if (object.name.find('#') != std::string::npos) {
          ++keys;
          // A missing word comes back as its key, so a difference means that it was found. A word
          // spelled exactly like its key would fail as well.
          EXPECT_NE(languages.GetWordForKey(object.name), object.name)
              << scene << " in " << culture << ": " << object.Path();
        }
        for (size_t i = 0; i < object.ChildCount(); ++i) self(object.Child(i), self);
      };
      check(*platform::Find("Canvas"), check);
      // Without this a scene whose hash elements were renamed or not reached would pass with
      // nothing checked.
      EXPECT_GT(keys, 1) << scene;
      // Checked by key, whether or not an element in the scene bears the name.
      for (const char* word : {"#mm_Sound_ON", "#mm_Sound_OFF"})
        EXPECT_NE(languages.GetWordForKey(word), word) << culture;
    }
  }
}

}  // namespace
