#pragma once
// Keeps every log line written while it exists, for a run's log expectations and its closing account.

#include <string>
#include <vector>

#include "platform/base/Log.h"

namespace platform {

struct LoggedLine {
  LogKind kind;
  std::string message;
};

class LogRecorder {
 public:
  LogRecorder();
  LogRecorder(const LogRecorder&) = delete;
  LogRecorder& operator=(const LogRecorder&) = delete;

  const std::vector<LoggedLine>& Lines() const { return lines_; }
  size_t CountOf(LogKind kind) const;
  void Clear() { lines_.clear(); }

 private:
  std::vector<LoggedLine> lines_;
  Log::Subscription subscription_;  // last, so that it goes first
};

}  // namespace platform
