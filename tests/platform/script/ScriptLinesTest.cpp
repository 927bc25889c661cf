/*
 * Checks how script text becomes lines and words. SplitScriptWords cuts one line into words, marks
 * the quoted ones and throws on malformed input, while ReadScriptLines takes a whole text and
 * keeps such an error with its line instead of throwing.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/script/ScriptError.h"
#include "platform/script/ScriptLines.h"

namespace platform {
namespace {

using ::testing::HasSubstr;
using ::testing::ThrowsMessage;

// Words as written back: quoted ones in quotes, bare ones in angle brackets, so both show in a failure.
std::string Shown(std::string_view line) {
  std::string shown;
  // The text goes in without escaping it again, so a quote inside a word shows up bare.
  for (const ScriptWord& word : SplitScriptWords(line))
    shown += word.quoted ? "\"" + word.text + "\"" : "<" + word.text + ">";
  return shown;
}

TEST(ScriptLinesTest, SplitsWordsAtSpacesWithQuotesParenthesesAndComments) {
  const struct {
    const char* line;
    const char* words;
  } cases[] = {
      {"frames 10", "<frames><10>"},
      {"  \tkey   Space  ", "<key><Space>"},
      {"expect log error \"no ground here\"", "<expect><log><error>\"no ground here\""},
      {R"(echo "say \"hi\" \\ \n")", R"(<echo>"say "hi" \ \n")"},
      {"echo \"\"", "<echo>\"\""},
      {"copy Gem (1, 2, 3) Shiny", "<copy><Gem><(1, 2, 3)><Shiny>"},
      {"set A position ( 1 ,2 )", "<set><A><position><( 1 ,2 )>"},
      {"expect Gem(Clone) name == \"x\"", "<expect><Gem(Clone)><name><==>\"x\""},
      {"frames 3 # then look", "<frames><3>"},
      {"echo \"# kept\" #gone", "<echo>\"# kept\""},
      {"# only a comment", ""},
      {"pointer #1 down 5 6 # the second thumb", "<pointer><#1><down><5><6>"},
      {"", ""},
  };
  for (const auto& [line, words] : cases) {
    SCOPED_TRACE(line);
    EXPECT_EQ(Shown(line), words);
  }
}

TEST(ScriptLinesTest, MalformedLinesAreRefusedWithTheReason) {
  // A closing quote or parenthesis ends its word, so text directly after it is refused instead of
  // being joined on or split off.
  const struct {
    const char* line;
    const char* reason;
  } cases[] = {
      {"echo \"open", "a quoted word is not closed"},
      {"copy Gem (1, 2", "a \"(\" is not closed"},
      {"echo \"a\"b", "put a space before \"b\""},
      {"copy Gem (1, 2, 3)x", "put a space before \"x\""},
  };
  for (const auto& [line, reason] : cases) {
    SCOPED_TRACE(line);
    EXPECT_THAT([&] { SplitScriptWords(line); }, ThrowsMessage<ScriptError>(HasSubstr(reason)));
  }
}

TEST(ScriptLinesTest, ReadingKeepsLineNumbersAndSkipsBlankAndCommentLines) {
  const auto lines = ReadScriptLines("# scenario\n\nload Intro\r\n  frames 2  \necho \"open\n");
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[0].number, 3);
  EXPECT_EQ(lines[0].text, "load Intro");
  EXPECT_EQ(lines[1].number, 4);
  EXPECT_EQ(lines[1].text, "frames 2");
  EXPECT_EQ(lines[1].words.size(), 2u);
  EXPECT_EQ(lines[2].number, 5);
  // The malformed line stays in the list with no words and its reason, so it can be reported at
  // its own number.
  EXPECT_TRUE(lines[2].words.empty());
  EXPECT_EQ(lines[2].error, "a quoted word is not closed");
}

}  // namespace
}  // namespace platform
