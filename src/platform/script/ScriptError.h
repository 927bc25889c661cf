#pragma once
// A script line that cannot run (unknown command, selector, property, type; a malformed value) ends with
// a ScriptError; the runner catches it once per line, counts the line as failed and goes on.

#include <stdexcept>
#include <string>

namespace platform {

class ScriptError : public std::runtime_error {
 public:
  explicit ScriptError(const std::string& reason) : std::runtime_error(reason) {}
};

}  // namespace platform
