#pragma once
// A property path that leads nowhere, or a value its place cannot hold; the message names the step or
// the value.

#include <stdexcept>
#include <string>

namespace platform {

class PropertyError : public std::runtime_error {
 public:
  explicit PropertyError(const std::string& reason) : std::runtime_error(reason) {}
};

}  // namespace platform
