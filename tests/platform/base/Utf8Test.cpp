/*
 * Checks IsUtf8 against a table of byte strings, each paired with whether it must be accepted.
 */
#include "platform/base/Utf8.h"

#include <gtest/gtest.h>

#include <string>

namespace platform {
namespace {

TEST(Utf8Test, WellFormedTextPassesAndEveryKindOfMalformedSequenceFails) {
  // Each text is built from a literal, so it would end at a zero byte; a case with one inside
  // needs an explicit length.
  const std::pair<std::string, bool> cases[] = {
      {"", true},
      {"PLAY", true},
      {"MENÜ Straße", true},
      {"\xe2\x82\xac \xf0\x9f\x94\xa5 \xf4\x8f\xbf\xbf", true},  // €, a flame, U+10FFFF
      {"\x80", false},                                         // a continuation byte alone
      {"\xc3", false},                                         // cut short
      {"\xe2\x82", false},
      {"\xc0\xaf", false},                                     // overlong "/"
      {"\xe0\x80\xaf", false},
      {"\xed\xa0\x80", false},                                 // a surrogate
      {"\xf4\x90\x80\x80", false},                             // beyond U+10FFFF
      {"\xff\xfe", false},
  };
  // PrintToString escapes the bytes, which keeps a malformed text readable in the failure message.
  for (const auto& [text, valid] : cases) EXPECT_EQ(IsUtf8(text), valid) << testing::PrintToString(text);
}

}  // namespace
}  // namespace platform
