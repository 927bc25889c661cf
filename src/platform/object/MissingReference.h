#pragma once

#include <stdexcept>
#include <string>

namespace platform {

// Thrown when code uses a reference whose target is missing or destroyed. The engine catches it at the
// boundary of every hook, message, delayed call and routine step, logs it and goes on.
class MissingReference : public std::runtime_error {
 public:
  explicit MissingReference(const std::string& what) : std::runtime_error(what) {}
};

}  // namespace platform
