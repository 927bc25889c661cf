#include <gtest/gtest.h>

#include <string>

#include "platform/script/ScriptCommands.h"
#include "platform/script/ScriptReference.h"

namespace platform {
namespace {

// The reference is made from the command tables, so a new command cannot be left out of it.
TEST(ScriptReference, ListsEveryCommandAtTheStartOfALineWithItsHelp) {
  const std::string reference = ScriptReference();
  for (auto area : ScriptCommandAreas()) {
    for (const ScriptCommand& command : area()) {
      SCOPED_TRACE(std::string(command.name));
      EXPECT_FALSE(command.help.empty());
      std::string head(command.name);
      if (!command.usage.empty()) head += " " + std::string(command.usage);
      EXPECT_NE(reference.find("\n" + head), std::string::npos);
      const std::string firstHelpLine(command.help.substr(0, command.help.find('\n')));
      EXPECT_NE(reference.find(firstHelpLine), std::string::npos);
    }
  }
}

}  // namespace
}  // namespace platform
